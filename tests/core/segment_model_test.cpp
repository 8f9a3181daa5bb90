// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "core/segment_model.h"

using namespace dravik;

namespace {

// Exercises a model of eight segments, each lit or not, and the code that results from OR-ing the
// weights of the lit ones. The weights and the last computed code live outside the model, so the
// fixture resets both before each of its tests. Toggling changes the model alone; ComputeCode
// reads the model and the weights and stores its result in Code as well as returning it. The later
// tests go the other way, from a code to the segment patterns that give it, with the weights
// passed in as an argument.
class SegmentModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Weights = kInitialWeights;
        Code = 0;
    }
    // This toggles, so it lights the listed segments only if they start unlit, and a segment
    // listed twice ends up dark again.
    void Light(std::initializer_list<Segment> segments)
    {
        for (Segment s : segments)
            model.ToggleSegment(s);
    }
    SegmentModel model;
};

TEST_F(SegmentModelTest, StartsUnlitWithInitialWeightsAndCodeZero)
{
    for (Segment s : kAllSegments)
        EXPECT_EQ(model.State(s), SegmentState::clBtnFace) << Letter(s);
    EXPECT_EQ(Weights, (WeightTable{1, 2, 4, 8, 16, 32, 64, 128}));
    EXPECT_EQ(ComputeCode(model), 0);
}

TEST_F(SegmentModelTest, ToggleFlipsOnlyItsSegmentAndLeavesCode)
{
    // 77 is neither 0 nor 4, the codes for nothing lit and for c lit under the initial weights, so
    // a toggle that recomputed Code would show up.
    Code = 77;
    model.ToggleSegment(Segment::c);
    for (Segment s : kAllSegments)
        EXPECT_EQ(model.IsLit(s), s == Segment::c) << Letter(s);
    model.ToggleSegment(Segment::c);
    EXPECT_FALSE(model.IsLit(Segment::c));
    EXPECT_EQ(Code, 77);
}

TEST_F(SegmentModelTest, ClearAllAndLightAll)
{
    // Two segments are lit first to tell setting from flipping: if LightAll flipped them, a and h
    // would go dark and the code would be 126, not 255.
    Light({Segment::a, Segment::h});
    model.LightAll();
    EXPECT_EQ(ComputeCode(model), 255);
    model.ClearAll();
    EXPECT_EQ(ComputeCode(model), 0);
    // 3 and 5 share bit 0, so the OR gives 7 | 64 = 71 where a sum would give 72.
    Weights = {3, 5, 0, 0, 0, 0, 0, 64};
    model.LightAll();
    EXPECT_EQ(ComputeCode(model), 3 | 5 | 64);
}

struct CodeCase {
    const char *name;
    WeightTable weights;
    const char *lit;
    std::int32_t code;
};
void PrintTo(const CodeCase &c, std::ostream *os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ComputeCodeTest : public SegmentModelTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ComputeCodeTest, IsTheOrOfLitWeights)
{
    const CodeCase &c = GetParam();
    Weights = c.weights;
    // The letters map to enumerators by distance from 'a', which relies on Segment running from a
    // to h in order from 0. A letter repeated in a row would switch its segment off again.
    for (const char *p = c.lit; *p; ++p)
        model.ToggleSegment(static_cast<Segment>(*p - 'a'));
    EXPECT_EQ(ComputeCode(model), c.code);
    // This must follow the ComputeCode call above, which is what stores the value; SetUp left Code
    // at 0.
    EXPECT_EQ(Code, c.code);
}

constexpr WeightTable kInit = kInitialWeights;

// The overlapping rows separate OR from addition: weights 3 and 1 give 3, not 4, and two weights
// of 1 give 1. For digit_2, a, b, g, e and d give 1 + 2 + 64 + 16 + 8 = 91.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputeCodeTest,
    ::testing::Values(CodeCase{"none_lit", {9, 9, 9, 9, 9, 9, 9, 9}, "", 0},
                      CodeCase{"all_lit", kInit, "abcdefgh", 255}, CodeCase{"digit_0", kInit, "abcdef", 63},
                      CodeCase{"digit_1", kInit, "bc", 6}, CodeCase{"digit_2", kInit, "abged", 91},
                      CodeCase{"point_only", kInit, "h", 128},
                      CodeCase{"shared_bits_do_not_carry", {3, 1, 4, 8, 16, 32, 64, 128}, "ab", 3},
                      CodeCase{"equal_weights", {1, 1, 4, 8, 16, 32, 64, 128}, "ab", 1},
                      CodeCase{"zero_weight_adds_nothing", {0, 2, 4, 8, 16, 32, 64, 128}, "ab", 2},
                      CodeCase{"minus_one_sets_every_bit", {1, -1, 4, 8, 16, 32, 64, 128}, "abc", -1},
                      CodeCase{"int_min_pattern", {INT32_MIN, 2, 4, 8, 16, 32, 64, 128}, "ab", INT32_MIN | 2},
                      CodeCase{"above_16_bits", {1, 2, 4, 8, 16, 32, 64, 65536}, "h", 65536}),
    [](const auto &test) { return std::string(test.param.name); });

} // namespace

namespace {

TEST(PatternsWithCode, FindsEveryPatternWithThatCode)
{
    // Bit 0 of a mask stands for a, so 0b110 is b and c, whose weights 2 and 4 make 6.
    EXPECT_EQ(dravik::PatternsWithCode(6, dravik::kInitialWeights), std::vector<dravik::SegmentMask>{0b110});
    EXPECT_EQ(dravik::PatternsWithCode(0, dravik::kInitialWeights), std::vector<dravik::SegmentMask>{0});
    EXPECT_TRUE(dravik::PatternsWithCode(256, dravik::kInitialWeights).empty());
    // Overlapping weights: a, b and both give 1.
    const dravik::WeightTable overlapping{1, 1, 4, 8, 16, 32, 64, 128};
    // Comparing vectors also fixes the order: masks come back in ascending numeric order.
    EXPECT_EQ(dravik::PatternsWithCode(1, overlapping), (std::vector<dravik::SegmentMask>{0b01, 0b10, 0b11}));
}

TEST(SegmentModel, ShowPatternLightsExactlyItsSegments)
{
    dravik::SegmentModel model;
    // Starting from everything lit makes ShowPattern prove that it also switches off the segments
    // outside the mask.
    model.LightAll();
    model.ShowPattern(0b1011011);
    EXPECT_EQ(model.Lit(), 0b1011011);
    EXPECT_TRUE(model.IsLit(dravik::Segment::a));
    EXPECT_FALSE(model.IsLit(dravik::Segment::c));
}

// A typed code shows its one pattern; none, two or more are errors naming the value.
TEST(SinglePatternWithCode, OnePatternOrAnErrorThatNamesThem)
{
    struct Case {
        const char *name;
        dravik::WeightTable weights;
        std::int32_t code;
        // A mask is never negative, so -1 is free to mean an error.
        int lit; // the pattern, or -1 for an error
        const char *message;
    };
    const dravik::WeightTable twoOverlap{1, 1, 4, 8, 16, 32, 64, 128};   // a and b drive one bit
    const dravik::WeightTable threeOverlap{1, 1, 1, 8, 16, 32, 64, 128}; // a, b and c
    // Code 5 needs c for the 4 and at least one of a and b for the 1, hence three patterns. With a
    // weighing 0, code 0 comes from nothing lit or from a alone. Three weights of 1 give code 1
    // for any non-empty choice among a, b and c: 2 * 2 * 2 - 1 = 7.
    for (const Case &c : {
             Case{"one", dravik::kInitialWeights, 6, 0b110, ""},
             Case{"none_lit", dravik::kInitialWeights, 0, 0, ""},
             Case{"none", dravik::kInitialWeights, 256, -1,
                  "No pattern of segments gives 256 with the current weights"},
             Case{"shared_bit", twoOverlap, 5, -1,
                  "3 patterns give 5 with the current weights (ac, bc, abc): the weights overlap"},
             Case{"exactly_two",
                  {0, 2, 4, 8, 16, 32, 64, 128},
                  0,
                  -1,
                  "2 patterns give 0 with the current weights (none lit, a): the weights overlap"},
             Case{"three", threeOverlap, 1, -1,
                  "7 patterns give 1 with the current weights (a, b, ab, c, ac, bc, abc): the weights overlap"},
         }) {
        if (c.lit >= 0) {
            EXPECT_EQ(dravik::SinglePatternWithCode(c.code, c.weights), c.lit) << c.name;
            continue;
        }
        try {
            dravik::SinglePatternWithCode(c.code, c.weights);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const dravik::Exception &e) {
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
    }
}

} // namespace
