#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Dravik's window for 64-bit Windows, built and checked on this machine: builds a static Qt
# for Windows once (tools/windows-qt.sh: about an hour of two cores the first time, then
# cached), cross-builds both programs and the tests with MinGW-w64, checks that the programs
# need no DLLs beyond the system's, runs the core and segcode tests under Wine, does the typical
# job in the real window on Wine's X11 driver (and saves its picture), builds the MSI and the
# zip into build-windows/ and checks the MSI's install and uninstall in a fresh Wine prefix.
# The window tests (QtTest) are built but not yet run here: under Wine some of them still
# fail (see the README). Installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
# Wine hands the arguments on through the locale's code page: without a UTF-8 locale (a fresh
# container has none set) the non-ASCII ones arrive mangled.
export LC_ALL=C.UTF-8
bash tools/deps.sh tools/build-deps.txt g++-mingw-w64-x86-64-posix wine wine64 ninja-build libgtest-dev \
    xvfb xdotool xclip imagemagick wixl msitools
qt=$(bash tools/windows-qt.sh | tail -n 1)
version=$(sed -n 's/^project(Dravik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
page=$(sed -n 's/^set(AuthorPageAddress "\([^"]*\)".*/\1/p' CMakeLists.txt)

# Qt's own wrapper finds the Windows Qt and chains to our MinGW-w64 toolchain file.
"$qt/bin/qt-cmake" -S . -B build-windows -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DDRAVIK_WERROR=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_EXE_LINKER_FLAGS="-static -s" > /dev/null
cmake --build build-windows --parallel "$(nproc)" > /dev/null
cmake -S . -B build-windows-native -DDRAVIK_GUI=OFF -DBUILD_TESTING=OFF -DDRAVIK_WERROR=ON > /dev/null
cmake --build build-windows-native --parallel "$(nproc)" --target segcode > /dev/null
# Qt's toolchain puts every program in the build folder itself.
exe=$(find build-windows -maxdepth 2 -name segcode.exe | head -n 1)
native=build-windows-native/segcode/segcode
dravik=$(find build-windows -maxdepth 2 -name dravik.exe | head -n 1)

# Static programs: only DLLs every Windows 10 and 11 has (api-ms-win-* are its API sets).
fails=0
for program in "$exe" "$dravik"; do
    while read -r dll; do
        case ${dll,,} in
            kernel32.dll|msvcrt.dll|shell32.dll|user32.dll|advapi32.dll|gdi32.dll|ole32.dll|oleaut32.dll|\
            imm32.dll|winmm.dll|ws2_32.dll|uxtheme.dll|dwmapi.dll|shlwapi.dll|version.dll|comdlg32.dll|\
            userenv.dll|netapi32.dll|wtsapi32.dll|setupapi.dll|d3d9.dll|dwrite.dll|d2d1.dll|authz.dll|\
            mpr.dll|dxgi.dll|d3d11.dll|crypt32.dll|cfgmgr32.dll|comctl32.dll|shcore.dll|api-ms-win-*) ;;
            *) echo "FAIL: $program needs $dll"; fails=$((fails + 1)) ;;
        esac
    done < <(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
done

export WINEPREFIX="$PWD/build-windows/wineprefix" WINEDEBUG=-all
wine "$exe" --version > /dev/null 2>&1 || true # the first run sets up the Wine prefix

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

# One command line a row, as the shell would split it.
cases=(
    'encode bc'
    'encode hgedba'
    'encode abcdef --active-low'
    'encode h --weights 1,2,4,8,16,32,64,65536'
    'encode a --weights -1,2,4,8,16,32,64,128 --format json'
    'decode \$5B'
    'decode 0b1011011 --format json'
    'decode 0xC0 --active-low'
    'decode 256'
    'decode 1 --weights=1,1,4,8,16,32,64,128'
    'table'
    'table --chars "0-8." --format json'
    'table --format c --name digits --chars 0123456789.'
    'table --format c --storage progmem --chars 12'
    'table --format c --storage extern --definition --name t'
    'table --chars "é" --glyph é=adefg'
    'text "3.14" --digits 4'
    'text "1.." --digits 3 --align left --reverse --format c'
    'glyphs --glyph 7=abcf'
    'font --format c --wiring MAX7219 --storage progmem'
    'font --range 0xDFFF-0xE001 --format json'
    'text "12:34" --colon 1 --digit-order 3,2,1,0 --bits habcdefg'
    'wirings --format json'
    'table --chars "$(printf "\\033")"'
    '-- encode bc'
    '--version'
    '--help'
    'encode bж'
    'table --chars ж'
    'table --format c --name class'
    'encode bc --format bogus'
    'encode a --active-low=yes'
    'table --name --format c'
    'text 3.14159 --digits 4'
    'decode "5 "'
    'draw'
    ''
)
passed=0
for line in "${cases[@]}"; do
    eval "args=($line)"
    set +e
    "$native" "${args[@]}" > build-windows/native.out 2> build-windows/native.err
    native_status=$?
    wine "$exe" "${args[@]}" > build-windows/wine.out 2> build-windows/wine.err
    wine_status=$?
    set -e
    if [ $native_status -ne $wine_status ] || ! cmp -s build-windows/native.out build-windows/wine.out ||
        ! cmp -s build-windows/native.err build-windows/wine.err; then
        echo "FAIL: segcode $line (status $native_status here, $wine_status on Windows)"
        diff build-windows/native.out build-windows/wine.out | head -5 || true
        diff build-windows/native.err build-windows/wine.err | head -5 || true
        fails=$((fails + 1))
    else
        passed=$((passed + 1))
    fi
done
echo "windows-check: segcode under Wine: $passed command lines as on Linux"

# The real window on Wine's X11 driver: the typical job and an error, by keyboard and
# clipboard, as a user would.
source tools/windows-window.sh
CheckWindowUnderWine "$dravik" build-windows/main-window-wine.png || fails=$((fails + 1))

# The packages, and the MSI in a fresh Wine prefix: install, use, uninstall.
bash tools/windows-package.sh "$dravik" "$exe" "$version" "$page" build-windows > /dev/null
CheckInstaller "build-windows/Dravik-$version-win64.msi" || fails=$((fails + 1))

echo "windows-check: $fails failed"
[ $fails -eq 0 ]
