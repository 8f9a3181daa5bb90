# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Bash completion for segcode. It knows no list of its own: it asks the program
# (`segcode describe --format text`, a line a list) for the commands, the options each takes,
# the formats each writes and every option's values, so it offers what that segcode has.

_segcode_describe()
{
    # Asked once per program and kept: the lists change only with the program.
    local program=$1
    if [ "${_segcode_described_by-}" != "$program" ]; then
        _segcode_description=$("$program" describe --format text 2>/dev/null) || _segcode_description=
        _segcode_described_by=$program
    fi
}

# The words after KEY SUBJECT on the description's line that begins so.
_segcode_words()
{
    local key=$1 subject=$2 line
    while IFS= read -r line; do
        case $line in
            "$key $subject "*) printf '%s\n' "${line#"$key $subject "}"; return ;;
            "$key $subject") return ;;
        esac
    done <<< "$_segcode_description"
}

_segcode()
{
    local cur prev command word program kind values
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    program=${COMP_WORDS[0]}
    command -v -- "$program" > /dev/null 2>&1 || program=segcode
    _segcode_describe "$program"
    local commands
    commands=$(sed -n 's/^commands //p' <<< "$_segcode_description")
    command=
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case " $commands " in
            *" $word "*) command=$word; break ;;
        esac
    done

    if [[ $prev == --* ]]; then
        read -r kind values <<< "$(_segcode_words option "$prev")"
        case $kind in
            choice|text)
                [ "$prev" = --format ] && [ -n "$command" ] && values=$(_segcode_words command-formats "$command")
                # shellcheck disable=SC2207 # the words have no spaces
                COMPREPLY=($(compgen -W "$values" -- "$cur"))
                return ;;
            file) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
            number) return ;;
        esac
    fi

    if [ -z "$command" ]; then
        # shellcheck disable=SC2207
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    # shellcheck disable=SC2207
    COMPREPLY=($(compgen -W "$(_segcode_words command-options "$command") --help" -- "$cur"))
}
complete -F _segcode segcode
