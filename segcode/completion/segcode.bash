# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Bash completion for segcode: commands, the options each command takes, and option values.

_segcode()
{
    local cur prev command word
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    command=
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
            encode|decode|table|text|glyphs) command=$word; break ;;
        esac
    done

    case $prev in
        --format)
            case $command in
                table|text) COMPREPLY=($(compgen -W "c text json" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "text json" -- "$cur")) ;;
            esac
            return ;;
        --storage) COMPREPLY=($(compgen -W "const progmem extern" -- "$cur")); return ;;
        --align) COMPREPLY=($(compgen -W "left right" -- "$cur")); return ;;
        --weights|--chars|--name|--glyph|--digits) return ;;
    esac

    local options
    case $command in
        encode) options="--weights --active-low --format" ;;
        decode) options="--weights --active-low --format --glyph" ;;
        table) options="--weights --active-low --format --glyph --chars --name --storage --definition" ;;
        text) options="--weights --active-low --format --glyph --digits --align --reverse --name --storage --definition" ;;
        glyphs) options="--weights --active-low --glyph" ;;
        *) COMPREPLY=($(compgen -W "encode decode table text glyphs --help --version" -- "$cur")); return ;;
    esac
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
}
complete -F _segcode segcode
