// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/focus_ring.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <vector>

#include "ui/contrast.h"

namespace dravik {

namespace {

// What a focus indicator must reach against the colours next to it.
constexpr double kFocusContrast = 3.0;
// What a field's boundary must reach against the window, to be seen as a field.
constexpr double kBoundaryContrast = 3.0;

// Lets a focused button or field paint itself as its style does, then rings it. An event
// filter, not a style of our own: a second style instance would cost start-up and memory.
class FocusRing : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || painting_)
            return false;
        if (!control->hasFocus())
            return OutlineField(control, event);
        // A menu bar with the keyboard and no menu open rings its highlighted title: some
        // styles draw it only while its menu is open, which leaves no sign of the keyboard.
        QRect around = control->rect();
        if (auto *bar = qobject_cast<QMenuBar *>(control)) {
            if (!bar->activeAction() || QApplication::activePopupWidget())
                return false;
            around = bar->actionGeometry(bar->activeAction());
        }
        PaintAsStyled(control, event);
        const QPalette &palette = control->palette();
        // Beside the ring: the window outside; inside a field its base, inside a button its
        // face and the lighter shade that bevels are drawn in.
        std::vector<QColor> next{palette.color(QPalette::Window)};
        if (qobject_cast<QLineEdit *>(control)) {
            next.push_back(palette.color(QPalette::Base));
        } else {
            next.push_back(palette.color(QPalette::Button));
            next.push_back(palette.color(QPalette::Light));
        }
        // The highlight, as styles draw the focus in, brought towards the text colour as far
        // as it takes: styles shade it, which can leave it hard to see on a dark window.
        const QColor ring =
            StandingOut(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText), next, kFocusContrast);
        QPainter painter(control);
        painter.setPen(ring);
        painter.drawRect(around.adjusted(0, 0, -1, -1));
        return true;
    }

private:
    void PaintAsStyled(QWidget *control, QEvent *event)
    {
        painting_ = true;
        QCoreApplication::sendEvent(control, event);
        painting_ = false;
    }

    // A field on a dark window: styles draw its frame a shade darker than the window, which
    // all but hides it there. Its boundary is drawn in the window's colour brought towards
    // the text colour until it stands out 3:1. Light schemes keep the style's frame.
    bool OutlineField(QWidget *control, QEvent *event)
    {
        const QPalette &palette = control->palette();
        const QColor window = palette.color(QPalette::Window);
        if (!qobject_cast<QLineEdit *>(control) ||
            window.lightnessF() >= palette.color(QPalette::WindowText).lightnessF())
            return false;
        PaintAsStyled(control, event);
        QPainter painter(control);
        painter.setPen(StandingOut(window, palette.color(QPalette::WindowText), {window}, kBoundaryContrast));
        painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
        return true;
    }

    bool painting_ = false;
};

} // namespace

void KeepFocusVisible(QWidget *form)
{
    auto *ring = new FocusRing(form);
    for (QPushButton *button : form->findChildren<QPushButton *>())
        button->installEventFilter(ring);
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->installEventFilter(ring);
    for (QMenuBar *bar : form->findChildren<QMenuBar *>())
        bar->installEventFilter(ring);
}

} // namespace dravik
