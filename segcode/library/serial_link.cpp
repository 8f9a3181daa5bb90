// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

#include "segcode/library/serial_link.h"

#include <algorithm>

#include "segcode/library/input_error.h"

namespace segcode {

// Builds the messages sent to a display sketch and reads its version line. A board's buffer goes
// through ChipMemory, with the bytes per position as its width, and then through BufferMessage,
// which frames it. HelloLine and ReadHello write and parse the same line format.
unsigned SketchRowBytes(const NamedWiring &chip, const Module &board)
{
    // A board with rowBits 0 still gets one byte a position; 16 gives 2.
    const unsigned own = std::max(board.rowBits / 8, 1u);
    return chip.protocol == "ht16k33" ? std::max(own, 2u) : own; // its rows are 16 bits
}

std::vector<std::uint8_t> ChipMemory(const std::vector<std::uint32_t> &buffer, unsigned rowBytes)
{
    std::vector<std::uint8_t> bytes;
    // With two bytes a position, 0x1234 becomes 0x34, 0x12; bits above rowBytes are dropped.
    for (const std::uint32_t row : buffer)
        for (unsigned k = 0; k < rowBytes; ++k)
            bytes.push_back(static_cast<std::uint8_t>(row >> (8 * k)));
    return bytes;
}

std::vector<std::uint8_t> VersionRequest() { return {kMessageStart, 'V'}; }

std::vector<std::uint8_t> BufferMessage(const std::vector<std::uint8_t> &memory)
{
    // Has to precede the cast of the length to one byte, where 256 would become 0.
    if (memory.size() > kMostMessageBytes)
        throw InputError("a buffer of " + std::to_string(memory.size()) + " bytes does not fit a message of " +
                         std::to_string(kMostMessageBytes));
    std::vector<std::uint8_t> message{kMessageStart, 'B', static_cast<std::uint8_t>(memory.size())};
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : memory) {
        message.push_back(byte);
        // The sum covers the buffer's bytes only, not the header, and wraps: 0xFF and 0x02 give
        // 0x01.
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    message.push_back(sum);
    return message;
}

std::string HelloLine(const std::string &board, std::size_t bytes)
{
    return "segcode-board 1 " + board + " " + std::to_string(bytes);
}

std::optional<BoardHello> ReadHello(std::string_view line)
{
    constexpr std::string_view kStart = "segcode-board ";
    if (!line.starts_with(kStart))
        return std::nullopt;
    line.remove_prefix(kStart.size());
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // Splitting at the first and last space lets a name hold spaces: "1 my board 8" is version 1,
    // "my board", 8 bytes. A single space leaves no room for a name.
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (first == std::string_view::npos || last == first)
        return std::nullopt;
    const std::string_view version = line.substr(0, first);
    const std::string_view bytes = line.substr(last + 1);
    // Digits only, five at most, so the conversions below meet no sign, no stray text and nothing
    // above 99999.
    const auto number = [](std::string_view text) {
        return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!number(version) || !number(bytes))
        return std::nullopt;
    return BoardHello{std::stoi(std::string(version)), std::string(line.substr(first + 1, last - first - 1)),
                      static_cast<std::size_t>(std::stoul(std::string(bytes)))};
}

} // namespace segcode
