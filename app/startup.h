// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QMainWindow;

namespace dravik {

// Runs the program: the command line (--help, --version, a missing display), then the
// application object, the main window, the hidden About box, the run loop. Returns the exit
// code: 0 once the window has run, also after an error was shown. The hook, when given, is
// called with the main window once it is shown (the start-up benchmark uses it to stop there).
int RunApplication(int &argc, char **argv, const std::function<void(QMainWindow &)> &afterShow = {});

} // namespace dravik
