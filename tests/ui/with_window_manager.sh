#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Runs a command on a fresh 1280 x 800 X display (Xvfb) with a window manager (openbox), as a
# desktop runs a program: the window manager frames, places and focuses its windows.
set -euo pipefail
# A desktop session has a bus; without one the toolkit's attempts to reach it leave libdbus
# memory behind, which LeakSanitizer reports as the program's.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session > /dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
for tool in Xvfb openbox; do
    command -v "$tool" > /dev/null || { echo "$tool is missing (packages xvfb and openbox)"; exit 1; }
done
# shellcheck source=../../tools/virtual_display.sh
source "$(dirname "$0")/../../tools/virtual_display.sh"
StartVirtualDisplay 1280x800
xvfb=$XVFB_PID
trap 'kill $xvfb 2> /dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb DRAVIK_WINDOW_MANAGER=1
wm_log=$(mktemp)
openbox --sm-disable > "$wm_log" 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2> /dev/null || true; rm -f "$wm_log"' EXIT
# Managed once the window manager has named its own window on the root window. On a busy
# machine that can take seconds; a test run without it would test nothing it is meant to.
managed=false
for _ in $(seq 1 600); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; then
        managed=true
        break
    fi
    kill -0 "$wm" 2> /dev/null || break
    sleep 0.1
done
$managed || { echo "openbox did not start on $DISPLAY:"; cat "$wm_log"; exit 1; }
"$@"
