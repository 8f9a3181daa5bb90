// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace segcode {

// The lit segments of a character drawn on a seven-segment digit, as segment letters a..g.
// Digits 0-9; the letters a digit can show: A b C c d E F G H h I i J L n O o P q r S t U u y;
// and "-", "_", "=", " ". A letter with only one form on the digit is found in either case
// (so "B" is "b" and "e" is "E").
std::optional<std::string> Glyph(std::string_view character);

// The characters of the default table: the sixteen hexadecimal digits.
inline constexpr std::string_view kHexDigitChars = "0123456789AbCdEF";

} // namespace segcode
