// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "codes.h"

#include <algorithm>
#include <array>

#include "cli.h"
#include "weight_entry.h"

namespace segcode {

namespace {

// The OR of the weights, which CodeOf uses as its mask for active low. The cast keeps a negative
// weight's bit pattern, so a weight of -1 makes all 32 bits count as used.
std::uint32_t UsedBits(const Wiring &wiring)
{
    std::uint32_t used = 0;
    for (std::int32_t w : wiring.weights)
        used |= static_cast<std::uint32_t>(w);
    return used;
}

// A character and its segments as one digit shows them; "." alone is a blank with the point.
Row RowFor(std::string_view character, const GlyphSet &glyphs, const Wiring &wiring)
{
    // Find may answer with the glyph of the letter's other case, but the row keeps the character
    // as typed: "B" gets the segments of "b" and still reads "B".
    const auto glyph = glyphs.Find(character);
    if (!glyph)
        throw UsageError("no seven-segment glyph for '" + std::string(character) + "' (see segcode glyphs)");
    return {std::string(character), *glyph, CodeOf(*glyph, wiring)};
}

// Splits text into digits: each character, with a following "." lighting its point.
std::vector<Row> Digits(std::string_view text, const GlyphSet &glyphs, const Wiring &wiring)
{
    std::vector<Row> rows;
    bool pointFree = false; // the last digit can still take a "."
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view ch = Utf8CharAt(text, i);
        i += ch.size();
        if (ch == ".") {
            // Glyphs use only a to g, so appending 'h' keeps the letters in order. The code is
            // worked out afresh because under active low a lit point clears bits instead of adding
            // them. "1.5" gives two rows: "1." with "bch", then "5".
            if (pointFree) {
                rows.back().character += '.';
                rows.back().segments += 'h';
                rows.back().code = CodeOf(rows.back().segments, wiring);
            } else {
                // A point at the start, or right after another point, takes a digit of its own, so
                // "1.." gives "1." and ".".
                rows.push_back({".", "h", CodeOf("h", wiring)});
            }
            pointFree = false;
            continue;
        }
        rows.push_back(RowFor(ch, glyphs, wiring));
        pointFree = true;
    }
    return rows;
}

} // namespace

Wiring ReadWiring(const std::string &weights, bool activeLow)
{
    std::array<std::string, dravik::SegmentCount> texts;
    std::size_t count = 0, start = 0;
    while (true) {
        const std::size_t comma = weights.find(',', start);
        // The count runs on past the eight slots so that the error can give the real number, while
        // only the first eight texts are stored. A trailing comma counts as one more, empty
        // weight.
        if (count < texts.size())
            texts[count] = weights.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        ++count;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (count != texts.size())
        throw UsageError("--weights needs 8 comma-separated weights, got " + std::to_string(count));
    // The result is read back from the global dravik::Weights, so the table first returns to its
    // initial values and starts the same whatever an earlier call left there. The count is checked
    // before this, so a wrong count leaves the global alone.
    dravik::Weights = dravik::InitialWeights;
    dravik::ApplyWeights(texts);
    return {weights, dravik::Weights, activeLow};
}

// Letters must be a to h, since each one indexes the weights unchecked. With OR, a repeated letter
// changes nothing. Under the default weights "bc" gives 2 | 4 = 6, and for active low ~6 & 255 =
// 249.
std::int32_t CodeOf(std::string_view segments, const Wiring &wiring)
{
    std::uint32_t code = 0;
    for (char letter : segments)
        code |= static_cast<std::uint32_t>(wiring.weights[static_cast<std::size_t>(letter - 'a')]);
    if (wiring.activeLow)
        code = ~code & UsedBits(wiring);
    return static_cast<std::int32_t>(code);
}

std::string PatternSegments(std::string_view pattern)
{
    std::string segments;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view ch = Utf8CharAt(pattern, i);
        i += ch.size();
        if (ch.size() != 1 || ch[0] < 'a' || ch[0] > 'h')
            throw UsageError("'" + std::string(ch) + "' is not a segment letter (a to h)");
        // Repeats are dropped, so "bab" ends as "ab". An empty pattern stays empty and means a
        // dark digit.
        if (segments.find(ch[0]) == std::string::npos)
            segments += ch[0];
    }
    return SortedSegments(segments);
}

std::int32_t ParseCode(std::string_view text)
{
    // A bare "0b" is too short for this branch and goes to ParseWeight.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) {
        const std::string_view digits = text.substr(2);
        std::uint32_t value = 0;
        // With at most 32 digits the shifts below lose no set bit. Thirty-two ones become -1 as a
        // signed code.
        if (digits.size() > 32 || digits.find_first_not_of("01") != std::string_view::npos)
            throw dravik::EConvertError(dravik::InvalidIntegerMessage(text));
        for (char d : digits)
            value = value << 1 | static_cast<std::uint32_t>(d - '0');
        return static_cast<std::int32_t>(value);
    }
    return dravik::ParseWeight(text);
}

std::vector<std::string> PatternsWithCode(std::int32_t code, const Wiring &wiring)
{
    std::vector<std::string> patterns;
    // Bit s of the counter stands for the letter 'a' + s, which yields every subset with its
    // letters in order, the empty one first. Several can match when weights share bits or are
    // zero.
    for (int bits = 0; bits < 256; ++bits) {
        std::string segments;
        for (int s = 0; s < dravik::SegmentCount; ++s)
            if (bits & (1 << s))
                segments += static_cast<char>('a' + s);
        if (CodeOf(segments, wiring) == code)
            patterns.push_back(segments);
    }
    return patterns;
}

std::vector<std::string> CharactersShown(std::string_view segments, const GlyphSet &glyphs)
{
    // This relies on sorted letters, where 'h' can only come last. "bch" is looked up as "bc" and
    // gives "1."; "h" alone leaves no bars, which matches the blank and gives ".".
    const bool point = !segments.empty() && segments.back() == 'h';
    const std::string_view bars = point ? segments.substr(0, segments.size() - 1) : segments;
    std::vector<std::string> shown = glyphs.CharactersFor(bars);
    for (std::string &character : shown)
        if (point)
            character = character == " " ? "." : character + ".";
    return shown;
}

std::string FormatBinWide(std::int32_t code)
{
    const auto bits = static_cast<std::uint32_t>(code);
    int width = 16;
    // The limit is tested first because shifting a 32-bit value by 32 is undefined. Code 6 takes
    // 16 digits, 65536 takes 17 and a negative code 32.
    while (width < 32 && (bits >> width) != 0)
        ++width;
    std::string text = "0b";
    for (int bit = width - 1; bit >= 0; --bit)
        text += (bits >> bit & 1U) ? '1' : '0';
    return text;
}

std::vector<Row> CharacterRows(std::string_view characters, const GlyphSet &glyphs, const Wiring &wiring)
{
    if (characters.empty())
        throw UsageError("--chars is empty: there is nothing to encode");
    return Digits(characters, glyphs, wiring);
}

std::vector<Row> DisplayRows(std::string_view text, std::size_t digits, bool alignLeft, const GlyphSet &glyphs,
                             const Wiring &wiring)
{
    std::vector<Row> rows = Digits(text, glyphs, wiring);
    if (digits == 0)
        digits = std::max<std::size_t>(rows.size(), 1);
    // This must come before the padding, where the unsigned difference would wrap if the rows
    // outnumbered the digits.
    if (rows.size() > digits)
        throw UsageError("'" + std::string(text) + "' needs " + std::to_string(rows.size()) +
                         " digits, the display has " + std::to_string(digits));
    // Under active low a dark digit has all used bits set, 255 with the default weights, so its
    // code comes from CodeOf and is not simply 0.
    const Row blank{" ", "", CodeOf("", wiring)};
    rows.insert(alignLeft ? rows.end() : rows.begin(), digits - rows.size(), blank);
    return rows;
}

} // namespace segcode
