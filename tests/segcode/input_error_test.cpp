// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "segcode/library/input_error.h"

namespace {

// Runs a table of strings through segcode::Quote and compares each result with the exact quoted
// form, naming the row that fails.
TEST(Quote, ShowsTextSafelyOnOneLine)
{
    struct Case {
        const char *name;
        std::string text;
        std::string quoted;
    };
    // A shortened text keeps 30 characters from each end. Here 30 + 5 + 30 = 65 is one more than
    // the 64 kept whole, so the five in the middle become one ellipsis. The last row has 101
    // characters, and its 30th from either end is a multi-byte one.
    const std::string start(30, 's'), end(30, 'e');
    for (const Case &c : {
             Case{"plain", "12a", "'12a'"},
             Case{"utf8_kept", "\u0436\u00B0", "'\u0436\u00B0'"},
             Case{"escape_and_newline", "\x1b[2J\n", "'\\x1B[2J\\x0A'"},
             Case{"delete", "\x7f", "'\\x7F'"},
             Case{"c1_control", "\u009B", "'\\u009B'"},
             Case{"invalid_bytes", "a\xff\xc3", "'a\\xFF\\xC3'"},
             Case{"sixty_four_kept_whole", std::string(64, 'x'), "'" + std::string(64, 'x') + "'"},
             Case{"longer_shortened_in_the_middle", start + std::string(5, 'm') + end,
                  "'" + start + "\u2026" + end + "'"},
             // Characters, not bytes: a multi-byte character at either cut is kept whole or left out whole.
             Case{"cut_between_characters",
                  std::string(29, 's') + "\u0436\u0436" + std::string(40, 'm') + "\U0001F600" + std::string(29, 'e'),
                  "'" + std::string(29, 's') + "\u0436\u2026\U0001F600" + std::string(29, 'e') + "'"},
         })
        EXPECT_EQ(segcode::Quote(c.text), c.quoted) << c.name;
}

} // namespace
