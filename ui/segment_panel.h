// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFrame>

// One bar (or the point) of the on-screen digit: a raised panel filled with the segment's
// colour that reports clicks. It never takes the keyboard focus.
class SegmentPanel : public QFrame {
    Q_OBJECT
public:
    explicit SegmentPanel(QWidget *parent = nullptr);

    void setLit(bool lit);
    bool isLit() const { return lit_; }
    // clLime when lit, the palette's button face (clBtnFace) when not.
    QColor fillColor() const;

    static void installAccessibility();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool lit_ = false;
    bool pressed_ = false;
};
