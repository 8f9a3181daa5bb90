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

// One command line, read: the command, its operands and its options.
struct Invocation {
    const Command *command = nullptr;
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
