#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Dravik with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh tools/build-deps.txt tools/test-deps.txt
cmake -S . -B build -DBUILD_TESTING=ON -DDRAVIK_WERROR=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
# The program and its tests once more as a Debug build under AddressSanitizer and UBSan: a use
# after free or undefined behaviour fails a test here even where the usual build happens to
# run. The checks of files (style, licences, package, docs, the web page) are the same as above.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDRAVIK_SANITIZE=ON -DDRAVIK_WERROR=ON -DBUILD_TESTING=ON \
    -DDRAVIK_TEST_WEB_PAGE=OFF > /dev/null
cmake --build build-asan --parallel "$(nproc)" > build-asan/build.log 2>&1 || { cat build-asan/build.log; exit 1; }
LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" \
    --exclude-regex '^(style_|reuse_|package_|docs_|translations_|segcode_manual_)'
