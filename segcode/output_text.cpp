// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "output_text.h"

#include <ostream>

#include "notation.h"

namespace segcode {

namespace {

// Prints codes, patterns, table rows and glyphs for people to read. Patterns and glyphs are
// written as a heading line followed by DrawDigit's three-line picture, with a blank line between
// entries; rows are written as columns that Padded keeps aligned. Segments arrive as a string of
// the letters a to h, and an empty string means that nothing is lit.
std::string Quoted(const std::vector<std::string> &characters)
{
    std::string list;
    for (const std::string &c : characters)
        list += (list.empty() ? "'" : " '") + c + "'";
    return list;
}

// Pads to a width in characters, not bytes, so non-ASCII glyphs keep the columns straight.
std::string Padded(const std::string &text, std::size_t width)
{
    std::size_t characters = 0;
    // Counts the bytes that are not UTF-8 continuation bytes, which is one for each character. 'é'
    // with its quotes is 4 bytes but 3 characters, so a width of 4 adds one space.
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // Text wider than the column is kept whole; without the comparison the unsigned subtraction
    // would wrap to a huge count.
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

} // namespace

void WriteCodeText(std::ostream &out, std::int32_t code)
{
    out << "DEC " << dravik::FormatDec(code) << "\nHEX " << dravik::FormatHex(code) << "\nBIN "
        << FormatBinWide(code) << '\n';
}

void WritePatternsText(std::ostream &out, const std::vector<std::string> &patterns, const GlyphSet &glyphs)
{
    bool first = true;
    for (const std::string &segments : patterns) {
        const std::vector<std::string> shown = CharactersShown(segments, glyphs);
        out << (first ? "" : "\n") << (segments.empty() ? "(none lit)" : segments)
            << (shown.empty() ? "" : "  " + Quoted(shown)) << '\n'
            << DrawDigit(segments);
        first = false;
    }
}

void WriteRowsText(std::ostream &out, const std::vector<Row> &rows)
{
    // The heading's gaps match the widths 4, 8, 11 and 10 below, with two spaces between columns,
    // so both must change together. The 11 leaves room for -2147483648.
    out << "char  segments  DEC          HEX         BIN\n";
    for (const Row &r : rows)
        out << Padded("'" + r.character + "'", 4) << "  " << Padded(r.segments, 8) << "  "
            << Padded(dravik::FormatDec(r.code), 11) << "  " << Padded(dravik::FormatHex(r.code), 10) << "  "
            << FormatBinWide(r.code) << '\n';
}

void WriteGlyphsText(std::ostream &out, const GlyphSet &glyphs, const Wiring &wiring)
{
    bool first = true;
    for (const auto &[character, segments] : glyphs.All()) {
        const std::int32_t code = CodeOf(segments, wiring);
        out << (first ? "" : "\n") << Padded("'" + character + "'", 4) << "  "
            << Padded(segments.empty() ? "(none)" : segments, 8) << "  " << dravik::FormatHex(code) << '\n'
            << DrawDigit(segments);
        first = false;
    }
}

std::string DrawDigit(const std::string &segments)
{
    const auto lit = [&segments](char c) { return segments.find(c) != std::string::npos; };
    // From top to bottom the lines hold a, then f g b, then e d c and the point h. The leading
    // std::string makes each + join text; without it two chars would be added as numbers.
    std::string lines[3] = {
        std::string(" ") + (lit('a') ? '_' : ' '),
        std::string() + (lit('f') ? '|' : ' ') + (lit('g') ? '_' : ' ') + (lit('b') ? '|' : ' '),
        std::string() + (lit('e') ? '|' : ' ') + (lit('d') ? '_' : ' ') + (lit('c') ? '|' : ' ') + (lit('h') ? '.' : ' '),
    };
    std::string drawing;
    for (std::string &line : lines) {
        // Cuts trailing spaces. On a line of spaces only the search gives npos, and npos + 1 is 0,
        // so the whole line is erased. The line break is still added, so a drawing has three lines
        // even when nothing is lit.
        line.erase(line.find_last_not_of(' ') + 1);
        drawing += line + '\n';
    }
    return drawing;
}

} // namespace segcode
