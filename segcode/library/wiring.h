// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/segment_model.h"

namespace segcode {

// How the segments reach the port: the eight weights and the polarity.
struct Wiring {
    dravik::WeightTable weights = dravik::kInitialWeights;
    bool activeLow = false;
    std::string origin = "weights a..h: 1,2,4,8,16,32,64,128"; // how it was given, for a C table's comment
};

// A display driver chip whose datasheet fixes which bit drives which segment.
struct NamedWiring {
    std::string_view name;
    std::string_view bits; // segment letters from the most significant bit down
    std::string_view note;
};
std::span<const NamedWiring> NamedWirings();

// "--weights": eight comma-separated weights, each read like a weight field of the window.
Wiring WiringFromWeights(std::string_view list);
// "--bits": the eight segment letters from the most significant bit down, e.g. habcdefg.
Wiring WiringFromBits(std::string_view order);
// "--wiring": a chip of NamedWirings(), in any letter case.
Wiring WiringFromName(std::string_view name);

// The bits the eight weights use: the OR of them all.
std::uint32_t UsedBits(const Wiring &wiring);

// Segment letters (a..h, each at most once) as a mask.
dravik::SegmentMask MaskOf(std::string_view segments);

// The code of lit segments (letters a..h) under a wiring: the OR of their weights, and for
// active low that inverted within the bits the eight weights use.
std::int32_t CodeOf(std::string_view segments, const Wiring &wiring);

} // namespace segcode
