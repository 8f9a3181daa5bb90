// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>

namespace dravik {

// The windows' captions are written in Russian, the interface's own language. Installs the
// translation for the first of the user's interface languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) that has one, unless Russian comes first. Returns the language the
// interface is in: Russian also where no translation matches. Call it before any window
// is built.
QLocale::Language InstallInterfaceLanguage();

} // namespace dravik
