// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/glyphs.h"
#include "segcode/library/modules.h"
#include "segcode/library/wiring.h"

namespace segcode {

// A PATTERN operand as the kind's segment names in its order; throws InputError naming what is
// not a segment's name or a segment given twice.
std::string PatternSegments(std::string_view pattern, const DigitKind &kind = SevenSegments());

// A CODE operand: anything a weight field takes, or "0b" and one to thirty-two binary digits.
std::int32_t ParseCode(std::string_view text);

// Every set of lit segments (the wiring's kind's names, in its order) whose code is `code`.
std::vector<std::string> PatternsWithCode(std::int32_t code, const Wiring &wiring);

// The characters a pattern shows: its glyphs, each with "." when the point is lit.
std::vector<std::string> CharactersShown(std::string_view segments, const GlyphSet &glyphs);

// One digit of output: the character as given (with its "." or ":"), its segments, its code.
struct Row {
    std::string character;
    std::string segments;
    std::int32_t code;
    std::string indicator = {}; // for a module's position that holds no digit: what it drives
};

// The rows of a character set: each character, a "." after one lighting its point.
std::vector<Row> CharacterRows(std::string_view characters, const GlyphSet &glyphs, const Wiring &wiring);

// How one line of a display is laid out.
struct DisplayLayout {
    std::size_t digits = 0; // 0: as many as the text needs, at least one
    bool alignLeft = false;
    // The display position of each output digit (empty: left to right, or right to left
    // when `reverse`, the short form of N-1 ... 0).
    std::vector<std::size_t> order;
    bool reverse = false;
    // The digit (0-based among the text's own digits) whose point lights for the first,
    // second ... ":" of the text.
    std::vector<std::size_t> colons;
};

// One line of a display, from the left: "." lights the point of the digit before it, ":" the
// point of the digit its entry of `colons` names; blanks pad on the left (right-aligned) or
// the right; then the digits in `order`. Throws InputError when the text does not fit, a
// colon has no digit or `order` is no permutation of the digits.
std::vector<Row> DisplayRows(std::string_view text, const DisplayLayout &layout, const GlyphSet &glyphs,
                             const Wiring &wiring);

// A module's whole buffer for one line of text: the digits at their positions, aligned as
// asked; ":" lights the module's colon (one at most, and only where it has one); every other
// position is an indicator row, lit or not. Throws InputError when the text does not fit.
std::vector<Row> ModuleRows(std::string_view text, bool alignLeft, const Module &module, const GlyphSet &glyphs,
                            const Wiring &wiring);

// A board's digits for one line of text, from the left (blanks padding as aligned, a digit's
// point lit for a ":" where the colon is one), whether the text lights a colon of its own, and
// the marks lit by its characters whose glyphs are marks (they take no digit).
struct BoardDigits {
    std::vector<Row> digits;
    bool colonLit = false;
    std::vector<std::size_t> marksLit = {}; // the board's marks (by index) its glyphs light
};
BoardDigits ModuleDigits(std::string_view text, bool alignLeft, const Module &module, const GlyphSet &glyphs,
                         const Wiring &wiring);

// A board's buffer with its digits (from the left) in it, its colon of its own lit or not:
// each digit's row at its position, or its segments' bits where the board maps them; every
// other position written 0 (or its fixed value); a mark dark unless `marksLit` names it.
std::vector<Row> BoardBuffer(const Module &module, const std::vector<Row> &digits, bool colonLit,
                             const std::vector<std::size_t> &marksLit = {});

// The index of each of `names` among the board's marks; throws InputError for a name it has not.
std::vector<std::size_t> MarkIndices(const Module &module, const std::vector<std::string> &names);

// Where each segment (by index in the board's kind) of each digit from the left lights in the
// board's buffer, as BoardBuffer places it; none where the board has no such segment.
std::vector<std::vector<std::optional<BitPlace>>> SegmentPlaces(const Module &module, const Wiring &wiring);

// An inclusive range of character codes.
struct CodeRange {
    char32_t first = 32;
    char32_t last = 126;
};
// "FIRST-LAST": two codes from 0 to 0x10FFFF (decimal, or hexadecimal after $, x or 0x),
// FIRST not above LAST, at most 65536 of them.
CodeRange ParseRange(std::string_view text);

// One entry of a font table: the character's code and its row; a character without a glyph
// is a blank marked missing.
struct FontEntry {
    char32_t codePoint;
    std::string label; // in listings: 'A', or U+001F for a control character or a code that is no character
    Row row;           // its character is empty for a code that is no character
    bool missing;
};
// The font table of a range: entry i is the character with the code first + i; "." is the
// point alone.
std::vector<FontEntry> FontEntries(CodeRange range, const GlyphSet &glyphs, const Wiring &wiring);

} // namespace segcode
