// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "segment_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kLime(0, 255, 0);

// Lets assistive technology read a panel as a checkable control that is checked when lit.
class SegmentPanelAccessible : public QAccessibleWidget {
public:
    explicit SegmentPanelAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = panel()->isLit();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        if (name == toggleAction() || name == pressAction())
            emit panel()->clicked();
    }

private:
    SegmentPanel *panel() const { return static_cast<SegmentPanel *>(widget()); }
};

QAccessibleInterface *AccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SegmentPanel") && object && object->isWidgetType())
        return new SegmentPanelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

SegmentPanel::SegmentPanel(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void SegmentPanel::installAccessibility() { QAccessible::installFactory(AccessibleFactory); }

QColor SegmentPanel::fillColor() const { return lit_ ? kLime : palette().color(QPalette::Button); }

void SegmentPanel::setLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void SegmentPanel::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(rect(), fillColor());
    QFrame::paintEvent(event);
}

void SegmentPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QFrame::mousePressEvent(event);
}

// A click is a left press and release both on the panel, as with a button.
void SegmentPanel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
