// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace segcode {

// Runs one segcode command line (without the program name). Output goes to `out` only when
// the command succeeds; a failure writes one line to `err` and returns 2.
// Returns 0 on success, 1 when decode finds no pattern, 2 on bad input.
int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// Three lines of text art of one digit, the lit segments drawn (letters a..h).
std::string DrawDigit(const std::string &segments);

} // namespace segcode
