// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "output_json.h"

#include <cstdio>
#include <ostream>

#include "notation.h"

namespace segcode {

namespace {

// Writes codes, decoded patterns and table rows as JSON, streaming the text piece by piece without
// building a document first. WiringFields gives bare members with no braces around them, so that
// WriteCodeJson and WritePatternsJson can set them inside their own objects; rows carry no wiring.
// JsonString adds the quotes as well as the escapes, so its result goes out as it is.
std::string WiringFields(const Wiring &wiring)
{
    std::string text = "\"weights\": [";
    for (std::size_t i = 0; i < wiring.weights.size(); ++i)
        text += (i ? ", " : "") + std::to_string(wiring.weights[i]);
    return text + "], \"active_low\": " + (wiring.activeLow ? "true" : "false");
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void WriteCodeJson(std::ostream &out, std::string_view segments, std::int32_t code, const Wiring &wiring)
{
    // The code goes out as a number and also as three strings, since JSON has no hexadecimal or
    // binary numbers.
    out << "{\"pattern\": " << JsonString(segments) << ", \"code\": " << code << ", \"dec\": \""
        << dravik::FormatDec(code) << "\", \"hex\": \"" << dravik::FormatHex(code) << "\", \"bin\": \""
        << FormatBinWide(code) << "\", " << WiringFields(wiring) << "}\n";
}

void WritePatternsJson(std::ostream &out, std::int32_t code, const std::vector<std::string> &patterns,
                       const GlyphSet &glyphs, const Wiring &wiring)
{
    out << "{\"code\": " << code << ", " << WiringFields(wiring) << ", \"patterns\": [";
    // Without patterns the loop writes nothing and the list stays a valid empty one; the same
    // holds for the characters of a pattern that no glyph shows.
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        out << (i ? ", " : "") << "{\"segments\": " << JsonString(patterns[i]) << ", \"characters\": [";
        const std::vector<std::string> shown = CharactersShown(patterns[i], glyphs);
        for (std::size_t k = 0; k < shown.size(); ++k)
            out << (k ? ", " : "") << JsonString(shown[k]);
        out << "]}";
    }
    out << "]}\n";
}

void WriteRowsJson(std::ostream &out, const std::vector<Row> &rows)
{
    out << "[\n";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row &r = rows[k];
        // The segments are set between quotes without JsonString, so they must hold nothing that
        // needs escaping. The last row gets no comma, as JSON allows none before the closing
        // bracket.
        out << "  {\"char\": " << JsonString(r.character) << ", \"segments\": \"" << r.segments
            << "\", \"code\": " << r.code << ", \"hex\": \"" << dravik::FormatHex(r.code) << "\"}"
            << (k + 1 < rows.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

} // namespace segcode
