// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "codes.h"

namespace segcode {

// JSON for build scripts: one value, ending in a line break.

// {"pattern", "code", "dec", "hex", "bin", "weights", "active_low"}
void WriteCodeJson(std::ostream &out, std::string_view segments, std::int32_t code, const Wiring &wiring);
// {"code", "weights", "active_low", "patterns": [{"segments", "characters"}]}
void WritePatternsJson(std::ostream &out, std::int32_t code, const std::vector<std::string> &patterns,
                       const GlyphSet &glyphs, const Wiring &wiring);
// [{"char", "segments", "code", "hex"}], one row a line.
void WriteRowsJson(std::ostream &out, const std::vector<Row> &rows);

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view text);

} // namespace segcode
