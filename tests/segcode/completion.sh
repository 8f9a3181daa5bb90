#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# The bash completion offers the commands, each command's own options, and option values.
set -u
source "$1"
fails=0
check() { # expected words, then the command line being completed
    local expected=$1; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
    _segcode
    if [ "${COMPREPLY[*]}" != "$expected" ]; then
        echo "FAIL: '$*' gave '${COMPREPLY[*]}', expected '$expected'"; fails=$((fails + 1))
    fi
}
check "table text" segcode t
check "--storage" segcode table --st
check "--active-low" segcode encode bc --act
check "" segcode encode bc --chars
check "c text json" segcode text 3.14 --format ""
check "text json" segcode decode 5 --format ""
check "progmem" segcode table --storage p
check "--digits --definition" segcode text 1 --d
exit $fails
