// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace segcode {

// One array of numbers as a firmware source holds it: a list, or a list of lists (frames).
struct ReadArray {
    std::string name;     // as the source names it; empty where it has none (a JSON or plain list)
    std::size_t line = 1; // where it starts, from 1
    std::vector<std::vector<std::uint32_t>> rows; // one row for a list, a row a frame for a list of lists
    bool twoDimensional = false;
};

// Every array of whole numbers in a text written as C, C++, Arduino, Python, Rust or JSON write
// them, or the text itself where it is only numbers (a plain list). Numbers: decimal, 0x hex, 0b
// and Arduino's B binary, 0o and C's leading-0 octal (in braces), with the languages' suffixes
// and digit separators; Python's and Rust's byte strings. Comments and other statements are
// skipped. Throws InputError "line N: ..." for a number over 32 bits or a comment left open.
std::vector<ReadArray> ReadArrays(std::string_view text);

// The array to read: the one named `name`, or the only one there is; several without a name are
// refused, naming them. `file` names the text in messages.
ReadArray PickArray(std::vector<ReadArray> arrays, const std::optional<std::string> &name, std::string_view file);

} // namespace segcode
