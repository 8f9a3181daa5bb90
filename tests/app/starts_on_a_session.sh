#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# dravik started as a desktop starts it, with no platform chosen for it: on an X11 session
# (DISPLAY, no WAYLAND_DISPLAY) its window comes up; so it does with the display given by the
# toolkit's options alone; a Wayland session (WAYLAND_DISPLAY, no DISPLAY) is not refused.
# Usage: starts_on_a_session.sh DRAVIK
set -uo pipefail
dravik=$1
# shellcheck source=../../tools/virtual_display.sh
source "$(dirname "$0")/../../tools/virtual_display.sh"
StartVirtualDisplay 1280x800 || exit 1
x_display=$DISPLAY
trap 'kill $XVFB_PID 2> /dev/null || true' EXIT
ulimit -c 0
failures=0

# Starts dravik with the given environment changes and arguments; passes when its window is
# shown on the virtual display within a minute, then ends it.
window_comes_up()
{
    local name=$1 pid window
    shift
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY "$@" > /dev/null 2>&1 &
    pid=$!
    window=$(DISPLAY=$x_display timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2> /dev/null | head -n 1)
    if kill -0 "$pid" 2> /dev/null && [ -n "$window" ]; then
        echo "ok: $name"
    else
        echo "FAIL: $name: no window"
        failures=$((failures + 1))
    fi
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
}

window_comes_up "X11 session" DISPLAY="$x_display" "$dravik"
window_comes_up "X11 session, -platform and -display" "$dravik" -platform xcb -display "$x_display"
window_comes_up "the display by -display alone" "$dravik" -display "$x_display"

# No Wayland compositor here: the toolkit itself reports what it cannot reach, but dravik does
# not refuse the session as one without a display.
err=$(env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY=wayland-dravik-test timeout 60 "$dravik" 2>&1 > /dev/null)
status=$?
if [ "$status" -eq 1 ] || grep -q "graphical display" <<< "$err"; then
    echo "FAIL: Wayland session refused (exit $status): $err"
    failures=$((failures + 1))
else
    echo "ok: Wayland session not refused"
fi

[ "$failures" -eq 0 ]
