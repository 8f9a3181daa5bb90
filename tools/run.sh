#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Dravik and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Said before minutes of installing and building, not after.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo "
    echo "Dravik needs a graphical display (X11 or Wayland); without one, run it on a virtual display:" \
         "install the xvfb package (${sudo}apt-get install xvfb), then: xvfb-run bash tools/run.sh" \
         "(it prints nothing and runs until the window is closed)" >&2
    exit 1
fi
bash tools/deps.sh tools/build-deps.txt
cmake -S . -B build -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)"
exec build/app/dravik
