// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_text.h"

#include <cstdio>

#include "core/notation.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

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
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

// A row's columns; `label` names its character.
std::string RowText(const std::string &label, const Row &r, std::size_t labelWidth = 4)
{
    return Padded(label, labelWidth) + "  " + Padded(r.segments, 8) + "  " + Padded(dravik::FormatDec(r.code), 11) +
           "  " + Padded(dravik::FormatHex(r.code), 10) + "  " + dravik::FormatBinAllBits(r.code);
}

} // namespace

void WriteCodeText(TextOut &out, std::int32_t code)
{
    out << "DEC " << dravik::FormatDec(code) << "\nHEX " << dravik::FormatHex(code) << "\nBIN "
        << dravik::FormatBinAllBits(code) << '\n';
}

void WritePatternsText(TextOut &out, const std::vector<std::string> &patterns, const GlyphSet &glyphs)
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

void WriteRowsText(TextOut &out, const std::vector<Row> &rows, bool positions)
{
    // A module's buffer names its other positions ("colon"): a column wider by one.
    out << (positions ? "pos  char   " : "char  ") << "segments  DEC          HEX         BIN\n";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row &r = rows[k];
        out << (positions ? Padded(std::to_string(k), 3) + "  " : "")
            << RowText(r.indicator.empty() ? CharacterLabel(r.character) : r.indicator, r, positions ? 5 : 4) << '\n';
    }
}

void WriteFontText(TextOut &out, const std::vector<FontEntry> &entries)
{
    out << "code     char    segments  DEC          HEX         BIN\n";
    for (const FontEntry &e : entries) {
        out << Padded(std::to_string(e.codePoint), 7) << "  " << RowText(Padded(e.label, 6), e.row)
            << (e.missing ? "  missing" : "") << '\n';
    }
}

void WriteGlyphsText(TextOut &out, const GlyphSet &glyphs, const Wiring &wiring)
{
    bool first = true;
    for (const Glyph &glyph : glyphs.All()) {
        const std::int32_t code = CodeOf(glyph.segments, wiring);
        out << (first ? "" : "\n") << Padded(CharacterLabel(glyph.character), 4) << "  "
            << Padded(glyph.segments.empty() ? "(none)" : glyph.segments, 8) << "  " << dravik::FormatHex(code)
            << (glyph.approximation ? "  approximation" : "") << '\n'
            << DrawDigit(glyph.segments);
        first = false;
    }
}

void WriteWiringsText(TextOut &out)
{
    out << "name     bits 7..0  weights a..h          note\n";
    for (const NamedWiring &named : NamedWirings()) {
        const Wiring wiring = WiringFromBits(named.bits);
        std::string weights;
        for (const std::int32_t w : wiring.weights)
            weights += (weights.empty() ? "" : ",") + std::to_string(w);
        out << Padded(std::string(named.name), 7) << "  " << Padded(std::string(named.bits), 9) << "  "
            << Padded(weights, 20) << "  " << named.note << '\n';
    }
}

std::string ModuleColon(const Module &module)
{
    switch (module.colon.kind) {
    case ColonPlace::Kind::DigitPoint:
        return "point of digit " + std::to_string(module.colon.index);
    case ColonPlace::Kind::Position: {
        char mask[8];
        std::snprintf(mask, sizeof mask, "0x%02X", static_cast<unsigned>(module.colon.mask));
        return "position " + std::to_string(module.colon.index) + " " + mask;
    }
    case ColonPlace::Kind::None:
        break;
    }
    return "none";
}

void WriteModulesText(TextOut &out)
{
    out << "name       chip     positions  digits at           colon\n";
    for (const Module &module : Modules()) {
        std::string digits;
        for (const std::size_t p : module.digitPosition)
            digits += (digits.empty() ? "" : ",") + std::to_string(p);
        out << Padded(std::string(module.name), 9) << "  " << Padded(std::string(module.chip), 7) << "  "
            << Padded(std::to_string(module.positions), 9) << "  " << Padded(digits, 18) << "  "
            << Padded(ModuleColon(module), 18) << "  " << module.note << '\n';
    }
}

std::string DrawDigit(const std::string &segments)
{
    const auto lit = [&segments](char c) { return segments.find(c) != std::string::npos; };
    std::string lines[3] = {
        std::string(" ") + (lit('a') ? '_' : ' '),
        std::string() + (lit('f') ? '|' : ' ') + (lit('g') ? '_' : ' ') + (lit('b') ? '|' : ' '),
        std::string() + (lit('e') ? '|' : ' ') + (lit('d') ? '_' : ' ') + (lit('c') ? '|' : ' ') +
            (lit('h') ? '.' : ' '),
    };
    std::string drawing;
    for (std::string &line : lines) {
        line.erase(line.find_last_not_of(' ') + 1);
        drawing += line + '\n';
    }
    return drawing;
}

} // namespace segcode
