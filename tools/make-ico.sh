#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Rebuilds resources/dravik.ico, the Windows program icon, from the PNG artwork: 40, 32 and 16
# pixels square, each in 32-bit colour with transparency and in 256 colours. Run it after
# changing the artwork; it installs icoutils and imagemagick where they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh icoutils imagemagick
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=()
for size in 40 32 16; do
    args+=(-b 32 "resources/icons/dravik-$size.png")
done
for size in 40 32 16; do
    # 255 colours and the transparent one: the mask keeps what is more than half opaque.
    /usr/bin/convert "resources/icons/dravik-$size.png" -channel A -threshold 50% +channel -colors 255 \
        "PNG8:$work/dravik-$size-8bit.png"
    args+=(-b 8 "$work/dravik-$size-8bit.png")
done
icotool -c -o resources/dravik.ico "${args[@]}"
icotool -l resources/dravik.ico
