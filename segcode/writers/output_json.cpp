// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/writers/output_json.h"

#include <cstdio>

#include "core/notation.h"

namespace segcode {

namespace {

// Turns the library's results into JSON text by joining strings, with no JSON tree in between.
// Small helpers return fragments or whole objects as strings, and the Write functions send them to
// a TextOut. Wiring and code fields are fragments without braces or outer commas, so each caller
// sets the separators around them. Commas in lists come from the loop index, because JSON allows
// none after the last element. BoardFileJson edits the finished text of ModuleJson by searching
// for exact pieces of it, so the spelling and order of fields in the two must change together.
std::string WeightsArray(std::span<const std::int32_t> weights)
{
    std::string text = "[";
    for (std::size_t i = 0; i < weights.size(); ++i)
        text += (i ? ", " : "") + std::to_string(weights[i]);
    return text + "]";
}

// The kind is named for fourteen and sixteen segments; seven, the first, goes without saying.
std::string WiringFields(const Wiring &wiring)
{
    // The kind's name goes out without quotes, so it must itself be a valid JSON value. The kind
    // is dereferenced unchecked and must be set.
    return (wiring.kind->IsSeven() ? "" : "\"digit_segments\": " + std::string(wiring.kind->name) + ", ") +
           "\"weights\": " + WeightsArray(wiring.weights) +
           ", \"active_low\": " + (wiring.activeLow ? "true" : "false");
}

// The hexadecimal form is a quoted string because JSON has no hexadecimal numbers; the plain
// number beside it is the one to compute with.
std::string CodeFields(std::int32_t code)
{
    return "\"code\": " + std::to_string(code) + ", \"hex\": \"" + dravik::FormatHex(code) + "\"";
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // The cast in the second test matters where char is signed: a UTF-8 byte such as 0xC3
        // would be negative there, count as below 0x20 and be escaped by mistake.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void WriteCodeJson(TextOut &out, std::string_view segments, std::int32_t code, const Wiring &wiring)
{
    out << "{\"pattern\": " << JsonString(segments) << ", \"code\": " << code << ", \"dec\": \""
        << dravik::FormatDec(code) << "\", \"hex\": \"" << dravik::FormatHex(code) << "\", \"bin\": \""
        << dravik::FormatBinAllBits(code) << "\", " << WiringFields(wiring) << "}\n";
}

void WritePatternsJson(TextOut &out, std::int32_t code, const std::vector<std::string> &patterns,
                       const GlyphSet &glyphs, const Wiring &wiring)
{
    out << "{\"code\": " << code << ", " << WiringFields(wiring) << ", \"patterns\": [";
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        out << (i ? ", " : "") << "{\"segments\": " << JsonString(patterns[i]) << ", \"characters\": [";
        // The characters are looked up for each pattern in turn; a pattern that no glyph matches
        // keeps its place with an empty list.
        const std::vector<std::string> shown = CharactersShown(patterns[i], glyphs);
        for (std::size_t k = 0; k < shown.size(); ++k)
            out << (k ? ", " : "") << JsonString(shown[k]);
        out << "]}";
    }
    out << "]}\n";
}

void WriteRowsJson(TextOut &out, const std::vector<Row> &rows, const Wiring &wiring, bool positions)
{
    out << "[\n";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row &r = rows[k];
        // The conditionals need their parentheses, since << binds tighter than ?:. A row with an
        // indicator has a null "char"; with positions on, the indicator's name follows in its own
        // field, which is null for ordinary rows.
        out << "  {" << (positions ? "\"position\": " + std::to_string(k) + ", " : "")
            << "\"char\": " << (r.indicator.empty() ? JsonString(r.character) : "null")
            << (positions ? ", \"indicator\": " + (r.indicator.empty() ? "null" : JsonString(r.indicator)) : "")
            << ", \"segments\": " << JsonString(r.segments) << ", " << CodeFields(r.code) << ", "
            << WiringFields(wiring) << "}" << (k + 1 < rows.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

void WriteFontJson(TextOut &out, CodeRange range, const std::vector<FontEntry> &entries, const Wiring &wiring)
{
    // The wiring is written once in the head and holds for all the entries, unlike WriteRowsJson,
    // which repeats it in each row.
    out << "{\"first\": " << static_cast<std::uint32_t>(range.first)
        << ", \"last\": " << static_cast<std::uint32_t>(range.last) << ", " << WiringFields(wiring)
        << ", \"entries\": [\n";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const FontEntry &e = entries[k];
        out << "  {\"code_point\": " << static_cast<std::uint32_t>(e.codePoint)
            << ", \"char\": " << (e.row.character.empty() ? "null" : JsonString(e.row.character))
            << ", \"segments\": " << JsonString(e.row.segments) << ", " << CodeFields(e.row.code)
            << ", \"missing\": " << (e.missing ? "true" : "false") << "}" << (k + 1 < entries.size() ? ",\n" : "\n");
    }
    out << "]}\n";
}

void WriteGlyphsJson(TextOut &out, const GlyphSet &glyphs, const Wiring &wiring)
{
    out << "{" << WiringFields(wiring) << ", \"glyphs\": [\n";
    const auto &all = glyphs.All();
    // The codes are not stored with the glyphs but computed here from their segments, so they
    // follow the wiring passed in.
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Glyph &g = all[k];
        out << "  {\"char\": " << JsonString(g.character) << ", \"segments\": " << JsonString(g.segments) << ", "
            << CodeFields(CodeOf(g.segments, wiring)) << ", \"approximation\": " << (g.approximation ? "true" : "false")
            << "}" << (k + 1 < all.size() ? ",\n" : "\n");
    }
    out << "]}\n";
}

// A named wiring is stored as its bit string; the weights are derived from that and the digit kind
// on each call, so the two fields can't disagree.
std::string WiringJson(const NamedWiring &chip)
{
    return "{\"name\": " + JsonString(chip.name) + ", \"segments\": " + std::string(chip.kind) +
           ", \"bits\": " + JsonString(chip.bits) +
           ", \"weights\": " + WeightsArray(WiringFromBits(chip.bits, DigitKindNamed(chip.kind)).weights) +
           ", \"note\": " + JsonString(chip.note) + "}";
}

// BoardFileJson relies on this layout: "positions" after another field, "digit_positions" written
// as [] when empty, and "note" last before the closing brace.
std::string ModuleJson(const Module &m)
{
    std::string digits;
    for (const std::size_t p : m.digitPosition)
        digits += (digits.empty() ? "" : ", ") + std::to_string(p);
    // Stays null unless the colon is one of the two kinds below. A colon on the decimal point of
    // digit 1 gives {"digit_point": 1}; one on a position of its own also carries its mask.
    std::string colon = "null";
    if (m.colon.kind == ColonPlace::Kind::DigitPoint)
        colon = "{\"digit_point\": " + std::to_string(m.colon.index) + "}";
    else if (m.colon.kind == ColonPlace::Kind::Position)
        colon = "{\"position\": " + std::to_string(m.colon.index) + ", \"mask\": " + std::to_string(m.colon.mask) + "}";
    return "{\"name\": " + JsonString(m.name) + ", \"segments\": " + std::string(m.kind) +
           ", \"wiring\": " + JsonString(m.chip) + ", \"positions\": " + std::to_string(m.positions) +
           ", \"digit_positions\": [" + digits + "], \"colon\": " + colon + ", \"note\": " + JsonString(m.note) + "}";
}

namespace {

// Gives one object per digit, from segment name to a [position, bit] pair: segment a at position
// 2, bit 5 becomes "a": [2, 5]. The stored segment numbers index the kind's segment list
// unchecked, so they must be in its range. The module's polarity is appended here, so a board
// without this map gets no "active_low".
std::string SegmentBitsJson(const Module &m)
{
    const DigitKind &kind = DigitKindNamed(m.kind);
    std::string fields = ", \"segment_bits\": [";
    for (std::size_t d = 0; d < m.segmentBits.size(); ++d) {
        fields += d ? ", {" : "{";
        for (std::size_t k = 0; k < m.segmentBits[d].size(); ++k) {
            const auto &[segment, place] = m.segmentBits[d][k];
            fields += (k ? ", " : "") + JsonString(kind.segments[segment].name) + ": [" +
                      std::to_string(place.position) + ", " + std::to_string(place.bit) + "]";
        }
        fields += "}";
    }
    return fields + "], \"active_low\": " + (m.activeLow ? "true" : "false");
}

std::string FixedJson(const Module &m)
{
    std::string fields = ", \"fixed\": [";
    for (std::size_t k = 0; k < m.fixed.size(); ++k)
        fields += (k ? ", [" : "[") + std::to_string(m.fixed[k].first) + ", " + std::to_string(m.fixed[k].second) + "]";
    return fields + "]";
}

std::string MarksJson(const Module &m)
{
    std::string fields = ", \"marks\": {";
    for (std::size_t k = 0; k < m.marks.size(); ++k)
        fields += (k ? ", " : "") + JsonString(m.marks[k].first) + ": [" + std::to_string(m.marks[k].second.position) +
                  ", " + std::to_string(m.marks[k].second.bit) + "]";
    return fields + "}";
}

} // namespace

std::string BoardFileJson(const Module &m)
{
    std::string entry = ModuleJson(m);
    // A module with a segment map must have no digit positions. Otherwise this text isn't found
    // and replace throws std::out_of_range.
    const std::string noPositions = ", \"digit_positions\": []";
    if (!m.segmentBits.empty()) // a map in place of the digits' positions
        entry.replace(entry.find(noPositions), noPositions.size(), "");
    // The search can't match inside the module's name, because JsonString puts a backslash before
    // any quote there. With 4 positions of 8 bits the result reads "positions": 4, "row_bits": 8.
    const std::string positions = ", \"positions\": " + std::to_string(m.positions);
    entry.insert(entry.find(positions) + positions.size(), ", \"row_bits\": " + std::to_string(m.rowBits));
    // The same ending that ModuleJson wrote, rebuilt to know how much to cut off. The optional
    // fields go in before it; then the note returns without its brace, so that "source" can follow
    // and close the object.
    const std::string tail = ", \"note\": " + JsonString(m.note) + "}";
    return entry.substr(0, entry.size() - tail.size()) + (m.segmentBits.empty() ? "" : SegmentBitsJson(m)) +
           (m.fixed.empty() ? "" : FixedJson(m)) + (m.marks.empty() ? "" : MarksJson(m)) +
           ", \"other_positions\": " + JsonString(m.otherPositions) + tail.substr(0, tail.size() - 1) +
           ", \"source\": " + JsonString(m.source) + "}";
}

void WriteWiringsJson(TextOut &out, const DigitKind *only)
{
    out << "[\n";
    // Filtering comes first, so that the comma test below counts the wirings kept and not the
    // whole list. The pointers refer to the library's own elements, not to copies.
    std::vector<const NamedWiring *> named;
    for (const NamedWiring &wiring : NamedWirings())
        if (!only || wiring.kind == only->name)
            named.push_back(&wiring);
    for (std::size_t k = 0; k < named.size(); ++k)
        out << "  " << WiringJson(*named[k]) << (k + 1 < named.size() ? ",\n" : "\n");
    out << "]\n";
}

void WriteModulesJson(TextOut &out, const DigitKind *only)
{
    out << "[\n";
    // Collected before writing for the same reason as in WriteWiringsJson: the last module kept
    // must have no comma after it.
    std::vector<const Module *> modules;
    for (const Module &module : Modules())
        if (!only || module.kind == only->name)
            modules.push_back(&module);
    for (std::size_t k = 0; k < modules.size(); ++k)
        out << "  " << ModuleJson(*modules[k]) << (k + 1 < modules.size() ? ",\n" : "\n");
    out << "]\n";
}

void WriteFramesJson(TextOut &out, const std::vector<Frame> &frames, const Wiring &wiring, int frameMs)
{
    // There must be at least one frame, as front() on an empty vector is undefined. The position
    // count is taken from the first frame, so the others are expected to have as many rows.
    out << "{\"frame_ms\": " << frameMs << ", \"positions\": " << frames.front().rows.size() << ", "
        << WiringFields(wiring) << ", \"frames\": [\n";
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // A time of 0 means the frame has none of its own: with frameMs 100, frames of 0 and 250
        // are written as 100 and 250. "codes" and "segments" run in parallel, one element a
        // position.
        out << "  {\"source\": " << JsonString(frames[f].source)
            << ", \"ms\": " << (frames[f].ms ? frames[f].ms : frameMs) << ", \"codes\": [";
        for (std::size_t p = 0; p < frames[f].rows.size(); ++p)
            out << (p ? ", " : "") << frames[f].rows[p].code;
        out << "], \"segments\": [";
        for (std::size_t p = 0; p < frames[f].rows.size(); ++p)
            out << (p ? ", " : "") << JsonString(frames[f].rows[p].segments);
        out << "]}" << (f + 1 < frames.size() ? ",\n" : "\n");
    }
    out << "]}\n";
}

} // namespace segcode
