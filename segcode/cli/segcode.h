// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The program's way with an output too large to hold: past `above` bytes it is written as it
// is made, to `out` or, for --output, to a file beside that one, which takes its name only
// when the whole command has succeeded (and is removed otherwise), so the --output file is
// never left half written. The page holds its outputs whole.
class OutputStream {
public:
    OutputStream(std::ostream &out, std::size_t above);
    OutputStream(const OutputStream &) = delete;
    OutputStream &operator=(const OutputStream &) = delete;
    ~OutputStream();

    std::size_t Above() const { return above_; }
    // Where the output goes: the --output file, or `out` without one.
    void Aim(const std::optional<std::string> &file) { file_ = file; }
    // Writes the next part; throws WriteFailure with the system's reason when it cannot.
    void Write(std::string_view text);
    bool Started() const { return started_; }
    // The last part written and the file put in place; the failure's words, or empty.
    std::string Finish(std::string_view last);
    // Nothing put in place: a file begun is removed.
    void Discard();

private:
    std::ostream &out_;
    std::size_t above_;
    std::optional<std::string> file_;
    std::string partName_;
    std::unique_ptr<std::ofstream> part_;
    bool started_ = false;
};

// A write that failed while an output was written as it was made.
struct WriteFailure {
    std::string words;
};

// The program's threshold: an output past 16 MiB is written as it is made.
inline constexpr std::size_t kStreamedAbove = std::size_t{16} << 20;

// Runs one segcode command line (without the program name). The file "-" (of --frames-file,
// --glyphs, --text-file or --board-file) is read from `standardInput` where one is given (the
// web page has no standard input), else from stdin; a file named in `files` is read from there.
// With `stream`, an output past its threshold goes there as it is made.
Outcome Run(const std::vector<std::string> &args, const std::string *standardInput = nullptr,
            const Files *files = nullptr, OutputStream *stream = nullptr);

// Hands an outcome on as the program does: the output to the --output file or to `out`, the
// error to `err` (and, where the output was written as it was made, its last part to
// `stream`). Returns the exit status, WriteFailed when the output could not be written.
ExitStatus Deliver(const Outcome &outcome, std::ostream &out, std::ostream &err, OutputStream *stream = nullptr);

} // namespace segcode
