#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# The bash completion offers the commands, each command's own options, its formats and every
# option's values, exactly as `segcode describe` lists them, and it asks the program rather
# than keeping lists of its own. Arguments: the completion script, the segcode program.
set -u
export LC_ALL=C
source "$1"
segcode=$2
fails=0
complete_line() { # the command line being completed, the program first
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
    _segcode
}
check() { # expected words, then the command line after the program
    local expected=$1; shift
    complete_line "$segcode" "$@"
    if [ "${COMPREPLY[*]}" != "$expected" ]; then
        echo "FAIL: 'segcode $*' gave '${COMPREPLY[*]}', expected '$expected'"; fails=$((fails + 1))
    fi
}
check "table text" t
check "font frames" f
check "decode describe" de
check "--frames-file --frame-ms" frames --fr
check "text json c python rust verilog vhdl svg arduino" frames --format ""
check "--weights --wiring" font --w
check "MAX7219 MAX7221" text 1 --wiring M
check "HT16K33-4 HT16K33-14-4 HT16K33-4-1.2 HT1621-6" text 12:34 --module H
check "14 16" font --segments 1
check "modules" m
check "--digits --digit-order --definition --default" text 1 --d
check "--storage" table --st
check "--active-low" encode bc --act
check "" encode bc --chars
check "" frames --frame-ms ""
check "verilog vhdl" table --format v
check "text json svg" glyphs --format ""
check "text json" decode 5 --format ""
check "json text" describe --format ""
check "progmem" table --storage p
check "habcdefg" encode bc --bits ha
check "left right" text 1 --align ""

# Every list the description holds, offered whole: each command's options and formats, and
# each option's choices.
cases=$("$segcode" describe | python3 -c "$(cat <<'PY'
import json, sys
d = json.load(sys.stdin)
words = lambda items: "".join(w + " " for w in sorted(set(items)))
for c in d["commands"]:
    print(c["name"] + " options\t" + c["name"] + "\t" + words(c["options"]))
    print(c["name"] + " formats\t" + c["name"] + " --format\t" + words(c["formats"]))
for o in d["options"]:
    if o["kind"] == "choice" and o["name"] != "--format":
        print(o["name"] + " values\ttext " + o["name"] + "\t" + words(o["choices"]))
PY
)")
[ -n "$cases" ] || { echo "FAIL: segcode describe gave no lists"; fails=$((fails + 1)); }
while IFS=$'\t' read -r what line expected; do
    read -ra words <<< "$line"
    complete_line "$segcode" "${words[@]}" ""
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | grep -vx -- --help | sort | tr '\n' ' ')
    if [ "$offered" != "$expected" ]; then
        echo "FAIL: $what: completion offers '$offered', segcode describe lists '$expected'"; fails=$((fails + 1))
    fi
done <<< "$cases"

# A board the program knows is offered though the completion has never heard of it.
stub=$(mktemp -d)
trap 'rm -rf "$stub"' EXIT
{
    echo '#!/bin/sh'
    echo "\"$segcode\" describe --format text | sed 's/^\\(option --module choice.*\\)/\\1 MY-BOARD-9/'"
} > "$stub/segcode"
chmod +x "$stub/segcode"
complete_line "$stub/segcode" text 1 --module MY
if [ "${COMPREPLY[*]}" != "MY-BOARD-9" ]; then
    echo "FAIL: a board of the program's own: offered '${COMPREPLY[*]}'"; fails=$((fails + 1))
fi
exit $fails
