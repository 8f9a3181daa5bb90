// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "segcode/command_line.h"

namespace segcode {

// Runs one segcode command line (without the program name). Output goes to `out` only when
// the command succeeds; a failure writes one line to `err`.
ExitStatus Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace segcode
