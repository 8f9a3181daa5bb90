// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "parse_weight_reference.h"

namespace {

// Pieces that matter to the rules, so random texts hit the edges far more often than bytes would.
constexpr std::array<std::string_view, 34> kPieces{
    "0",          "1",          "7",         "9",         "a",          "f",        "F",
    "g",          "+",          "-",         "$",         "x",          "X",        "0x",
    "0X",         " ",          "  ",        "\t",        "\n",         "\xC2\xA0", std::string_view("\0", 1),
    "2147483647", "2147483648", "214748364", "214748365", "2147483649", "FFFFFFFF", "0FFFFFFF",
    "10000000",   "00000000",   "80000000",  "7FFFFFFF",  ".",          "e"};

// Joins zero to six pieces, so the empty text occurs as well. On average one piece in ten is a
// random byte, one a run of digits, and the other eight come from kPieces.
std::string RandomText(std::mt19937_64 &rng)
{
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(0, 6)(rng);
    for (int i = 0; i < pieces; ++i) {
        switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0: // any byte at all
            text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
            break;
        case 1: { // a run of digits with a length near the limits
            // Lengths 7 to 12 fall on both sides of the limits of 8 hex and 10 decimal digits.
            const int len = std::uniform_int_distribution<int>(7, 12)(rng);
            const std::string_view digits = (rng() & 1) ? "0123456789" : "0123456789abcdefABCDEF";
            for (int k = 0; k < len; ++k)
                text += digits[std::uniform_int_distribution<std::size_t>(0, digits.size() - 1)(rng)];
            break;
        }
        default:
            // The distribution includes both ends, so the upper bound must be the size minus one.
            text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(rng)];
        }
    }
    return text;
}

// The fixed seed repeats the same texts on every run with one standard library. Another library
// may yield different texts, because the standard does not fix the algorithm of
// uniform_int_distribution.
TEST(ParseWeightDifferential, AgreesWithTheReferenceOnGeneratedTexts)
{
    std::mt19937_64 rng(20261215);
    int mismatches = 0;
    // Stopping after ten mismatches keeps one broken rule from flooding the log.
    for (int i = 0; i < 400000 && mismatches < 10; ++i) {
        const std::string text = RandomText(rng);
        if (auto diff = dravik::testing::CompareWithReference(text)) {
            ++mismatches;
            ADD_FAILURE() << "text '" << text << "': " << *diff;
        }
    }
}

TEST(ParseWeightDifferential, AgreesAroundEveryBoundary)
{
    // Crosses 11 prefixes with 12 numbers, 132 texts in all. The prefix decides which side of a
    // limit a number is on: 2147483648 is too large alone, but with a minus it is INT32_MIN. The
    // empty number leaves a prefix without digits.
    for (std::string_view prefix : {"", " ", "+", "-", "$", "x", "X", "0x", "0X", "-0", "  -"}) {
        for (std::string_view number : {"2147483647", "2147483648", "2147483649", "2147483650", "4294967295",
                                        "4294967296", "FFFFFFFF", "100000000", "0FFFFFFFF", "0", "00", ""}) {
            const std::string text = std::string(prefix) + std::string(number);
            const auto diff = dravik::testing::CompareWithReference(text);
            EXPECT_FALSE(diff) << "text '" << text << "': " << diff.value_or("");
        }
    }
}

} // namespace
