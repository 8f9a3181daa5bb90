#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
"""Writes a face that has the glyphs of one Russian word but not the Russian alphabet: DejaVu
Sans cut down to Latin-1 and the letters of WORD, under its own family name. So a face can be
tested that draws a caption's letters while its alphabets say it is no Russian face, as a
Western bitmap face is on Windows.
Usage: partial_face.py SOURCE.ttf OUTPUT.ttf FAMILY WORD"""
import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, output, family, word = sys.argv[1:5]
# The subsetter notes each table it drops (DejaVu's FontForge timestamp): nothing to act on.
logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
font = TTFont(source)
options = subset.Options()
options.name_IDs = ["*"]
subsetter = subset.Subsetter(options)
subsetter.populate(text="".join(map(chr, [*range(0x20, 0x7F), *range(0xA0, 0x100)])) + word)
subsetter.subset(font)
names = {1: family, 4: family, 6: family.replace(" ", ""), 16: family}
for record in font["name"].names:
    if record.nameID in names:
        record.string = names[record.nameID]
font.save(output)
