// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/errors.h"
#include "core/notation.h"

using namespace dravik;

namespace {

// Checks how a 32-bit code is written as decimal, hexadecimal and binary text, and how such text
// is read back. Rows of one table go through four formatters and are compared as exact strings,
// while a sweep across the int32 range checks lengths and letter case. A second table feeds
// ParseNotation, where the expected value doubles as the verdict: one too large for int32 means
// the text must be refused. The last test fixes the wording of a refusal.
struct NotationCase {
    const char *name;
    std::int32_t code;
    const char *dec;
    const char *hex;
    const char *bin;
    const char *binAllBits;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NotationCase; a failing row then prints its name instead of raw bytes.
void PrintTo(const NotationCase &c, std::ostream *os) { *os << c.name; }

class NotationTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(NotationTest, FormatsAllThree)
{
    const NotationCase &c = GetParam();
    EXPECT_EQ(FormatDec(c.code), c.dec);
    EXPECT_EQ(FormatHex(c.code), c.hex);
    EXPECT_EQ(FormatBin(c.code), c.bin);
    EXPECT_EQ(FormatBinAllBits(c.code), c.binAllBits);
}

// Negative codes appear as their 32-bit two's complement pattern in hex and binary. FormatBin
// shows the low 16 bits alone, so 65536 gives sixteen zeros, while FormatBinAllBits grows to a
// seventeenth digit for it. Row names become part of the test names, so they must be unique and
// hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, NotationTest,
    ::testing::Values(
        NotationCase{"zero", 0, "0", "0x0000", "0b0000000000000000", "0b0000000000000000"},
        NotationCase{"six", 6, "6", "0x0006", "0b0000000000000110", "0b0000000000000110"},
        NotationCase{"digit_0", 63, "63", "0x003F", "0b0000000000111111", "0b0000000000111111"},
        NotationCase{"all_lit", 255, "255", "0x00FF", "0b0000000011111111", "0b0000000011111111"},
        NotationCase{"weight_256", 256, "256", "0x0100", "0b0000000100000000", "0b0000000100000000"},
        NotationCase{"upper_case_letters", 0xABCD, "43981", "0xABCD", "0b1010101111001101", "0b1010101111001101"},
        NotationCase{"max_16_bits", 65535, "65535", "0xFFFF", "0b1111111111111111", "0b1111111111111111"},
        NotationCase{"bit_16_only_in_all_bits", 65536, "65536", "0x10000", "0b0000000000000000", "0b10000000000000000"},
        NotationCase{"int_max", 2147483647, "2147483647", "0x7FFFFFFF", "0b1111111111111111",
                     "0b1111111111111111111111111111111"},
        NotationCase{"minus_one", -1, "-1", "0xFFFFFFFF", "0b1111111111111111", "0b11111111111111111111111111111111"},
        NotationCase{"minus_two", -2, "-2", "0xFFFFFFFE", "0b1111111111111110", "0b11111111111111111111111111111110"},
        NotationCase{"int_min", INT32_MIN, "-2147483648", "0x80000000", "0b0000000000000000",
                     "0b10000000000000000000000000000000"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(NotationShape, HexKeepsFourToEightDigitsAndBinEighteenCharacters)
{
    // The counter is 64 bits wide because an int32 could never exceed INT32_MAX to end the loop.
    // The step is 1,266,571, which gives 3,392 codes.
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 9973 * 127) {
        const auto code = static_cast<std::int32_t>(v);
        const std::string hex = FormatHex(code);
        // The two-character prefix plus four digits makes 6; with eight digits the length is 10.
        ASSERT_GE(hex.size(), 6u) << v;
        ASSERT_LE(hex.size(), 10u) << v;
        ASSERT_EQ(hex.find_first_of("abcdef"), std::string::npos) << hex;
        ASSERT_EQ(FormatBin(code).size(), 18u) << v;
    }
}

} // namespace

namespace {

struct ReadBackCase {
    const char *name;
    const char *text;
    Notation notation;
    std::int64_t value; // beyond int32: rejected
};
void PrintTo(const ReadBackCase &c, std::ostream *os) { *os << c.name; }

class ParseNotationTest : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(ParseNotationTest, ReadsWhatItsFieldShows)
{
    const ReadBackCase &c = GetParam();
    if (c.value > INT32_MAX) {
        EXPECT_THROW(ParseNotation(c.text, c.notation), EConvertError) << c.text;
        return;
    }
    EXPECT_EQ(ParseNotation(c.text, c.notation), c.value);
}

// 2 to the 40th lies above INT32_MAX, which is all the test body looks at; no text is expected to
// yield this number.
constexpr std::int64_t kRejected = std::int64_t{1} << 40;

// Hex and binary text is taken as a 32-bit pattern, so eight F digits or 32 ones read as -1, and a
// ninth or 33rd digit is refused. A minus sign is accepted for Dec but not for Hex. The bare
// binary 1011011 is 64 + 16 + 8 + 2 + 1 = 91, or 0x5B.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNotationTest,
    ::testing::Values(ReadBackCase{"dec", "6", Notation::Dec, 6}, ReadBackCase{"dec_negative", "-1", Notation::Dec, -1},
                      ReadBackCase{"dec_no_hex_digits", "5B", Notation::Dec, kRejected},
                      ReadBackCase{"hex_as_shown", "0x005B", Notation::Hex, 0x5B},
                      ReadBackCase{"hex_bare_lower_case", "5b", Notation::Hex, 0x5B},
                      ReadBackCase{"hex_dollar", "$FFFFFFFF", Notation::Hex, -1},
                      ReadBackCase{"hex_leading_spaces", "  ff", Notation::Hex, 255},
                      ReadBackCase{"hex_nine_digits", "100000000", Notation::Hex, kRejected},
                      ReadBackCase{"hex_sign", "-5", Notation::Hex, kRejected},
                      ReadBackCase{"hex_empty", "", Notation::Hex, kRejected},
                      ReadBackCase{"bin_as_shown", "0b0000000000000110", Notation::Bin, 6},
                      ReadBackCase{"bin_bare", "1011011", Notation::Bin, 0x5B},
                      ReadBackCase{"bin_32_ones", "0b11111111111111111111111111111111", Notation::Bin, -1},
                      ReadBackCase{"bin_33_digits", "100000000000000000000000000000000", Notation::Bin, kRejected},
                      ReadBackCase{"bin_two", "0b102", Notation::Bin, kRejected},
                      ReadBackCase{"bin_prefix_only", "0b", Notation::Bin, kRejected}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(ParseNotationMessage, NamesTheTextAsTyped)
{
    try {
        ParseNotation("5g", Notation::Hex);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'5g' is not a valid integer value");
    }
}

} // namespace
