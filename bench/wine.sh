#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Start-up and peak memory of the Windows build under Wine, against the same two toolkit floors
# cross-built alike. Builds Qt for Windows first if it is not cached (about 40 minutes).
# Usage: bench/wine.sh [RUNS [ROUNDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows-common.sh
export LC_ALL=C.UTF-8
bash tools/deps.sh tools/build-deps.txt g++-mingw-w64-x86-64-posix wine wine64 xvfb fonts-wine python3
qt=$(bash tools/windows-qt.sh | tail -n 1)
"$qt/bin/qt-cmake" -S . -B build-windows-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDRAVIK_BENCH=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-static -s" > /dev/null
cmake --build build-windows-bench --parallel "$(nproc)" --target startup_bench floor_bench floor_text_bench > /dev/null
export WINEPREFIX="$PWD/build-windows-bench/wineprefix" WINEDEBUG=-all
wineboot --init > /dev/null 2>&1 && wineserver -w # sets up the prefix
InstallWindowsFonts
python3 bench/measure.py --wine build-windows-bench "${1:-21}" "${2:-4}"
