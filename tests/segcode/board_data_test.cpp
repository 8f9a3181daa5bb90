// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// A board as data: what a board file holds is what segcode describes it as, so each written
// board reads back as the same board.

#include "segcode/library/board_data.h"

#include <gtest/gtest.h>

#include <string>

#include "segcode/library/input_error.h"
#include "segcode/writers/output_json.h"

namespace {

using segcode::Module;

// Checks that a board survives being written as a board file and read again. A Module goes through
// BoardFileJson to text and through ReadBoardFile back to a Module, and ExpectSame compares the
// two field by field. This is done for the built-in boards and for one assembled here with marks
// and a fixed bit. The second test also damages its file to see the reader's error.
void ExpectSame(const Module &a, const Module &b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.chip, b.chip);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.rowBits, b.rowBits);
    EXPECT_EQ(a.digitPosition, b.digitPosition);
    EXPECT_EQ(a.colon.kind, b.colon.kind);
    EXPECT_EQ(a.colon.index, b.colon.index);
    EXPECT_EQ(a.colon.mask, b.colon.mask);
    EXPECT_EQ(a.otherPositions, b.otherPositions);
    EXPECT_EQ(a.note, b.note);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.activeLow, b.activeLow);
    EXPECT_EQ(a.fixed, b.fixed);
    // The sizes are asserted before indexing, as a shorter list in b would otherwise be read past
    // its end. A failed assertion leaves just this function; the calling test carries on.
    ASSERT_EQ(a.segmentBits.size(), b.segmentBits.size());
    for (std::size_t d = 0; d < a.segmentBits.size(); ++d) {
        ASSERT_EQ(a.segmentBits[d].size(), b.segmentBits[d].size());
        for (std::size_t k = 0; k < a.segmentBits[d].size(); ++k) {
            // The pairs are compared index by index, so the order of the segments has to survive
            // as well as their names and places.
            EXPECT_EQ(a.segmentBits[d][k].first, b.segmentBits[d][k].first);
            EXPECT_EQ(a.segmentBits[d][k].second.position, b.segmentBits[d][k].second.position);
            EXPECT_EQ(a.segmentBits[d][k].second.bit, b.segmentBits[d][k].second.bit);
        }
    }
    ASSERT_EQ(a.marks.size(), b.marks.size());
    for (std::size_t k = 0; k < a.marks.size(); ++k) {
        EXPECT_EQ(a.marks[k].first, b.marks[k].first);
        EXPECT_EQ(a.marks[k].second.position, b.marks[k].second.position);
        EXPECT_EQ(a.marks[k].second.bit, b.marks[k].second.bit);
    }
}

TEST(BoardData, EveryBuiltInBoardWrittenAsABoardFileReadsBackAsItself)
{
    // Without this check an empty list would skip the loop below and the test would pass having
    // compared nothing.
    ASSERT_FALSE(segcode::BuiltInBoards().boards.empty());
    for (const Module &board : segcode::BuiltInBoards().boards) {
        // ExpectSame doesn't say which board it was given, so the trace adds the name to its
        // failures.
        SCOPED_TRACE(board.name);
        ExpectSame(segcode::ReadBoardFile(segcode::BoardFileJson(board), "copy"), board);
        EXPECT_FALSE(board.source.empty()); // each names what it follows
    }
    for (const segcode::NamedWiring &chip : segcode::BuiltInBoards().chips)
        EXPECT_FALSE(chip.source.empty()) << chip.name;
}

TEST(BoardData, AMappedBoardWithItsMarksReadsBackAsItself)
{
    // Six digits of an LCD's two addresses each, a battery's bars and the points elsewhere.
    std::string digits;
    // Digit d takes positions 2d and 2d + 1, so the last, d = 5, uses 10 and 11. That leaves
    // position 12 of the 13 free for the fixed bit and the second battery mark.
    for (int d = 0; d < 6; ++d)
        digits += std::string(d ? ", " : "") + "{\"a\": [" + std::to_string(2 * d) + ", 0], \"b\": [" +
                  std::to_string(2 * d) + ", 1], \"c\": [" + std::to_string(2 * d + 1) + ", 2], \"g\": [" +
                  std::to_string(2 * d + 1) + ", 5], \"h\": [" + std::to_string(2 * d + 1) + ", 7]}";
    // The line breaks in this text matter: they put "marks" on the third line, which the error
    // expected below names.
    const std::string file = "{\"name\": \"LCD-6\", \"segments\": 7, \"wiring\": \"TM1637\", \"positions\": 13,\n"
                             "\"segment_bits\": [" +
                             digits +
                             "], \"active_low\": true,\n"
                             "\"fixed\": [[12, 1]], \"marks\": {\"battery 1\": [0, 7], \"battery 2\": [12, 3]}}";
    const Module board = segcode::ReadBoardFile(file, "lcd.json");
    EXPECT_EQ(board.Digits(), 6u);
    EXPECT_TRUE(board.activeLow);
    // Asserted, not just expected, because the next line reads the second mark.
    ASSERT_EQ(board.marks.size(), 2u);
    EXPECT_EQ(board.marks[1].first, "battery 2");
    ExpectSame(segcode::ReadBoardFile(segcode::BoardFileJson(board), "copy"), board);
    // A mark on a bit a segment lights is refused, naming its line.
    std::string clash = file;
    // The first "[0, 7]" in the text is the mark's, since digit 0 uses just bits 0 and 1 of
    // position 0. The replacement moves the mark to bit 1, which segment b already holds.
    clash.replace(clash.find("[0, 7]"), 6, "[0, 1]");
    try {
        segcode::ReadBoardFile(clash, "lcd.json");
        ADD_FAILURE() << "accepted";
    } catch (const segcode::InputError &e) {
        EXPECT_NE(std::string(e.what()).find("line 3: \"marks\" puts 'battery 1' on bit 1 of position 0"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
