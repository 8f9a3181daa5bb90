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

} // namespace dravik
