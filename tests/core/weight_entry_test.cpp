// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/weight_entry.h"

using namespace dravik;

namespace {

// Tests the reading of a weight typed as text, and the storing of eight such texts as the current
// weights. Two tables split the inputs of ParseWeight into accepted ones with their value and
// refused ones, whose error must quote the text unchanged. ApplyWeights is then checked against
// the shared Weights table, with attention to what remains there when one of the texts is bad. The
// last test confirms that the error can be caught by its base type.
struct Accepted {
    const char *name;
    std::string text;
    std::int32_t value;
};
void PrintTo(const Accepted &c, std::ostream *os) { *os << c.name; }

class ParseWeightAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseWeightAccepts, GivesTheValue) { EXPECT_EQ(ParseWeight(GetParam().text), GetParam().value); }

// Decimal text is bounded by the int32 range, but hex digits are taken as a 32-bit pattern, so
// $FFFFFFFF is -1 and $80000000 is INT32_MIN. Leading zeros don't count towards the limit of eight
// hex digits: 0x0000FFFFFFFF has twelve digits and still fits.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseWeightAccepts,
    ::testing::Values(
        Accepted{"leading_space", " 42", 42}, Accepted{"many_leading_spaces", "    7", 7}, Accepted{"plus", "+7", 7},
        Accepted{"minus_zero", "-0", 0}, Accepted{"zero", "0", 0}, Accepted{"leading_zeros", "007", 7},
        Accepted{"dollar", "$ff", 255}, Accepted{"x_lower", "x10", 16}, Accepted{"x_upper", "X10", 16},
        Accepted{"zero_x_lower", "0x1f", 31}, Accepted{"zero_x_upper", "0X1f", 31},
        Accepted{"hex_mixed_case", "$aBcD", 0xABCD}, Accepted{"space_then_hex", "  $10", 16},
        Accepted{"int_max", "2147483647", 2147483647}, Accepted{"int_min", "-2147483648", INT32_MIN},
        Accepted{"int_max_zero_padded", "0002147483647", 2147483647}, Accepted{"nine_digits", "999999999", 999999999},
        Accepted{"minus_nine_digits", "-999999999", -999999999}, Accepted{"ten_digits_zero_padded", "0000000042", 42},
        Accepted{"hex_all_ones", "$FFFFFFFF", -1}, Accepted{"hex_int_min", "$80000000", INT32_MIN},
        Accepted{"hex_leading_zeros_do_not_count", "$0000000FF", 255},
        Accepted{"hex_eight_digits_after_zeros", "0x0000FFFFFFFF", -1}),
    [](const auto &test) { return std::string(test.param.name); });

struct Rejected {
    const char *name;
    // A std::string rather than a char pointer, because the nul_inside row holds a zero byte; a
    // pointer would end the text there and leave "1", a valid weight.
    std::string text;
};
void PrintTo(const Rejected &c, std::ostream *os) { *os << c.name; }

class ParseWeightRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(ParseWeightRejects, WithTheTextVerbatimInTheMessage)
{
    const std::string &text = GetParam().text;
    try {
        ParseWeight(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError &e) {
        // The expected message is built from the whole string, so leading spaces and an embedded
        // zero byte must come back too.
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// Plain spaces are allowed in front, but not tabs, line breaks or trailing spaces, and a sign
// can't be combined with a hex prefix. 4294967296 is 2 to the 32nd, which would wrap to 0 in
// unchecked 32-bit arithmetic. Some literals are split because the escape would otherwise swallow
// the digit after it: "\xA0" followed by 5, or "\0" followed by 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseWeightRejects,
    ::testing::Values(Rejected{"empty", ""}, Rejected{"spaces_only", "   "}, Rejected{"trailing_space", "42 "},
                      Rejected{"space_kept_in_message", "  12a"}, Rejected{"tab_before", "\t5"},
                      Rejected{"line_break_before", "\n5"},
                      Rejected{"no_break_space_before", "\xC2\xA0"
                                                        "5"},
                      Rejected{"sign_only", "-"}, Rejected{"two_signs", "+-1"}, Rejected{"space_after_sign", "- 1"},
                      Rejected{"dollar_only", "$"}, Rejected{"x_only", "x"}, Rejected{"zero_x_only", "0x"},
                      Rejected{"minus_before_dollar", "-$10"}, Rejected{"plus_before_zero_x", "+0x10"},
                      Rejected{"minus_before_x", "-x10"}, Rejected{"sign_after_dollar", "$-1"},
                      Rejected{"sign_after_zero_x", "0x+1"}, Rejected{"above_int_max", "2147483648"},
                      Rejected{"below_int_min", "-2147483649"}, Rejected{"eleven_digits", "99999999999"},
                      Rejected{"nine_hex_digits", "$100000000"}, Rejected{"nine_hex_digits_zero_x", "0x123456789"},
                      Rejected{"exponent", "1e3"}, Rejected{"decimal_point", "1.0"}, Rejected{"decimal_comma", "1,0"},
                      Rejected{"letter_after_digits", "12a"}, Rejected{"ninth_character_a_letter", "-12345678a"},
                      Rejected{"ten_digits_above_int_max", "4294967296"}, Rejected{"hex_letter_without_prefix", "ff"},
                      Rejected{"bad_hex_digit", "$fg"}, Rejected{"hash_prefix", "#10"}, Rejected{"h_suffix", "10h"},
                      Rejected{"double_prefix", "0x$1"}, Rejected{"cyrillic", "\xD0\xB0\xD0\xB1"},
                      Rejected{"nul_inside", std::string("1\0"
                                                         "2",
                                                         3)},
                      Rejected{"markup", "<b>1</b>"}),
    [](const auto &test) { return std::string(test.param.name); });

// Weights outlives a single test, so each one here starts again from the initial table.
class ApplyWeightsTest : public ::testing::Test {
protected:
    void SetUp() override { Weights = kInitialWeights; }
};

TEST_F(ApplyWeightsTest, StoresAllEight)
{
    // In this reversed order every position differs from its initial weight, so a slot left
    // unwritten would be noticed.
    ApplyWeights({"128", "64", "32", "16", "8", "4", "2", "1"});
    EXPECT_EQ(Weights, (WeightTable{128, 64, 32, 16, 8, 4, 2, 1}));
}

TEST_F(ApplyWeightsTest, StopsAtTheFirstBadTextKeepingEarlierWeights)
{
    // The starting values are distinct and none matches a new text, which shows how far the
    // writing got: 5 and 6 are stored, "abc" stops the call, and 30 to 80 stay as they were.
    Weights = {10, 20, 30, 40, 50, 60, 70, 80};
    try {
        ApplyWeights({"5", "$6", "abc", "7", "oops", "9", "9", "9"});
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid integer value"); // the first bad one
    }
    EXPECT_EQ(Weights, (WeightTable{5, 6, 30, 40, 50, 60, 70, 80}));
}

TEST_F(ApplyWeightsTest, BadLastFieldKeepsTheSevenBefore)
{
    // The trailing space is what makes " 1 " bad, as a leading one is allowed. The eighth weight
    // therefore keeps the 128 from SetUp.
    EXPECT_THROW(ApplyWeights({"0", "0", "0", "0", "0", "0", "0", " 1 "}), EConvertError);
    EXPECT_EQ(Weights, (WeightTable{0, 0, 0, 0, 0, 0, 0, 128}));
}

TEST(Errors, ConvertErrorIsAnExceptionWithItsMessage)
{
    try {
        // A prefix without digits is refused. The handler names the base class, and its return
        // skips the FAIL that stands for a missing error.
        ParseWeight("x");
    } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
        return;
    }
    FAIL() << "no error";
}

} // namespace
