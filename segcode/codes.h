// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs.h"
#include "segment_model.h"

namespace segcode {

// How the segments reach the port: the eight weights and the polarity.
struct Wiring {
    std::string text = "1,2,4,8,16,32,64,128"; // as given
    dravik::WeightTable weights = dravik::InitialWeights;
    bool activeLow = false;
};

// Reads "--weights" text: eight comma-separated weights, each read like a weight field.
// Throws UsageError for a wrong count, dravik::EConvertError for a bad weight.
Wiring ReadWiring(const std::string &weights, bool activeLow);

// The code of lit segments (letters a..h) under a wiring: the OR of their weights, and for
// active low that inverted within the bits the eight weights use.
std::int32_t CodeOf(std::string_view segments, const Wiring &wiring);

// A PATTERN operand as segment letters a..h in order; throws UsageError naming a character
// that is not a segment letter.
std::string PatternSegments(std::string_view pattern);

// A CODE operand: anything a weight field takes, or "0b" and one to thirty-two binary digits.
std::int32_t ParseCode(std::string_view text);

// Every set of lit segments (letters a..h in order) whose code is `code`.
std::vector<std::string> PatternsWithCode(std::int32_t code, const Wiring &wiring);

// The characters a pattern shows: its glyphs, each with "." when the point is lit.
std::vector<std::string> CharactersShown(std::string_view segments, const GlyphSet &glyphs);

// "0b" and the code's bits, at least sixteen and as many as it takes to show every set bit.
std::string FormatBinWide(std::int32_t code);

// One digit of output: the character as given (with its "."), its segments, its code.
struct Row {
    std::string character;
    std::string segments;
    std::int32_t code;
};

// The rows of a character set: each character, a "." after one lighting its point.
std::vector<Row> CharacterRows(std::string_view characters, const GlyphSet &glyphs, const Wiring &wiring);

// One line of a display of `digits` digits (0: as many as the text needs, at least one),
// from the left: "." lights the point of the digit before it; blanks pad on the left
// (right-aligned) or the right. Too long a text throws UsageError.
std::vector<Row> DisplayRows(std::string_view text, std::size_t digits, bool alignLeft, const GlyphSet &glyphs,
                             const Wiring &wiring);

} // namespace segcode
