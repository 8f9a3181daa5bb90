// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/contrast.h"

#include <algorithm>
#include <array>

namespace dravik {

namespace {

// sRGB's light for each 8-bit channel value, worked out by the compiler. Calling the maths
// library's pow() at paint time instead faulted a quarter megabyte of its tables into memory.
constexpr std::array<double, 256> kLinearLight = [] {
    std::array<double, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const double v = i / 255.0;
        if (v <= 0.04045) {
            table[i] = v / 12.92;
            continue;
        }
        // x^2.4 is x^2 times the fifth root of x^2; Newton's method from 1 finds the root.
        const double x = (v + 0.055) / 1.055, square = x * x;
        double root = 1;
        for (int step = 0; step < 64; ++step)
            root = (4 * root + square / (root * root * root * root)) / 5;
        table[i] = square * root;
    }
    return table;
}();

double RelativeLuminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * kLinearLight[rgb.red()] + 0.7152 * kLinearLight[rgb.green()] + 0.0722 * kLinearLight[rgb.blue()];
}

// The colour `t` of the way from `from` to `to`, channel by channel.
QColor Mix(const QColor &from, const QColor &to, double t)
{
    const auto lerp = [t](int a, int b) { return qRound(a + (b - a) * t); };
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
