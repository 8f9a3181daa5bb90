#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Cross-builds segcode for 64-bit Windows with MinGW-w64, checks that it needs no DLLs beyond
# the system's, and runs a table of command lines under Wine against the native build: the
# same standard output, standard error and exit status, byte for byte. Installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
# Wine hands the arguments on through the locale's code page: without a UTF-8 locale (a fresh
# container has none set) the non-ASCII ones arrive mangled.
export LC_ALL=C.UTF-8
bash tools/deps.sh g++ cmake make g++-mingw-w64-x86-64-posix wine wine64

source tools/windows-common.sh

cmake --no-warn-unused-cli -S . -B build-windows-segcode -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DDRAVIK_GUI=OFF -DBUILD_TESTING=OFF -DDRAVIK_WERROR=ON > /dev/null
cmake --build build-windows-segcode --parallel "$(nproc)" --target segcode > /dev/null
cmake -S . -B build-windows-native -DDRAVIK_GUI=OFF -DBUILD_TESTING=OFF -DDRAVIK_WERROR=ON > /dev/null
cmake --build build-windows-native --parallel "$(nproc)" --target segcode > /dev/null
exe=build-windows-segcode/segcode/segcode.exe
native=build-windows-native/segcode/segcode

fails=0
ImportsOnlySystemDlls "$exe" || fails=$((fails + 1))

export WINEPREFIX="$PWD/build-windows-segcode/wineprefix" WINEDEBUG=-all
wine "$exe" --version > /dev/null 2>&1 || true # the first run sets up the Wine prefix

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
    'table --format python --chars 0123 --weights 1,2,4,8,16,32,64,256'
    'font --format rust --range 48-57 --wiring TM1637'
    'table --format verilog --active-low --default g --name hex7seg'
    'text "12:34" --module HT16K33-4 --format vhdl'
    'text 20.5C --module HT16K33-14-4 --format c'
    'font --segments 16 --lower-case --format json'
    'decode 0x10003 --segments 16'
    'glyphs --segments 14 --format svg'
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
    "$native" "${args[@]}" > build-windows-segcode/native.out 2> build-windows-segcode/native.err
    native_status=$?
    wine "$exe" "${args[@]}" > build-windows-segcode/wine.out 2> build-windows-segcode/wine.err
    wine_status=$?
    set -e
    if [ $native_status -ne $wine_status ] || ! cmp -s build-windows-segcode/native.out build-windows-segcode/wine.out ||
        ! cmp -s build-windows-segcode/native.err build-windows-segcode/wine.err; then
        echo "FAIL: segcode $line (status $native_status here, $wine_status on Windows)"
        diff build-windows-segcode/native.out build-windows-segcode/wine.out | head -5 || true
        diff build-windows-segcode/native.err build-windows-segcode/wine.err | head -5 || true
        fails=$((fails + 1))
    else
        passed=$((passed + 1))
    fi
done
echo "windows-check: $passed passed, $fails failed"
[ $fails -eq 0 ]
