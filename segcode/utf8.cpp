// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/utf8.h"

namespace segcode {

namespace {

// Cuts, decodes, checks and builds UTF-8 with plain bit arithmetic. Utf8CharAt picks out the next
// slice without judging it, CodePointOf accepts or refuses that slice, and IsValidUtf8 repeats the
// two until the text ends or a slice fails. Utf8Of goes the other way, from a code point to bytes.
// No state is kept between calls.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string_view Utf8CharAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t end = at + 1;
    // Stops at the first byte that is no continuation, so a cut-off character does not swallow the
    // next one: C3 41 gives C3 alone. The result has at least one byte, which keeps callers' loops
    // moving.
    while (end < text.size() && end < at + length && IsContinuation(text[end]))
        ++end;
    return text.substr(at, end - at);
}

std::optional<char32_t> CodePointOf(std::string_view character)
{
    if (character.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(character[0]);
    std::size_t length = 0;
    char32_t value = 0;
    // Each branch keeps only the lead byte's payload bits: five for two bytes, four for three and
    // three for four.
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return std::nullopt; // a continuation byte, C0, C1 or F5..FF
    }
    // The view must be exactly one character, so a cut-off one and one with bytes after it are
    // both refused.
    if (character.size() != length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(character[i]))
            return std::nullopt;
        // Each continuation byte adds six bits. For E2 82 AC the value goes from 2 to 0x82 and
        // then to 0x20AC.
        value = value << 6 | (static_cast<unsigned char>(character[i]) & 0x3Fu);
    }
    // Indexed by length: the smallest value that needs that many bytes, with entry 0 as a filler.
    // E0 80 80 decodes to 0, which is below 0x800, so it is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt; // overlong, beyond Unicode, or a surrogate
    return value;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = Utf8CharAt(text, i);
        if (!CodePointOf(character))
            return false;
        i += character.size();
    }
    return true;
}

std::string Utf8Of(char32_t c)
{
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the length marker and the top bits, and each later byte takes six
        // more. U+00E9 gives C3 A9.
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogates lie inside the three-byte range, so they have to be caught here or they would
        // be encoded like other values.
        if (c >= 0xD800 && c <= 0xDFFF)
            return {};
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    // Still empty for a value above 0x10FFFF, which matches no branch. Code point 0 gives a string
    // of one zero byte, so an empty result marks only values that cannot be encoded.
    return text;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace segcode
