// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace dravik {

// The program icon, for the windows and the About box: a lit seven-segment digit at every size it ships in.
QIcon ApplicationIcon();

} // namespace dravik
