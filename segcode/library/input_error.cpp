// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/input_error.h"

#include <cstdio>
#include <vector>

#include "segcode/library/utf8.h"

namespace segcode {

namespace {

// Makes user text fit to stand in a one-line message: Quote splits it into characters, Escaped
// renders each, and the pieces are joined with the middle left out when there are too many.
// Lengths count characters, not bytes, and an escape counts as one.
constexpr std::size_t kLongest = 64; // characters shown whole
constexpr std::size_t kKept = 30;    // characters kept at each end of a longer text

std::string Escaped(std::string_view character)
{
    char escape[16];
    const auto codePoint = CodePointOf(character);
    if (codePoint && !IsInvisible(*codePoint))
        return std::string(character);
    // An invisible character from U+0080 up is shown by its code point; ASCII controls and bytes
    // that do not decode are named byte by byte below.
    if (codePoint && *codePoint >= 0x80) {
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(*codePoint));
        return escape;
    }
    std::string text;
    for (const char byte : character)
        text += ByteName(static_cast<unsigned char>(byte));
    return text;
}

} // namespace

std::string Quote(std::string_view text)
{
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < text.size();) {
        std::string_view character = Utf8CharAt(text, i);
        if (!CodePointOf(character))
            character = character.substr(0, 1); // a bad byte alone; what follows is looked at afresh
        shown.push_back(Escaped(character));
        i += character.size();
    }
    std::string quoted = "'";
    const bool shorten = shown.size() > kLongest;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shorten && k == kKept) {
            quoted += "\u2026";
            // With 100 characters, k becomes 69 and the loop's increment makes it 70, the first of
            // the last 30.
            k = shown.size() - kKept - 1;
            continue;
        }
        quoted += shown[k];
    }
    return quoted + "'";
}

} // namespace segcode
