// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "core/notation.h"

#include <array>
#include <charconv>

#include "core/errors.h"
#include "core/weight_entry.h"

namespace dravik {

// Writes codes as decimal, hexadecimal or binary text and reads such text back. Hex and binary
// work on the unsigned 32-bit pattern, where a right shift brings in zeros, so a negative code is
// handled like any other. ParseNotation leaves decimal and hex to ParseWeight and reads binary
// digits itself.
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
    // Collects digits from the lowest up, and runs once even for 0. For 255 it stores "F" twice,
    // so n is 2 and two zeros of padding give "0x00FF".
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

std::int32_t ParseNotation(std::string_view text, Notation notation)
{
    // For text that is empty or all spaces the search gives npos; the min turns that into the
    // size, since substr throws for a start beyond the end.
    std::string_view digits = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    switch (notation) {
    case Notation::Dec:
        return ParseWeight(text);
    case Notation::Hex: {
        // With a prefix as a weight field takes it; without one, the digits alone.
        if (digits.empty() || digits.find_first_of("$xX") == 0 || digits.substr(0, 2) == "0x" ||
            digits.substr(0, 2) == "0X")
            return ParseWeight(text);
        try {
            // Bare digits would be read as decimal, so "10" goes in as "$10" and gives 16.
            std::string prefixed(1, '$');
            prefixed.append(digits);
            return ParseWeight(prefixed);
        } catch (const EConvertError &) {
            // Raised anew so that the message quotes the text as given, without the added "$".
            throw EConvertError(InvalidIntegerMessage(text));
        }
    }
    case Notation::Bin:
        break;
    }
    if (digits.substr(0, 2) == "0b" || digits.substr(0, 2) == "0B")
        digits.remove_prefix(2);
    // Checked after the prefix is gone, so "0b" alone fails. A 33rd digit would push the first out
    // of the 32-bit value.
    if (digits.empty() || digits.size() > 32 || digits.find_first_not_of("01") != std::string_view::npos)
        throw EConvertError(InvalidIntegerMessage(text));
    std::uint32_t value = 0;
    for (const char d : digits)
        value = value << 1 | static_cast<std::uint32_t>(d - '0');
    return static_cast<std::int32_t>(value);
}

std::string FormatBinAllBits(std::int32_t code)
{
    const auto bits = static_cast<std::uint32_t>(code);
    int width = 16;
    // Widens until no set bit lies above: 65536 has bit 16 set and gets 17 digits. Testing the
    // width first also keeps the shift below 32, beyond which it is undefined.
    while (width < 32 && (bits >> width) != 0)
        ++width;
    return BinDigits(bits, width);
}

} // namespace dravik
