// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// The digit's box is the kinds' (kDigitWidth by kDigitHeight); a digit and its point take
// kPitch pixels across.
constexpr int kPitch = 56;
constexpr int kColonRoom = 16;
constexpr int kMargin = 12;
// A grid's cells: the digit, then its label underneath.
constexpr int kColumns = 16;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 104;

// A bar from one end to the other (its tips pointed), one unit shorter at each end so the
// bars stand apart.
std::string Bar(int x1, int y1, int x2, int y2)
{
    char d[160];
    if (y1 == y2)
        std::snprintf(d, sizeof d, "M%d %dl%d -%dH%dl%d %dl-%d %dH%dz", x1 + 1, y1, kHalfBar, kHalfBar,
                      x2 - 1 - kHalfBar, kHalfBar, kHalfBar, kHalfBar, kHalfBar, x1 + 1 + kHalfBar);
    else
        std::snprintf(d, sizeof d, "M%d %dl%d %dV%dl-%d %dl-%d -%dV%dz", x1, y1 + 1, kHalfBar, kHalfBar,
                      y2 - 1 - kHalfBar, kHalfBar, kHalfBar, kHalfBar, kHalfBar, y1 + 1 + kHalfBar);
    return d;
}

// A slanted bar between two points, shortened at both ends so that it stands apart from the
// bars it meets.
std::string SlantedBar(const SegmentPlace &place)
{
    constexpr double kGap = 7.0;
    constexpr double kHalfWidth = 2.5;
    const double dx = place.x2 - place.x1;
    const double dy = place.y2 - place.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double x1 = place.x1 + ux * kGap;
    const double y1 = place.y1 + uy * kGap;
    const double x2 = place.x2 - ux * kGap;
    const double y2 = place.y2 - uy * kGap;
    const double nx = -uy * kHalfWidth;
    const double ny = ux * kHalfWidth;
    char d[200];
    std::snprintf(d, sizeof d, "M%.1f %.1fL%.1f %.1fL%.1f %.1fL%.1f %.1fz", x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx,
                  y2 - ny, x1 - nx, y1 - ny);
    return d;
}

// A segment's shape where the kind puts it: a bar, a slanted bar or the point.
std::string SegmentDefinition(const SegmentPlace &place, bool point)
{
    const std::string id(place.name);
    if (point)
        return "<circle id=\"" + id + "\" cx=\"" + std::to_string(place.x1) + "\" cy=\"" + std::to_string(place.y1) +
               "\" r=\"" + std::to_string(kHalfBar) + "\"/>\n";
    const bool straight = place.x1 == place.x2 || place.y1 == place.y2;
    return "<path id=\"" + id + "\" d=\"" +
           (straight ? Bar(place.x1, place.y1, place.x2, place.y2) : SlantedBar(place)) + "\"/>\n";
}

// Text as XML character data: markup characters escaped, and every character that XML cannot
// hold or that is invisible (controls, bidirectional and other format characters) named as
// U+XXXX, as the listings name them.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = Utf8CharAt(text, i);
        i += ch.size();
        const std::optional<char32_t> c = CodePointOf(ch);
        if (!c) {
            escaped += "\uFFFD"; // no character at all
        } else if (IsInvisible(*c) || *c == 0xFFFE || *c == 0xFFFF) {
            escaped += CodePointName(*c);
        } else if (ch == "&") {
            escaped += "&amp;";
        } else if (ch == "<") {
            escaped += "&lt;";
        } else if (ch == ">") {
            escaped += "&gt;";
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

void WriteDigit(TextOut &out, const PictureDigit &digit, const DigitKind &kind, int x, int y)
{
    const SegmentSet lit = kind.Parse(digit.segments).value_or(0);
    out << "<g transform=\"translate(" << x << ' ' << y << ")\">";
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        if (s + 1 == kind.Count() && digit.pointIsColon)
            continue; // drawn as the colon
        out << "<use href=\"#" << kind.segments[s].name << "\" class=\""
            << ((lit & (SegmentSet{1} << s)) ? "on" : "off") << "\"/>";
    }
    if (digit.colonAfter)
        out << "<use href=\"#colon\" class=\"" << (digit.colonLit ? "on" : "off") << "\"/>";
    out << "</g>\n";
}

// One digit in words: its character, its lit segments, and the colon after it.
std::string DigitWords(const PictureDigit &digit, const DigitKind &kind)
{
    const SegmentSet segments = kind.Parse(digit.segments).value_or(0);
    std::string lit;
    for (std::size_t s = 0; s < kind.Count(); ++s) {
        const bool point = s + 1 == kind.Count();
        if (!(segments & (SegmentSet{1} << s)) || (point && digit.pointIsColon))
            continue; // a colon's point is the colon
        lit += std::string(lit.empty() ? "" : " ") + (point ? "point" : std::string(kind.segments[s].name));
    }
    std::string words = "\"" + digit.label + "\" " + (lit.empty() ? "dark" : lit);
    if (digit.missing)
        words += " (no glyph)";
    if (digit.approximation)
        words += " (approximation)";
    if (digit.colonAfter)
        words += digit.colonLit ? "; colon lit" : "; colon dark";
    return words;
}

// Words for the picture: each digit's character and lit segments, and the colons.
std::string Description(const Picture &picture)
{
    std::string words = picture.kind == Picture::Kind::Display ? "Digits from the left: " : "";
    for (std::size_t k = 0; k < picture.digits.size(); ++k)
        words += (k == 0 ? "" : "; ") + DigitWords(picture.digits[k], *picture.digitKind);
    return words + ".";
}

} // namespace

void WriteSvg(TextOut &out, const Picture &picture)
{
    const std::size_t count = picture.digits.size();
    int width = 0;
    int height = 0;
    if (picture.kind == Picture::Kind::Display) {
        for (const PictureDigit &digit : picture.digits)
            width += kPitch + (digit.colonAfter ? kColonRoom : 0);
        width = std::max(width, kPitch) + 2 * kMargin - 4;
        height = kDigitHeight + 2 * kMargin;
    } else {
        const int columns = static_cast<int>(std::clamp<std::size_t>(count, 1, kColumns));
        const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
        width = columns * kCellWidth + 2 * kMargin;
        height = std::max(rows, 1) * kCellHeight + 2 * kMargin;
    }
    const DigitKind &kind = *picture.digitKind;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" role=\"img\" aria-labelledby=\"title desc\">\n"
        << "<title id=\"title\">" << Escaped(picture.title) << "</title>\n"
        << "<desc id=\"desc\">" << Escaped(Description(picture)) << "</desc>\n"
        << "<style>.on{fill:#00ff00}.off{fill:#383838}text{fill:#d0d0d0;font:12px monospace;text-anchor:middle}"
           ".missing{fill:#808080}.approximation{font-style:italic}</style>\n"
        << "<defs>\n";
    for (std::size_t s = 0; s < kind.Count(); ++s)
        out << SegmentDefinition(kind.segments[s], s + 1 == kind.Count());
    out << "<path id=\"colon\" d=\"M" << kPitch + 2 - kHalfBar << ' ' << kDigitHeight / 3
        << "a4 4 0 1 0 8 0a4 4 0 1 0 -8 0M" << kPitch + 2 - kHalfBar << ' ' << 2 * kDigitHeight / 3
        << "a4 4 0 1 0 8 0a4 4 0 1 0 -8 0\"/>\n"
        << "</defs>\n"
        << "<rect width=\"100%\" height=\"100%\" rx=\"6\" fill=\"#1b1b1b\"/>\n";
    int x = kMargin;
    for (std::size_t k = 0; k < count; ++k) {
        const PictureDigit &digit = picture.digits[k];
        if (picture.kind == Picture::Kind::Display) {
            WriteDigit(out, digit, kind, x, kMargin);
            x += kPitch + (digit.colonAfter ? kColonRoom : 0);
            continue;
        }
        const int cellX = kMargin + static_cast<int>(k % kColumns) * kCellWidth;
        const int cellY = kMargin + static_cast<int>(k / kColumns) * kCellHeight;
        WriteDigit(out, digit, kind, cellX + 6, cellY + 4);
        const char *kind = digit.missing ? " class=\"missing\"" : digit.approximation ? " class=\"approximation\"" : "";
        out << "<text x=\"" << cellX + 32 << "\" y=\"" << cellY + kCellHeight - 12 << '"' << kind << '>'
            << Escaped(digit.label) << "</text>\n";
    }
    out << "</svg>\n";
}

} // namespace segcode
