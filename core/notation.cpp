// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "core/notation.h"

#include <array>
#include <charconv>

namespace dravik {

std::string FormatDec(std::int32_t code)
{
    std::array<char, 12> buf{};
    auto result = std::to_chars(buf.data(), buf.data() + buf.size(), code);
    return std::string(buf.data(), result.ptr);
}

std::string FormatHex(std::int32_t code)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint32_t>(code);
    std::array<char, 8> rev{};
    int n = 0;
    do {
        rev[n++] = digits[bits & 0xFu];
        bits >>= 4;
    } while (bits != 0);
    std::string text = "0x";
    text.append(n < 4 ? 4 - n : 0, '0');
    while (n > 0)
        text += rev[--n];
    return text;
}

namespace {

std::string BinDigits(std::uint32_t bits, int width)
{
    std::string text = "0b";
    for (int bit = width - 1; bit >= 0; --bit)
        text += (bits >> bit) & 1u ? '1' : '0';
    return text;
}

} // namespace

std::string FormatBin(std::int32_t code) { return BinDigits(static_cast<std::uint32_t>(code), 16); }

std::string FormatBinAllBits(std::int32_t code)
{
    const auto bits = static_cast<std::uint32_t>(code);
    int width = 16;
    while (width < 32 && (bits >> width) != 0)
        ++width;
    return BinDigits(bits, width);
}

} // namespace dravik
