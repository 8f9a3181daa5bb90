// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace segcode {

// The box every kind's segments lie in (y down), and half a bar's thickness: the picture's
// digit.
inline constexpr int kDigitWidth = 40;
inline constexpr int kDigitHeight = 72;
inline constexpr int kHalfBar = 4;

// Where a segment lies in the digit's box: a bar from one end to the other, or the point.
struct SegmentPlace {
    std::string_view name;
    int x1, y1, x2, y2;
};

// A built-in glyph: a character (UTF-8) and its segments' names, never the point.
struct GlyphShape {
    const char *character;
    const char *segments;
};

// The lit segments of one digit: bit i is segment i of its kind.
using SegmentSet = std::uint32_t;

// A kind of digit: seven, fourteen or sixteen segments and a decimal point. Everything that
// differs between them is here as data: the segments' names (in the order of the default
// weights 1, 2, 4 ..., the point last), where each one lies, a drawing of the names, and the
// built-in glyphs.
struct DigitKind {
    std::string_view name;  // "7", "14", "16": what --segments takes
    std::string_view words; // "seven-segment"
    std::span<const SegmentPlace> segments;
    std::string_view drawing;      // the names where they lie, for --help and the manual
    std::string_view glyphExample; // a glyph as --glyph takes it, for messages
    std::span<const GlyphShape> glyphs;
    std::span<const GlyphShape> lowerCase;      // with --lower-case: forms of their own
    std::span<const GlyphShape> approximations; // letters the digit cannot really show

    std::size_t Count() const { return segments.size(); }
    SegmentSet Point() const { return SegmentSet{1} << (segments.size() - 1); }
    std::string_view PointName() const { return segments.back().name; }
    bool IsSeven() const { return segments.size() == 8; }

    // The names of the lit segments run together in the kind's order ("abg", "abcg1g2").
    std::string Names(SegmentSet lit) const;
    // A set as Names() writes it (or with the names in any order); nothing when it is not one.
    std::optional<SegmentSet> Parse(std::string_view names) const;
    // The names, each once, in the kind's order: "a b c ... dp".
    std::string NameList(bool withPoint = true) const;
    // The first and the last name: "a..h", "a1..dp".
    std::string NameRange() const;
};

// What a text of names run together holds, read longest name first: the segments in the
// order given, or where the reading stopped.
struct NamesRead {
    std::vector<std::size_t> order; // each segment's index, as given
    SegmentSet lit = 0;
    std::string_view unknown;  // names no segment (or the point, where it may not stand)
    std::string_view repeated; // names a segment given before
};
// `separators` may stand between names; with `point` false the point's name is unknown.
NamesRead ReadNames(const DigitKind &kind, std::string_view text, bool point = true, std::string_view separators = {});

std::span<const DigitKind> DigitKinds();
const DigitKind &SevenSegments();
// "7", "14" or "16"; throws InputError naming the kinds.
const DigitKind &DigitKindNamed(std::string_view name);

} // namespace segcode
