// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/digit_kind.h"
#include "segcode/library/glyphs.h"
#include "segcode/library/input_error.h"
#include "segcode/library/wiring.h"

namespace {

using segcode::DigitKind;
using segcode::SegmentSet;

// Names run together ("g1g2", "d1dp") must read back as the same segments, whatever is lit.
TEST(DigitKind, EverySetOfSegmentsReadsBackFromItsNames)
{
    for (const DigitKind &kind : segcode::DigitKinds()) {
        for (SegmentSet lit = 0; lit < (SegmentSet{1} << kind.Count()); ++lit)
            ASSERT_EQ(kind.Parse(kind.Names(lit)), lit) << kind.name << " " << kind.Names(lit);
        EXPECT_EQ(kind.Parse("x"), std::nullopt) << kind.name;
    }
}

TEST(DigitKind, NamesAndTheirOrder)
{
    struct Case {
        const char *kind;
        const char *names;
        SegmentSet point;
    };
    for (const Case &c :
         {Case{"7", "a b c d e f g h", 1u << 7}, Case{"14", "a b c d e f g1 g2 h i j k l m dp", 1u << 14},
          Case{"16", "a1 a2 b c d1 d2 e f g1 g2 h i j k l m dp", 1u << 16}}) {
        const DigitKind &kind = segcode::DigitKindNamed(c.kind);
        EXPECT_EQ(kind.NameList(), c.names);
        EXPECT_EQ(kind.Point(), c.point);
    }
    EXPECT_THROW(segcode::DigitKindNamed("8"), segcode::InputError);
}

// The example a bad --glyph's message gives is one the kind takes.
TEST(DigitKind, GlyphExampleIsOneTheKindTakes)
{
    for (const DigitKind &kind : segcode::DigitKinds()) {
        segcode::GlyphSet glyphs(false, kind);
        EXPECT_NO_THROW(glyphs.Override(kind.glyphExample)) << kind.name;
    }
}

// Every printable ASCII character but the point has a glyph on fourteen and sixteen segments;
// none lights the point, and with --lower-case the lower-case letters have forms of their own.
TEST(DigitKind, AlphanumericGlyphsCoverPrintableAscii)
{
    for (const char *name : {"14", "16"}) {
        const DigitKind &kind = segcode::DigitKindNamed(name);
        const segcode::GlyphSet plain(false, kind);
        const segcode::GlyphSet lowerCase(true, kind);
        for (char c = ' '; c <= '~'; ++c) {
            const std::string character(1, c);
            const std::optional<std::string> glyph = plain.Find(character);
            if (c == '.') {
                EXPECT_EQ(glyph, std::nullopt);
                continue;
            }
            ASSERT_TRUE(glyph) << name << " '" << c << "'";
            EXPECT_EQ(*kind.Parse(*glyph) & kind.Point(), 0u) << name << " '" << c << "'";
            if (c >= 'a' && c <= 'z') {
                EXPECT_EQ(glyph, plain.Find(std::string(1, static_cast<char>(c - 'a' + 'A')))) << name << " " << c;
                // The ASCII set draws sixteen segments' x as its X: no form of its own.
                if (std::string(name) + c != "16x") {
                    EXPECT_NE(lowerCase.Find(character), glyph) << name << " " << c << " with --lower-case";
                }
            }
        }
    }
}

// decode over seventeen segments: the one pattern a code comes from, at the edges of the range.
TEST(DigitKind, DecodeFindsTheSixteenSegmentPatternOfACode)
{
    const segcode::Wiring wiring = segcode::DefaultWiring(segcode::DigitKindNamed("16"));
    for (const char *pattern : {"", "a1", "dp", "a1a2bcd1d2efg1g2hijklmdp", "g1g2il", "mdp"}) {
        const std::int32_t code = segcode::CodeOf(std::string(pattern), wiring);
        EXPECT_EQ(segcode::PatternsWithCode(code, wiring), std::vector<std::string>{pattern}) << pattern;
    }
    EXPECT_EQ(segcode::CodeOf(std::string("a1a2bcd1d2efg1g2hijklmdp"), wiring), 0x1FFFF);
}

} // namespace
