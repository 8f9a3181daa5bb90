// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

namespace dravik {

// What the terminal asked for, settled before any window system is touched: --help and
// --version print and end (0), an unknown option or argument ends with one line (2), no
// display to open the window on ends with a hint (1). Qt's own options (-platform, -style
// …) pass through to the toolkit. Empty when the window should start.
std::optional<int> HandleCommandLine(int argc, char **argv);

} // namespace dravik
