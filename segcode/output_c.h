// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "codes.h"

namespace segcode {

// Where the C table lives.
enum class Storage {
    Const,   // a static const array in a header
    Progmem, // the same in AVR program memory
    Extern,  // an extern declaration in a header; the definition goes in a source file
};

struct CTable {
    std::string name;
    std::vector<Row> rows; // at least one
    Wiring wiring;
    Storage storage = Storage::Const;
    bool definition = false; // with Extern: the source file with the definition
};

// Throws UsageError unless `name` can name the array in C99, C11 and C++17: an identifier
// that is no keyword of either language and not reserved (no leading "_", no "__").
void CheckCName(const std::string &name);

// A header (or, for an extern table's definition, a source file) that compiles as C99, C11
// and C++17 without a warning: <stdint.h> types, the smallest that holds every code, and
// an include guard.
void WriteCTable(std::ostream &out, const CTable &table);

} // namespace segcode
