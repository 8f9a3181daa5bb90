// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "segcode/library/glyphs.h"
#include "segcode/library/input_error.h"

namespace {

using segcode::GlyphSet;

TEST(GlyphSet, FindsBuiltInShapesInEitherCaseWhereTheDigitHasOneForm)
{
    const GlyphSet glyphs;
    EXPECT_EQ(glyphs.Find("8"), "abcdefg");
    EXPECT_EQ(glyphs.Find("B"), "cdefg"); // only b exists
    EXPECT_EQ(glyphs.Find("e"), "adefg"); // only E exists
    EXPECT_EQ(glyphs.Find("c"), "deg");   // both cases exist, each its own
    EXPECT_EQ(glyphs.Find("C"), "adef");
    EXPECT_EQ(glyphs.Find("\u00B0"), "abfg");
    EXPECT_EQ(glyphs.Find(" "), "");
    EXPECT_EQ(glyphs.Find("#"), std::nullopt);
    EXPECT_EQ(glyphs.Find("."), std::nullopt); // the point is no glyph
}

// The signs and lower-case forms as the public driver tables draw them; the lower-case
// forms only by choice, so that tables made before keep their bytes.
TEST(GlyphSet, SignsAndTheLowerCaseChoice)
{
    struct Case {
        const char *character;
        std::optional<std::string> plain;
        std::optional<std::string> lowerCase;
    };
    const GlyphSet plain;
    const GlyphSet lowerCase(true);
    for (const Case &c :
         {Case{"$", "acdfg", "acdfg"}, Case{"/", "beg", "beg"}, Case{"\\", "cfg", "cfg"}, Case{"<", "afg", "afg"},
          Case{">", "abg", "abg"}, Case{"^", "abf", "abf"}, Case{"|", "ef", "ef"}, Case{"a", "abcefg", "abcdeg"},
          Case{"A", "abcefg", "abcefg"}, Case{"e", "adefg", "abdefg"}, Case{"E", "adefg", "adefg"},
          Case{"g", "acdef", "abcdfg"}, Case{"G", "acdef", "acdef"}, Case{"l", "def", "def"},
          Case{"b", "cdefg", "cdefg"}, Case{"#", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(plain.Find(c.character), c.plain) << c.character;
        EXPECT_EQ(lowerCase.Find(c.character), c.lowerCase) << c.character << " with --lower-case";
    }
    // A decoded pattern names the lower-case form only where it is one of the set's.
    EXPECT_EQ(plain.CharactersFor("abcdfg"), std::vector<std::string>{"9"});
    EXPECT_EQ(lowerCase.CharactersFor("abcdfg"), (std::vector<std::string>{"9", "g"}));
}

TEST(GlyphSet, EveryAsciiLetterHasAGlyphThroughTheApproximations)
{
    const GlyphSet glyphs;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        EXPECT_TRUE(glyphs.Find(std::string(1, letter))) << letter;
        EXPECT_TRUE(glyphs.Find(std::string(1, static_cast<char>(letter - 'a' + 'A')))) << letter;
    }
    for (const auto &[letter, segments] : {std::pair{"K", "acefg"},
                                           {"M", "ace"},
                                           {"V", "bcdef"},
                                           {"W", "bdf"},
                                           {"X", "bcefg"},
                                           {"Z", "abdeg"},
                                           {"m", "ace"}})
        EXPECT_EQ(glyphs.Find(letter), segments) << letter;
    // An approximation only stands in for its letter: the pattern still shows H, not X.
    EXPECT_EQ(glyphs.CharactersFor("bcefg"), std::vector<std::string>{"H"});
}

TEST(GlyphSet, OverridesReplaceInPlaceAndAdditionsGoLast)
{
    GlyphSet glyphs;
    const std::size_t size = glyphs.All().size();
    EXPECT_EQ(glyphs.Override("7=fcba"), "7");
    glyphs.Override("\u00E9=adefg");
    glyphs.Override("==");
    glyphs.Override("X=bcefg"); // an approximation made the user's own shape
    EXPECT_EQ(glyphs.Find("7"), "abcf");
    EXPECT_EQ(glyphs.Find("="), "");
    ASSERT_EQ(glyphs.All().size(), size + 1);
    EXPECT_EQ(glyphs.All().back().character, "\u00E9");
    EXPECT_EQ(glyphs.CharactersFor("abc"), std::vector<std::string>{});
    EXPECT_EQ(glyphs.CharactersFor("adefg"), (std::vector<std::string>{"E", "\u00E9"}));
    EXPECT_EQ(glyphs.CharactersFor("bcefg"), (std::vector<std::string>{"H", "X"}));
}

TEST(GlyphSet, RejectsWhatIsNoDefinition)
{
    for (const char *bad : {"", "7", "=abc", "77=abc", "7=abcx", "7=aab", "7=ж", ".=abc", "\x01=abc", "\x7f=a"}) {
        GlyphSet glyphs;
        EXPECT_THROW(glyphs.Override(bad), segcode::InputError) << bad;
    }
}

} // namespace
