// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "core/segment_model.h"

class QLineEdit;
class SegmentPanel;
namespace Ui {
class TQuon;
}

// The main window: the digit as eight clickable panels, the eight weight fields, the
// tools group with the three notation fields and the commands, and the menu.
class TQuon : public QMainWindow {
    Q_OBJECT
public:
    explicit TQuon(QWidget *parent = nullptr);
    ~TQuon() override;

    const dravik::SegmentModel &Segments() const { return model_; }

    // Event handlers; each runs behind the error boundary when wired to its control.
    void saClick();
    void sbClick();
    void scClick();
    void sdClick();
    void seClick();
    void sfClick();
    void sgClick();
    void shClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void N2Click();
    void N3Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void KeepOnScreen();
    void Toggle(dravik::Segment s);
    void ShowSegments();

    std::unique_ptr<Ui::TQuon> ui_;
    dravik::SegmentModel model_;
    std::array<SegmentPanel *, dravik::SegmentCount> panels_{};
    std::array<QLineEdit *, dravik::SegmentCount> weightFields_{};
};

// The one main window, set while the application runs.
extern TQuon *Quon;
