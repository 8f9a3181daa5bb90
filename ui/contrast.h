// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include <vector>

namespace dravik {

// The first colour on the way from `from` to `to` (in twentieths) that stands out `ratio`:1
// (the WCAG 2.1 contrast ratio) against each of `against`; `to` if none does before it.
QColor StandingOut(const QColor &from, const QColor &to, const std::vector<QColor> &against, double ratio);

} // namespace dravik
