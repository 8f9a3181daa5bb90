#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Dravik and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh tools/build-deps.txt
cmake -S . -B build -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Dravik needs a graphical display; without one, run it on a virtual display:" \
         "install the xvfb package (apt-get install xvfb), then: xvfb-run build/app/dravik" >&2
    exit 1
fi
exec build/app/dravik
