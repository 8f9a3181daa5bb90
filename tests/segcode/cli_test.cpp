// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli.h"

namespace {

using segcode::ParseCommandLine;

// Feeds argument lists, without a program name, to ParseCommandLine and looks at the command,
// operands, options and glyphs it sorts them into. The last test pairs every command in
// CommandOptions with a fixed list of options and expects a UsageError wherever the pair does not
// belong together.
TEST(CommandLine, ValuesFollowOrJoinTheirOption)
{
    // A joined option is split at its first equals sign only, so "--glyph=g=abcdfg" keeps
    // "g=abcdfg" as its value. Repeated glyphs are collected in order.
    const auto line = ParseCommandLine({"table", "--chars=12", "--format", "c", "--glyph", "7=abcf", "--glyph=g=abcdfg",
                                        "--active-low"});
    EXPECT_EQ(line.command, "table");
    EXPECT_EQ(line.Value("--chars", ""), "12");
    EXPECT_EQ(line.Value("--format", ""), "c");
    EXPECT_EQ(line.glyphs, (std::vector<std::string>{"7=abcf", "g=abcdfg"}));
    EXPECT_TRUE(line.Has("--active-low"));
    EXPECT_FALSE(line.Has("--reverse"));
}

TEST(CommandLine, DoubleDashEndsTheOptions)
{
    const auto line = ParseCommandLine({"text", "--digits", "4", "--", "--x"});
    EXPECT_EQ(line.operands, std::vector<std::string>{"--x"});
    EXPECT_EQ(line.Value("--digits", ""), "4");
}

TEST(CommandLine, NegativeNumbersAreOperandsAndValues)
{
    // A leading minus does not make an option here: "-1" is an operand, and the weight list
    // starting with -1 is the value of the option before it.
    const auto line = ParseCommandLine({"decode", "-1", "--weights", "-1,2,4,8,16,32,64,128"});
    EXPECT_EQ(line.operands, std::vector<std::string>{"-1"});
    EXPECT_EQ(line.Value("--weights", ""), "-1,2,4,8,16,32,64,128");
}

TEST(CommandLine, HelpAndVersionStandAlone)
{
    EXPECT_TRUE(ParseCommandLine({"encode", "--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).version);
    // The option takes no value, so a joined one is an error.
    EXPECT_THROW(ParseCommandLine({"--version=2"}), segcode::UsageError);
}

TEST(CommandLine, EveryCommandTakesOnlyItsOwnOptions)
{
    for (const auto &[command, options] : segcode::CommandOptions()) {
        for (const std::string option : {"--weights", "--chars", "--format", "--name", "--storage", "--glyph",
                                         "--digits", "--align", "--active-low", "--reverse", "--definition"}) {
            std::vector<std::string> args{command};
            // These three get an operand so that the option is the only thing left to object to.
            if (command == "encode" || command == "decode" || command == "text")
                args.push_back("1");
            args.push_back(option);
            // The other options need a value. A plain "x" must do even for --digits, so parsing is
            // not expected to judge what a value means.
            if (option != "--active-low" && option != "--reverse" && option != "--definition")
                args.push_back("x");
            if (options.count(option))
                EXPECT_NO_THROW(ParseCommandLine(args)) << command << ' ' << option;
            else
                EXPECT_THROW(ParseCommandLine(args), segcode::UsageError) << command << ' ' << option;
        }
    }
}

} // namespace
