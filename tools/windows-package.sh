#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Packs the Windows programs for users: Dravik-VERSION-win64.msi (an installer for all users)
# and Dravik-VERSION-win64.zip (the portable form). Arguments: dravik.exe, segcode.exe, the
# version, the author page address (may be empty), the output folder, and segcode's CMake
# package version file (segcodeConfigVersion.cmake, from the build). Prints the two paths.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
dravik=$1 segcode=$2 version=$3 page=$4 out=$5 package_version=$6
bash "$project/tools/deps.sh" wixl msitools >&2

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$dravik" "$stage/dravik.exe"
cp "$segcode" "$stage/segcode.exe"
cp "$project/LICENSE" "$stage/LICENSE.txt"
cp "$project/resources/dravik.ico" "$stage/"
# segcode's CMake package, where find_package() looks under the install folder.
mkdir -p "$stage/share/segcode/cmake"
cp "$project/segcode/cmake/segcodeConfig.cmake" "$package_version" "$stage/share/segcode/cmake/"
mkdir -p "$out"
out=$(realpath "$out")
msi=$out/Dravik-$version-win64.msi
zip=$out/Dravik-$version-win64.zip
(cd "$stage" && wixl -a x64 -D Version="$version" -D HelpLink="$page" -o package.msi "$project/packaging/windows/dravik.wxs")

# wixl has no Environment element: the row that puts the install folder on the system PATH
# (and takes it off again on uninstall) and the two standard actions that apply it are added
# to the database it wrote.
msibuild "$stage/package.msi" -q "CREATE TABLE \`Environment\` (\`Environment\` CHAR(72) NOT NULL, \`Name\` CHAR(255) NOT NULL LOCALIZABLE, \`Value\` CHAR(255) LOCALIZABLE, \`Component_\` CHAR(72) NOT NULL PRIMARY KEY \`Environment\`)"
msibuild "$stage/package.msi" -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`) VALUES ('SegcodeOnPath', '=-*PATH', '[~];[INSTALLDIR]', 'SegcodeProgram')"
msibuild "$stage/package.msi" -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('RemoveEnvironmentStrings', 3300)"
msibuild "$stage/package.msi" -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('WriteEnvironmentStrings', 5200)"
mv "$stage/package.msi" "$msi"

rm -f "$zip"
mkdir "$stage/Dravik-$version"
cp -r "$stage/dravik.exe" "$stage/segcode.exe" "$stage/LICENSE.txt" "$stage/share" "$stage/Dravik-$version/"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip "Dravik-$version")
echo "$msi"
echo "$zip"
