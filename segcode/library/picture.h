// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "segcode/library/codes.h"

namespace segcode {

// One digit of a picture: its lit segments and what it is labelled with.
struct PictureDigit {
    std::string segments;      // the picture's kind's names, as Row::segments
    std::string label;         // the character it shows, as given (made visible when drawn)
    bool colonAfter = false;   // a colon stands between this digit and the next
    bool colonLit = false;     // ... and is lit
    bool pointIsColon = false; // this digit's point is wired to that colon, not drawn as a point
    bool missing = false;      // a font entry without a glyph
    bool approximation = false;
};

// What a display shows, as seen from the front: a row of digits (a display or a board) or a
// grid of glyphs (a table, a font, the glyph set), with words for those who cannot see it.
struct Picture {
    enum class Kind { Display, Grid } kind = Kind::Display;
    std::string title;
    std::vector<PictureDigit> digits;
    const DigitKind *digitKind = &SevenSegments();
    std::vector<std::pair<std::string, bool>> marks = {}; // a board's named marks, lit or not
};

// A board's marks, each lit or not, for its picture.
std::vector<std::pair<std::string, bool>> PictureMarks(const Module &module, const std::vector<std::size_t> &lit);

// One line of a display, left to right as it is seen; a ':' the text lights is drawn as the
// colon after the digit whose point drives it.
Picture DisplayPicture(std::string_view text, DisplayLayout layout, const GlyphSet &glyphs, const Wiring &wiring);
// A board's digits with its colon in its place (after the digit whose point drives it, or in
// the middle for a colon of its own).
Picture ModulePicture(std::string_view text, bool alignLeft, const Module &module, const GlyphSet &glyphs,
                      const Wiring &wiring);
// A board with every segment it has lit, its colon and its marks: what it can show.
Picture BoardPicture(const Module &module, const Wiring &wiring);
Picture RowsPicture(const std::vector<Row> &rows, std::string title, const DigitKind &kind);
Picture FontPicture(const std::vector<FontEntry> &entries, CodeRange range, const DigitKind &kind);
Picture GlyphsPicture(const GlyphSet &glyphs);

} // namespace segcode
