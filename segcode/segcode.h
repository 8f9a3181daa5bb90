// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace segcode {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kNoPattern = 1;   // decode found nothing
inline constexpr int kBadInput = 2;    // one line on standard error, nothing on standard output
inline constexpr int kWriteFailed = 3; // the output could not be written

// Runs one segcode command line (without the program name). Output goes to `out` only when
// the command succeeds; a failure writes one line to `err`. Returns the exit status.
int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace segcode
