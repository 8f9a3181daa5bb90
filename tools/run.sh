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
         "install the xvfb and xauth packages (${sudo}apt-get update && ${sudo}apt-get install xvfb xauth), then:" \
         "xvfb-run bash tools/run.sh (it installs what else is missing, builds, and runs until the window is closed)" >&2
    exit 1
fi
bash tools/deps.sh tools/build-deps.txt
# The build's progress goes to a log, shown only when it fails.
mkdir -p build
log=build/run.log
if ! { cmake -S . -B build -DBUILD_TESTING=OFF && cmake --build build --parallel "$(nproc)"; } > "$log" 2>&1; then
    cat "$log" >&2
    echo "The build failed (its output is above and in $log)." >&2
    exit 1
fi
rm -f "$log"
# A login session has a private runtime folder; a bare shell (a container, xvfb-run over ssh)
# may not, and the toolkit then warns and makes one of its own.
if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
    exec build/app/dravik
fi
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
build/app/dravik
