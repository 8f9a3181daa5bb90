// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// What `segcode describe` tells the completion and the page is what the parser takes: each
// choice it lists is accepted, each range is the one checked, each command's formats are the
// ones --format takes there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "segcode/cli/command_line.h"
#include "segcode/cli/segcode.h"

namespace {

using segcode::Command;
using segcode::OptionRow;
using segcode::ValueKind;

// A command line of `command` that needs nothing else, and then `extra`.
std::vector<std::string> LineOf(const Command &command, std::vector<std::string> extra)
{
    std::vector<std::string> args{std::string(command.name)};
    if (!command.operand.empty())
        args.emplace_back(command.name == "decode"   ? "91"
                          : command.name == "encode" ? "bc"
                          : command.name == "read"   ? "-"
                                                     : "1");
    args.insert(args.end(), extra.begin(), extra.end());
    // identify's chip and digits, where the extra does not give them.
    for (const auto &[option, value] : {std::pair{"--chip", "TM1637"}, std::pair{"--digits", "4"}})
        if (command.name == "identify" && std::find(extra.begin(), extra.end(), option) == extra.end())
            args.insert(args.end(), {option, value});
    return args;
}

// Run whole: a chip's or a board's name is looked up once the command runs.
bool Accepted(const std::vector<std::string> &args)
{
    static const std::string table = "digits = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};";
    return segcode::Run(args, &table).status != segcode::ExitStatus::BadInput;
}

const Command &FirstTaking(const OptionRow &row)
{
    const auto commands = segcode::Commands();
    return *std::find_if(commands.begin(), commands.end(), [&](const Command &c) {
        return std::find(c.options.begin(), c.options.end(), row.id) != c.options.end();
    });
}

TEST(Describe, EveryOptionIsTakenBySomeCommandAndEveryChoiceItListsIsAccepted)
{
    for (const OptionRow &row : segcode::OptionRows()) {
        SCOPED_TRACE(std::string(row.name));
        const auto commands = segcode::Commands();
        ASSERT_TRUE(std::any_of(commands.begin(), commands.end(), [&](const Command &c) {
            return std::find(c.options.begin(), c.options.end(), row.id) != c.options.end();
        }));
        if (row.rule.kind != ValueKind::Choice || row.id == segcode::Option::Format)
            continue;
        ASSERT_FALSE(row.Choices().empty());
        // --storage goes with C only.
        const auto line = [&](const std::string &value) {
            std::vector<std::string> extra{std::string(row.name), value};
            if (row.id == segcode::Option::Storage)
                extra.insert(extra.end(), {"--format", "c"});
            return LineOf(FirstTaking(row), extra);
        };
        for (const std::string &choice : row.Choices())
            EXPECT_TRUE(Accepted(line(choice))) << choice;
        EXPECT_FALSE(Accepted(line("no-such-choice")));
    }
}

TEST(Describe, ANumbersRangeIsTheOneCheckedAndItsErrorSaysSo)
{
    for (const OptionRow &row : segcode::OptionRows()) {
        if (row.rule.kind != ValueKind::Number)
            continue;
        SCOPED_TRACE(std::string(row.name));
        const Command &command = FirstTaking(row);
        // --i2c-address goes with a sketch for an HT16K33 board, and font takes --frame-ms for one.
        std::vector<std::string> sketch;
        if (row.id == segcode::Option::I2cAddress || command.name == "font")
            sketch = {"--format", "arduino", "--module", "HT16K33-4"};
        const auto lineWith = [&](int value) {
            std::vector<std::string> extra{std::string(row.name), std::to_string(value)};
            extra.insert(extra.end(), sketch.begin(), sketch.end());
            return LineOf(command, extra);
        };
        const auto with = [&](int value) { return Accepted(lineWith(value)); };
        EXPECT_TRUE(with(row.rule.least));
        EXPECT_TRUE(with(row.rule.most));
        EXPECT_FALSE(with(row.rule.least - 1));
        EXPECT_FALSE(with(row.rule.most + 1));
        const std::string range = std::to_string(row.rule.least) + " to " + std::to_string(row.rule.most);
        const std::string error = segcode::Run(lineWith(row.rule.most + 1)).err;
        EXPECT_NE(error.find(range), std::string::npos) << error;
    }
}

TEST(Describe, EachCommandTakesExactlyTheFormatsItLists)
{
    for (const Command &command : segcode::Commands()) {
        SCOPED_TRACE(std::string(command.name));
        for (const segcode::FormatRow &format : segcode::FormatRows()) {
            const bool listed =
                std::find(command.formats.begin(), command.formats.end(), format.id) != command.formats.end();
            // A sketch is for a board.
            std::vector<std::string> extra{"--format", std::string(format.name)};
            const bool takesBoards = std::find(command.options.begin(), command.options.end(),
                                               segcode::Option::Module) != command.options.end();
            if (format.id == segcode::Format::Arduino && takesBoards)
                extra.insert(extra.end(), {"--module", "TM1637-4"});
            if (format.id == segcode::Format::Glyphs) // each entry's character is what the guess finds
                extra.emplace_back("--guess");
            EXPECT_EQ(Accepted(LineOf(command, extra)), listed) << format.name;
        }
        // A source format's table has a default name, and only a command with one writes them (a
        // sketch names no table).
        const bool source = std::any_of(command.formats.begin(), command.formats.end(), [](segcode::Format f) {
            return segcode::IsSourceFormat(f) && f != segcode::Format::Arduino;
        });
        EXPECT_EQ(source, !command.tableName.empty());
    }
}

// The help's lists are made from the tables: what once drifted by hand is right now.
TEST(Describe, TheHelpNamesEveryCommandThatWritesEachFormat)
{
    const std::string help = segcode::Run({"--help"}).out;
    struct Case {
        const char *name;
        const char *expected;
    };
    const Case cases[] = {
        {"source formats", "for table, text, font and frames source code"},
        {"pictures", "svg for table, text, font, frames, glyphs, modules and read"},
        {"tables read back", "glyphs and patterns for read"},
        {"sketches", "arduino for text, font and frames with --module or --board-file"},
        {"default names", "animation for frames"},
        {"frame operands", "FRAME     one frame of an animation"},
        {"describe's own default", "but json for describe"},
    };
    std::string flat = help;
    for (std::size_t at = flat.find('\n'); at != std::string::npos; at = flat.find('\n', at)) {
        const std::size_t next = flat.find_first_not_of(' ', at + 1);
        flat.replace(at, next == std::string::npos ? 1 : next - at, " ");
    }
    for (const Case &c : cases)
        EXPECT_NE(flat.find(c.expected), std::string::npos) << c.name;
}

} // namespace
