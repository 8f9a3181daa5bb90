// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

namespace segcode {

// The most segcode takes, in one place: the checks read these, and so does `segcode describe`,
// which the page and the completion read in turn.

// A long text scrolled, or a file of an animation, but nothing a firmware table or a page
// could not hold.
inline constexpr std::size_t kMostFrames = 10000;
inline constexpr int kMostDigits = 255; // --digits, from 1
inline constexpr int kLeastFrameMs = 1;
inline constexpr int kMostFrameMs = 32767; // fits a signed 16-bit delay on every target
inline constexpr int kDefaultFrameMs = 100;
// avr-gcc's largest array (its PTRDIFF_MAX): a table in an AVR's program memory is at most this.
inline constexpr std::size_t kMostAvrArrayBytes = 32767;
inline constexpr std::size_t kMostGlyphFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMostTextFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMostBoardFileBytes = std::size_t{1} << 20;
// 65,536 entries as "0x3F, " with a comment each fit; the reader keeps every token of it.
inline constexpr std::size_t kMostTableFileBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMostTableEntries = 65536;                    // a font of every code the range takes
inline constexpr std::size_t kMostFramesFileBytes = std::size_t{16} << 20; // far beyond kMostFrames lines

} // namespace segcode
