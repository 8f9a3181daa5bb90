// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The real start-up, ended the moment the main window is first exposed. Prints the time
// since DRAVIK_BENCH_T0 (CLOCK_MONOTONIC nanoseconds, set by the launcher) in microseconds.
#include <QMainWindow>

#include "app/startup.h"
#include "expose_probe.h"

int main(int argc, char *argv[])
{
    return dravik::RunApplication(argc, argv, [](QMainWindow &window) { QuitWhenExposed(window); });
}
