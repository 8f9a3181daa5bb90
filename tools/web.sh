#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the web page build-web/dravik.html (one file: open it from
# disk) and serves build-web on 127.0.0.1 for a look, printing the address. With --build-only
# it stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh cmake make python3 emscripten terser
# Debian's emscripten runs its optimizer with Debian's JavaScript modules, which a node that is
# not Debian's finds only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel > /dev/null
cmake --build build-web --parallel "$(nproc)"
echo "Built $PWD/build-web/dravik.html: open it in a browser, from disk or any web server."
[ "${1:-}" = "--build-only" ] && exit 0
exec python3 tools/serve_page.py build-web dravik.html
