// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "segcode/library/picture.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// A digit and its point take this many pixels across in a picture of a display.
inline constexpr int kDigitPitch = 56;

// A segment as the pictures draw it in the digit's box (y down): the outline of a bar or a
// diagonal, or for the point a circle (and no outline). The page's editor draws these too.
struct SegmentShape {
    std::string_view name;
    std::string path;
    int cx = 0, cy = 0, r = 0;
};
SegmentShape ShapeOf(const DigitKind &kind, std::size_t segment);

// A board's colon between two digits, drawn in the room it adds after the digit before it: two
// dots, in that digit's box, and the box around both (the editor's target for a finger).
inline constexpr int kColonRoom = 16;
struct ColonShape {
    std::string path;
    int x, y, width, height;
};
ColonShape Colon();

// The picture as a standalone SVG image, with a title and a description for screen readers.
// Every text in it is escaped, and characters that XML cannot hold or that would reorder or
// hide the text around them are named as U+XXXX: the file is well-formed XML whatever the
// input.
void WriteSvg(TextOut &out, const Picture &picture);

// An animation of display pictures, one a frame, each shown for its time (`times`, a frame each, in
// milliseconds) in turn, over and over;
// where the reader asks for reduced motion, the frames stand still, side by side, in a grid the
// size of one frame. Its words name every frame's lit segments.
void WriteAnimationSvg(TextOut &out, const std::vector<Picture> &frames, const std::vector<int> &times,
                       const std::string &title);

// Boards of one kind, each under its title, all segments, colons and marks lit: what each can
// show.
void WriteBoardsSvg(TextOut &out, const std::vector<Picture> &boards, const std::string &title);

} // namespace segcode
