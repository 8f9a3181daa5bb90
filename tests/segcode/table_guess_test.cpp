// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// A table's wiring and meaning found from its codes alone: tables made under a known wiring
// (scrambled, active low, 8 to 32 bits, every kind of digit) give that wiring back.

#include "segcode/library/table_guess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/digit_kind.h"

namespace {

using segcode::TableKind;

// One table to make and the guess it must lead to: apart from last, which only bounds the font
// made, the fields serve as input or as expected result, and several as both.
struct Case {
    const char *name;
    const char *kind;
    const char *bits; // the wiring the table is made with, most significant bit first
    bool activeLow;
    TableKind table;
    char32_t first, last; // a font's range; digits and hex digits: 0-9, 0-F
    unsigned width;
};

// Builds the codes with the library's own encoder, so the test needs no hand-written tables; the
// guess then has only the numbers to go by, since the array gets neither a name nor a wiring.
segcode::ReadArray MadeTable(const Case &c)
{
    const segcode::DigitKind &kind = segcode::DigitKindNamed(c.kind);
    segcode::Wiring wiring = segcode::WiringFromBits(c.bits, kind);
    wiring.activeLow = c.activeLow;
    const segcode::GlyphSet glyphs(false, kind);
    segcode::ReadArray array;
    array.rows.emplace_back();
    if (c.table == TableKind::Font) {
        for (const segcode::FontEntry &entry : segcode::FontEntries({c.first, c.last}, glyphs, wiring))
            array.rows[0].push_back(static_cast<std::uint32_t>(entry.row.code));
    } else {
        // The letters mix cases because a seven-segment B would look like 8 and a D like 0; b and
        // d keep all sixteen codes distinct.
        const char *chars = c.table == TableKind::Digits ? "0123456789" : "0123456789AbCdEF";
        for (const segcode::Row &row : segcode::CharacterRows(chars, glyphs, wiring))
            array.rows[0].push_back(static_cast<std::uint32_t>(row.code));
    }
    return array;
}

class FindsTheWiring : public testing::TestWithParam<Case> {};

TEST_P(FindsTheWiring, OfATableMadeWithIt)
{
    const Case &c = GetParam();
    const segcode::ReadArray array = MadeTable(c);
    // A null kind leaves the choice of digit to the guess, which is why the kind is checked as a
    // result.
    const segcode::TableGuess guess = segcode::GuessTable(array, nullptr);
    EXPECT_EQ(guess.wiring.kind->name, c.kind);
    // A wiring with no bit string becomes "(none)", which fails the comparison below with a
    // readable message.
    std::string bits = segcode::BitsOf(guess.wiring).value_or("(none)");
    // Spaces are dropped on both sides, because the cases separate names such as g1 and dp while
    // BitsOf may space its text differently.
    bits.erase(std::remove(bits.begin(), bits.end(), ' '), bits.end());
    std::string expected = c.bits;
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(bits, expected);
    EXPECT_EQ(guess.wiring.activeLow, c.activeLow);
    EXPECT_EQ(guess.table, c.table);
    // Only a font has a first character to find; for digits and hex digits the case holds a mere
    // 0.
    if (c.table == TableKind::Font) {
        EXPECT_EQ(guess.first, c.first);
    }
    EXPECT_EQ(guess.width, c.width);
    // The table came from the library's own glyphs, so a right guess must explain every entry,
    // with none left over in differ.
    EXPECT_EQ(guess.agree, guess.expected);
    EXPECT_TRUE(guess.differ.empty());
}

// The cases vary one difficulty at a time or together: 48 to 90 is a font that does not start at
// the space, and the sixteen-segment wiring names 17 bits yet must be reported as 32 wide. The
// last argument names each test, and GoogleTest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(
    Tables, FindsTheWiring,
    testing::Values(Case{"tm1637_digits", "7", "hgfedcba", false, TableKind::Digits, 0, 0, 8},
                    Case{"max7219_hex_active_low", "7", "habcdefg", true, TableKind::HexDigits, 0, 0, 8},
                    Case{"scrambled_ascii_font", "7", "cdhbagfe", false, TableKind::Font, 32, 126, 8},
                    Case{"font_from_the_digits", "7", "gfedcbah", false, TableKind::Font, 48, 90, 8},
                    Case{"full_ascii_from_zero_active_low", "7", "hgfedcba", true, TableKind::Font, 0, 127, 8},
                    Case{"fourteen_segment_font_in_16_bits", "14", "dp m l k j i h g2 g1 f e d c b a", false,
                         TableKind::Font, 32, 126, 16},
                    Case{"sixteen_segment_font_scrambled_in_32_bits", "16", "m l k j dp i h g2 g1 f e d2 d1 c b a2 a1",
                         false, TableKind::Font, 32, 126, 32}),
    [](const testing::TestParamInfo<Case> &test) { return std::string(test.param.name); });

TEST(GuessTable, NamesTheEntriesThatDiffer)
{
    // TM1637's 7 with segment f lit, as some libraries draw it, and a 9 without d.
    segcode::ReadArray array{"digits", 1, {{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x27, 0x7F, 0x67}}, false};
    // Two odd entries must not upset the wiring: 0x27 has bits 0, 1, 2 and 5 set, which under
    // hgfedcba reads as abcf, and 0x67 reads as abcfg.
    const segcode::TableGuess guess = segcode::GuessTable(array, nullptr);
    EXPECT_EQ(segcode::BitsOf(guess.wiring), "hgfedcba");
    EXPECT_EQ(guess.table, TableKind::Digits);
    EXPECT_EQ(guess.agree, 8u);
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(guess.differ.size(), 2u);
    EXPECT_EQ(guess.differ[0].index, 7u);
    EXPECT_EQ(guess.differ[0].segments, "abcf");
    EXPECT_EQ(guess.differ[0].usual, "abc");
    EXPECT_EQ(guess.differ[1].index, 9u);
    EXPECT_EQ(guess.differ[1].segments, "abcfg");
}

TEST(GuessTable, FramesUnderAChipsOrder)
{
    // "HELLO" and "0123" under MAX7219's order, active low.
    const segcode::Wiring wiring = segcode::WiringFromName("MAX7219");
    // The last field marks the array as two-dimensional, one row a frame; the test expects such a
    // table to be taken for frames.
    segcode::ReadArray array{"anim", 1, {}, true};
    const segcode::GlyphSet glyphs;
    // Three frames of four characters give the 12 codes that must agree, the blanks of the last
    // one among them.
    for (const char *text : {"HELL", "0123", "-  -"}) {
        array.rows.emplace_back();
        for (const segcode::Row &row : segcode::CharacterRows(text, glyphs, wiring))
            array.rows.back().push_back(~static_cast<std::uint32_t>(row.code) & 0xFF);
    }
    // The codes were inverted by hand and masked to a byte: 0 is 0x7E in this order, so 0x81 is
    // stored. Without the mask the upper 24 bits would be set as well.
    const segcode::TableGuess guess = segcode::GuessTable(array, nullptr);
    EXPECT_EQ(guess.table, TableKind::Frames);
    EXPECT_EQ(segcode::BitsOf(guess.wiring), "habcdefg");
    EXPECT_TRUE(guess.wiring.activeLow);
    EXPECT_EQ(guess.agree, 12u);
}

TEST(GuessTable, KeepsToTheKindAsked)
{
    // These are the usual seven-segment codes of 0, 1 and 2, so the result shows that a kind
    // passed in outranks what the codes suggest.
    const segcode::ReadArray array{"", 1, {{0x3F, 0x06, 0x5B}}, false};
    EXPECT_EQ(segcode::GuessTable(array, &segcode::DigitKindNamed("14")).wiring.kind->name, "14");
}

} // namespace
