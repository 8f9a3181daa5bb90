// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

// The page's one way into a module: it writes a call (the function's name, then its
// arguments, each a UTF-8 text with its length before it) into the buffer bridge_buffer gives,
// calls bridge_call, and reads the answer, a JSON value, from bridge_result. Plain values only,
// so the page holds no rule of its own and needs no generated glue; an error comes back as its
// text, never as an exception through the browser's frames.

#include <string>
#include <string_view>
#include <vector>

namespace bridge {

using Arguments = std::vector<std::string>;
using Function = std::string (*)(const Arguments &); // answers with JSON

struct Entry {
    std::string_view name;
    Function function;
};

// The functions of this module; each module defines it.
extern const std::vector<Entry> kFunctions;

// The argument at k, empty where the call has fewer.
std::string Field(const Arguments &args, std::size_t k);

// JSON for the answers.
std::string Json(std::string_view text);
std::string Json(int number);
std::string Json(const std::vector<std::string> &texts);

} // namespace bridge
