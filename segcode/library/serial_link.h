// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/library/modules.h"
#include "segcode/library/wiring.h"

namespace segcode {

// The serial display sketch's link, at 115200 baud: lines of text it shows, and messages that
// start with the byte 0xA5.
inline constexpr int kSerialBaud = 115200;
inline constexpr std::uint8_t kMessageStart = 0xA5;
inline constexpr std::uint8_t kAccepted = 0x06;
inline constexpr std::uint8_t kRefused = 0x15;
inline constexpr std::size_t kMostMessageBytes = 255; // the length is one byte

// The bytes a position of a board's buffer takes in its chip's memory, as its sketch writes it.
unsigned SketchRowBytes(const NamedWiring &chip, const Module &board);

// A buffer as the chip's memory holds it: each position `rowBytes` bytes, low byte first.
std::vector<std::uint8_t> ChipMemory(const std::vector<std::uint32_t> &buffer, unsigned rowBytes);

// 0xA5 'V': asks for the sketch's version line.
std::vector<std::uint8_t> VersionRequest();
// 0xA5 'B' N, N bytes and their sum (mod 256): shows them as the board's buffer. Throws
// InputError for more than 255 bytes.
std::vector<std::uint8_t> BufferMessage(const std::vector<std::uint8_t> &memory);

// "segcode-board 1 NAME BYTES": the sketch's answer to VersionRequest(), read; nothing for any
// other line.
struct BoardHello {
    int version = 0;
    std::string board;
    std::size_t bytes = 0;
};
std::optional<BoardHello> ReadHello(std::string_view line);
std::string HelloLine(const std::string &board, std::size_t bytes);

} // namespace segcode
