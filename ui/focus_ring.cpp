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

// Lets a focused button or field paint itself as its style does, then rings it. An event
// filter, not a style of our own: a second style instance would cost start-up and memory.
class FocusRing : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || painting_ || !control->hasFocus())
            return false;
        // A menu bar with the keyboard and no menu open rings its highlighted title: some
        // styles draw it only while its menu is open, which leaves no sign of the keyboard.
        QRect around = control->rect();
        if (auto *bar = qobject_cast<QMenuBar *>(control)) {
            if (!bar->activeAction() || QApplication::activePopupWidget())
                return false;
            around = bar->actionGeometry(bar->activeAction());
        }
        painting_ = true;
        QCoreApplication::sendEvent(control, event);
        painting_ = false;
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
