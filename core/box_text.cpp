// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "core/box_text.h"

#include "core/errors.h"
#include "core/utf8.h"

namespace dravik {

// Adds the full stop first, then decodes the text one character at a time and re-encodes each, so
// every loop step moves `at` forward.
std::string BoxText(std::string_view message)
{
    const std::string stopped = WithFullStop(message);
    std::string shown;
    for (std::size_t at = 0; at < stopped.size();) {
        const char32_t c = NextCharacter(stopped, at);
        // Both control cases come before IsInvisible, which accepts them too; a tab, 0x09, becomes
        // U+2409.
        if (c < 0x20) {
            shown += Utf8Of(0x2400 + c);
        } else if (c == 0x7F) {
            shown += Utf8Of(0x2421);
        } else if (IsInvisible(c)) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\u27E8U+";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += kHex[(c >> shift) & 0xF];
            shown += "\u27E9";
        } else {
            shown += Utf8Of(c);
        }
    }
    return shown;
}

} // namespace dravik
