// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/utf8.h"

namespace segcode {

// The UTF-8 character that starts at text[at] (one byte for a stray or invalid byte).
std::string_view Utf8CharAt(std::string_view text, std::size_t at);

// The code point of `character` when it is exactly one well-formed UTF-8 character (no
// overlong form, no surrogate, nothing above U+10FFFF), otherwise nothing.
std::optional<char32_t> CodePointOf(std::string_view character);

// True when every character of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The UTF-8 form of a code point; empty for a surrogate or a value beyond U+10FFFF.
using dravik::Utf8Of;

// "U+0041": how listings name a code point that is not shown as it is.
std::string CodePointName(char32_t codePoint);

// The controls and the invisible characters: the core's one list.
using dravik::IsControl;
using dravik::IsInvisible;

// A byte that is no character as every message and listing names it: \xFF.
std::string ByteName(unsigned char byte);

// Equal but for the letter case of ASCII letters (chip and module names).
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// A character (or a few) for a listing or a comment: 'X' as it is, or with every invisible
// character named as U+XXXX (and any byte that is no character as \xFF) and no quotes: U+202E.
std::string CharacterLabel(std::string_view characters);

} // namespace segcode
