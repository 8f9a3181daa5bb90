// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/segment_panel.h"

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
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        seen.okOnly = seen.buttons == 1 && ok != nullptr;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            seen.textFitsAsDrawn = LabelShowsAllItsText(label);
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
inline QStringList ClippedCaptions(const QWidget *form)
{
    QStringList clipped;
    const auto check = [&](const QWidget *w, const QString &text, int room) {
        if (w->fontMetrics().horizontalAdvance(text) > room)
            clipped << w->objectName();
    };
    for (const QLabel *label : form->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), label->size()),
                                                               label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        if (needed.width() > label->width() || needed.height() > label->height())
            clipped << label->objectName();
    }
    for (const QPushButton *button : form->findChildren<QPushButton *>())
        check(button, button->text(), button->width() - 8);
    for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
        check(edit, edit->text(), edit->width() - 8);
    for (const QGroupBox *group : form->findChildren<QGroupBox *>())
        check(group, group->title(), group->width() - 16);
    return clipped;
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
