// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <optional>

#include "gui_test_support.h"
#include "ui/main_window.h"

namespace {

int Field(const QString &text, const char *name)
{
    const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
    return line.match(text).captured(1).toInt();
}

// What the X server and the window manager report, in device pixels: the window's frame from
// the client's place (xwininfo) and the frame's extents (xprop). Nothing while unframed.
std::optional<QRect> ReportedFrame(WId window)
{
    const QString extents = ToolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                                 QStringLiteral("_NET_FRAME_EXTENTS")});
    const QStringList sides = extents.section('=', 1).split(',');
    if (sides.size() != 4)
        return std::nullopt;
    const QString client = ToolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const QRect inside(Field(client, "Absolute upper-left X"), Field(client, "Absolute upper-left Y"),
                       Field(client, "Width"), Field(client, "Height"));
    return inside.marginsAdded(QMargins(sides[0].toInt(), sides[2].toInt(), sides[1].toInt(), sides[3].toInt()));
}

QRect ReportedScreen()
{
    const QString root = ToolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return {0, 0, Field(root, "Width"), Field(root, "Height")};
}

QString Describe(const std::optional<QRect> &frame)
{
    if (!frame)
        return QStringLiteral("no frame");
    return QStringLiteral("frame %1,%2 %3x%4").arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height());
}

// The window manager's own window, named on the root window, lives as long as it runs.
bool IsWindowManagerRunning()
{
    const QString check =
        ToolOutput(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const QString id = check.section(QLatin1String("window id # "), 1).trimmed();
    return !id.isEmpty() &&
           ToolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")})
               .contains('"');
}

} // namespace

// The window opens at the layout's position, moved only as far as it takes to be wholly on
// the screen. Run at scale 1 (room to spare) and at scale 2 (a 400 x 300 screen), and under
// a window manager, which frames the window after it is shown (scale 2 on a 1280 x 800 screen).
class ScreenFitTest : public QObject {
    Q_OBJECT

    static bool WindowManaged() { return qEnvironmentVariableIsSet("DRAVIK_WINDOW_MANAGER"); }

    // Under a window manager, what it reports once it has framed the window: the whole frame
    // on the screen.
    static void VerifyReportedFrameOnScreen(const QWidget &window)
    {
        const QRect screen = ReportedScreen();
        std::optional<QRect> frame;
        const bool onScreen = QTest::qWaitFor(
            [&] {
                frame = ReportedFrame(window.winId());
                return frame && screen.contains(*frame);
            },
            kWindowSystemWait);
        QVERIFY2(onScreen,
                 qPrintable(Describe(frame) +
                            QStringLiteral(" outside the screen %1x%2").arg(screen.width()).arg(screen.height())));
    }

    // The window manager ends and starts again: the window is framed anew where it stands.
    static void RestartWindowManager(QProcess &windowManager)
    {
        ToolOutput(QStringLiteral("openbox"), {QStringLiteral("--exit")});
        QVERIFY(QTest::qWaitFor([] { return !IsWindowManagerRunning(); }, kWindowSystemWait));
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    }

private slots:
    void wholeWindowOnScreenAndNoFurtherFromItsPlace()
    {
        TQuon window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowSystemWait));
        if (WindowManaged())
            VerifyReportedFrameOnScreen(window);
        // The window's own view then agrees: on the screen, as near the layout's place as fits.
        const QRect area = window.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(window.frameGeometry()), kWindowSystemWait);
        const QRect frame = window.frameGeometry();
        const QPoint place(324, 218); // where the layout puts it
        const QPoint expected(std::min(place.x(), area.right() + 1 - frame.width()),
                              std::min(place.y(), area.bottom() + 1 - frame.height()));
        QCOMPARE(window.pos(), expected);
        QCOMPARE(window.centralWidget()->size(), QSize(385, 241));
    }

    // A window that would stand left of (or above) the work area is brought onto it as far as it
    // takes, as one past its right or bottom edge is.
    void placedLeftOfTheScreenComesBack()
    {
        TQuon window;
        window.move(-150, -40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowSystemWait));
        const QRect area = window.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(window.frameGeometry()), kWindowSystemWait);
        if (!WindowManaged())
            QCOMPARE(window.frameGeometry().topLeft(), area.topLeft());
    }

    // The window manager changes the frame's extents alone, as a new theme with a taller title
    // bar does: nothing moves the window, yet the frame it now has is brought on screen.
    void newFrameExtentsAloneRefitTheWindow()
    {
        if (!WindowManaged())
            QSKIP("needs a window manager: run under tests/ui/with_window_manager.sh");
        QVERIFY(IsWindowManagerRunning());
        TQuon window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowSystemWait));
        VerifyReportedFrameOnScreen(window);
        const QString id = QString::number(window.winId());
        const QStringList sides =
            ToolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")})
                .section('=', 1)
                .split(',');
        QCOMPARE(sides.size(), 4);
        // The bottom edge grows until the frame reaches 40 pixels past the screen's bottom.
        const QRect frame = ReportedFrame(window.winId()).value_or(QRect());
        const int bottom = sides[3].trimmed().toInt() + ReportedScreen().bottom() - frame.bottom() + 40;
        const QString extents = QStringLiteral("%1, %2, %3, %4")
                                    .arg(sides[0].trimmed(), sides[1].trimmed(), sides[2].trimmed())
                                    .arg(bottom);
        ToolOutput(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_FRAME_EXTENTS"),
                    QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_FRAME_EXTENTS"), extents});
        VerifyReportedFrameOnScreen(window);
    }

    // The user moves the window until most of it is past the screen's right edge: it stays there, since its frame is
    // the one it had. Only a new frame (the window manager restarted) brings it back on screen.
    void userMoveOffTheScreenIsRespected()
    {
        if (!WindowManaged())
            QSKIP("needs a window manager: run under tests/ui/with_window_manager.sh");
        QVERIFY(IsWindowManagerRunning());
        TQuon window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowSystemWait));
        VerifyReportedFrameOnScreen(window);
        const QRect screen = ReportedScreen();
        const QRect frame = ReportedFrame(window.winId()).value_or(QRect());
        // Moved as the window manager moves it for a user's drag: the frame goes, the client
        // hears of it afterwards. (xdotool's drag of the title bar needs pauses between its steps.)
        const int shift = screen.right() - frame.left() - frame.width() / 3;
        ToolOutput(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window.winId()),
                                               QString::number(frame.left() + shift), QString::number(frame.top())});
        std::optional<QRect> moved;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         moved = ReportedFrame(window.winId());
                         return moved && moved->left() > frame.left() + shift / 2;
                     },
                     kWindowSystemWait),
                 qPrintable(QStringLiteral("the drag did not move the window: ") + Describe(moved)));
        QVERIFY(!screen.contains(*moved));
        // The toolkit has heard of the move, and whatever it queued on it has run.
        const QRect area = window.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(!area.contains(window.frameGeometry()), kWindowSystemWait);
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        QVERIFY(!area.contains(window.frameGeometry()));
        QCOMPARE(ReportedFrame(window.winId()), moved);

        QProcess windowManager;
        RestartWindowManager(windowManager);
        VerifyReportedFrameOnScreen(window);
        windowManager.terminate();
        windowManager.waitForFinished(10000);
    }

    // A window manager that frames the window long after it was shown (it started late, or
    // restarted): the frame, which now comes around the window where it stands, is brought on
    // screen all the same.
    void frameOfALateWindowManagerOnScreen()
    {
        if (!WindowManaged())
            QSKIP("needs a window manager: run under tests/ui/with_window_manager.sh");
        ToolOutput(QStringLiteral("openbox"), {QStringLiteral("--exit")});
        QVERIFY(QTest::qWaitFor([] { return !IsWindowManagerRunning(); }, kWindowSystemWait));
        TQuon window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowSystemWait));
        // Well after the show, as a window manager's restart may come.
        QTest::qWait(2000);
        QProcess windowManager;
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        VerifyReportedFrameOnScreen(window);
        windowManager.terminate();
        windowManager.waitForFinished(10000);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
