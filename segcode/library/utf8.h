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

// C0 and C1 control characters and DEL: never shown as they are.
bool IsControl(char32_t codePoint);

// Equal but for the letter case of ASCII letters (chip and module names).
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Characters that are never written into a listing or a C comment as they are: the controls,
// and Unicode's format characters (Cf: the bidirectional controls, zero-width characters,
// tags …) and line and paragraph separators (Zl, Zp), as of Unicode 15.0. Raw, they reorder
// or hide the text around them in an editor, and compilers warn of the bidirectional ones.
bool IsInvisible(char32_t codePoint);

// A character (or a few) for a listing or a comment: 'X' as it is, or with every invisible
// character (and any byte that is no character) named as U+XXXX and no quotes: U+202E.
std::string CharacterLabel(std::string_view characters);

} // namespace segcode
