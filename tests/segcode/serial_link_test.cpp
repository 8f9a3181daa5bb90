// SPDX-FileCopyrightText: 2027 Kestrin
// SPDX-License-Identifier: MIT

// The serial display's messages as the page sends them and its version line as the page reads
// it.

#include "segcode/library/serial_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segcode/library/input_error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The message is 0xA5, 'B', a count, the bytes and the low byte of their sum. Header and count
// stay out of the sum: 0x06 + 0x5B + 0x4F + 0x66 is 0x116, sent as 0x16.
TEST(SerialLink, ABufferMessageCarriesItsLengthAndSum)
{
    struct Case {
        const char *name;
        Bytes memory;
        Bytes message;
    };
    const Case cases[] = {
        {"empty", {}, {0xA5, 'B', 0, 0}},
        {"four digits", {0x06, 0x5B, 0x4F, 0x66}, {0xA5, 'B', 4, 0x06, 0x5B, 0x4F, 0x66, 0x16}},
        {"a sum past 255 wraps", {0xFF, 0xFF, 0x03}, {0xA5, 'B', 3, 0xFF, 0xFF, 0x03, 0x01}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(segcode::BufferMessage(c.memory), c.message) << c.name;
    // 255 is the most a one-byte count can hold: with four bytes of framing that makes 259. One
    // byte more must throw, since its count would wrap to 0.
    EXPECT_EQ(segcode::BufferMessage(Bytes(255, 1)).size(), 259u);
    EXPECT_THROW(segcode::BufferMessage(Bytes(256, 1)), segcode::InputError);
    EXPECT_EQ(segcode::VersionRequest(), (Bytes{0xA5, 'V'}));
}

TEST(SerialLink, ChipMemoryIsLowByteFirst)
{
    // The second argument is the bytes per code, so 0x12 at two bytes gains a high 0x00.
    EXPECT_EQ(segcode::ChipMemory({0x4006, 0x12}, 2), (Bytes{0x06, 0x40, 0x12, 0x00}));
    EXPECT_EQ(segcode::ChipMemory({0x3F, 0x06}, 1), (Bytes{0x3F, 0x06}));
}

TEST(SerialLink, TheVersionLineReadsBack)
{
    struct Case {
        std::string line;
        bool read;
        std::string board;
        std::size_t bytes;
    };
    // A board's name may hold spaces, so the count is taken from the line's end, and a closing
    // '\r' must not spoil it. Without a count or with a version that is no number, nothing is
    // read.
    const Case cases[] = {
        {segcode::HelloLine("TM1637-4", 4), true, "TM1637-4", 4},
        {"segcode-board 1 MY BOARD 16\r", true, "MY BOARD", 16},
        {"segcode-board 1 TM1637-4", false, "", 0},
        {"segcode-board x TM1637-4 4", false, "", 0},
        {"hello", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case &c : cases) {
        const std::optional<segcode::BoardHello> hello = segcode::ReadHello(c.line);
        ASSERT_EQ(hello.has_value(), c.read) << c.line;
        if (hello) {
            EXPECT_EQ(hello->version, 1);
            EXPECT_EQ(hello->board, c.board);
            EXPECT_EQ(hello->bytes, c.bytes);
        }
    }
}

} // namespace
