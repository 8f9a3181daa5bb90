// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "core/weight_entry.h"

namespace dravik {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Fail(std::string_view text) { throw EConvertError(InvalidIntegerMessage(text)); }

// The hexadecimal digits of `text` from `at` on: the value is the 32-bit pattern, so
// $FFFFFFFF is -1.
std::int32_t ParseHex(std::string_view text, std::size_t at)
{
    if (at == text.size())
        Fail(text);
    std::uint32_t value = 0;
    for (std::size_t k = at; k < text.size(); ++k) {
        const int digit = HexDigit(text[k]);
        if (digit < 0 || value > 0x0FFFFFFFu)
            Fail(text);
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

// A decimal number with an optional sign from `at` on.
std::int32_t ParseDecimal(std::string_view text, std::size_t at)
{
    const std::size_t n = text.size();
    const bool negative = text[at] == '-';
    if (text[at] == '+' || text[at] == '-')
        ++at;
    if (at == n)
        Fail(text);
    // Nine digits or fewer cannot pass 2147483647: only the digits need checking, which is
    // nearly every weight anyone types.
    if (n - at <= 9) {
        std::uint32_t value = 0;
        for (; at < n; ++at) {
            const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
            if (digit > 9)
                Fail(text);
            value = value * 10u + digit;
        }
        return negative ? static_cast<std::int32_t>(0u - value) : static_cast<std::int32_t>(value);
    }
    // Prefixes only grow, so stopping as soon as the value passes the largest magnitude
    // allowed (2147483648, for the minus sign) accepts exactly what the 32-bit rules accept.
    std::uint64_t value = 0;
    for (; at < n; ++at) {
        const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        value = value * 10u + digit;
        if (digit > 9 || value > 2147483648u)
            Fail(text);
    }
    if (negative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    if (value > 2147483647u)
        Fail(text);
    return static_cast<std::int32_t>(value);
}

} // namespace

std::string InvalidIntegerMessage(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    return message;
}

std::int32_t ParseWeight(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i == n)
        Fail(text);

    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X')
        return ParseHex(text, i + 1);
    if (text[i] == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        return ParseHex(text, i + 2);
    return ParseDecimal(text, i);
}

void ApplyWeights(const std::array<std::string, kSegmentCount> &texts)
{
    for (Segment s : kAllSegments)
        Weights[Index(s)] = ParseWeight(texts[Index(s)]);
}

int FirstInvalidWeight(const std::array<std::string, kSegmentCount> &texts)
{
    for (Segment s : kAllSegments) {
        try {
            ParseWeight(texts[Index(s)]);
        } catch (const EConvertError &) {
            return Index(s);
        }
    }
    return -1;
}

} // namespace dravik
