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
