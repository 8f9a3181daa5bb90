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
            encode|decode|table|text|font|frames|glyphs|wirings|modules) command=$word; break ;;
        esac
    done

    case $prev in
        --format)
            case $command in
                table|text|font) COMPREPLY=($(compgen -W "c python rust text json verilog vhdl svg" -- "$cur")) ;;
                frames) COMPREPLY=($(compgen -W "c python rust text json verilog vhdl svg" -- "$cur")) ;;
                glyphs) COMPREPLY=($(compgen -W "text json svg" -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "text json" -- "$cur")) ;;
            esac
            return ;;
        --segments) COMPREPLY=($(compgen -W "7 14 16" -- "$cur")); return ;;
        --storage) COMPREPLY=($(compgen -W "const progmem extern" -- "$cur")); return ;;
        --align) COMPREPLY=($(compgen -W "left right" -- "$cur")); return ;;
        --wiring) COMPREPLY=($(compgen -W "TM1637 TM1638 TM1650 HT16K33 MAX7219 MAX7221" -- "$cur")); return ;;
        --bits) COMPREPLY=($(compgen -W "hgfedcba habcdefg" -- "$cur")); return ;;
        --module) COMPREPLY=($(compgen -W "TM1637-4 TM1637-6 HT16K33-4 MAX7219-8 TM1638-8 HT16K33-14-4" -- "$cur")); return ;;
        --glyphs|--output|--frames-file|--text-file) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --weights|--chars|--name|--glyph|--digits|--digit-order|--colon|--range|--default|--scroll|--frame-ms) return ;;
    esac

    local wiring="--segments --weights --bits --wiring --active-low --format" c="--output --name --storage --definition --default"
    local options
    case $command in
        encode) options=$wiring ;;
        decode) options="$wiring --glyph --glyphs --lower-case" ;;
        table) options="$wiring --glyph --glyphs --lower-case --chars $c" ;;
        text) options="$wiring --glyph --glyphs --lower-case --digits --align --reverse --digit-order --colon --module --text-file $c" ;;
        font) options="$wiring --glyph --glyphs --lower-case --range $c" ;;
        frames) options="$wiring --glyph --glyphs --lower-case --digits --align --reverse --digit-order --colon --module --patterns --frames-file --scroll --frame-ms --output --name --storage --definition" ;;
        glyphs) options="$wiring --glyph --glyphs --lower-case" ;;
        wirings|modules) options="--segments --format" ;;
        *) COMPREPLY=($(compgen -W "encode decode table text font frames glyphs wirings modules --help --version" -- "$cur")); return ;;
    esac
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
}
complete -F _segcode segcode
