// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "segcode/library/code_table.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// Throws InputError unless `name` is an ASCII identifier that Rust takes for a constant
// (written in upper case) and a function (in lower case): not "_" alone, and none that
// makes the function NAME_code break Rust's snake case.
void CheckRustName(const std::string &name);

// A Rust module that builds with #![no_std] and -D warnings: a `pub static` array of the
// smallest unsigned type that holds every code, named in upper case, with /// docs; a font
// adds NAME_FIRST and name_code(c), which finds a character's code by its place.
void WriteRustTable(TextOut &out, const CodeTable &table);

// The frames as a `pub static` array of arrays, [[uN; POSITIONS]; FRAMES], and NAME_FRAME_MS.
void WriteRustFrames(TextOut &out, const FramesTable &table);

} // namespace segcode
