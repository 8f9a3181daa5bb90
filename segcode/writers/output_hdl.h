// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "segcode/library/code_table.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// The decoders for FPGAs: combinational, from the input `index` (the entry's place, or for a
// font the character code) to the output `segments`, the wiring and the polarity applied, so
// that `segments` drops onto a board's pins; any other input lights nothing.

// Throws InputError unless `name` is a Verilog identifier in ASCII that is no keyword of
// Verilog or SystemVerilog and not the name of a port (index, segments).
void CheckVerilogName(const std::string &name);
// A Verilog-2001 module with an always @* case statement.
void WriteVerilogTable(TextOut &out, const CodeTable &table);

// Throws InputError unless `name` is a VHDL basic identifier (no leading, trailing or double
// underscore) that is no reserved word in any letter case, nor one of the names the entity uses.
void CheckVhdlName(const std::string &name);
// A VHDL-93 entity with a selected signal assignment (ieee.numeric_std).
void WriteVhdlTable(TextOut &out, const CodeTable &table);

// An animation as a decoder from the frame's index to the whole display's bits, position 0 the
// most significant (leftmost); the frame count and time as FRAMES and FRAME_MS. Clocked, the
// output is registered on `clk` from a memory, so that synthesis puts the frames in block RAM.
void WriteVerilogFrames(TextOut &out, const FramesTable &table, bool clocked = false);
void WriteVhdlFrames(TextOut &out, const FramesTable &table, bool clocked = false);

} // namespace segcode
