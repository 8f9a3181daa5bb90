// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "segcode/library/glyphs.h"
#include "segcode/library/table_reader.h"
#include "segcode/library/wiring.h"

namespace segcode {

// What a table is: the digits 0-9, the hex digits 0-F, a font (entry i is the character
// first + i), or frames of an animation (a row a frame, each digit any glyph).
enum class TableKind { Digits, HexDigits, Font, Frames };

// An entry that differs from the usual glyph of its character under the wiring found.
struct Difference {
    std::size_t index;     // in the table, the frames' digits counted row by row
    std::string character; // what the entry stands for
    std::string segments;  // what it lights (the kind's names, the point's too)
    std::string usual;     // what the usual glyph lights
};

// A table's wiring and meaning, found by the agreement of its entries with the known glyphs.
struct TableGuess {
    Wiring wiring;            // the kind, a weight a segment (one bit each) and the polarity
    unsigned width;           // 8, 16 or 32: the bits the codes take, within which active low inverts
    TableKind table;          // what it is
    char32_t first = 0;       // a font's first character code
    std::size_t expected = 0; // the entries that have a usual glyph
    std::size_t agree = 0;    // of those, the entries that show it exactly
    std::vector<Difference> differ;
};

// The character entry `index` stands for in a table of that kind ("7", "A"), or nothing (a
// frame's digit, a font's code that is no printable character).
std::optional<std::string> EntryCharacter(TableKind table, char32_t first, std::size_t index);

// The best wiring and meaning for the array's codes: of every kind of digit its codes can be
// (only `kind` where given), both polarities, and every table it could be, the one whose entries
// show their usual glyphs most often (ties: the fewer segments, the simpler table). Each
// candidate's segments are assigned to bits by their agreement column by column (an optimal
// assignment, not a search of the orders), so sixteen segments take no longer than seven.
TableGuess GuessTable(const ReadArray &array, const DigitKind *kind);

// The --bits string of a wiring whose weights are each one bit of the lowest kind.Count(); nothing
// for any other.
std::optional<std::string> BitsOf(const Wiring &wiring);

} // namespace segcode
