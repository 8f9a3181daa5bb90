// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "segcode/library/input_error.h"
#include "segcode/library/wiring.h"

namespace {

using WeightTable = std::vector<std::int32_t>;

TEST(Wiring, BitOrderGivesOneBitToEachSegmentFromTheTop)
{
    // Weights are listed from segment a to h, while the string names bit 7 first. In "habcdefg" h
    // gets 128, a gets 64 and g gets 1.
    EXPECT_EQ(segcode::WiringFromBits("hgfedcba").weights, (WeightTable{1, 2, 4, 8, 16, 32, 64, 128}));
    EXPECT_EQ(segcode::WiringFromBits("habcdefg").weights, (WeightTable{64, 32, 16, 8, 4, 2, 1, 128}));
    EXPECT_EQ(segcode::WiringFromBits("abcdefgh").weights, (WeightTable{128, 64, 32, 16, 8, 4, 2, 1}));
    // Refused in turn: empty, too short, too long, b twice with a missing, capitals, and a letter
    // that is no segment.
    for (const char *bad : {"", "hgfedcb", "hgfedcbaa", "hgfedcbb", "HGFEDCBA", "hgfedcbz"})
        EXPECT_THROW(segcode::WiringFromBits(bad), segcode::InputError) << bad;
}

TEST(Wiring, NamedChipsFollowTheirDatasheets)
{
    for (const char *chip : {"TM1637", "TM1638", "TM1650", "HT16K33"})
        EXPECT_EQ(segcode::WiringFromName(chip).weights, (WeightTable{1, 2, 4, 8, 16, 32, 64, 128})) << chip;
    // Chip names match in any letter case, unlike bit orders, but a mere prefix such as "MAX72" is
    // refused.
    for (const char *chip : {"MAX7219", "MAX7221", "max7219", "Max7221"})
        EXPECT_EQ(segcode::WiringFromName(chip).weights, (WeightTable{64, 32, 16, 8, 4, 2, 1, 128})) << chip;
    EXPECT_THROW(segcode::WiringFromName("MAX72"), segcode::InputError);
    EXPECT_GE(segcode::NamedWirings().size(), 6u);
}

TEST(Wiring, CodeIsTheOrOfWeightsInvertedWithinUsedBitsWhenActiveLow)
{
    // Segments a and b share bit 0, so 3 | 5 gives 7. All weights together cover 0x7F, and
    // inverting 7 within that leaves 0x78.
    segcode::Wiring wiring = segcode::WiringFromWeights("3,5,4,8,16,32,64,0");
    EXPECT_EQ(segcode::CodeOf("ab", wiring), 7); // OR, not the sum 8
    wiring.activeLow = true;
    EXPECT_EQ(segcode::CodeOf("ab", wiring), 0x78); // bit 7 is no segment's: stays 0
    EXPECT_EQ(segcode::CodeOf("", wiring), 0x7F);
}

} // namespace
