// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace segcode {

// The characters a seven-segment digit can show, each with its lit segments (letters a..g).
// The built-in set: digits 0-9; the letters a digit can show (A b C c d E F G H h I i J L n
// O o P q r S t U u y); and - _ = ? " ' [ ] ( ) ° and the blank. A letter with only one form
// on the digit is found in either case ("B" is "b", "e" is "E"). Shapes can be overridden or
// added for one run.
class GlyphSet {
public:
    GlyphSet();

    // "X=SEGMENTS": the character X (one UTF-8 character, not ".") drawn with SEGMENTS
    // (letters a to g, each at most once; none for a blank). Throws std::invalid_argument
    // with the reason when the text is not such a definition.
    void Override(std::string_view definition);

    // The segments of a character (one UTF-8 character), or nothing when it has no glyph.
    std::optional<std::string> Find(std::string_view character) const;

    // Every character whose glyph is exactly these segments (letters a..g in order).
    std::vector<std::string> CharactersFor(std::string_view segments) const;

    // All glyphs, in the order of the set, overrides in place and additions at the end.
    const std::vector<std::pair<std::string, std::string>> &All() const { return glyphs_; }

private:
    std::optional<std::string> FindExact(std::string_view character) const;

    std::vector<std::pair<std::string, std::string>> glyphs_;
};

// The characters of the default table: the sixteen hexadecimal digits.
inline constexpr std::string_view kHexDigitChars = "0123456789AbCdEF";

// The UTF-8 character that starts at text[at] (one byte for a stray continuation byte).
std::string_view Utf8CharAt(std::string_view text, std::size_t at);

// Segment letters in the order a..h, whatever order they were given in.
std::string SortedSegments(std::string_view segments);

} // namespace segcode
