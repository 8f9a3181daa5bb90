// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFrame>

namespace dravik {

// One bar (or the point) of the on-screen digit: a raised panel filled with the segment's
// colour that reports clicks. It never takes the keyboard focus.
class SegmentPanel : public QFrame {
    Q_OBJECT
public:
    explicit SegmentPanel(QWidget *parent = nullptr);

    void SetLit(bool lit);
    bool IsLit() const { return lit_; }
    // clLime when lit, the palette's button face (clBtnFace) when not.
    QColor FillColor() const;
    // The ring around the bevel: the window text colour mixed into the window colour just
    // enough to stand out 3:1 against the window, so an unlit segment is still seen.
    QColor OutlineColor() const;

    static void InstallAccessibility();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool lit_ = false;
    bool pressed_ = false;
};

} // namespace dravik
