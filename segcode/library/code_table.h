// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/frames.h"
#include "segcode/library/wiring.h"

namespace segcode {

// One code of a table, with what it is for a reader: no line break or invisible character in it.
struct CodeEntry {
    std::int32_t code;
    std::string comment;
};

// What every source-code writer (C, Python, Rust, Verilog, VHDL) is given: a named table of
// codes in order, how they were computed, and for a font the character code of entry 0.
struct CodeTable {
    std::string name;
    std::vector<CodeEntry> entries; // at least one
    Wiring wiring;
    std::optional<char32_t> first; // a font: entry i is the character first + i
    std::string otherwise = {};    // the segments a decoder lights for an input outside the table
    unsigned leastBits = 0;        // a board's buffer: its chip's row width, whatever is lit
};

// What the frames writers are given: a named animation, each frame's codes in the order the
// display is written with a comment on what it shows, how they were computed, the frames' times.
struct FramesTable {
    std::string name;
    std::vector<std::vector<std::int32_t>> codes; // a frame each, every one as long
    std::vector<std::string> comments;            // a frame each: no line break, "*/" or invisible character
    Wiring wiring;
    int frameMs = 100;           // every frame's time, where they are the same
    unsigned leastBits = 0;      // a board's buffer: its chip's row width, whatever is lit
    std::vector<int> times = {}; // each frame's time, where they differ; otherwise empty
};
// `frameMs` is the time of a frame without one of its own.
FramesTable FramesTableOf(const std::vector<Frame> &frames, const Wiring &wiring, int frameMs);
std::uint32_t LargestCode(const FramesTable &table);

// The entries of table and text rows, and of a font table.
std::vector<CodeEntry> EntriesOf(const std::vector<Row> &rows);
std::vector<CodeEntry> EntriesOf(const std::vector<FontEntry> &entries);

// The first line every source file made by segcode begins with (after its comment marker):
// what made it, the wiring and the polarity.
std::string TableDescription(const Wiring &wiring);

// The frames' times as the source formats list them: twelve a line, each line after a line
// break and `indent`, each time followed by a comma.
std::string TimeRows(const std::vector<int> &times, std::string_view indent);

// The code that lights nothing under the wiring: 0, or every used bit for active low.
std::int32_t DarkCode(const Wiring &wiring);

// The bits a code can have under the wiring: those of the OR of the eight weights, at least one.
unsigned CodeWidth(const Wiring &wiring);

// The largest code of the table, as an unsigned value.
std::uint32_t LargestCode(const CodeTable &table);

// The bits of the type every source writer stores a table's codes in: 8, 16 or 32, the fewest
// that hold every code and the table's leastBits.
unsigned RowBits(const CodeTable &table);
unsigned RowBits(const FramesTable &table);

// `text` with every character outside ASCII named as U+XXXX: for languages whose tools read
// their sources as ASCII or Latin-1 (VHDL, some Verilog tools).
std::string AsciiOnly(std::string_view text);

// True when `name` is [A-Za-z_][A-Za-z0-9_]*.
bool IsPlainIdentifier(std::string_view name);

// Throws InputError unless `name` is such an identifier, none of `keywords` and none of `own`,
// the names the generated code itself uses (as written): the rule of Python's and Verilog's
// names.
void CheckPlainName(const std::string &name, std::string_view language, std::span<const std::string_view> keywords,
                    std::span<const std::string_view> own);

} // namespace segcode
