// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/modules.h"

#include <string>

#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

namespace {

using Kind = ColonPlace::Kind;

// As the boards' public driver libraries and the chips' datasheets lay them out.
const std::vector<Module> kModules{
    {"TM1637-4",
     "TM1637",
     4,
     {0, 1, 2, 3},
     {Kind::DigitPoint, 1, 0},
     "",
     "4-digit clock module: digits at addresses 0-3 from the left, the colon on digit 1's point"},
    {"TM1637-6",
     "TM1637",
     6,
     {2, 1, 0, 5, 4, 3},
     {},
     "",
     "6-digit module wired 3-2-1-6-5-4: the leftmost digit at address 2"},
    {"HT16K33-4",
     "HT16K33",
     5,
     {0, 1, 3, 4},
     {Kind::Position, 2, 0x02},
     "",
     "4-digit backpack: digits at rows 0, 1, 3 and 4, the colon at row 2 (bit 1)"},
    {"MAX7219-8",
     "MAX7219",
     8,
     {7, 6, 5, 4, 3, 2, 1, 0},
     {},
     "",
     "8-digit module, no-decode mode: digit register 1 (position 0) is the rightmost digit"},
    {"TM1638-8",
     "TM1638",
     16,
     {0, 2, 4, 6, 8, 10, 12, 14},
     {},
     "LED",
     "8-digit board with 8 LEDs: digits at the even addresses from the left, each LED at the odd "
     "address after its digit (written 0)"},
    {"HT16K33-14-4",
     "HT16K33",
     4,
     {0, 1, 2, 3},
     {},
     "",
     "quad alphanumeric backpack: digits at rows 0-3 from the left, each a 16-bit row written low "
     "byte first, the point bit 14",
     "14"},
};

} // namespace

// A view of the table itself, in its order and without a copy; the table is const, so the span and
// the references from ModuleNamed stay good while the program runs.
std::span<const Module> Modules() { return kModules; }

// Returns the table's own entry, not a copy, so a caller may keep its address. The name must be
// given whole: "tm1637-4" finds the first board, but the chip's name "TM1637" alone matches none
// and throws.
const Module &ModuleNamed(std::string_view name)
{
    for (const Module &module : kModules)
        if (EqualIgnoringCase(module.name, name))
            return module;
    // Built only after the search fails, and from the table, so a board added there appears in the
    // message by itself. The separator is left out while the list is empty, which gives "TM1637-4,
    // TM1637-6" and so on.
    std::string names;
    for (const Module &module : kModules)
        names += (names.empty() ? "" : ", ") + std::string(module.name);
    throw InputError("unknown module " + Quote(name) + " (" + names + ")");
}

} // namespace segcode
