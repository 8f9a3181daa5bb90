// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Reports the time from the launcher's stamp to the first expose of `window`, then quits.
inline void QuitWhenExposed(QWidget &window)
{
    struct Probe : QObject {
        bool reported = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && !reported) {
                reported = true;
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const char *t0 = std::getenv("DRAVIK_BENCH_T0");
                const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
                std::printf("%lld\n", t0 ? (ns - std::atoll(t0)) / 1000 : -1);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
            return false;
        }
    };
    window.winId();                                       // make sure the native window exists to watch
    window.windowHandle()->installEventFilter(new Probe); // lives until the process ends
}
