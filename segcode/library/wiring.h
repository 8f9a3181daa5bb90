// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "segcode/library/digit_kind.h"

namespace segcode {

// How the segments of one kind of digit reach the port: a weight for each segment (in the
// kind's order, the point last) and the polarity.
struct Wiring {
    const DigitKind *kind = &SevenSegments();
    std::vector<std::int32_t> weights = {1, 2, 4, 8, 16, 32, 64, 128};
    bool activeLow = false;
    std::string origin = "weights a..h: 1,2,4,8,16,32,64,128"; // how it was given, for a C table's comment
};

// The default wiring of a kind: segment i has the weight 2^i.
Wiring DefaultWiring(const DigitKind &kind);

// A display driver chip whose datasheet fixes which bit drives which segment.
struct NamedWiring {
    std::string name;
    std::string bits; // segment names from the most significant bit down
    std::string note;
    std::string kind = "7";
    std::string source; // the datasheet or driver library
    // How a sketch talks to it (empty: segcode writes no sketch for it), and the Arduino pin of
    // each of its lines by the datasheet's name, as the public library examples wire them.
    std::string protocol;
    std::vector<std::pair<std::string, int>> pins;
    // Its display memory's rows that hold a digit each (none: its boards map their segments), and
    // the step between digits' rows, for finding a board's order.
    std::size_t addresses = 0;
    std::size_t digitStep = 1;
};
std::span<const NamedWiring> NamedWirings();

// "--weights": a weight for each segment of the kind, comma-separated, each read like a weight
// field of the window.
Wiring WiringFromWeights(std::string_view list, const DigitKind &kind = SevenSegments());
// "--bits": the kind's segment names from the most significant bit down, e.g. habcdefg (names
// may stand apart with spaces or commas).
Wiring WiringFromBits(std::string_view order, const DigitKind &kind = SevenSegments());
// "--wiring": a chip of NamedWirings() for this kind, in any letter case.
Wiring WiringFromName(std::string_view name, const DigitKind &kind = SevenSegments());

// "1,2,4,8": weights as the listings and a C table's comment write them.
std::string WeightsText(std::span<const std::int32_t> weights);

// The bits the weights use: the OR of them all.
std::uint32_t UsedBits(const Wiring &wiring);

// The code of lit segments under a wiring: the OR of their weights, and for active low that
// inverted within the bits the weights use. The names are the kind's, as DigitKind::Names
// writes them.
std::int32_t CodeOf(SegmentSet lit, const Wiring &wiring);
std::int32_t CodeOf(std::string_view segments, const Wiring &wiring);

} // namespace segcode
