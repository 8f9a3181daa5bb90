// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/digit_kind.h"

#include <array>

#include "segcode/library/glyph_tables.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// The box's edges and middles, half a bar in from its sides; the point beside it.
constexpr int kLeft = kHalfBar;
// With a box of 40 by 72 and half a bar of 4, the sides run at x 4 and 36 and the centre at 20;
// top, middle and bottom are at y 4, 36 and 68. The point's x of 46 lies outside the box.
constexpr int kRight = kDigitWidth - kHalfBar;
constexpr int kCentre = kDigitWidth / 2;
constexpr int kTop = kHalfBar;
constexpr int kMiddle = kDigitHeight / 2;
constexpr int kBottom = kDigitHeight - kHalfBar;
constexpr int kPointX = kDigitWidth + 6;

// The segment whose name starts `text` (the longest such name), or nothing.
std::optional<std::size_t> SegmentAt(const DigitKind &kind, std::string_view text, std::size_t &length)
{
    std::optional<std::size_t> found;
    length = 0;
    for (std::size_t s = 0; s < kind.segments.size(); ++s) {
        const std::string_view name = kind.segments[s].name;
        // A longer match replaces a shorter one whatever their order in the table: on fourteen
        // segments "dp" matches both d and dp and must be read as the point. length is how far the
        // caller moves on, 0 without a match.
        if (text.substr(0, name.size()) == name && name.size() > length) {
            found = s;
            length = name.size();
        }
    }
    return found;
}

// The names are the ones driver datasheets, the Linux kernel's segment maps and the widely
// copied ASCII tables use: a to g clockwise from the top for seven segments; for fourteen and
// sixteen, g1 and g2 the middle's halves, h i j the upper diagonals and centre bar, k l m the
// lower ones, and with sixteen a1 a2 and d1 d2 the top's and bottom's halves (1 the left).
constexpr std::array<SegmentPlace, 8> kSeven{{
    {"a", kLeft, kTop, kRight, kTop},
    {"b", kRight, kTop, kRight, kMiddle},
    {"c", kRight, kMiddle, kRight, kBottom},
    {"d", kLeft, kBottom, kRight, kBottom},
    {"e", kLeft, kMiddle, kLeft, kBottom},
    {"f", kLeft, kTop, kLeft, kMiddle},
    {"g", kLeft, kMiddle, kRight, kMiddle},
    {"h", kPointX, kBottom, kPointX, kBottom},
}};

// The order matters: entry i is bit i of a SegmentSet, and DigitKind::Point takes the last entry,
// here bit 14. The point is a bar whose two ends coincide.
constexpr std::array<SegmentPlace, 15> kFourteen{{
    {"a", kLeft, kTop, kRight, kTop},
    {"b", kRight, kTop, kRight, kMiddle},
    {"c", kRight, kMiddle, kRight, kBottom},
    {"d", kLeft, kBottom, kRight, kBottom},
    {"e", kLeft, kMiddle, kLeft, kBottom},
    {"f", kLeft, kTop, kLeft, kMiddle},
    {"g1", kLeft, kMiddle, kCentre, kMiddle},
    {"g2", kCentre, kMiddle, kRight, kMiddle},
    {"h", kLeft, kTop, kCentre, kMiddle},
    {"i", kCentre, kTop, kCentre, kMiddle},
    {"j", kRight, kTop, kCentre, kMiddle},
    {"k", kLeft, kBottom, kCentre, kMiddle},
    {"l", kCentre, kMiddle, kCentre, kBottom},
    {"m", kRight, kBottom, kCentre, kMiddle},
    {"dp", kPointX, kBottom, kPointX, kBottom},
}};

// Splitting the top and bottom moves the later bits: b is bit 1 in the other kinds and bit 2 here,
// so a SegmentSet has a meaning only together with its own kind.
constexpr std::array<SegmentPlace, 17> kSixteen{{
    {"a1", kLeft, kTop, kCentre, kTop},
    {"a2", kCentre, kTop, kRight, kTop},
    {"b", kRight, kTop, kRight, kMiddle},
    {"c", kRight, kMiddle, kRight, kBottom},
    {"d1", kLeft, kBottom, kCentre, kBottom},
    {"d2", kCentre, kBottom, kRight, kBottom},
    {"e", kLeft, kMiddle, kLeft, kBottom},
    {"f", kLeft, kTop, kLeft, kMiddle},
    {"g1", kLeft, kMiddle, kCentre, kMiddle},
    {"g2", kCentre, kMiddle, kRight, kMiddle},
    {"h", kLeft, kTop, kCentre, kMiddle},
    {"i", kCentre, kTop, kCentre, kMiddle},
    {"j", kRight, kTop, kCentre, kMiddle},
    {"k", kLeft, kBottom, kCentre, kMiddle},
    {"l", kCentre, kMiddle, kCentre, kBottom},
    {"m", kRight, kBottom, kCentre, kMiddle},
    {"dp", kPointX, kBottom, kPointX, kBottom},
}};

// Seven segments must stay first, as SevenSegments returns entry 0. The entries hold views of the
// segment and glyph tables, not copies.
const std::array<DigitKind, 3> kKinds{{
    {"7", "seven-segment", kSeven,
     "   -a-\n"
     "  f   b\n"
     "   -g-\n"
     "  e   c\n"
     "   -d-  h\n",
     "7=abcf", glyph_tables::kSevenGlyphs, glyph_tables::kSevenLowerCase, glyph_tables::kSevenApproximations},
    {"14",
     "fourteen-segment",
     kFourteen,
     "   ____a____\n"
     "  |\\   |   /|\n"
     "  f h  i  j b\n"
     "  |   \\|/   |\n"
     "   -g1- -g2-\n"
     "  |   /|\\   |\n"
     "  e k  l  m c\n"
     "  |/___|___\\|  dp\n"
     "       d\n",
     "7=ajk",
     glyph_tables::kFourteenGlyphs,
     glyph_tables::kFourteenLowerCase,
     {}},
    {"16",
     "sixteen-segment",
     kSixteen,
     "   __a1__ __a2__\n"
     "  |\\     |     /|\n"
     "  f h    i    j b\n"
     "  |   \\  |  /   |\n"
     "   -g1-     -g2-\n"
     "  |   /  |  \\   |\n"
     "  e k    l    m c\n"
     "  |/_____|_____\\|  dp\n"
     "     d1     d2\n",
     "7=a1a2jk",
     glyph_tables::kSixteenGlyphs,
     glyph_tables::kSixteenLowerCase,
     {}},
}};

} // namespace

std::string DigitKind::Names(SegmentSet lit) const
{
    // On seven segments 67 is 1 + 2 + 64 and gives "abg"; 0 gives an empty string, and bits beyond
    // the kind's segments are ignored.
    std::string names;
    for (std::size_t s = 0; s < segments.size(); ++s)
        if (lit & (SegmentSet{1} << s))
            names += segments[s].name;
    return names;
}

std::optional<SegmentSet> DigitKind::Parse(std::string_view names) const
{
    // "gba" gives the same set as "abg". An empty text is a valid set with nothing lit; only an
    // unknown or repeated name gives nullopt.
    const NamesRead read = ReadNames(*this, names);
    if (!read.unknown.empty() || !read.repeated.empty())
        return std::nullopt;
    return read.lit;
}

std::string DigitKind::NameList(bool withPoint) const
{
    std::string list;
    // Without the point the loop stops one short, which leaves out the last segment.
    for (std::size_t s = 0; s + (withPoint ? 0 : 1) < segments.size(); ++s)
        list += (list.empty() ? "" : " ") + std::string(segments[s].name);
    return list;
}

std::string DigitKind::NameRange() const
{
    return std::string(segments.front().name) + ".." + std::string(PointName());
}

// Takes one longest match at a time and returns at the first mistake, with lit and order holding
// what came before it. unknown and repeated are views into the text, so they must not outlive it.
NamesRead ReadNames(const DigitKind &kind, std::string_view text, bool point, std::string_view separators)
{
    NamesRead read;
    for (std::size_t at = 0; at < text.size();) {
        if (separators.find(text[at]) != std::string_view::npos) {
            ++at;
            continue;
        }
        std::size_t length = 0;
        const std::optional<std::size_t> s = SegmentAt(kind, text.substr(at), length);
        // With point false the last segment is refused although its name matched, and unknown is
        // that whole name. Otherwise unknown is the one character where reading stopped: "g1g" on
        // fourteen segments leaves "g".
        if (!s || (!point && *s + 1 == kind.Count())) {
            read.unknown = s ? text.substr(at, length) : Utf8CharAt(text, at);
            return read;
        }
        const SegmentSet bit = SegmentSet{1} << *s;
        if (read.lit & bit) {
            read.repeated = text.substr(at, length);
            return read;
        }
        // lit forgets the order given and order keeps it: "ba" on seven segments gives lit 3 and
        // order 1, 0.
        read.lit |= bit;
        read.order.push_back(*s);
        at += length;
    }
    return read;
}

std::span<const DigitKind> DigitKinds() { return kKinds; }

const DigitKind &SevenSegments() { return kKinds[0]; }

const DigitKind &DigitKindNamed(std::string_view name)
{
    // Only the exact name matches. The reference returned points into kKinds and stays valid while
    // the program runs.
    for (const DigitKind &kind : kKinds)
        if (kind.name == name)
            return kind;
    throw InputError("--segments takes 7, 14 or 16, not " + Quote(name));
}

} // namespace segcode
