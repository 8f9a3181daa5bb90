// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// Runs the real start-up sequence and ends it the way a user does.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "app/startup.h"
#include "ui/about_box.h"
#include "ui/main_window.h"

namespace {

// Starts the application through its own entry point and checks its state from a hook that runs
// before the event loop. The hook also queues the closing through the menu, which lets the loop
// end and control return to main for the last checks. Results gather in two counters, and a failed
// check doesn't stop the run; the failure count decides the exit code.
int failures = 0;
int passes = 0;

void Check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    (ok ? passes : failures) += 1;
}

// Clicks the menu's title, then its first entry, which must be the one that closes the window. The
// entry is clicked in the popup itself, hence the wait for it between the two clicks.
void CloseThroughTheMenu(QMainWindow &window)
{
    auto *bar = window.findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    auto *file = window.findChild<QMenu *>(QStringLiteral("N1"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(file, 60000)) // a busy machine may be slow to show it
        std::puts("FAIL: the File menu did not open");
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(file->actions().value(0)).center());
}

} // namespace

int main(int argc, char *argv[])
{
    bool hookRan = false;
    const int code = dravik::RunApplication(argc, argv, [&](QMainWindow &window) {
        // Without this flag, a hook that was never called would skip its checks unnoticed.
        hookRan = true;
        Check(&window == Quon, "the main window is the first form and is shown");
        Check(window.isVisible(), "the main window is visible when the loop starts");
        Check(AboutBox != nullptr && !AboutBox->isVisible(), "the About box exists, hidden");
        // Holds only while the executable is named startup_test.
        Check(QApplication::applicationName() == QStringLiteral("startup_test"), "the title comes from the file name");
        Check(!QApplication::windowIcon().isNull(), "the application has the program icon");
        Check(QGuiApplication::desktopFileName() == QStringLiteral("dev.kestrin.Dravik"),
              "the desktop file name is the desktop entry's id");
        Check(AboutBox->parentWidget() == &window, "the About box is a dialog of the main window");
        // Closing must end the loop even with the About box on screen.
        QTimer::singleShot(0, [&window] {
            AboutBox->ShowOrRaise();
            CloseThroughTheMenu(window);
        });
        QTimer::singleShot(10000, [] {
            std::puts("FAIL: the loop did not end");
            std::_Exit(1);
        });
    });
    Check(hookRan, "start-up reached the run loop");
    Check(code == 0, "the program returns 0");
    Check(Quon == nullptr && AboutBox == nullptr, "both windows are gone at the end");
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
