// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/codes.h"
#include "segcode/library/limits.h"

namespace segcode {

// One frame of an animation: what it was made from, and the display's rows in the order the
// display is written (a board's whole buffer).
struct Frame {
    std::string source;
    std::vector<Row> rows;
    std::vector<Row> digits = {};           // on a board: its digits from the left, before they fill its buffer
    std::vector<std::size_t> marksLit = {}; // and the marks it lights
    bool colonLit = false;                  // and a colon of its own
    int ms = 0;                             // its own time, or 0: the animation's frame time
};

// How the frames light the display: the lines as `text` reads its TEXT, the layout or the board
// deciding the positions (`module` may be null); or one pattern a digit from the left, comma-
// separated, an empty field a dark digit, and on a board with marks or a colon of its own,
// after its digits, the names of the marks to light ("colon" for that colon). Every frame has the same positions:
// without --digits or a board, the first frame's. Throws InputError naming the frame (from 1) that does not fit.
// `colonsOfEach`, where given, names each frame's own --colon digits (a scrolled text's).
std::vector<Frame> TextFrames(const std::vector<std::string> &lines, const DisplayLayout &layout, const Module *module,
                              const GlyphSet &glyphs, const Wiring &wiring,
                              const std::vector<std::vector<std::size_t>> *colonsOfEach = nullptr);

// The digits, from the left, that a board's colon follows: none, or one.
std::vector<std::size_t> ColonGaps(const Module &module);
std::vector<Frame> PatternFrames(const std::vector<std::string> &lines, std::size_t digits, const Module *module,
                                 const Wiring &wiring);

// The frames that scroll TEXT across `digits` digits one digit a frame: from a blank display,
// the text entering on the right, until it has left on the left. A "." stays with its
// character; a ":" is no digit but a gap between two, shown only in the frames where that gap
// stands at one of the display's colons (`colonGaps`: the digits, from the left, that a colon
// follows), so the frame where the whole text stands reads as `text` reads it.
struct ScrolledLine {
    std::string line;
    std::vector<std::size_t> colons; // the colons it lights, as `colonGaps` names them
};
std::vector<ScrolledLine> ScrollLines(std::string_view text, std::size_t digits,
                                      const std::vector<std::size_t> &colonGaps = {});

// The lines of a frames file: one frame a line (LF or CRLF), a last empty line not a frame.
std::vector<std::string> FrameLines(std::string_view file);

// A frame line's own time: the milliseconds after its tab, cut off `line` with the tab; 0 where
// it has no tab. Throws InputError naming frame k (from 0) where what follows is no time.
int CutFrameTime(std::string &line, std::size_t k);

// Each frame's time: its own, or `frameMs`.
std::vector<int> FrameTimes(const std::vector<Frame> &frames, int frameMs);

// Whether some frame lasts longer or shorter than another.
bool TimesDiffer(const std::vector<int> &times);

} // namespace segcode
