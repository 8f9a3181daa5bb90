// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "segcode/library/read_table.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// A table read back, for people: what it is and how it is wired, the entries that differ from
// their usual glyphs, then every entry (its index, the character it stands for, its code, its
// segments and what they show), drawn; a frames table frame by frame.
void WriteReadText(TextOut &out, const ReadTable &table);

// {"name", "line", "two_dimensional", "bits", "weights", "active_low", "width", "table", "first",
// "expected", "agree", "entries": [{"index", "frame", "digit", "code", "hex", "segments",
// "characters", "stands_for"}], "differ": [{"index", "character", "segments", "usual"}]}
void WriteReadJson(TextOut &out, const ReadTable &table);

// The table's own forms as a glyph file: a line for each entry that stands for a character.
// Throws InputError where no entry does (a table not found to be digits or a font).
void WriteReadGlyphs(TextOut &out, const ReadTable &table);

// The table as a frames file of patterns: a line a frame (an entry each for a list).
void WriteReadPatterns(TextOut &out, const ReadTable &table);

// The entries drawn: a grid, each labelled with its index (and the character it stands for); a
// frames table as the animation it plays.
void WriteReadSvg(TextOut &out, const ReadTable &table);

// "the digits 0-9", "a font from 32 (' ')": what a found table is, in words.
std::string TableKindText(const TableGuess &guess);

} // namespace segcode
