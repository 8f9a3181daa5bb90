// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "core/segment_model.h"

#include <string>
#include <utility>

#include "core/errors.h"
#include "core/notation.h"

namespace dravik {

// Keeps which segments of a digit are lit and translates between lit patterns and codes. Forwards,
// ComputeCode takes the model's mask, combines the shared Weights through OrOfWeights and leaves
// the result in Code. Backwards, PatternsWithCode collects the masks that give a code, and
// SinglePatternWithCode accepts the result only if there is exactly one. The backward search uses
// the table it is passed and touches neither Weights nor Code.
WeightTable Weights = kInitialWeights;
std::int32_t Code = 0;

void SegmentModel::ToggleSegment(Segment s)
{
    SegmentState &state = states_[Index(s)];
    state = state == SegmentState::clBtnFace ? SegmentState::clLime : SegmentState::clBtnFace;
}

void SegmentModel::ClearAll() { states_.fill(SegmentState::clBtnFace); }

void SegmentModel::LightAll() { states_.fill(SegmentState::clLime); }

void SegmentModel::ShowPattern(SegmentMask lit)
{
    // Writes every segment, so those lit before but absent from the mask go dark.
    for (Segment s : kAllSegments)
        states_[Index(s)] = lit & (1u << Index(s)) ? SegmentState::clLime : SegmentState::clBtnFace;
}

std::vector<SegmentMask> PatternsWithCode(std::int32_t code, const WeightTable &weights)
{
    std::vector<SegmentMask> patterns;
    // Tries all 256 masks, since weights that share bits leave no direct way back from a code. The
    // counter is wider than SegmentMask, which would wrap from 255 to 0 and never end the loop.
    for (unsigned lit = 0; lit < (1u << kSegmentCount); ++lit)
        if (OrOfWeights(static_cast<SegmentMask>(lit), weights) == code)
            patterns.push_back(static_cast<SegmentMask>(lit));
    return patterns;
}

std::string PatternLetters(SegmentMask lit)
{
    std::string letters;
    for (Segment s : kAllSegments)
        if (lit & (1u << Index(s)))
            letters += Letter(s);
    return letters;
}

namespace {

// With weights 1, 1, 4, 8 and so on, code 1 comes from masks 1, 2 and 3, listed as "a, b, ab". The
// empty pattern is spelled out because its letters would be an empty entry.
std::string PatternErrorText(std::int32_t code, const std::vector<SegmentMask> &patterns)
{
    const std::string value = FormatDec(code);
    if (patterns.empty())
        return "No pattern of segments gives " + value + " with the current weights";
    std::string which;
    for (const SegmentMask lit : patterns)
        which += (which.empty() ? "" : ", ") + (lit == 0 ? std::string("none lit") : PatternLetters(lit));
    return std::to_string(patterns.size()) + " patterns give " + value + " with the current weights (" + which +
           "): the weights overlap";
}

} // namespace

// The base class is initialised first, so the message is built from the patterns before they are
// moved into the member.
EPatternError::EPatternError(std::int32_t code, std::vector<SegmentMask> patterns)
    : Exception(PatternErrorText(code, patterns)), code_(code), patterns_(std::move(patterns))
{
}

SegmentMask SinglePatternWithCode(std::int32_t code, const WeightTable &weights)
{
    std::vector<SegmentMask> patterns = PatternsWithCode(code, weights);
    if (patterns.size() != 1)
        throw EPatternError(code, std::move(patterns));
    return patterns.front();
}

SegmentMask SegmentModel::Lit() const
{
    SegmentMask lit = 0;
    for (Segment s : kAllSegments)
        if (IsLit(s))
            lit |= static_cast<SegmentMask>(1u << Index(s));
    return lit;
}

std::int32_t OrOfWeights(SegmentMask lit, const WeightTable &weights)
{
    // The casts select the overload for any number of segments; with the arguments as they are,
    // this function would call itself.
    return OrOfWeights(static_cast<std::uint32_t>(lit), std::span<const std::int32_t>(weights));
}

std::int32_t OrOfWeights(std::uint32_t lit, std::span<const std::int32_t> weights)
{
    std::uint32_t code = 0;
    // The mask has 32 bits, so weights from the 33rd on are ignored; a shift by 32 or more would
    // be undefined.
    for (std::size_t s = 0; s < weights.size() && s < 32; ++s)
        if (lit & (1u << s))
            code |= static_cast<std::uint32_t>(weights[s]);
    return static_cast<std::int32_t>(code);
}

std::int32_t ComputeCode(const SegmentModel &model)
{
    Code = OrOfWeights(model.Lit(), Weights);
    return Code;
}

} // namespace dravik
