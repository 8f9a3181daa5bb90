// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/utf8.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace segcode {

namespace {

// Splits UTF-8 text into characters, checks them and turns them into labels that can be printed.
// Utf8CharAt cuts a slice by the look of its bytes alone, and CodePointOf then decides whether
// that slice is one well-formed character. IsValidUtf8 and CharacterLabel walk a text with this
// pair, moving on by the slice's size, which is at least one byte, so both loops end. The slices
// are views into the caller's text and live only as long as it does.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string_view Utf8CharAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte sets the longest slice, and the loop below stops early at the end of the text
    // or at a byte that continues nothing. E2 82 41 allows 3 bytes but gives E2 82, so 41 still
    // starts the next character. The caller must keep `at` below text.size().
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t end = at + 1;
    while (end < text.size() && end < at + length && IsContinuation(text[end]))
        ++end;
    return text.substr(at, end - at);
}

std::optional<char32_t> CodePointOf(std::string_view character)
{
    if (character.empty())
        return std::nullopt;
    // The core's reader: a byte that starts no well-formed character is read alone, as U+FFFD.
    std::size_t at = 0;
    const char32_t c = dravik::NextCharacter(character, at);
    // The first test refuses anything after the first character. U+FFFD is also what the reader
    // gives for a bad byte, so it counts only when spelled by its own three bytes.
    if (at != character.size() || (c == 0xFFFD && character != "\xEF\xBF\xBD"))
        return std::nullopt;
    return c;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = Utf8CharAt(text, i);
        if (!CodePointOf(character))
            return false;
        i += character.size();
    }
    return true;
}

std::string CodePointName(char32_t c)
{
    char name[12];
    // Pads to four digits but never cuts: 0x41 gives U+0041 and 0x1F600 gives U+1F600. Eight
    // digits, the most a 32-bit value has, still fit in the 12 bytes.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // With both end iterators given, texts of different lengths are unequal, so a mere prefix does
    // not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&upper](char x, char y) { return upper(x) == upper(y); });
}

bool IsInvisible(char32_t c)
{
    // Unicode 15.0's Cf, Zl and Zp ranges, first and last code point.
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    if (IsControl(c))
        return true;
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

std::string CharacterLabel(std::string_view characters)
{
    std::string label;
    bool named = false;
    for (std::size_t i = 0; i < characters.size();) {
        const std::string_view ch = Utf8CharAt(characters, i);
        i += ch.size();
        const std::optional<char32_t> c = CodePointOf(ch);
        if (c && !IsInvisible(*c)) {
            label += ch;
            continue;
        }
        // The cast to unsigned char keeps a stray byte FF as U+00FF where char is signed; without
        // it the sign would spread over the whole value.
        label += CodePointName(c ? *c : static_cast<unsigned char>(ch[0]));
        named = true;
    }
    // A single named character drops the quotes from the whole label: A followed by U+202E gives
    // AU+202E.
    return named ? label : "'" + label + "'";
}

} // namespace segcode
