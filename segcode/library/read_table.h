// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "segcode/library/glyphs.h"
#include "segcode/library/table_guess.h"
#include "segcode/library/table_reader.h"
#include "segcode/library/wiring.h"

namespace segcode {

// One entry of a table read back: what it lights under the wiring and what that shows.
struct ReadEntry {
    std::size_t index = 0;            // in the table, a frame's digits counted row by row
    std::size_t frame = 0, digit = 0; // a frames table's frame and digit from the left
    std::uint32_t code = 0;
    std::optional<std::string> segments;  // the kind's names; none where it sets a bit no segment has
    std::vector<std::string> characters;  // what those segments show
    std::optional<std::string> standsFor; // the character its index stands for, in a table found
};

// A table read back: the array, the wiring it was read with, the guess (where one was asked
// for, its wiring), and every entry.
struct ReadTable {
    ReadArray array;
    Wiring wiring;
    std::optional<TableGuess> guess;
    std::vector<ReadEntry> entries;
};

ReadTable ReadBack(ReadArray array, const Wiring &wiring, const GlyphSet &glyphs, std::optional<TableGuess> guess);

// The segments a code lights under a wiring: every segment whose weight's bits are all set (for
// active low, all clear within the used bits); none when the code has a bit no lit segment
// accounts for.
std::optional<std::string> SegmentsOfCode(std::uint32_t code, const Wiring &wiring);

} // namespace segcode
