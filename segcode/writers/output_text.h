// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/frames.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// Plain text for people and shell scripts.

// "DEC ..", "HEX ..", "BIN .." lines.
void WriteCodeText(TextOut &out, std::int32_t code);
// Each pattern: its letters, the characters it shows, a drawing.
void WritePatternsText(TextOut &out, const std::vector<std::string> &patterns, const GlyphSet &glyphs);
// An aligned table, one row a digit; with `positions`, a module's buffer, each row headed by
// its position.
void WriteRowsText(TextOut &out, const std::vector<Row> &rows, bool positions = false);
// An aligned table, one row a character code; missing glyphs marked.
void WriteFontText(TextOut &out, const std::vector<FontEntry> &entries);
// Every glyph: character, segments, code, drawing; approximations marked.
void WriteGlyphsText(TextOut &out, const GlyphSet &glyphs, const Wiring &wiring);
// The driver chips known by name, with their kind of digit, bit orders and weights: every
// kind's, or `only` that one's.
void WriteWiringsText(TextOut &out, const DigitKind *only);
// The display modules known by name: kind of digit, chip, buffer, digit positions, colon;
// every kind's, or `only` that one's.
void WriteModulesText(TextOut &out, const DigitKind *only);

// Text art of one digit, the lit segments drawn: three lines for seven segments, six for
// fourteen and sixteen.
std::string DrawDigit(const std::string &segments, const DigitKind &kind);

// Drawings side by side, each's lines padded to the widest line of all.
void WriteSideBySide(TextOut &out, const std::vector<std::string> &drawings);

// The frames drawn: each frame's source and codes, then its digits side by side.
void WriteFramesText(TextOut &out, const std::vector<Frame> &frames, const DigitKind &kind, int frameMs);

} // namespace segcode
