// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "segcode/library/digit_kind.h"

namespace segcode {

struct Glyph {
    std::string character;      // one UTF-8 character
    std::string segments;       // the kind's segment names in its order, never the point; none for a blank
    bool approximation = false; // a letter the digit cannot really show, drawn as best it can
};

// The characters a digit can show, each with its lit segments.
// Seven segments: digits 0-9; the letters a digit can show (A b C c d E F G H h I i J L n
// O o P q r S t U u y); the approximations K M V W X Z that make every ASCII letter
// showable; and - _ = ? " ' [ ] ( ) ° $ / \ < > ^ | and the blank. A letter with only one
// form on the digit is found in either case ("B" is "b", "e" is "E"); with `lowerCase`, a, e
// and g have lower-case forms of their own. Fourteen and sixteen segments: every printable
// ASCII character, and with `lowerCase` the 26 lower-case letters' own forms. Shapes can be
// overridden or added for one run.
class GlyphSet {
public:
    explicit GlyphSet(bool lowerCase = false, const DigitKind &kind = SevenSegments());

    // "X=SEGMENTS": the character X (one UTF-8 character, not "." and no control character)
    // drawn with SEGMENTS (the kind's names but the point, each at most once; none for a
    // blank). Where a board's marks are allowed, SEGMENTS may instead be marks' names,
    // comma-separated: X then lights those marks and takes no digit. Throws InputError saying
    // what is wrong. Returns the character.
    std::string Override(std::string_view definition);

    // The named extra segments of the board the text is for (an LCD's icons), which a glyph may
    // light; and the marks a character lights, if it is such a glyph.
    void AllowMarks(std::vector<std::string> names) { markNames_ = std::move(names); }
    const std::vector<std::string> *MarksOf(std::string_view character) const;
    const std::vector<std::pair<std::string, std::vector<std::string>>> &MarkGlyphs() const { return markGlyphs_; }

    // The segments of a character (one UTF-8 character), or nothing when it has no glyph.
    std::optional<std::string> Find(std::string_view character) const;

    // Every character whose glyph is exactly these segments (as Glyph::segments); not
    // the approximations, which only stand in for a letter.
    std::vector<std::string> CharactersFor(std::string_view segments) const;

    // All glyphs, in the order of the set, overrides in place and additions at the end.
    const std::vector<Glyph> &All() const { return glyphs_; }

    const DigitKind &Kind() const { return *kind_; }

private:
    const Glyph *FindExact(std::string_view character) const;

    const DigitKind *kind_;
    std::vector<Glyph> glyphs_;
    // Each character's first glyph in glyphs_: a file of many glyphs is read in linear time.
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> markNames_;
    std::vector<std::pair<std::string, std::vector<std::string>>> markGlyphs_;
};

// Reads a glyph file's "X=SEGMENTS" lines into the set: blank lines and comments (a line
// starting with "#" not followed by "=") are skipped, a final carriage return and trailing
// blanks ignored. A bad line, a character defined twice, a text that is not UTF-8 or is over
// 1 MiB throws InputError naming the file (`name`, and the line).
void ReadGlyphText(std::string_view content, const std::string &name, GlyphSet &glyphs);

// The definitions of a glyph file's text by the same rule, each with its line number (from
// 1): what the web page passes on as --glyph arguments. Nothing is checked but the rule.
struct GlyphLine {
    std::size_t number;
    std::string_view definition;
};
std::vector<GlyphLine> GlyphFileLines(std::string_view content);

// The characters of the default table: the sixteen hexadecimal digits.
inline constexpr std::string_view kHexDigitChars = "0123456789AbCdEF";

} // namespace segcode
