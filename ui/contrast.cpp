// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {

double RelativeLuminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// The colour `t` of the way from `from` to `to`, channel by channel.
QColor Mix(const QColor &from, const QColor &to, double t)
{
    const auto lerp = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(lerp(from.red(), to.red()), lerp(from.green(), to.green()), lerp(from.blue(), to.blue()));
}

// WCAG 2.1 contrast ratio of two colours, from 1 (same luminance) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor StandingOut(const QColor &from, const QColor &to, const std::vector<QColor> &against, double ratio)
{
    for (int step = 0; step <= 20; ++step) {
        const QColor mixed = Mix(from, to, step / 20.0);
        if (std::all_of(against.begin(), against.end(),
                        [&](const QColor &other) { return ContrastRatio(mixed, other) >= ratio; }))
            return mixed;
    }
    return to;
}

} // namespace dravik
