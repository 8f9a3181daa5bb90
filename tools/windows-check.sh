#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Dravik's window for 64-bit Windows, built and checked on this machine: builds a static Qt
# for Windows once (tools/windows-qt.sh: 37 minutes of two cores the first time, then
# cached), cross-builds both programs and the tests with MinGW-w64, checks that the window
# needs no DLLs beyond the system's, runs the core and segcode tests, every window test and
# tools/windows-segcode-check.sh (segcode as on Linux) under Wine, does the typical job in the
# real window on Wine's X11 driver (and saves its picture), builds the MSI and the zip into
# build-windows/ and checks the MSI's install and uninstall in a fresh Wine prefix. Installs
# what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows-common.sh
# Wine hands the arguments on through the locale's code page: without a UTF-8 locale (a fresh
# container has none set) the non-ASCII ones arrive mangled.
export LC_ALL=C.UTF-8
bash tools/deps.sh tools/build-deps.txt g++-mingw-w64-x86-64-posix wine wine64 libgtest-dev \
    xvfb xdotool xclip imagemagick wixl msitools fonts-wine
qt=$(bash tools/windows-qt.sh | tail -n 1)
version=$(sed -n 's/^project(Dravik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
page=$(sed -n 's/^set(AuthorPageAddress "\([^"]*\)".*/\1/p' CMakeLists.txt)

# Qt's own wrapper finds the Windows Qt and chains to our MinGW-w64 toolchain file.
"$qt/bin/qt-cmake" -S . -B build-windows -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DDRAVIK_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_EXE_LINKER_FLAGS="-static -s" > /dev/null
cmake --build build-windows --parallel "$(nproc)" > /dev/null
# Qt's toolchain puts every program in the build folder itself.
exe=$(find build-windows -maxdepth 2 -name segcode.exe | head -n 1)
dravik=$(find build-windows -maxdepth 2 -name dravik.exe | head -n 1)

fails=0
ImportsOnlySystemDlls "$dravik" || fails=$((fails + 1))

export WINEPREFIX="$PWD/build-windows/wineprefix" WINEDEBUG=-all
wine "$exe" --version > /dev/null 2>&1 || true # the first run sets up the Wine prefix
InstallWindowsFonts

# The core and segcode tests under Wine, each program in one run.
for tests in core_tests segcode_tests; do
    program=$(find build-windows -maxdepth 2 -name "$tests.exe" | head -n 1)
    if wine "$program" > "build-windows/$tests.log" 2>&1; then
        echo "windows-check: $tests under Wine: $(grep -o 'PASSED.*' "build-windows/$tests.log" | head -n 1)"
    else
        grep -E 'FAILED|Failure' "build-windows/$tests.log" | head -n 20
        echo "FAIL: $tests under Wine (build-windows/$tests.log)"; fails=$((fails + 1))
    fi
done

# The window tests (QtTest) on the offscreen platform, which finds its faces through
# QT_QPA_FONTDIR. Wine hands no QT_ variable on from the environment, so the prefix's own
# environment holds it: Wine's fonts, the faces Windows has.
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\wine\fonts' /f > /dev/null 2>&1
wineserver -w
# Runs one window test under Wine, its results in build-windows/LOG.log, with the given
# environment (VAR=VALUE ...). A QtTest program writes its results to that file (Wine gives
# it no console to write to); the two with a main of their own (start-up, soak) print them.
WindowTest()
{
    local name=$1 log=build-windows/$2.log program
    shift 2
    program=$(find build-windows -maxdepth 2 -name "$name.exe" | head -n 1)
    local args=(-platform offscreen)
    case $name in
        startup_test) ;;
        soak_test) args+=(20000 20261215) ;;
        *) args+=(-o "$(winepath -w "$log" 2> /dev/null),txt") ;;
    esac
    if timeout 900 env "$@" wine "$program" "${args[@]}" > "$log.out" 2>&1; then
        echo "windows-check: $name under Wine: $(grep -h -o -E '(Totals: )?[0-9]+ passed' "$log" "$log.out" 2> /dev/null | head -n 1)"
    else
        grep -h -A3 -E '^FAIL|failed' "$log" "$log.out" 2> /dev/null | head -n 20
        echo "FAIL: $name under Wine ($log)"; return 1
    fi
}
for name in main_window_test about_box_test about_box_no_address_test about_box_odd_address_test \
    error_display_test design_font_test huge_input_test screen_fit_test startup_test soak_test; do
    WindowTest "$name" "$name" LANG=C.UTF-8 || fails=$((fails + 1))
done
# The interface language follows Windows's: Russian for a Russian Windows, English for an English one.
for language in ru en; do
    locale=$([ $language = ru ] && echo ru_RU.UTF-8 || echo en_US.UTF-8)
    WindowTest interface_language_test "interface_language_$language" LANG=$locale LC_ALL=$locale \
        DRAVIK_EXPECT=$language || fails=$((fails + 1))
done

# segcode's own check: its output, errors and exit statuses under Wine as on Linux.
bash tools/windows-segcode-check.sh || fails=$((fails + 1))

# The real window on Wine's X11 driver: the typical job and an error, by keyboard and
# clipboard, as a user would.
CheckWindowUnderWine "$dravik" build-windows/main-window-wine.png || fails=$((fails + 1))

# The packages, and the MSI in a fresh Wine prefix: install, use, uninstall.
bash tools/windows-package.sh "$dravik" "$exe" "$version" "$page" build-windows \
    build-windows/segcode/segcodeConfigVersion.cmake > /dev/null
CheckInstaller "build-windows/Dravik-$version-win64.msi" "$version" || fails=$((fails + 1))

echo "windows-check: $fails failed"
[ $fails -eq 0 ]
