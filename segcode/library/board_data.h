// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/json_value.h"
#include "segcode/library/modules.h"
#include "segcode/library/wiring.h"

namespace segcode {

// The chips and boards segcode knows, read once from the data built into it
// (segcode/library/boards.json): every board in the form a board file takes.
struct BoardData {
    std::vector<NamedWiring> chips;
    std::vector<Module> boards;
};
const BoardData &BuiltInBoards();

// A board as a JSON object describes it (as `segcode describe` writes each board), checked
// against the chips it may name. Throws InputError "line N: ..." naming the field.
Module ReadBoard(const JsonValue &board, std::span<const NamedWiring> chips);

// A board file of one's own: that object, alone in the file. `name` names the file in messages.
Module ReadBoardFile(std::string_view text, std::string_view name);

} // namespace segcode
