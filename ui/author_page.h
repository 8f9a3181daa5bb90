// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace dravik {

// The author's web page, a build setting; empty when there is none. Defined by a generated
// library (cmake/AuthorPage.cmake), so each program links the address it is built with.
QString AuthorPageAddress();

// Asks the desktop to open the address in the user's default browser. The address goes as
// data, never through a shell; nothing is reported when no browser starts. Empty: no request.
void OpenAuthorPage(const QString &address);

} // namespace dravik
