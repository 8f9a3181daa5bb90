// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "core/box_text.h"

#include "core/errors.h"

namespace dravik {

namespace {

void AppendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 text, or U+FFFD for a byte that starts none; `at` moves past it.
char32_t NextCharacter(std::string_view text, std::size_t &at)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2                ? 2
                                                             : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return c;
}

// The marks that embed, override or isolate a direction, and the invisible direction marks.
bool IsBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string BoxText(std::string_view message)
{
    const std::string stopped = WithFullStop(message);
    std::string shown;
    for (std::size_t at = 0; at < stopped.size();) {
        const char32_t c = NextCharacter(stopped, at);
        if (c < 0x20) {
            AppendUtf8(shown, 0x2400 + c);
        } else if (c == 0x7F) {
            AppendUtf8(shown, 0x2421);
        } else if (IsBidiControl(c)) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\u27E8U+";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += kHex[(c >> shift) & 0xF];
            shown += "\u27E9";
        } else {
            AppendUtf8(shown, c);
        }
    }
    return shown;
}

} // namespace dravik
