// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/modules.h"
#include "segcode/library/wiring.h"

namespace segcode {

// A board of unknown order and wiring on a known chip, found by looking at it: first the
// digits 1 to N, one a display address in the chip's order, and the user says what the board
// shows from the left; then a few test patterns on every digit, and the user names the segments
// each lights.

// The chip's display addresses a probe may light: its rows, one digit each, every `step`th.
struct Probe {
    const NamedWiring *chip = nullptr;
    std::size_t digits = 0;    // the digits to find, at most the chip's
    std::size_t step = 1;      // a digit at every step-th address (TM1638: its LEDs between)
    std::size_t addresses = 0; // the chip's display memory, in positions
    unsigned rowBits = 8;
};
// The probe of a chip by name and kind; throws InputError for a chip that does not keep a
// digit a row, or for more digits than it has.
Probe ProbeOf(std::string_view chip, const DigitKind &kind, std::size_t digits);

// What the probe shows at digit k (0-based, in address order): "1" ... "9", "A", "b" ... "G".
std::string ProbeCharacter(std::size_t k);

// The probe digit each board digit shows, from the left, read from what the user typed (in
// any letter case, blanks and dots ignored). Throws InputError naming the digits missing or
// given twice, or what is no probe digit.
std::vector<std::size_t> OrderFromShown(std::string_view shown, std::size_t digits);

// The test patterns: at step j every digit's row lights the bits b whose number b + 1 has its
// bit j set, so the steps at which a segment lit spell its bit: ceil(log2(bits + 1)) looks.
std::size_t SegmentSteps(unsigned rowBits);
std::uint32_t StepCode(std::size_t step, unsigned rowBits);

// The wiring the looks reveal: `seen` holds each step's lit segments (the kind's names, run
// together). Throws InputError naming the step or the segments where the answers cannot be
// one wiring: a segment lit at steps no bit spells, two segments lit at the same steps, a
// segment never lit (only the point may be absent).
Wiring WiringFromSeen(const std::vector<std::string> &seen, const DigitKind &kind, unsigned rowBits);

// The board found: `order` from OrderFromShown (or the address order), the wiring found (or the
// chip's), as a board a board file holds.
Module FoundBoard(const Probe &probe, const std::vector<std::size_t> &order, const std::optional<Wiring> &wiring,
                  const std::string &name);

// The probe's buffer that shows 1 to N in address order under a wiring, and that of a step.
std::vector<std::uint32_t> OrderBuffer(const Probe &probe, const Wiring &wiring);
std::vector<std::uint32_t> StepBuffer(const Probe &probe, std::size_t step);

} // namespace segcode
