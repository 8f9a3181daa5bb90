// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

// A board found by looking: the digit order from what it shows, the wiring from what lit at each
// test step, and the answers that cannot be one board told as such.

#include "segcode/library/identify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "segcode/library/input_error.h"

namespace {

using segcode::OrderFromShown;

// Each entry of the order is the value of the character at that place, less one. "321654" gives 2,
// 1, 0, 5, 4, 3, because the leftmost digit shows 3. Past nine the count goes on in letters: G
// stands for 16 and gives 15.
TEST(OrderFromShown, ReadsWhatTheBoardShows)
{
    struct Case {
        const char *shown;
        std::size_t digits;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"321654", 6, {2, 1, 0, 5, 4, 3}},
        {"4321", 4, {3, 2, 1, 0}},
        {"1.2 3,4", 4, {0, 1, 2, 3}}, // dots, blanks and commas ignored
        {"GFEDCBA987654321", 16, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}, // any letter case
        {"56781234", 8, {4, 5, 6, 7, 0, 1, 2, 3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OrderFromShown(c.shown, c.digits), c.order) << c.shown;
}

// A character the probe never shows is refused first and by name, as the 5 of "1235" on four
// digits. Otherwise the message lists what is missing and then what is repeated, so "1134" names
// both 2 and 1.
TEST(OrderFromShown, RefusesWhatIsNoOrderSayingWhy)
{
    struct Case {
        const char *shown;
        std::size_t digits;
        const char *message;
    };
    const Case cases[] = {
        {"32165", 6, "'32165' is no order of the 6 digits 123456: 4 missing"},
        {"3216554", 6, "'3216554' is no order of the 6 digits 123456: 5 twice"},
        {"1134", 4, "'1134' is no order of the 4 digits 1234: 2 missing, 1 twice"},
        {"1235", 4, "the probe shows 1234, not '5'"},
        {"12x4", 4, "the probe shows 1234, not 'x'"},
    };
    for (const Case &c : cases) {
        try {
            OrderFromShown(c.shown, c.digits);
            ADD_FAILURE() << c.shown;
        } catch (const segcode::InputError &e) {
            // The whole message is compared, not a part of it. An exception of another type is not
            // caught here and fails the test.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// What a user sees at each step on a board whose chip bit b drives segment segmentOf[b].
std::vector<std::string> Looks(const std::vector<std::size_t> &segmentOf, const segcode::DigitKind &kind,
                               unsigned rowBits)
{
    std::vector<std::string> seen;
    // Plays the user for WiringFromSeen: at step j each chip bit set in StepCode lights its own
    // segment, and the names of what is lit make up that step's answer.
    for (std::size_t j = 0; j < segcode::SegmentSteps(rowBits); ++j) {
        segcode::SegmentSet lit = 0;
        for (std::size_t b = 0; b < segmentOf.size(); ++b)
            if ((segcode::StepCode(j, rowBits) >> b & 1u) != 0)
                lit |= segcode::SegmentSet{1} << segmentOf[b];
        seen.push_back(kind.Names(lit));
    }
    return seen;
}

// Three looks tell only eight cases apart, and one of those is "never lit", which is refused as an
// answer. Eight bits therefore need a fourth look, and sixteen bits a fifth.
TEST(WiringFromSeen, FindsEveryWiringOfEightBitsInFourLooks)
{
    const segcode::DigitKind &kind = segcode::SevenSegments();
    EXPECT_EQ(segcode::SegmentSteps(8), 4u);
    EXPECT_EQ(segcode::SegmentSteps(16), 5u);
    std::vector<std::size_t> segmentOf(8);
    // next_permutation visits every ordering only when it starts from the sorted one. From there
    // the loop makes 8! = 40320 rounds, which the count at the end confirms.
    std::iota(segmentOf.begin(), segmentOf.end(), 0);
    std::size_t wirings = 0;
    do {
        const segcode::Wiring wiring = segcode::WiringFromSeen(Looks(segmentOf, kind, 8), kind, 8);
        // An assertion that ends the test at the first wrong wiring, so that one mistake is not
        // reported thousands of times.
        for (std::size_t b = 0; b < 8; ++b)
            ASSERT_EQ(wiring.weights[segmentOf[b]], 1 << b);
        ++wirings;
    } while (std::next_permutation(segmentOf.begin(), segmentOf.end()));
    EXPECT_EQ(wirings, 40320u);
}

TEST(WiringFromSeen, SixteenSegmentsInFiveLooks)
{
    const segcode::DigitKind &kind = segcode::DigitKindNamed("16");
    // The kind has 17 names with the point, so one less fills the 16 bits. After the reversal bit
    // 0 drives the last segment before the point and bit 15 the first.
    std::vector<std::size_t> segmentOf(kind.Count() - 1); // a board without the point, on 16 bits
    std::iota(segmentOf.begin(), segmentOf.end(), 0);
    std::reverse(segmentOf.begin(), segmentOf.end());
    const segcode::Wiring wiring = segcode::WiringFromSeen(Looks(segmentOf, kind, 16), kind, 16);
    for (std::size_t b = 0; b < segmentOf.size(); ++b)
        EXPECT_EQ(wiring.weights[segmentOf[b]], 1 << b);
    // The point lit at no step and gets weight 0. Any other segment that stays dark is an error,
    // as segment d is in the next test.
    EXPECT_EQ(wiring.weights.back(), 0); // no point
}

// The bad answers are small changes to one good reading, "aceg", "bcfg", "defg", "h". Dropping d
// from step 3 leaves it lit nowhere, and adding d to step 2 makes it the twin of f.
TEST(WiringFromSeen, AnswersThatAreNoBoardNameTheStep)
{
    struct Case {
        std::vector<std::string> seen;
        const char *message;
    };
    const Case cases[] = {
        {{"aceg", "bcfg", "defg"},
         "--saw takes what lit at each of the 4 steps, comma-separated (an empty field "
         "for none), not 3"},
        {{"aceg", "bcfg", "efg", "h"}, "segment d lit at no step: no bit drives it, or a step missed it"},
        {{"aceg", "bcfg", "defg", "gh"},
         "segment g lit at steps 1, 2, 3 and 4, which no bit does: one of those "
         "steps was read wrong"},
        {{"aceg", "bcfgd", "defg", "h"},
         "segments d and f lit at steps 2 and 3 alike: one bit drives one "
         "segment, so a step was read wrong"},
        {{"acegx", "bcfg", "defg", "h"}, "step 1: 'x' names no segment (a b c d e f g h)"},
    };
    for (const Case &c : cases) {
        try {
            segcode::WiringFromSeen(c.seen, segcode::SevenSegments(), 8);
            ADD_FAILURE() << c.message;
        } catch (const segcode::InputError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The chip's name is taken in either case. With a step of 2 over 16 addresses a TM1638 has room
// for 8 digits, so 9 are refused. The row width belongs to the chip: 16 bits for the HT16K33.
TEST(ProbeOf, KnowsWhichChipsItProbes)
{
    const segcode::Probe tm1638 = segcode::ProbeOf("tm1638", segcode::SevenSegments(), 8);
    EXPECT_EQ(tm1638.step, 2u);
    EXPECT_EQ(tm1638.addresses, 16u);
    EXPECT_THROW(segcode::ProbeOf("TM1638", segcode::SevenSegments(), 9), segcode::InputError);
    EXPECT_THROW(segcode::ProbeOf("74HC595", segcode::SevenSegments(), 4), segcode::InputError);
    EXPECT_THROW(segcode::ProbeOf("TM1650", segcode::SevenSegments(), 4), segcode::InputError);
    EXPECT_EQ(segcode::ProbeOf("HT16K33", segcode::DigitKindNamed("14"), 4).rowBits, 16u);
}

} // namespace
