// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "glyphs.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace segcode {

namespace {

// The conventional shapes, as display driver libraries draw them.
const std::pair<const char *, const char *> kBuiltIn[] = {
    {"0", "abcdef"}, {"1", "bc"},     {"2", "abdeg"},  {"3", "abcdg"},   {"4", "bcfg"},
    {"5", "acdfg"},  {"6", "acdefg"}, {"7", "abc"},    {"8", "abcdefg"}, {"9", "abcdfg"},
    {"A", "abcefg"}, {"b", "cdefg"},  {"C", "adef"},   {"c", "deg"},     {"d", "bcdeg"},
    {"E", "adefg"},  {"F", "aefg"},   {"G", "acdef"},  {"H", "bcefg"},   {"h", "cefg"},
    {"I", "ef"},     {"i", "e"},      {"J", "bcde"},   {"L", "def"},     {"n", "ceg"},
    {"O", "abcdef"}, {"o", "cdeg"},   {"P", "abefg"},  {"q", "abcfg"},   {"r", "eg"},
    {"S", "acdfg"},  {"t", "defg"},   {"U", "bcdef"},  {"u", "cde"},     {"y", "bcdfg"},
    {"-", "g"},      {"_", "d"},      {"=", "dg"},     {"?", "abeg"},    {"\"", "bf"},
    {"'", "b"},      {"[", "adef"},   {"]", "abcd"},   {"(", "adef"},    {")", "abcd"},
    {"\u00B0", "abfg"}, {" ", ""},
};

} // namespace

// The index must lie inside the text. The lead byte gives the expected length, but the character
// ends early at the end of the text or at a byte that is not a continuation. At least one byte is
// returned, so loops that advance by the size always finish. The bytes C2 B0 give one character of
// two bytes, while C2 followed by "A" gives C2 alone.
std::string_view Utf8CharAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t end = at + 1;
    while (end < text.size() && end < at + length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(at, end - at);
}

// Duplicates are kept; callers that forbid or drop them do so themselves.
std::string SortedSegments(std::string_view segments)
{
    std::string sorted(segments);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The table's segments are already in a to g order, which CharactersFor needs because it compares
// whole strings.
GlyphSet::GlyphSet()
{
    for (const auto &[character, segments] : kBuiltIn)
        glyphs_.emplace_back(character, segments);
}

void GlyphSet::Override(std::string_view definition)
{
    // The search starts after the first character so that '=' itself can be redefined: "==dg"
    // splits into "=" and "dg". "=dg" finds no second '=' and is refused.
    const std::size_t eq = definition.find('=', definition.empty() ? 0 : Utf8CharAt(definition, 0).size());
    const std::string_view character = definition.substr(0, eq);
    // The empty test must precede Utf8CharAt, which reads the first byte.
    if (eq == std::string_view::npos || character.empty() || Utf8CharAt(character, 0).size() != character.size())
        throw std::invalid_argument("--glyph takes one character, '=' and its segments, such as 7=abcf");
    if (character == ".")
        throw std::invalid_argument("'.' is the decimal point, not a glyph");
    const std::string_view segments = definition.substr(eq + 1);
    for (std::size_t i = 0; i < segments.size(); i += Utf8CharAt(segments, i).size()) {
        const std::string_view letter = Utf8CharAt(segments, i);
        if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'g')
            throw std::invalid_argument("'" + std::string(letter) + "' is not a segment of a glyph (a to g)");
        // The first occurrence lies before i only for a repeat: in "abca" the last 'a' is at 3 but
        // is found at 0.
        if (segments.find(letter[0]) != i)
            throw std::invalid_argument("segment '" + std::string(letter) + "' is given twice");
    }
    // All checks are done by now, so a refused definition leaves the set unchanged.
    const std::string sorted = SortedSegments(segments);
    for (auto &glyph : glyphs_) {
        // The match is exact in case. Defining "e" adds a glyph beside "E", and Find then prefers
        // it for "e".
        if (glyph.first == character) {
            glyph.second = sorted;
            return;
        }
    }
    glyphs_.emplace_back(std::string(character), sorted);
}

std::optional<std::string> GlyphSet::FindExact(std::string_view character) const
{
    for (const auto &[ch, segments] : glyphs_)
        if (ch == character)
            return segments;
    return std::nullopt;
}

std::optional<std::string> GlyphSet::Find(std::string_view character) const
{
    // The exact form goes first because some letters have two shapes, such as "C" and "c".
    if (auto found = FindExact(character))
        return found;
    // The casts to unsigned char are needed since the character functions are undefined for
    // negative values other than EOF. A byte of a longer UTF-8 character never gets here, as the
    // size must be 1.
    if (character.size() == 1 && std::isalpha(static_cast<unsigned char>(character[0]))) {
        const auto c = static_cast<unsigned char>(character[0]);
        const char other = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
        return FindExact(std::string_view(&other, 1));
    }
    return std::nullopt;
}

// Several characters can share a shape: "abcdef" gives "0" and "O", in the order of the set.
// Segments in another order match nothing.
std::vector<std::string> GlyphSet::CharactersFor(std::string_view segments) const
{
    std::vector<std::string> characters;
    for (const auto &[ch, glyph] : glyphs_)
        if (glyph == segments)
            characters.push_back(ch);
    return characters;
}

} // namespace segcode
