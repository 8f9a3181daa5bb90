// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "segcode/library/code_table.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// Throws InputError unless `name` is a Python identifier in ASCII that is no keyword and
// none of the names the lookup function uses (ch, i, len, ord).
void CheckPythonName(const std::string &name);

// A Python module for CPython, MicroPython and CircuitPython: the codes as one bytes constant
// (made of adjacent literals when the module is compiled, so nothing is built at import) or,
// for codes above 255, a tuple; a font adds NAME_first and NAME_code(ch), which finds a
// character's code by its place, without a dict.
void WritePythonTable(TextOut &out, const CodeTable &table);

// The frames as a tuple, a frame each: bytes when every code fits in one, else a tuple of
// numbers; NAME_frame_ms the time of one frame.
void WritePythonFrames(TextOut &out, const FramesTable &table);

} // namespace segcode
