// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "parse_weight_reference.h"

#include "core/weight_entry.h"

namespace dravik::testing {

namespace {

// Works out what a weight text should give and compares that with what ParseWeight does.
// ReferenceParseWeight strips leading spaces, settles base and sign, and passes the remaining
// digits to ReferenceValue, which checks their characters and length before computing. The
// untouched text travels along so that Reject can quote it and the two error messages can be
// compared.
constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

// substr clips the length to what is there, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Expects a character already checked against kHexDigits; the last line takes anything else for an
// upper-case letter.
std::int64_t DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return 10 + (c - 'a');
    return 10 + (c - 'A');
}

ReferenceResult Reject(std::string_view text)
{
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return {false, 0, message};
}

// The value of the digits after the prefix and the sign.
ReferenceResult ReferenceValue(std::string_view text, std::string_view digits, bool hex, bool negative)
{
    const std::string_view allowed = hex ? kHexDigits : kDecimalDigits;
    // Catches texts with nothing after the prefix or sign, such as "$", "0x" and "-".
    if (digits.empty())
        return Reject(text);
    for (char c : digits) {
        if (allowed.find(c) == std::string_view::npos)
            return Reject(text);
    }
    // Runs before the length checks so that they count significant digits only: "$0000000FF"
    // shrinks to FF and passes. One digit is kept, so "00" still yields zero.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);

    std::int64_t value = 0;
    if (hex) {
        if (digits.size() > 8)
            return Reject(text);
        for (char c : digits)
            value = value * 16 + DigitValue(c);
        // FFFFFFFF is 4294967295, and taking off 4294967296 leaves -1.
        if (value > INT32_MAX)
            value -= std::int64_t{1} << 32; // the 32-bit pattern read as signed
        return {true, value, {}};
    }
    // Ten digits are at most 9999999999, so the sum below cannot overflow 64 bits.
    if (digits.size() > 10)
        return Reject(text);
    for (char c : digits)
        value = value * 10 + DigitValue(c);
    // Negating before the range check lets -2147483648 through while 2147483648 fails.
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return Reject(text);
    return {true, value, {}};
}

} // namespace

ReferenceResult ReferenceParseWeight(std::string_view text)
{
    std::string_view rest = text;
    // Only the space character is skipped; a tab stays and fails the digit check.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    bool hex = true;
    bool negative = false;
    std::string_view digits;
    if (StartsWith(rest, "0x") || StartsWith(rest, "0X"))
        digits = rest.substr(2);
    else if (StartsWith(rest, "$") || StartsWith(rest, "x") || StartsWith(rest, "X"))
        digits = rest.substr(1);
    else {
        // A sign is accepted on this branch only. "-$10" lands here, loses its minus, and is then
        // rejected because "$" is no decimal digit.
        hex = false;
        if (StartsWith(rest, "+") || StartsWith(rest, "-")) {
            negative = rest.front() == '-';
            rest.remove_prefix(1);
        }
        digits = rest;
    }

    return ReferenceValue(text, digits, hex, negative);
}

std::optional<std::string> CompareWithReference(std::string_view text)
{
    const ReferenceResult expected = ReferenceParseWeight(text);
    try {
        const std::int32_t got = ParseWeight(text);
        if (!expected.accepted)
            return "accepted as " + std::to_string(got) + ", reference rejects";
        if (got != expected.value)
            return "value " + std::to_string(got) + ", reference " + std::to_string(expected.value);
    } catch (const EConvertError &e) {
        // Both sides rejecting is not enough to agree; the messages must match too. Exceptions of
        // other types pass through to the caller.
        if (expected.accepted)
            return "rejected, reference accepts as " + std::to_string(expected.value);
        if (e.Message() != expected.message)
            return "message \"" + e.Message() + "\", reference \"" + expected.message + "\"";
    }
    return std::nullopt;
}

} // namespace dravik::testing
