// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "gui_test_support.h"

// What a window manager (openbox on Xvfb) offers for the two windows, read from the window
// manager's own properties: the main window keeps the size of its controls (no resizing, no
// maximizing), the About box is a dialog of it that asks for a close box only.
class WindowManagerTest : public QObject {
    Q_OBJECT

    static QString Property(const QWidget *widget, const char *name)
    {
        return ToolOutput(QStringLiteral("xprop"),
                          {QStringLiteral("-id"), QString::number(widget->winId()), QString::fromLatin1(name)});
    }
    // The actions once the window manager has managed the window (it then lists closing).
    static QString AllowedActions(const QWidget *widget)
    {
        QString actions;
        if (!QTest::qWaitFor([&] { return (actions = Property(widget, "_NET_WM_ALLOWED_ACTIONS")).contains("CLOSE"); },
                             10000))
            return QStringLiteral("never managed: ") + actions;
        return actions;
    }

    // Input as the user gives it: through the X server and the window manager (xdotool).
    static void Input(const QStringList &arguments) { ToolOutput(QStringLiteral("xdotool"), arguments); }
    static void Click(const QWidget *widget, QPoint at)
    {
        const QPoint global = widget->mapToGlobal(at) * widget->devicePixelRatio();
        Input({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
               QStringLiteral("click"), QStringLiteral("1")});
    }
    static void Keys(const QString &keys) { Input({QStringLiteral("key"), keys}); }

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("DRAVIK_WINDOW_MANAGER"))
            QSKIP("needs a window manager: run under tests/ui/with_window_manager.sh");
    }

    void mainWindowKeepsItsSize()
    {
        Forms forms;
        QVERIFY(forms.ShowActive());
        const QString actions = AllowedActions(forms.window.get());
        QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(actions));
        QVERIFY2(!actions.contains("_NET_WM_ACTION_MAXIMIZE"), qPrintable(actions));
        QVERIFY2(!actions.contains("_NET_WM_ACTION_RESIZE"), qPrintable(actions));
    }

    // A menu opened with the mouse and closed with Escape leaves its title highlighted and the
    // menu bar with the keyboard, as on Windows; Escape again gives the keyboard back.
    void escapeFromAMouseOpenedMenu()
    {
        Forms forms;
        QVERIFY(forms.ShowActive());
        auto *field = forms.window->findChild<QLineEdit *>(QStringLiteral("d"));
        auto *bar = forms.window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        auto *file = forms.window->findChild<QMenu *>(QStringLiteral("N1"));
        field->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(field), kWindowSystemWait);
        Click(bar, bar->actionGeometry(file->menuAction()).center());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), static_cast<QWidget *>(file), kWindowSystemWait);
        Keys(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!file->isVisible(), kWindowSystemWait);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(bar), kWindowSystemWait);
        QCOMPARE(bar->activeAction(), file->menuAction());
        Keys(QStringLiteral("Escape"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(field), kWindowSystemWait);
        QCOMPARE(bar->activeAction(), nullptr); // no title left highlighted
        Keys(QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("81"), kWindowSystemWait);
    }

    // From the About box, which has the keyboard, to the main window's menu with the mouse,
    // and out of it with Escape: the keyboard stays in the main window, not back in the box.
    void leavingTheMenuBarKeepsTheKeyboardInTheMainWindow()
    {
        Forms forms;
        QVERIFY(forms.ShowActive());
        forms.box->ShowOrRaise();
        QVERIFY(QTest::qWaitForWindowActive(forms.box.get(), kWindowSystemWait));
        QTRY_VERIFY_WITH_TIMEOUT(forms.box->isAncestorOf(QApplication::focusWidget()), kWindowSystemWait);
        auto *bar = forms.window->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        auto *file = forms.window->findChild<QMenu *>(QStringLiteral("N1"));
        Click(bar, bar->actionGeometry(file->menuAction()).center());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), static_cast<QWidget *>(file), kWindowSystemWait);
        Keys(QStringLiteral("Escape"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(bar), kWindowSystemWait);
        Keys(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != bar, kWindowSystemWait);
        QVERIFY(forms.window->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(QApplication::activeWindow(), forms.window.get());
        QCOMPARE(bar->activeAction(), nullptr);
    }

    void aboutBoxIsADialogWithACloseBoxOnly()
    {
        Forms forms;
        QVERIFY(forms.ShowActive());
        forms.box->ShowOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(forms.box.get(), kWindowSystemWait));
        const QString actions = AllowedActions(forms.box.get());
        QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions));
        for (const char *refused : {"MAXIMIZE", "RESIZE"})
            QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_") + QLatin1String(refused)), qPrintable(actions));
        // Motif hints: functions and decorations without minimize (0x08, 0x20) and maximize
        // (0x10, 0x40). openbox keeps minimizing for every dialog whatever the hints say (its
        // source: "dont let mwm hints kill any buttons"), so that is checked on our side.
        const QStringList motif = Property(forms.box.get(), "_MOTIF_WM_HINTS").section('=', 1).split(',');
        QCOMPARE(motif.size(), 5);
        const uint functions = motif[1].trimmed().toUInt(nullptr, 16),
                   decorations = motif[2].trimmed().toUInt(nullptr, 16);
        QVERIFY2(!(functions & 0x18) && !(decorations & 0x60), qPrintable(motif.join(',')));
        QVERIFY(Property(forms.box.get(), "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"));
        const QString transient = Property(forms.box.get(), "WM_TRANSIENT_FOR");
        QVERIFY2(transient.contains(QStringLiteral("0x%1").arg(forms.window->winId(), 0, 16)), qPrintable(transient));
        QVERIFY(Property(forms.box.get(), "_NET_WM_NAME").contains("\"About\""));
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
