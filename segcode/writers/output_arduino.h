// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/modules.h"
#include "segcode/library/wiring.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// The protocols a sketch speaks, by the name the chip rows give them.
bool SketchSpeaks(const std::string &protocol);

// Everything one sketch holds: the board and how it is wired, and what it shows.
struct Sketch {
    enum class Shows { Text, Frames, SerialDisplay, Steps } shows = Shows::Text;
    const Module *board = nullptr;
    const NamedWiring *chip = nullptr;
    std::vector<std::pair<std::string, std::string>> pins; // every role of the chip, in its order
    int i2cAddress = 0x70;
    std::string madeBy; // the command line

    // Text and frames: each frame's whole buffer, and the frame time.
    std::vector<std::vector<std::uint32_t>> buffers;
    int frameMs = 0;
    std::vector<int> frameTimes = {}; // each frame's own time, where they differ
    // Steps: a buffer each, shown one at a time, the next on each byte received; each step's
    // line printed as it is shown (ASCII).
    std::vector<std::string> captions;

    // The serial display: the font (bit i lights segment i of the kind) from `first`, the
    // board's dark buffer, where each segment of each digit lights, and its colon.
    char32_t first = 32;
    std::vector<std::uint32_t> font;
    std::vector<std::uint32_t> dark;
    std::vector<std::vector<std::optional<BitPlace>>> places;
    std::optional<std::size_t> colonGap; // the digit a colon follows, for scrolling
    // The characters that light the board's marks (by index) and take no digit.
    std::vector<std::pair<char32_t, std::vector<std::size_t>>> markGlyphs;
};

// The most codes a serial display's font holds in an Uno's flash beside the sketch.
inline constexpr std::size_t kMostSketchFont = 4096;

// One .ino file that needs nothing beyond the Arduino core and its Wire library.
void WriteArduinoSketch(TextOut &out, const Sketch &sketch);

} // namespace segcode
