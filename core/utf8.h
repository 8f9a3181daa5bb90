// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravik {

// The UTF-8 form of a code point; empty for a surrogate or a value beyond U+10FFFF.
std::string Utf8Of(char32_t codePoint);

// The character of UTF-8 text that starts at `at`, which moves past it; U+FFFD for a byte that
// starts no well-formed character (no overlong form, no surrogate, nothing beyond U+10FFFF),
// and `at` then moves by that one byte only, so what follows is read afresh.
char32_t NextCharacter(std::string_view text, std::size_t &at);

// C0 and C1 control characters and DEL: never shown as they are.
bool IsControl(char32_t codePoint);

// Characters that are never shown as they are, by the error box, segcode's listings and
// comments, and the page's command line alike: the controls, and Unicode's format characters
// (Cf: the bidirectional controls, zero-width characters, tags …) and line and paragraph
// separators (Zl, Zp), as of Unicode 15.0. Raw, they reorder, hide or break the text around
// them.
bool IsInvisible(char32_t codePoint);

} // namespace dravik
