// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "segcode/cli/command_line.h"
#include "segcode/library/input_error.h"

namespace {

using segcode::Option;
using segcode::ParseCommandLine;
using segcode::ParsedLine;

// Tests how a list of argument words becomes a parsed line: an action, the command, its operands
// and typed options. The first tests cover well-formed lines, the double dash, negative numbers,
// help and version. The last one tries a sample of each listed option on every command and takes
// its expectation from the command's own option table, so the parser and that table must agree.
// Bad lines are reported by throwing InputError.
TEST(CommandLine, ValuesFollowOrJoinTheirOptionAndAreReadIntoTheirTypes)
{
    // A joined value starts after the first equals sign, so "--glyph=g=abcdfg" has the value
    // "g=abcdfg". --glyph may be repeated, and its values are kept in the order given.
    // --active-low takes no value, so the word after it is read as the next option.
    const ParsedLine line = ParseCommandLine({"text", "12:34", "--digits=6", "--align", "left", "--glyph", "7=abcf",
                                              "--glyph=g=abcdfg", "--active-low", "--format", "c", "--storage",
                                              "progmem", "--colon", "1", "--digit-order", "5,4,3,2,1,0"});
    // Stops the test if the line is not one to run, since the checks below dereference the
    // command.
    ASSERT_EQ(line.action, ParsedLine::Action::Run);
    const segcode::Options &o = line.invocation.options;
    EXPECT_EQ(line.invocation.command->name, "text");
    EXPECT_EQ(line.invocation.operands, std::vector<std::string>{"12:34"});
    EXPECT_EQ(o.layout.digits, 6u);
    EXPECT_TRUE(o.layout.alignLeft);
    EXPECT_EQ(o.layout.colons, std::vector<std::size_t>{1});
    EXPECT_EQ(o.layout.order, (std::vector<std::size_t>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(o.glyphs, (std::vector<std::string>{"7=abcf", "g=abcdfg"}));
    EXPECT_TRUE(o.activeLow);
    EXPECT_EQ(o.format, segcode::Format::C);
    EXPECT_EQ(o.storage, segcode::Storage::Progmem);
    EXPECT_FALSE(o.Has(Option::Reverse));
}

TEST(CommandLine, DoubleDashEndsTheOptionsAndNegativeNumbersAreOperands)
{
    // The double dash itself is dropped and is not counted as an operand.
    EXPECT_EQ(ParseCommandLine({"text", "--digits", "4", "--", "--x"}).invocation.operands,
              std::vector<std::string>{"--x"});
    // A leading dash followed by a digit doesn't make an option: -1 is an operand here, and the
    // word after --weights is taken as its value although it begins with a dash.
    const ParsedLine line = ParseCommandLine({"decode", "-1", "--weights", "-1,2,4,8,16,32,64,128"});
    EXPECT_EQ(line.invocation.operands, std::vector<std::string>{"-1"});
    EXPECT_EQ(line.invocation.options.weights, "-1,2,4,8,16,32,64,128");
}

TEST(CommandLine, HelpMayFollowACommandAndVersionStandsAlone)
{
    EXPECT_EQ(ParseCommandLine({"--help"}).action, ParsedLine::Action::Help);
    // Without a command the pointer is null, so code handling Help has to check it before use.
    EXPECT_EQ(ParseCommandLine({"-h"}).invocation.command, nullptr);
    EXPECT_EQ(ParseCommandLine({"font", "--help"}).invocation.command->name, "font");
    EXPECT_EQ(ParseCommandLine({"--version"}).action, ParsedLine::Action::Version);
    // Help may come right after the command, but not after an operand or another option, and
    // version accepts no company. Neither takes a value. The failure text shows just the first
    // word of the line.
    for (const std::vector<std::string> &bad :
         std::vector<std::vector<std::string>>{{"--version=2"},
                                               {"--version", "encode"},
                                               {"--help", "--version"},
                                               {"encode", "bc", "-h"},
                                               {"table", "--chars", "1", "--help"},
                                               {"--help=x"}})
        EXPECT_THROW(ParseCommandLine(bad), segcode::InputError) << bad[0];
}

TEST(CommandLine, EveryCommandTakesOnlyItsOwnOptions)
{
    struct Given {
        Option id;
        std::vector<std::string> args; // with what it needs beside it
    };
    // Some options are refused on their own, so their rows carry companions: --definition comes
    // with extern storage and the C format. The option under test must stay first, because args[0]
    // is the name the refusal is expected to give.
    const std::vector<Given> all{{Option::Weights, {"--weights", "1,2,4,8,16,32,64,128"}},
                                 {Option::Bits, {"--bits", "hgfedcba"}},
                                 {Option::Wiring, {"--wiring", "TM1637"}},
                                 {Option::ActiveLow, {"--active-low"}},
                                 {Option::Format, {"--format", "json"}},
                                 {Option::Glyph, {"--glyph", "7=abc"}},
                                 {Option::Glyphs, {"--glyphs", "f"}},
                                 {Option::Chars, {"--chars", "1"}},
                                 {Option::Range, {"--range", "32-40"}},
                                 {Option::Digits, {"--digits", "4"}},
                                 {Option::Align, {"--align", "left"}},
                                 {Option::Reverse, {"--reverse"}},
                                 {Option::DigitOrder, {"--digit-order", "0"}},
                                 {Option::Colon, {"--colon", "0"}},
                                 {Option::Name, {"--name", "x", "--format", "c"}},
                                 {Option::Storage, {"--storage", "const", "--format", "c"}},
                                 {Option::Definition, {"--definition", "--storage", "extern", "--format", "c"}}};
    for (const segcode::Command &command : segcode::Commands()) {
        for (const Given &given : all) {
            std::vector<std::string> args{std::string(command.name)};
            // A command that takes an operand gets a placeholder, so that a missing operand can't
            // be the reason for an error.
            if (!command.operand.empty())
                args.push_back("1");
            // The option's words go at the end, which is what lets the step below cut off
            // "--format c" by dropping the last two.
            args.insert(args.end(), given.args.begin(), given.args.end());
            // read's --name is the array it reads, identify's the board it finds
            if ((command.name == "read" || command.name == "identify") && given.id == Option::Name)
                args.resize(args.size() - 2);
            const bool takes =
                std::find(command.options.begin(), command.options.end(), given.id) != command.options.end();
            if (takes) {
                // The line is parsed but no command is run, so sample values such as the glyph
                // file "f" need not exist.
                EXPECT_NO_THROW(ParseCommandLine(args)) << command.name << ' ' << given.args[0];
                continue;
            }
            // The whole message is compared, not just the type, since another InputError would
            // otherwise pass for this refusal. For a command without --definition, the error must
            // name that option and not the --storage that follows it.
            try {
                ParseCommandLine(args);
                // Records the failure without leaving the test, so the remaining pairs of command
                // and option are still tried.
                ADD_FAILURE() << command.name << " takes " << given.args[0];
            } catch (const segcode::InputError &e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string(command.name) + " does not take " + given.args[0] + " (see segcode --help)");
            }
        }
    }
}

} // namespace
