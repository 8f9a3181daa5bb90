// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/segment_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {

const QColor kLime(0, 255, 0);
constexpr double kOutlineContrast = 3.0;

// Lets assistive technology read a panel as a checkable control that is checked when lit.
class SegmentPanelAccessible : public QAccessibleWidget {
public:
    explicit SegmentPanelAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = panel()->IsLit();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    // The panel's shortcut (Alt+A ... Alt+H), which its tooltip names.
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == toggleAction() && !panel()->toolTip().isEmpty())
            return {panel()->toolTip()};
        return {};
    }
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
    if (className == QLatin1String(SegmentPanel::staticMetaObject.className()) && object && object->isWidgetType())
        return new SegmentPanelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

SegmentPanel::SegmentPanel(QWidget *parent) : QFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Drawn by paintEvent: a one-pixel outline, then the one-pixel raised bevel.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void SegmentPanel::InstallAccessibility() { QAccessible::installFactory(AccessibleFactory); }

QColor SegmentPanel::FillColor() const { return lit_ ? kLime : palette().color(QPalette::Button); }

QColor SegmentPanel::OutlineColor() const
{
    const QColor window = palette().color(QPalette::Window);
    return StandingOut(window, palette().color(QPalette::WindowText), {window}, kOutlineContrast);
}

void SegmentPanel::SetLit(bool lit)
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

void SegmentPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Drawn in device pixels, on the whole pixels inside the panel: at a fractional scale a
    // line one logical pixel wide would fall partly outside the panel's pixels and partly
    // under the bevel, and the outline would all but vanish on two sides.
    const QTransform toDevice = p.deviceTransform();
    const QRectF exact = toDevice.mapRect(QRectF(rect()));
    const QRect r(QPoint(qCeil(exact.left()), qCeil(exact.top())),
                  QPoint(qFloor(exact.right()) - 1, qFloor(exact.bottom()) - 1));
    const int line = std::max(1, qFloor(devicePixelRatioF()));
    p.setWorldTransform(toDevice.inverted());
    p.fillRect(r, OutlineColor());
    const QRect inside = r.adjusted(line, line, -line, -line);
    p.fillRect(inside, FillColor());
    // Raised: light above and to the left, dark below and to the right, a line in from the
    // outline on those two sides.
    const QRect bevel = inside.adjusted(0, 0, -line, -line);
    p.fillRect(QRect(bevel.left(), bevel.top(), bevel.width(), line), palette().color(QPalette::Light));
    p.fillRect(QRect(bevel.left(), bevel.top(), line, bevel.height()), palette().color(QPalette::Light));
    p.fillRect(QRect(bevel.left(), bevel.bottom() - line + 1, bevel.width(), line), palette().color(QPalette::Dark));
    p.fillRect(QRect(bevel.right() - line + 1, bevel.top(), line, bevel.height()), palette().color(QPalette::Dark));
}

void SegmentPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QFrame::mousePressEvent(event);
}

// The second press of a double-click is not a click: one double-click toggles once.
void SegmentPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressed_ = false;
    event->accept();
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

} // namespace dravik
