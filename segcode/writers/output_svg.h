// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "segcode/library/picture.h"
#include "segcode/writers/text_out.h"

namespace segcode {

// The picture as a standalone SVG image, with a title and a description for screen readers.
// Every text in it is escaped, and characters that XML cannot hold or that would reorder or
// hide the text around them are named as U+XXXX: the file is well-formed XML whatever the
// input.
void WriteSvg(TextOut &out, const Picture &picture);

// An animation of display pictures, one a frame, each shown for frameMs in turn, over and over;
// where the reader asks for reduced motion, the frames stand still, side by side, in a grid the
// size of one frame. Its words name every frame's lit segments.
void WriteAnimationSvg(TextOut &out, const std::vector<Picture> &frames, int frameMs, const std::string &title);

} // namespace segcode
