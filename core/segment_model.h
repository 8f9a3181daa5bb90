// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/errors.h"

namespace dravik {

// The eight segments of one digit, in the order every table uses; h is the decimal point.
enum class Segment : int { a, b, c, d, e, f, g, h };
inline constexpr int kSegmentCount = 8;
inline constexpr std::array<Segment, kSegmentCount> kAllSegments{Segment::a, Segment::b, Segment::c, Segment::d,
                                                                 Segment::e, Segment::f, Segment::g, Segment::h};

constexpr int Index(Segment s) { return static_cast<int>(s); }
constexpr char Letter(Segment s) { return static_cast<char>('a' + Index(s)); }

// A segment's fill colour; lit exactly when clLime.
enum class SegmentState : std::uint8_t { clBtnFace, clLime };

// The lit segments as a mask: bit Index(s) set for each lit segment s.
using SegmentMask = std::uint8_t;

using WeightTable = std::array<std::int32_t, kSegmentCount>;
inline constexpr WeightTable kInitialWeights{1, 2, 4, 8, 16, 32, 64, 128};

// Program-wide: created with the program, changed only by ApplyWeights, never saved.
extern WeightTable Weights;
// Program-wide: the code last computed, 0 until the first ComputeCode.
extern std::int32_t Code;

class SegmentModel {
public:
    void ToggleSegment(Segment s);
    void ClearAll();
    void LightAll();
    // Lights exactly the segments of `lit`.
    void ShowPattern(SegmentMask lit);

    SegmentState State(Segment s) const { return states_[Index(s)]; }
    bool IsLit(Segment s) const { return State(s) == SegmentState::clLime; }
    SegmentMask Lit() const;

private:
    std::array<SegmentState, kSegmentCount> states_{}; // all clBtnFace
};

// The code of the segments in `lit` under `weights`: the bitwise OR of their weights (OR, not
// addition: weights that share bits must not carry). The window and segcode both use it.
std::int32_t OrOfWeights(SegmentMask lit, const WeightTable &weights);
// The same for a digit of any number of segments (bit i of `lit` is weights[i]): segcode's
// fourteen- and sixteen-segment digits.
std::int32_t OrOfWeights(std::uint32_t lit, std::span<const std::int32_t> weights);

// Every pattern of lit segments whose code under `weights` is `code`, in mask order.
std::vector<SegmentMask> PatternsWithCode(std::int32_t code, const WeightTable &weights);

// The letters of the lit segments of a pattern, a to h ("" for none lit).
std::string PatternLetters(SegmentMask lit);

// A typed code with no single pattern: none gives it, or several do (weights that overlap).
// The message is English, as segcode and the page show it; a window in another language
// builds its own text from the code and the patterns.
class EPatternError : public Exception {
public:
    EPatternError(std::int32_t code, std::vector<SegmentMask> patterns);
    std::int32_t Code() const { return code_; }
    const std::vector<SegmentMask> &Patterns() const { return patterns_; }

private:
    std::int32_t code_;
    std::vector<SegmentMask> patterns_;
};

// The one pattern whose code under `weights` is `code`, for a code typed in to be shown.
// Throws EPatternError when there is none or there are several.
SegmentMask SinglePatternWithCode(std::int32_t code, const WeightTable &weights);

// Sets Code to the bitwise OR of the weights in Weights of the lit segments and returns it.
std::int32_t ComputeCode(const SegmentModel &model);

} // namespace dravik
