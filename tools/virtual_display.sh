#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Sourced: StartVirtualDisplay WIDTHxHEIGHT starts Xvfb on a free display, points DISPLAY at
# it and sets XVFB_PID; it fails with a message if Xvfb does not come up within a minute.

StartVirtualDisplay()
{
    # Xvfb writes its display number to a file of its own once it takes connections. (Read
    # from a pipe shared with another line, the two could come in either order on a busy
    # machine, and something else would be taken for the number.)
    local display_file number=""
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3> "$display_file" 2> /dev/null &
    XVFB_PID=$!
    for _ in $(seq 1 600); do
        number=$(sed -n 's/^\([0-9][0-9]*\)$/\1/p' "$display_file")
        [ -n "$number" ] && break
        kill -0 "$XVFB_PID" 2> /dev/null || break
        sleep 0.1
    done
    rm -f "$display_file"
    [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
}
