// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segment_model.h"

namespace dravik {

WeightTable Weights = InitialWeights;
std::int32_t Code = 0;

void SegmentModel::ToggleSegment(Segment s)
{
    SegmentState &state = states_[Index(s)];
    state = state == SegmentState::clBtnFace ? SegmentState::clLime : SegmentState::clBtnFace;
}

void SegmentModel::ClearAll() { states_.fill(SegmentState::clBtnFace); }

void SegmentModel::LightAll() { states_.fill(SegmentState::clLime); }

std::int32_t ComputeCode(const SegmentModel &model)
{
    // OR, not addition: weights that share bits must not carry.
    Code = 0;
    for (Segment s : AllSegments) {
        if (model.IsLit(s))
            Code |= Weights[Index(s)];
    }
    return Code;
}

} // namespace dravik
