// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravik {

// Signed decimal: "-5", "0", "65536".
std::string FormatDec(std::int32_t code);
// "0x" and the 32-bit pattern in upper-case hex, at least four digits: "0x0006", "0xFFFFFFFF".
std::string FormatHex(std::int32_t code);
// "0b" and bits 15..0 of the code, always sixteen digits.
std::string FormatBin(std::int32_t code);
// "0b" and the code's bits: at least sixteen, and as many more as it takes to show every set
// bit, so a code beyond sixteen bits is never cut ("0b10000000000000000").
std::string FormatBinAllBits(std::int32_t code);

enum class Notation { Dec, Hex, Bin };

// A code as a notation field holds it, read back: DEC as a weight field reads it, HEX with or
// without "0x" or "$", BIN with or without "0b" (one to thirty-two binary digits, read as the
// 32-bit pattern). Leading spaces are allowed. Throws EConvertError "'<text>' is not a valid
// integer value" for anything else.
std::int32_t ParseNotation(std::string_view text, Notation notation);

} // namespace dravik
