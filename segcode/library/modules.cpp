// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/modules.h"

#include <string>

#include "segcode/library/board_data.h"
#include "segcode/library/input_error.h"
#include "segcode/library/utf8.h"

namespace segcode {

// Hands out the built-in boards and finds one by name with a linear scan in any letter case.
std::span<const Module> Modules() { return BuiltInBoards().boards; }

const Module &ModuleNamed(std::string_view name)
{
    for (const Module &module : Modules())
        if (EqualIgnoringCase(module.name, name))
            return module;
    // Reached only when nothing matched: the known names are joined in table order for the
    // message.
    std::string names;
    for (const Module &module : Modules())
        names += (names.empty() ? "" : ", ") + std::string(module.name);
    throw InputError("unknown module " + Quote(name) + " (" + names + ")");
}

} // namespace segcode
