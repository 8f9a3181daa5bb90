// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace dravik {

// The application's title from its executable's path: the file name cut at its first ".",
// every character after the first in lower case ("PROGRAM.EXE" gives "Program").
QString ApplicationTitle(const QString &executablePath);

} // namespace dravik
