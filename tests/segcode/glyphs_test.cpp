// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "glyphs.h"

namespace {

using segcode::GlyphSet;

TEST(GlyphSet, FindsBuiltInShapesInEitherCaseWhereTheDigitHasOneForm)
{
    const GlyphSet glyphs;
    EXPECT_EQ(glyphs.Find("8"), "abcdefg");
    EXPECT_EQ(glyphs.Find("B"), "cdefg");  // only b exists
    EXPECT_EQ(glyphs.Find("e"), "adefg");  // only E exists
    EXPECT_EQ(glyphs.Find("c"), "deg");    // both cases exist, each its own
    EXPECT_EQ(glyphs.Find("C"), "adef");
    EXPECT_EQ(glyphs.Find("\u00B0"), "abfg");
    EXPECT_EQ(glyphs.Find(" "), "");
    EXPECT_EQ(glyphs.Find("K"), std::nullopt);
    EXPECT_EQ(glyphs.Find("."), std::nullopt); // the point is no glyph
}

TEST(GlyphSet, OverridesReplaceInPlaceAndAdditionsGoLast)
{
    GlyphSet glyphs;
    const std::size_t size = glyphs.All().size();
    glyphs.Override("7=fcba");
    glyphs.Override("\u00E9=adefg");
    glyphs.Override("==");
    EXPECT_EQ(glyphs.Find("7"), "abcf");
    EXPECT_EQ(glyphs.Find("="), "");
    ASSERT_EQ(glyphs.All().size(), size + 1);
    EXPECT_EQ(glyphs.All().back(), (std::pair<std::string, std::string>{"\u00E9", "adefg"}));
    EXPECT_EQ(glyphs.CharactersFor("abc"), std::vector<std::string>{});
    EXPECT_EQ(glyphs.CharactersFor("adefg"), (std::vector<std::string>{"E", "\u00E9"}));
}

TEST(GlyphSet, RejectsWhatIsNoDefinition)
{
    for (const char *bad : {"", "7", "=abc", "77=abc", "7=abch", "7=aab", "7=ж", ".=abc"}) {
        GlyphSet glyphs;
        EXPECT_THROW(glyphs.Override(bad), std::invalid_argument) << bad;
    }
}

TEST(Utf8CharAt, TakesWholeCharactersAndStrayBytesAlone)
{
    const std::string text = "a\u00E9\u20AC\U0001F600\x80z";
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size(); i += segcode::Utf8CharAt(text, i).size())
        characters.emplace_back(segcode::Utf8CharAt(text, i));
    EXPECT_EQ(characters, (std::vector<std::string>{"a", "\u00E9", "\u20AC", "\U0001F600", "\x80", "z"}));
}

} // namespace
