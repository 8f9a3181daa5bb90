#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# The bash completion offers the commands, each command's own options (exactly those its help
# names), and option values. Arguments: the completion script, the segcode program.
set -u
source "$1"
segcode=$2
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
check "font frames" segcode f
check "--frames-file --frame-ms" segcode frames --fr
check "c python rust text json verilog vhdl svg" segcode frames --format ""
check "--weights --wiring" segcode font --w
check "MAX7219 MAX7221" segcode text 1 --wiring M
check "HT16K33-4 HT16K33-14-4" segcode text 12:34 --module H
check "14 16" segcode font --segments 1
check "modules" segcode m
check "--digits --digit-order --definition --default" segcode text 1 --d
check "c python rust text json verilog vhdl svg" segcode font --format ""
check "--storage" segcode table --st
check "--active-low" segcode encode bc --act
check "" segcode encode bc --chars
check "c python rust text json verilog vhdl svg" segcode text 3.14 --format ""
check "verilog vhdl" segcode table --format v
check "text json svg" segcode glyphs --format ""
check "text json" segcode decode 5 --format ""
check "progmem" segcode table --storage p
for command in $("$segcode" --help | sed -n 's/^  segcode \([a-z]*\) .*/\1/p'); do
    expected=$("$segcode" "$command" --help | sed -n '/options:/,/example:/p' | sed 's/.*options://; /example:/d' |
        tr ' ' '\n' | grep -- '^--' | sort | tr '\n' ' ')
    COMP_WORDS=(segcode "$command" --); COMP_CWORD=2; COMPREPLY=()
    _segcode
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | grep -vx -- --help | sort | tr '\n' ' ')
    if [ "$offered" != "$expected" ]; then
        echo "FAIL: $command: completion offers '$offered', its help names '$expected'"; fails=$((fails + 1))
    fi
done
exit $fails
