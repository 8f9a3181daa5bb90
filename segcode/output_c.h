// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "segcode/options.h"
#include "segcode/text_out.h"

namespace segcode {

struct CEntry {
    std::int32_t code;
    std::string comment; // what the entry is, for the reader: no "*/" in it
};

struct CTable {
    std::string name;
    std::vector<CEntry> entries; // at least one
    Wiring wiring;
    Storage storage = Storage::Const;
    bool definition = false; // with Extern: the source file with the definition
};

// The entries of table and text rows, and of a font table.
std::vector<CEntry> EntriesOf(const std::vector<Row> &rows);
std::vector<CEntry> EntriesOf(const std::vector<FontEntry> &entries);

// Throws InputError unless `name` can name the array in C99, C11 and C++17: an identifier
// that is no keyword of either language and not reserved (no leading "_", no "__").
void CheckCName(const std::string &name);

// A header (or, for an extern table's definition, a source file) that compiles as C99, C11
// and C++17 without a warning: <stdint.h> types, the smallest that holds every code, and
// an include guard made of the name as it is.
void WriteCTable(TextOut &out, const CTable &table);

} // namespace segcode
