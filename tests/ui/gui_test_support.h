// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QColor>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "segment_panel.h"

// What a modal error box showed before the test dismissed it.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool okOnly = false;
};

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
        QAbstractButton *target = ok ? ok : box->buttons().value(0);
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            box->close();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// A panel is lit when it is drawn in pure green and tells assistive technology it is checked.
inline QColor PanelColour(SegmentPanel *panel)
{
    return panel->grab().toImage().pixelColor(panel->width() / 2, panel->height() / 2);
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
