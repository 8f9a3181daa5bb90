// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/utf8.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace segcode {

// Splits UTF-8 text into characters and names the ones a listing cannot show as they are. The
// core's reader moves a position past one character, and the slice it covers is then decoded on
// its own to tell a real character from a stray byte. Validation and labelling walk a text this
// way, advancing by the slice's size: validation stops at the first bad byte, while labelling
// names it and goes on.
std::string_view Utf8CharAt(std::string_view text, std::size_t at)
{
    // The core's reader: a well-formed character whole, any other byte alone.
    std::size_t end = at;
    dravik::NextCharacter(text, end);
    return text.substr(at, end - at);
}

std::string ByteName(unsigned char byte)
{
    char name[8];
    std::snprintf(name, sizeof name, "\\x%02X", static_cast<unsigned>(byte));
    return name;
}

std::optional<char32_t> CodePointOf(std::string_view character)
{
    if (character.empty())
        return std::nullopt;
    // The core's reader: a byte that starts no well-formed character is read alone, as U+FFFD.
    std::size_t at = 0;
    const char32_t c = dravik::NextCharacter(character, at);
    // The reader also gives U+FFFD for a bad byte, so a genuine U+FFFD is known by its three bytes
    // EF BF BD. Bytes left over after the first character give nothing too.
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
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // With both ends given, texts of different lengths compare as unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&upper](char x, char y) { return upper(x) == upper(y); });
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
        label += c ? CodePointName(*c) : ByteName(static_cast<unsigned char>(ch[0]));
        named = true;
    }
    // One named character drops the quotes for the whole label: X gives 'X', but X followed by
    // U+202E gives XU+202E.
    return named ? label : "'" + label + "'";
}

} // namespace segcode
