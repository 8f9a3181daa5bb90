// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include <vector>

namespace dravik {

// WCAG 2.1 contrast ratio of two colours, from 1 (same luminance) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// The colour `t` of the way from `from` to `to`, channel by channel.
QColor Mix(const QColor &from, const QColor &to, double t);

// The first colour on the way from `from` to `to` (in twentieths) that stands out `ratio`:1
// against each of `against`; `to` if none does before it.
QColor StandingOut(const QColor &from, const QColor &to, const std::vector<QColor> &against, double ratio);

} // namespace dravik
