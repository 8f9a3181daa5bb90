// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/focus_ring.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <vector>

#include "ui/contrast.h"

namespace dravik {

namespace {

// What a focus indicator must reach against the colours next to it.
constexpr double kFocusContrast = 3.0;

// The application's style, with a ring drawn over the frame of a focused button or field.
class FocusRingStyle : public QProxyStyle {
public:
    FocusRingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit)
            DrawRing(option, painter, {option->palette.color(QPalette::Base)});
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton)
            // Its face, and the lighter shade that bevels are drawn in.
            DrawRing(option, painter,
                     {option->palette.color(QPalette::Button), option->palette.color(QPalette::Light)});
    }

private:
    static void DrawRing(const QStyleOption *option, QPainter *painter, std::initializer_list<QColor> inside)
    {
        if (!(option->state & State_HasFocus))
            return;
        // The highlight, as styles draw the focus in, brought towards the text colour as far as
        // it takes: styles shade it, which can leave it hard to see on a dark window.
        std::vector<QColor> next{option->palette.color(QPalette::Window)};
        next.insert(next.end(), inside.begin(), inside.end());
        const QColor ring = StandingOut(option->palette.color(QPalette::Highlight),
                                        option->palette.color(QPalette::WindowText), next, kFocusContrast);
        painter->save();
        painter->setPen(ring);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void KeepFocusVisible(QWidget *form)
{
    // One style for every form, kept until the application ends.
    static QPointer<FocusRingStyle> style;
    if (!style) {
        style = new FocusRingStyle;
        style->setParent(qApp);
    }
    for (QPushButton *button : form->findChildren<QPushButton *>())
        button->setStyle(style);
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->setStyle(style);
}

} // namespace dravik
