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

namespace segcode {

// Where a module's colon lights: the point of one of its digits, or a bit of a buffer
// position of its own.
struct ColonPlace {
    enum class Kind { None, DigitPoint, Position } kind = Kind::None;
    std::size_t index = 0;  // the digit (from the left) or the buffer position
    std::uint32_t mask = 0; // with Position: the bits it lights
};

// A display board as sold: its driver chip, the buffer the chip's display memory is written
// from, which buffer position holds each digit and where the colon is. The built-in boards are
// data (segcode/library/boards.json), and a board file of one's own is the same.
// One segment's place in a board's buffer: a bit of a position.
struct BitPlace {
    std::size_t position = 0;
    unsigned bit = 0;
};

struct Module {
    std::string name;
    std::string chip;                       // a name of NamedWirings()
    std::size_t positions = 0;              // the whole buffer, written in one go
    std::vector<std::size_t> digitPosition; // the buffer position of each digit, from the left
    ColonPlace colon;
    std::string otherPositions; // what the positions that hold no digit and no colon drive
    std::string note;
    std::string kind = "7"; // its digits' kind, a name of DigitKinds()
    std::string source;     // the datasheet or driver library it follows

    // A board whose digits are not a row each (a byte holding one segment of every digit, an
    // LCD's address-and-bit map, a multiplexed board): for each digit from the left, where each
    // of its segments (by index in its kind) lights. Empty: the digit is the row at its
    // digitPosition, coded by the chip's wiring.
    std::vector<std::vector<std::pair<std::size_t, BitPlace>>> segmentBits;
    std::vector<std::pair<std::size_t, std::uint32_t>> fixed; // positions written so whatever is lit
    bool activeLow = false;                                   // a mapped segment lights with its bit 0
    // Named extra segments beside the digits and the colon (an LCD's icons, a backpack's dots),
    // each at a bit of its own: written dark.
    std::vector<std::pair<std::string, BitPlace>> marks;

    unsigned rowBits = 0; // each position's width, 8, 16 or 32: its chip's rows'

    std::size_t Digits() const { return segmentBits.empty() ? digitPosition.size() : segmentBits.size(); }
};

std::span<const Module> Modules();

// A module by name, in any letter case; throws InputError naming the known ones.
const Module &ModuleNamed(std::string_view name);

} // namespace segcode
