// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "glyphs.h"

#include <array>
#include <cctype>
#include <utility>

namespace segcode {

namespace {

constexpr std::array<std::pair<char, std::string_view>, 39> kGlyphs{{
    {'0', "abcdef"}, {'1', "bc"},     {'2', "abdeg"},  {'3', "abcdg"},  {'4', "bcfg"},
    {'5', "acdfg"},  {'6', "acdefg"}, {'7', "abc"},    {'8', "abcdefg"}, {'9', "abcdfg"},
    {'A', "abcefg"}, {'b', "cdefg"},  {'C', "adef"},   {'c', "deg"},    {'d', "bcdeg"},
    {'E', "adefg"},  {'F', "aefg"},   {'G', "acdef"},  {'H', "bcefg"},  {'h', "cefg"},
    {'I', "ef"},     {'i', "e"},      {'J', "bcde"},   {'L', "def"},    {'n', "ceg"},
    {'O', "abcdef"}, {'o', "cdeg"},   {'P', "abefg"},  {'q', "abcfg"},  {'r', "eg"},
    {'S', "acdfg"},  {'t', "defg"},   {'U', "bcdef"},  {'u', "cde"},    {'y', "bcdfg"},
    {'-', "g"},      {'_', "d"},      {'=', "dg"},     {' ', ""},
}};

std::optional<std::string_view> Find(char c)
{
    for (const auto &[ch, segments] : kGlyphs)
        if (ch == c)
            return segments;
    return std::nullopt;
}

} // namespace

std::optional<std::string> Glyph(std::string_view character)
{
    if (character.size() != 1)
        return std::nullopt;
    const char c = character.front();
    auto found = Find(c);
    if (!found && std::isalpha(static_cast<unsigned char>(c))) {
        const auto other = static_cast<char>(std::islower(static_cast<unsigned char>(c))
                                                 ? std::toupper(static_cast<unsigned char>(c))
                                                 : std::tolower(static_cast<unsigned char>(c)));
        found = Find(other);
    }
    if (!found)
        return std::nullopt;
    return std::string(*found);
}

} // namespace segcode
