// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include <array>
#include <memory>

#include "core/notation.h"
#include "core/segment_model.h"

class QKeyEvent;
class QLineEdit;
namespace dravik {
class SegmentPanel;
}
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
    void saClick(); // a click on panel sa (or Alt+A): toggles segment a
    void sbClick(); // ... and so on for b to h; h is the decimal point
    void scClick();
    void sdClick();
    void seClick();
    void sfClick();
    void sgClick();
    void shClick();
    void Button1Click(); // «Использовать»: the eight weight texts become the weights
    void Button2Click(); // «Перевести»: computes the code and writes DEC, HEX and BIN
    void Button3Click(); // «Очистить»: every segment off
    void Button4Click(); // «Все горят»: every segment on
    void N2Click();      // «О авторе»: the author's page, then the About box
    void N3Click();      // «Закрыть»: ends the program

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Handler = void (TQuon::*)();
    // The handlers of the segments a..h, in the order of every segment table.
    static const std::array<Handler, dravik::kSegmentCount> kSegmentClicks;

    void PlaceWindow();
    void SetUpFields();
    void WireHandlers();
    template <class Sender, class Signal>
    void Wire(Sender *sender, Signal signal, Handler handler);
    void SetUpKeyboard();
    bool MenuBarKey(const QKeyEvent *key);
    void ShowCode(std::int32_t code);
    void ShowPatternOf(const QLineEdit *field);
    static QString PatternErrorText(const dravik::EPatternError &error);
    void LeaveMenuBar();
    void KeepOnScreen();
    void FollowFrame();
    QMargins followedFrame_; // the frame's margins when the window was last brought on screen
    void Toggle(dravik::Segment s);
    void ShowSegments();

    std::unique_ptr<Ui::TQuon> ui_;
    dravik::SegmentModel model_;
    std::array<dravik::SegmentPanel *, dravik::kSegmentCount> panels_{};
    std::array<QLineEdit *, dravik::kSegmentCount> weightFields_{};
    QPointer<QWidget> focusBeforeMenu_;  // where the keyboard goes back to from the menu bar
    QMetaObject::Connection focusWatch_; // remembers focusBeforeMenu_; must not outlive ui_
};

// The one main window, set while the application runs.
extern TQuon *Quon;
