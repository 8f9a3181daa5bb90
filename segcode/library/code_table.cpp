// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/code_table.h"

#include <algorithm>
#include <bit>

#include "core/version.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

// Turns encoded rows, font entries and animation frames into tables of integer codes with a
// readable comment beside each, and supplies the measures and text that source writers share.
// EntriesOf and FramesTableOf build the tables, LargestCode scans them, and RowBits turns that
// maximum into a storage width. The remaining functions describe the wiring, lay out frame times,
// spell text in ASCII and check names. Nothing here keeps state between calls.
std::vector<CodeEntry> EntriesOf(const std::vector<Row> &rows)
{
    std::vector<CodeEntry> entries;
    for (const Row &r : rows)
        entries.push_back({r.code, r.indicator.empty()
                                       ? CharacterLabel(r.character) + " " + (r.segments.empty() ? "-" : r.segments)
                                       : r.indicator});
    return entries;
}

// The comment starts with the character code in decimal. "missing" is tested before empty
// segments, because a character without a glyph has no segments either and would otherwise read as
// "-", a glyph that lights nothing.
std::vector<CodeEntry> EntriesOf(const std::vector<FontEntry> &font)
{
    std::vector<CodeEntry> entries;
    for (const FontEntry &e : font) {
        entries.push_back({e.row.code, std::to_string(e.codePoint) + " " + e.label + " " +
                                           (e.missing                ? "missing"
                                            : e.row.segments.empty() ? "-"
                                                                     : e.row.segments)});
    }
    return entries;
}

// The name stays empty and leastBits 0 for the caller to set. There must be at least one frame,
// since the shared time is read from the front of the list.
FramesTable FramesTableOf(const std::vector<Frame> &frames, const Wiring &wiring, int frameMs)
{
    FramesTable table{{}, {}, {}, wiring, frameMs};
    std::vector<int> times = FrameTimes(frames, frameMs);
    // Exactly one of the two forms is filled: the list when times differ, otherwise the common
    // time, which replaces the default passed in.
    if (TimesDiffer(times))
        table.times = std::move(times);
    else
        table.frameMs = times.front();
    for (std::size_t k = 0; k < frames.size(); ++k) {
        std::vector<std::int32_t> codes;
        std::string comment = "frame " + std::to_string(k + 1) + ":";
        // Each digit's character quoted on its own: no two characters of the line meet. A
        // pattern's digit has its segments alone.
        for (const Row &row : frames[k].rows) {
            codes.push_back(row.code);
            const std::string segments = row.segments.empty() ? "-" : row.segments;
            comment += " " +
                       (!row.indicator.empty()  ? row.indicator
                        : row.character.empty() ? segments
                                                : CharacterLabel(row.character) + " " + segments) +
                       ",";
        }
        // Each row ended with a comma, so the last one is dropped here. For a frame without rows
        // it is the colon that goes.
        comment.pop_back();
        table.codes.push_back(std::move(codes));
        table.comments.push_back(std::move(comment));
    }
    return table;
}

// Codes are compared as unsigned: one with bit 31 set is negative as int32_t and would lose to
// every small code. An empty table gives 0.
std::uint32_t LargestCode(const FramesTable &table)
{
    std::uint32_t largest = 0;
    for (const std::vector<std::int32_t> &frame : table.codes)
        for (const std::int32_t code : frame)
            largest = std::max(largest, static_cast<std::uint32_t>(code));
    return largest;
}

namespace {

// 255 needs 8 bits and gives 8, 256 needs 9 and gives 16. A larger leastBits wins, so 12 gives 16
// even when all codes are 0.
unsigned RowBitsFor(std::uint32_t largest, unsigned leastBits)
{
    const unsigned needed = std::max(static_cast<unsigned>(std::bit_width(largest)), leastBits);
    return needed <= 8 ? 8 : needed <= 16 ? 16 : 32;
}

} // namespace

unsigned RowBits(const CodeTable &table) { return RowBitsFor(LargestCode(table), table.leastBits); }

unsigned RowBits(const FramesTable &table) { return RowBitsFor(LargestCode(table), table.leastBits); }

// The index modulo 12 is 0 for the first time as well, so the text opens with a line break; 13
// times make two lines.
std::string TimeRows(const std::vector<int> &times, std::string_view indent)
{
    std::string rows;
    for (std::size_t f = 0; f < times.size(); ++f)
        rows += (f % 12 ? " " : "\n" + std::string(indent)) + std::to_string(times[f]) + ',';
    return rows;
}

std::string TableDescription(const Wiring &wiring)
{
    std::string kind(wiring.kind->words);
    // Plain ASCII arithmetic, which needs the kind's words to begin with a lowercase letter a to
    // z.
    kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
    return kind + " codes made by segcode " + std::string(dravik::Version) + "; " + wiring.origin +
           (wiring.activeLow ? "; active low." : "; active high.");
}

std::int32_t DarkCode(const Wiring &wiring) { return CodeOf("", wiring); }

// Counts up to the highest used bit, gaps included: bits 0 and 7 alone give 8. Wiring that uses no
// bit still gives 1, so a declared width is never zero.
unsigned CodeWidth(const Wiring &wiring)
{
    return std::max(1u, static_cast<unsigned>(std::bit_width(UsedBits(wiring))));
}

std::uint32_t LargestCode(const CodeTable &table)
{
    std::uint32_t largest = 0;
    for (const CodeEntry &e : table.entries)
        largest = std::max(largest, static_cast<std::uint32_t>(e.code));
    return largest;
}

// Bytes that do not decode are named too, by the value of the first one, so no byte of 0x80 or
// more reaches the result.
std::string AsciiOnly(std::string_view text)
{
    std::string ascii;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = Utf8CharAt(text, i);
        i += ch.size();
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x80) {
            ascii += ch;
            continue;
        }
        const std::optional<char32_t> c = CodePointOf(ch);
        ascii += CodePointName(c ? *c : static_cast<unsigned char>(ch[0]));
    }
    return ascii;
}

// The ranges are spelled out so that the locale has no say and the bytes of a UTF-8 letter fail.
// The empty test comes first because name[0] is read next.
bool IsPlainIdentifier(std::string_view name)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !name.empty() && letter(name[0]) &&
           std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

// The shape is checked before the lists, so the message names the most basic problem first. List
// matches are exact, including case.
void CheckPlainName(const std::string &name, std::string_view language, std::span<const std::string_view> keywords,
                    std::span<const std::string_view> own)
{
    if (!IsPlainIdentifier(name))
        throw InputError(Quote(name) + " is not a " + std::string(language) +
                         " identifier (ASCII letters, digits and '_')");
    if (std::find(keywords.begin(), keywords.end(), name) != keywords.end())
        throw InputError(Quote(name) + " is a keyword in " + std::string(language));
    if (std::find(own.begin(), own.end(), name) != own.end())
        throw InputError(Quote(name) + " is a name the " + std::string(language) + " code itself uses");
}

} // namespace segcode
