// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "segcode/cli/command_line.h"

namespace segcode {

// What one command line gave: the output only when the command succeeded, otherwise the one
// line of error; and the file --output names, if any.
struct Outcome {
    ExitStatus status = ExitStatus::Success;
    std::string out;
    std::string err;
    std::optional<std::string> outputFile;
};

// Files by name and content, for a caller without a file system.
using Files = std::vector<std::pair<std::string, std::string>>;

// Runs one segcode command line (without the program name). The file "-" (of --frames-file,
// --glyphs, --text-file or --board-file) is read from `standardInput` where one is given (the
// web page has no standard input), else from stdin; a file named in `files` is read from there.
Outcome Run(const std::vector<std::string> &args, const std::string *standardInput = nullptr,
            const Files *files = nullptr);

// Hands an outcome on as the program does: the output to the --output file or to `out`, the
// error to `err`. Returns the exit status, WriteFailed when the file could not be written.
ExitStatus Deliver(const Outcome &outcome, std::ostream &out, std::ostream &err);

} // namespace segcode
