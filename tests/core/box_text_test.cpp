// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/box_text.h"

namespace {

// Checks, from a table of message and expected text, how dravik::BoxText rewrites a message for
// display. Each row becomes one test that passes the message through once and compares the whole
// result, so a row pins both the characters replaced and the ending. Rows share no state and can
// be added in any order.
struct BoxTextCase {
    const char *name;
    std::string message;
    std::string shown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the row's name.
void PrintTo(const BoxTextCase &c, std::ostream *os) { *os << c.name; }

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, ShowsWhatWasTypedVisibly) { EXPECT_EQ(dravik::BoxText(GetParam().message), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxTextTest,
    ::testing::Values(BoxTextCase{"plain_text_gets_its_full_stop", "'4x' is not a valid integer value",
                                  "'4x' is not a valid integer value."},
                      BoxTextCase{"cyrillic_kept", "Ни один набор", "Ни один набор."},
                      BoxTextCase{"tab_as_its_symbol", "'1\t2'", "'1\u24092'"},
                      BoxTextCase{"delete_as_its_symbol", "'1\x7f'", "'1\u2421'"},
                      BoxTextCase{"right_to_left_override_named", "'5\u202E' is not valid",
                                  "'5\u27E8U+202E\u27E9' is not valid."},
                      BoxTextCase{"isolates_and_marks_named", "\u2067x\u2069\u200F",
                                  "\u27E8U+2067\u27E9x\u27E8U+2069\u27E9\u27E8U+200F\u27E9."},
                      BoxTextCase{"arabic_letter_mark_named", "a\u061Cb", "a\u27E8U+061C\u27E9b."},
                      // Every other invisible character by name: the list segcode and the page use.
                      BoxTextCase{"zero_width_space_named", "'16\u200B'", "'16\u27E8U+200B\u27E9'"},
                      BoxTextCase{"line_separator_named", "'1\u20282'", "'1\u27E8U+2028\u27E92'"},
                      BoxTextCase{"next_line_control_named", "'1\u00852'", "'1\u27E8U+0085\u27E92'"},
                      BoxTextCase{"soft_hyphen_named", "'1\u00AD2'", "'1\u27E8U+00AD\u27E92'"},
                      BoxTextCase{"emoji_and_astral_kept", "'\U0001F600'", "'\U0001F600'"},
                      BoxTextCase{"stray_byte_replaced_not_merged", "'5\xffx'", "'5\uFFFDx'"},
                      BoxTextCase{"encoded_surrogate_replaced", "'\xED\xA0\x80x'", "'\uFFFD\uFFFD\uFFFDx'"},
                      BoxTextCase{"overlong_form_replaced", "'\xC0\xAF'", "'\uFFFD\uFFFD'"},
                      BoxTextCase{"overlong_u0080_in_three_bytes_replaced", "'\xE0\x82\x80'", "'\uFFFD\uFFFD\uFFFD'"},
                      BoxTextCase{"cut_sequence_at_the_end", "'\xE2\x82", "'\uFFFD\uFFFD."}),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace
