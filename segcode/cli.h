// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace segcode {

// Bad input from the command line: one line to standard error, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One command line, as given: the command, its operands and its options. Only options the
// command uses are accepted.
struct CommandLine {
    std::string command;
    std::vector<std::string> operands;
    std::map<std::string, std::string> values; // option name ("--weights") to its value
    std::vector<std::string> glyphs;            // every --glyph, in order
    std::set<std::string> flags;                // options without a value that were given
    bool help = false;
    bool version = false;

    bool Has(const std::string &option) const { return values.count(option) || flags.count(option); }
    std::string Value(const std::string &option, const std::string &otherwise) const
    {
        const auto it = values.find(option);
        return it == values.end() ? otherwise : it->second;
    }
};

// Reads the arguments (without the program name). "--" ends the options; "--help" and
// "--version" stand alone. Throws UsageError naming what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string> &args);

// The commands, and for each the options it takes.
const std::map<std::string, std::set<std::string>> &CommandOptions();

extern const char *const kHelp;

} // namespace segcode
