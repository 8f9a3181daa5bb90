// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravik::testing {

// An independent, deliberately plain reading of the weight-text rules: digit strings are
// checked for shape first, then valued with 64-bit arithmetic and range-checked.
struct ReferenceResult {
    bool accepted;
    std::int64_t value;  // when accepted
    std::string message; // when rejected
};
ReferenceResult ReferenceParseWeight(std::string_view text);

// Runs the real ParseWeight and the reference on one text; empty when they agree,
// otherwise a description of the difference.
std::optional<std::string> CompareWithReference(std::string_view text);

} // namespace dravik::testing
