// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QScreen>
#include <QtTest>

#include <algorithm>

#include "gui_test_support.h"
#include "ui/main_window.h"

// The window opens at the layout's position, moved only as far as it takes to be wholly on
// the screen. Run at scale 1 (room to spare) and at scale 2 (a 400 x 300 screen), and under
// a window manager, which frames the window after it is shown (scale 2 on a 1280 x 800 screen).
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void wholeWindowOnScreenAndNoFurtherFromItsPlace()
    {
        TQuon window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        if (qEnvironmentVariableIsSet("DRAVIK_WINDOW_MANAGER")) {
            // The frame comes when the window manager has framed the window; then it moves.
            QTRY_VERIFY(window.frameGeometry() != window.geometry());
            QTRY_VERIFY_WITH_TIMEOUT(area.contains(window.frameGeometry()), 3000);
        }
        const QRect frame = window.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the screen %5x%6")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        const QPoint place(324, 218); // where the layout puts it
        const QPoint expected(std::min(place.x(), area.right() + 1 - frame.width()),
                              std::min(place.y(), area.bottom() + 1 - frame.height()));
        QCOMPARE(window.pos(), expected);
        QCOMPARE(window.centralWidget()->size(), QSize(385, 241));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
