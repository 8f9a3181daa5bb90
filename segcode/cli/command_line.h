// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "segcode/cli/options.h"
#include "segcode/writers/text_out.h"

namespace segcode {

enum class ExitStatus : int {
    Success = 0,
    NoPattern = 1,   // decode found nothing
    BadInput = 2,    // one line on standard error, nothing on standard output
    WriteFailed = 3, // the output could not be written
};

struct Command;

// What an option's value is: for the parser, the help, the completion and the page.
enum class ValueKind { Flag, Choice, Number, File, Text };

struct ValueRule {
    ValueKind kind = ValueKind::Text;
    // Choice: every value it takes; Text: a few examples, or none.
    std::vector<std::string> (*choices)() = nullptr;
    int least = 0, most = 0;       // Number: the range it takes
    std::string_view defaultValue; // empty: none, or the command's own (--format, --name)
};

// One option, as the parser reads it and the help and `segcode describe` show it.
struct OptionRow {
    Option id;
    std::string_view name;
    std::string_view value; // what the value is called; empty for a flag
    std::string_view help;  // see OptionHelpText
    void (*set)(Options &, std::string_view value, const Command &);
    ValueRule rule;
    std::vector<std::string> Choices() const;
};

// Every option, in the order --help lists them.
std::span<const OptionRow> OptionRows();
const OptionRow &RowOf(Option id);
// The option's help as --help shows it (with what the formats and commands add).
std::string OptionHelpText(const OptionRow &row);

// Whether `by`, given, rules `option` out (--module rules out --wiring: the board fixes it).
bool Excludes(Option by, Option option);
// Whether an option goes with a format (--storage with c, --name with the source formats).
bool GoesWith(Option option, Format format);

// One output format: its name for --format, what it writes, its files' ending, and whether it
// is source code (a named table).
struct FormatRow {
    Format id;
    std::string_view name;
    std::string_view writes;
    std::string_view extension;
    bool source;
};

std::span<const FormatRow> FormatRows();
// The commands, in the order help lists them, that write a format or take an option.
std::vector<std::string> CommandsWriting(Format format);
std::vector<std::string> CommandsTaking(Option option);
std::string_view FormatNamed(Format format);
bool IsSourceFormat(Format format);

// One command line, read: the command, its operands and its options.
struct Invocation {
    const Command *command = nullptr;
    std::vector<std::string> args; // as given, after the program's name
    std::vector<std::string> operands;
    Options options;
};

// Everything segcode knows of a command, in one place.
struct Command {
    std::string_view name;
    std::string_view operand;        // "PATTERN", or empty when it takes none
    std::string_view operandExample; // for the message when the operand is missing
    std::vector<Option> options;
    std::vector<Format> formats; // the first is the default
    std::string_view summary;
    std::string_view example;
    ExitStatus (*run)(const Invocation &, TextOut &);
    std::string_view tableName = {}; // the source formats' table by default; empty without them
};

// The commands, in the order help lists them.
std::span<const Command> Commands();

// What a command line asks for.
struct ParsedLine {
    enum class Action { Run, Help, Version } action = Action::Run;
    Invocation invocation; // for Help, the command asked about (or none)
};

// Reads the arguments (without the program name). "--" ends the options; an option's value
// follows it or comes after "="; each option may be given once, --glyph once per character.
// "--help" (or "-h") may follow a command name, "--version" stands alone. Throws InputError
// naming what is wrong.
ParsedLine ParseCommandLine(const std::vector<std::string> &args);

// The help: every command, its options and an example; or one command's part of it.
std::string HelpText(const Command *only = nullptr);

} // namespace segcode
