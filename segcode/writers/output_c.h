// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "segcode/library/code_table.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// Where a C table lives.
enum class Storage {
    Const,   // a static const array in a header
    Progmem, // the same in AVR program memory
    Extern,  // an extern declaration in a header; the definition goes in a source file
};

// Throws InputError unless `name` can name the array in C99, C11 and C++17: an identifier
// that is no keyword of either language, not reserved (no leading "_", no "__") and no name
// of the headers the output includes for `storage`.
void CheckCName(const std::string &name, Storage storage);

// A header (or, for an extern table's definition, a source file) that compiles as C99, C11
// and C++17 without a warning: <stdint.h> types, the smallest that holds every code, and
// an include guard made of the name as it is. `definition` goes with Storage::Extern: the
// source file with the definition.
void WriteCTable(TextOut &out, const CodeTable &table, Storage storage, bool definition);

// The frames as a two-dimensional array, [frame][position], in the display's buffer order as
// animation functions take it, with the frame count, positions and frame time as enum
// constants NAME_frames, NAME_positions and NAME_frame_ms; the storage forms as WriteCTable.
// Frames that differ in time have the array NAME_frame_times (uint16_t milliseconds, a frame
// each) instead of NAME_frame_ms.
void WriteCFrames(TextOut &out, const FramesTable &table, Storage storage, bool definition);

} // namespace segcode
