// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_svg.h"

#include <algorithm>
#include <cstdio>

#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// A digit's box, its bars' thickness and the room its point takes, in pixels.
constexpr int kWidth = 40;
constexpr int kHeight = 72;
constexpr int kHalf = 4; // half a bar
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
        std::snprintf(d, sizeof d, "M%d %dl%d -%dH%dl%d %dl-%d %dH%dz", x1 + 1, y1, kHalf, kHalf, x2 - 1 - kHalf, kHalf,
                      kHalf, kHalf, kHalf, x1 + 1 + kHalf);
    else
        std::snprintf(d, sizeof d, "M%d %dl%d %dV%dl-%d %dl-%d -%dV%dz", x1, y1 + 1, kHalf, kHalf, y2 - 1 - kHalf,
                      kHalf, kHalf, kHalf, kHalf, y1 + 1 + kHalf);
    return d;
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

bool Lit(const PictureDigit &digit, char segment) { return digit.segments.find(segment) != std::string::npos; }

void WriteDigit(TextOut &out, const PictureDigit &digit, int x, int y)
{
    out << "<g transform=\"translate(" << x << ' ' << y << ")\">";
    for (const char segment : std::string_view("abcdefg"))
        out << "<use href=\"#" << segment << "\" class=\"" << (Lit(digit, segment) ? "on" : "off") << "\"/>";
    if (!digit.pointIsColon)
        out << "<use href=\"#h\" class=\"" << (Lit(digit, 'h') ? "on" : "off") << "\"/>";
    if (digit.colonAfter)
        out << "<use href=\"#colon\" class=\"" << (digit.colonLit ? "on" : "off") << "\"/>";
    out << "</g>\n";
}

// One digit in words: its character, its lit segments, and the colon after it.
std::string DigitWords(const PictureDigit &digit)
{
    std::string lit;
    for (const char segment : digit.segments) {
        if (segment == 'h' && digit.pointIsColon)
            continue; // that is the colon
        lit += std::string(lit.empty() ? "" : " ") + (segment == 'h' ? "point" : std::string(1, segment));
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
        words += (k == 0 ? "" : "; ") + DigitWords(picture.digits[k]);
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
        height = kHeight + 2 * kMargin;
    } else {
        const int columns = static_cast<int>(std::clamp<std::size_t>(count, 1, kColumns));
        const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
        width = columns * kCellWidth + 2 * kMargin;
        height = std::max(rows, 1) * kCellHeight + 2 * kMargin;
    }
    const int xl = kHalf;
    const int xr = kWidth - kHalf;
    const int yt = kHalf;
    const int ym = kHeight / 2;
    const int yb = kHeight - kHalf;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\" role=\"img\" aria-labelledby=\"title desc\">\n"
        << "<title id=\"title\">" << Escaped(picture.title) << "</title>\n"
        << "<desc id=\"desc\">" << Escaped(Description(picture)) << "</desc>\n"
        << "<style>.on{fill:#00ff00}.off{fill:#383838}text{fill:#d0d0d0;font:12px monospace;text-anchor:middle}"
           ".missing{fill:#808080}.approximation{font-style:italic}</style>\n"
        << "<defs>\n"
        << "<path id=\"a\" d=\"" << Bar(xl, yt, xr, yt) << "\"/>\n"
        << "<path id=\"b\" d=\"" << Bar(xr, yt, xr, ym) << "\"/>\n"
        << "<path id=\"c\" d=\"" << Bar(xr, ym, xr, yb) << "\"/>\n"
        << "<path id=\"d\" d=\"" << Bar(xl, yb, xr, yb) << "\"/>\n"
        << "<path id=\"e\" d=\"" << Bar(xl, ym, xl, yb) << "\"/>\n"
        << "<path id=\"f\" d=\"" << Bar(xl, yt, xl, ym) << "\"/>\n"
        << "<path id=\"g\" d=\"" << Bar(xl, ym, xr, ym) << "\"/>\n"
        << "<circle id=\"h\" cx=\"" << kWidth + 6 << "\" cy=\"" << yb << "\" r=\"" << kHalf << "\"/>\n"
        << "<path id=\"colon\" d=\"M" << kPitch + 2 - kHalf << ' ' << kHeight / 3 << "a4 4 0 1 0 8 0a4 4 0 1 0 -8 0M"
        << kPitch + 2 - kHalf << ' ' << 2 * kHeight / 3 << "a4 4 0 1 0 8 0a4 4 0 1 0 -8 0\"/>\n"
        << "</defs>\n"
        << "<rect width=\"100%\" height=\"100%\" rx=\"6\" fill=\"#1b1b1b\"/>\n";
    int x = kMargin;
    for (std::size_t k = 0; k < count; ++k) {
        const PictureDigit &digit = picture.digits[k];
        if (picture.kind == Picture::Kind::Display) {
            WriteDigit(out, digit, x, kMargin);
            x += kPitch + (digit.colonAfter ? kColonRoom : 0);
            continue;
        }
        const int cellX = kMargin + static_cast<int>(k % kColumns) * kCellWidth;
        const int cellY = kMargin + static_cast<int>(k / kColumns) * kCellHeight;
        WriteDigit(out, digit, cellX + 6, cellY + 4);
        const char *kind = digit.missing ? " class=\"missing\"" : digit.approximation ? " class=\"approximation\"" : "";
        out << "<text x=\"" << cellX + 32 << "\" y=\"" << cellY + kCellHeight - 12 << '"' << kind << '>'
            << Escaped(digit.label) << "</text>\n";
    }
    out << "</svg>\n";
}

} // namespace segcode
