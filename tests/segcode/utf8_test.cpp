// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segcode/library/utf8.h"

namespace {

// Walks a text by adding the size of each piece to the index, as callers can; this ends only
// because a piece is at least one byte long, even for a byte that is no character.
TEST(Utf8, CharAtTakesWholeCharactersAndStrayBytesAlone)
{
    // The characters take 1, 2, 3 and 4 bytes, then come a lone continuation byte and a plain
    // letter to show that reading recovers.
    const std::string text = "a\u00E9\u20AC\U0001F600\x80z";
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size(); i += segcode::Utf8CharAt(text, i).size())
        characters.emplace_back(segcode::Utf8CharAt(text, i));
    EXPECT_EQ(characters, (std::vector<std::string>{"a", "\u00E9", "\u20AC", "\U0001F600", "\x80", "z"}));
    // The core's one rule: a byte that starts no well-formed character stands alone, so an
    // overlong form or a cut sequence is no character, and what follows is read afresh.
    const std::string bad = "\xC0\x80\xE2\x82z\xF8\x88";
    // 0xE2 0x82 promises a third byte and gets z, so both stand alone and z is kept instead of
    // being swallowed.
    characters.clear();
    for (std::size_t i = 0; i < bad.size(); i += segcode::Utf8CharAt(bad, i).size())
        characters.emplace_back(segcode::Utf8CharAt(bad, i));
    EXPECT_EQ(characters, (std::vector<std::string>{"\xC0", "\x80", "\xE2", "\x82", "z", "\xF8", "\x88"}));
}

// The cases sit on either side of the limits: 0xE0 0x9F 0xBF would be U+07FF, which fits two
// bytes, while 0xE0 0xA0 0x80 is U+0800, the first to need three. Likewise 0xF4 0x90 0x80 0x80
// would be 0x110000, one past the last code point. U+FFFD is valid when it is really in the text,
// so it must not be taken for a sign of an error.
TEST(Utf8, OnlyWellFormedTextIsValid)
{
    struct Case {
        const char *name;
        std::string text;
        bool valid;
    };
    for (const Case &c : {
             Case{"ascii", "abc", true},
             Case{"empty", "", true},
             Case{"two_to_four_bytes", "\u00E9\u20AC\U0010FFFF", true},
             Case{"lone_continuation", "a\x80", false},
             Case{"cut_short", "\xE2\x82", false},
             Case{"overlong_slash", "\xC0\xAF", false},
             Case{"overlong_three_bytes", "\xE0\x80\xAF", false},
             Case{"overlong_u0080_in_three_bytes", "\xE0\x82\x80", false},
             Case{"overlong_u07ff_in_three_bytes", "\xE0\x9F\xBF", false},
             Case{"smallest_three_bytes", "\xE0\xA0\x80", true},
             Case{"overlong_uffff_in_four_bytes", "\xF0\x8F\xBF\xBF", false},
             Case{"replacement_character", "\xEF\xBF\xBD", true},
             Case{"surrogate", "\xED\xA0\x80", false},
             Case{"beyond_unicode", "\xF4\x90\x80\x80", false},
             Case{"byte_ff", "\xFF", false},
         })
        EXPECT_EQ(segcode::IsValidUtf8(c.text), c.valid) << c.name;
}

// What has no UTF-8 form gives an empty string, not a substitute character, so callers can tell it
// from real text.
TEST(Utf8, EncodesCodePointsAndRefusesSurrogates)
{
    EXPECT_EQ(segcode::Utf8Of(0x41), "A");
    EXPECT_EQ(segcode::Utf8Of(0xB0), "\u00B0");
    EXPECT_EQ(segcode::Utf8Of(0x20AC), "\u20AC");
    EXPECT_EQ(segcode::Utf8Of(0x1F600), "\U0001F600");
    EXPECT_EQ(segcode::Utf8Of(0xD800), "");
    EXPECT_EQ(segcode::Utf8Of(0x110000), "");
    // The values are the two ends of each encoded length, such as 0x7F in one byte and 0x80 in
    // two, where a wrong limit would show. The cast prints a failing value as a number.
    for (char32_t c : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu})
        EXPECT_EQ(segcode::CodePointOf(segcode::Utf8Of(c)), c) << static_cast<unsigned>(c);
}

// A visible character is quoted as it is; an invisible one becomes U+ and at least four hex
// digits, five where needed, as in U+1343F.
TEST(Utf8, LabelsNameWhatAnEditorWouldNotShow)
{
    struct Case {
        const char *name;
        std::string characters;
        std::string label;
    };
    // A decimal point after the character stays in the label either way: '8.' inside the quotes,
    // U+2066. after the number. U+2070 lies just past the invisible ones around U+2066 and must
    // still be quoted.
    for (const Case &c : {
             Case{"letter", "A", "'A'"},
             Case{"with_point", "8.", "'8.'"},
             Case{"accented", "\u00E9", "'\u00E9'"},
             Case{"control", "\x1F", "U+001F"},
             Case{"c1_control", "\u0085", "U+0085"},
             Case{"soft_hyphen", "\u00AD", "U+00AD"},
             Case{"arabic_letter_mark", "\u061C", "U+061C"},
             Case{"zero_width_space", "\u200B", "U+200B"},
             Case{"right_to_left_mark", "\u200F", "U+200F"},
             Case{"line_separator", "\u2028", "U+2028"},
             Case{"paragraph_separator", "\u2029", "U+2029"},
             Case{"right_to_left_override", "\u202E", "U+202E"},
             Case{"isolate_with_point", "\u2066.", "U+2066."},
             Case{"byte_order_mark", "\uFEFF", "U+FEFF"},
             Case{"egyptian_format_15", "\U0001343F", "U+1343F"},
             Case{"tag", "\U000E0041", "U+E0041"},
             Case{"after_the_ranges", "\u2070", "'\u2070'"},
             Case{"astral_letter", "\U0001F600", "'\U0001F600'"},
             // A byte that is no character as the error messages name it.
             Case{"stray_byte", "\xFF", "\\xFF"},
         })
        EXPECT_EQ(segcode::CharacterLabel(c.characters), c.label) << c.name;
}

} // namespace
