// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/frames.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// JSON for build scripts: one value, ending in a line break. Every result that holds codes
// carries the "weights" (a..h) and "active_low" it was computed with.

// {"pattern", "code", "dec", "hex", "bin", "weights", "active_low"}
void WriteCodeJson(TextOut &out, std::string_view segments, std::int32_t code, const Wiring &wiring);
// {"code", "weights", "active_low", "patterns": [{"segments", "characters"}]}
void WritePatternsJson(TextOut &out, std::int32_t code, const std::vector<std::string> &patterns,
                       const GlyphSet &glyphs, const Wiring &wiring);
// [{"char", "segments", "code", "hex", "weights", "active_low"}], one row a line.
void WriteRowsJson(TextOut &out, const std::vector<Row> &rows, const Wiring &wiring, bool positions = false);
// {"first", "last", "weights", "active_low", "entries": [{"code_point", "char", "segments",
// "code", "hex", "missing"}]}; "char" is null for a code that is no character.
void WriteFontJson(TextOut &out, CodeRange range, const std::vector<FontEntry> &entries, const Wiring &wiring);
// {"weights", "active_low", "glyphs": [{"char", "segments", "code", "hex", "approximation"}]}
void WriteGlyphsJson(TextOut &out, const GlyphSet &glyphs, const Wiring &wiring);
// [{"name", "segments", "bits", "weights", "note"}]: every kind's, or `only` that one's.
void WriteWiringsJson(TextOut &out, const DigitKind *only);
// The display modules known by name, "segments" their kind: every kind's, or `only` that one's.
void WriteModulesJson(TextOut &out, const DigitKind *only);
// One entry of each of those lists, on one line.
std::string WiringJson(const NamedWiring &chip);
std::string ModuleJson(const Module &module);
// A board as a board file holds it (and `segcode describe` lists it): its entry above with
// what drives its other positions and its source.
std::string BoardFileJson(const Module &module);

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view text);

// {"frame_ms", "positions", "weights", "active_low", "frames": [{"source", "ms", "codes", "segments"}]}:
// each frame's time, codes and lit segments in the order the display is written; frame_ms the
// time of a frame without one of its own.
void WriteFramesJson(TextOut &out, const std::vector<Frame> &frames, const Wiring &wiring, int frameMs);

} // namespace segcode
