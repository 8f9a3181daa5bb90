// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/segment_model.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/segment_panel.h"

// How long a test waits for the window system (a window shown, activated, framed): long, for a
// busy two-core machine running other tests and an X server beside it; a test that passes
// returns as soon as the condition holds.
inline constexpr int kWindowSystemWait = 60000; // ms

// Set while a test expects a modal box and dismisses it itself.
inline bool g_expectingModalBox = false;

// No GUI test may hang on a modal box it did not ask for: one still open after a second
// fails the running test and is closed, so the test goes on to its end.
inline void StartModalWatchdog()
{
    auto *watchdog = new QTimer(qApp);
    watchdog->setInterval(500);
    auto seenFor = std::make_shared<int>(0);
    QObject::connect(watchdog, &QTimer::timeout, [seenFor] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || g_expectingModalBox) {
            *seenFor = 0;
            return;
        }
        if (++*seenFor < 2)
            return;
        *seenFor = 0;
        const QByteArray what = "an unexpected modal box: " + modal->windowTitle().toUtf8();
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watchdog->start();
}
Q_COREAPP_STARTUP_FUNCTION(StartModalWatchdog)

// The offscreen platform says so each time a window asks for what it has no use for (keeping a
// fixed size, raising, grabbing the keyboard); the window-manager test covers those. Installed
// from a test's initTestCase, after QtTest's own handler, so every other message still reaches
// the log.
inline QtMessageHandler g_testLogHandler = nullptr;
inline void QuietOffscreenPlatformNotes()
{
    g_testLogHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            if (g_testLogHandler)
                g_testLogHandler(type, context, message);
        });
}

// What a command-line tool of the window system prints (xprop, xwininfo, xdotool): the tests
// that are about a real X server and window manager ask them, as a user would.
inline QString ToolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The two forms as start-up builds them, with the program-wide data fresh: the main window,
// the hidden About box as its dialog, and the program-wide pointers to both.
class Forms {
public:
    Forms()
    {
        dravik::Weights = dravik::kInitialWeights;
        dravik::Code = 0;
        Quon = window.get();
        AboutBox = box.get();
    }
    ~Forms()
    {
        Quon = nullptr;
        AboutBox = nullptr;
    }
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // Shows the main window and waits until it has the keyboard.
    [[nodiscard]] bool ShowActive()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get(), kWindowSystemWait);
    }

    const std::unique_ptr<TQuon> window = std::make_unique<TQuon>();
    const std::unique_ptr<TAboutBox> box = std::make_unique<TAboutBox>(window.get());
};

// What a modal error box showed before the test dismissed it.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool okOnly = false;
    // Its whole text is visible as drawn: the label needs no more room than it has.
    bool textFitsAsDrawn = false;
    QString family;        // the face its text is drawn in
    bool onScreen = false; // the whole box on its screen's available area
};

inline bool LabelShowsAllItsText(const QLabel *label)
{
    const QSize room = label->size();
    const int neededHeight = label->wordWrap() ? label->heightForWidth(room.width()) : label->sizeHint().height();
    const int neededWidth = label->wordWrap() ? label->minimumSizeHint().width() : label->sizeHint().width();
    const QRect inBox(label->mapTo(label->window(), QPoint()), room);
    return neededWidth <= room.width() && neededHeight <= room.height() && label->window()->rect().contains(inBox);
}

// Runs `action` (which opens a modal box), and dismisses the box as a user would: a real
// click on its OK button. Returns what the box showed.
inline SeenBox DismissBoxDuring(const std::function<void()> &action)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(0); // checked on every pass of the box's own loop
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->buttons().size();
        seen.onScreen = box->screen() && box->screen()->availableGeometry().contains(box->frameGeometry());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen.okOnly = seen.buttons == 1 && ok != nullptr;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen.textFitsAsDrawn = LabelShowsAllItsText(label);
            seen.family = QFontInfo(label->font()).family();
        }
        QAbstractButton *target = ok ? ok : box->buttons().value(0);
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            box->close();
    });
    poll.start();
    g_expectingModalBox = true;
    action();
    g_expectingModalBox = false;
    poll.stop();
    return seen;
}

// A panel is lit when it is drawn in pure green and tells assistive technology it is checked.
inline QColor PanelColour(dravik::SegmentPanel *panel)
{
    return panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() / 2);
}

// The captions of a form that do not fit their controls as drawn, by name; empty when all fit.
// Each control is measured as its own style lays it out, not with paddings of our own.
inline QStringList ClippedCaptions(const QWidget *form)
{
    QStringList clipped;
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), label->size()),
                                                               label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        if (needed.width() > label->width() || needed.height() > label->height())
            clipped << label->objectName();
    }
    for (const QPushButton *button : form->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() > room.width())
            clipped << button->objectName();
    }
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        // Where the text is wider than the field, the field scrolls it to show its end.
        const auto cursorAt = [edit](qsizetype at) {
            edit->setCursorPosition(static_cast<int>(at));
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        const int position = edit->cursorPosition();
        const int start = cursorAt(0).left();
        const QRect end = cursorAt(edit->text().size());
        edit->setCursorPosition(position);
        if (end.left() - start < edit->fontMetrics().horizontalAdvance(edit->text()) || end.right() > edit->width())
            clipped << edit->objectName();
    }
    for (const QGroupBox *group : form->findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (!group->rect().contains(title))
            clipped << group->objectName();
    }
    return clipped;
}

// A control stands at its layout rectangle; only a label whose caption does not fit there
// may have grown beside it, at the same height.
inline bool AtLayoutPlace(const QWidget *control, const QRect &layout)
{
    const QRect at = control->geometry();
    if (at == layout)
        return true;
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label || at.top() != layout.top() || at.height() != layout.height() || !at.contains(layout))
        return false;
    const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), layout.size()),
                                                           label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
    return needed.width() > layout.width() || needed.height() > layout.height();
}

// The controls that a caption was condensed for further than it needed: one step wider
// (5 % of the face's width) would still have fitted.
inline QStringList NarrowerThanNeeded(QWidget *form)
{
    QStringList needless;
    for (QWidget *control : form->findChildren<QWidget *>()) {
        const QFont font = control->font();
        if (!control->testAttribute(Qt::WA_SetFont) || font.stretch() == 0 || font.stretch() >= 100)
            continue;
        QFont wider = font;
        wider.setStretch(font.stretch() + 5);
        control->setFont(wider);
        if (!ClippedCaptions(form).contains(control->objectName()))
            needless << control->objectName();
        control->setFont(font);
    }
    return needless;
}

// Replaces a field's text the way a user does: click, select all, delete, type. Characters
// outside ASCII go in as typed text, since the test key map knows only ASCII keys.
inline void TypeInto(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(edit, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}
