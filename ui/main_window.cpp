// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "about_box.h"
#include "design_font.h"
#include "error_display.h"
#include "core/notation.h"
#include "ui_main_window.h"
#include "core/weight_entry.h"

TQuon *Quon = nullptr;

using dravik::Segment;

TQuon::TQuon(QWidget *parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TQuon>())
{
    setFont(DesignFont());
    ui_->setupUi(this);
    FitFontToCaptions(this, font());
    // The client area below the menu bar is exactly the layout's 385 x 241; never smaller.
    resize(385, 241 + menuBar()->sizeHint().height());
    setMinimumSize(size());
    move(324, 218);
    KeepOnScreen();

    panels_ = {ui_->sa, ui_->sb, ui_->sc, ui_->sd, ui_->se, ui_->sf, ui_->sg, ui_->sh};
    weightFields_ = {ui_->a, ui_->b, ui_->c, ui_->d, ui_->e, ui_->f, ui_->g, ui_->h};
    for (Segment s : dravik::AllSegments) {
        const QString letter(QChar::fromLatin1(dravik::Letter(s)));
        panels_[dravik::Index(s)]->setAccessibleName(tr("Сегмент %1").arg(letter));
        weightFields_[dravik::Index(s)]->setAccessibleName(tr("Вес %1").arg(letter));
    }
    // The fields take any length of text, as the layout intends; QLineEdit's default caps it.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    ui_->hexh->setAccessibleName(QStringLiteral("HEX"));
    ui_->bin->setAccessibleName(QStringLiteral("BIN"));
    ui_->dec->setAccessibleName(QStringLiteral("DEC"));

    // Our event boundary: every handler runs inside HandleEvent, so an error reaches the
    // error display without unwinding through the toolkit.
    const auto wire = [this](auto *sender, auto signal, void (TQuon::*handler)()) {
        connect(sender, signal, this, [this, handler] { HandleEvent([this, handler] { (this->*handler)(); }); });
    };
    wire(ui_->sa, &SegmentPanel::clicked, &TQuon::saClick);
    wire(ui_->sb, &SegmentPanel::clicked, &TQuon::sbClick);
    wire(ui_->sc, &SegmentPanel::clicked, &TQuon::scClick);
    wire(ui_->sd, &SegmentPanel::clicked, &TQuon::sdClick);
    wire(ui_->se, &SegmentPanel::clicked, &TQuon::seClick);
    wire(ui_->sf, &SegmentPanel::clicked, &TQuon::sfClick);
    wire(ui_->sg, &SegmentPanel::clicked, &TQuon::sgClick);
    wire(ui_->sh, &SegmentPanel::clicked, &TQuon::shClick);
    wire(ui_->Button1, &QPushButton::clicked, &TQuon::Button1Click);
    wire(ui_->Button2, &QPushButton::clicked, &TQuon::Button2Click);
    wire(ui_->Button3, &QPushButton::clicked, &TQuon::Button3Click);
    wire(ui_->Button4, &QPushButton::clicked, &TQuon::Button4Click);
    wire(ui_->N2, &QAction::triggered, &TQuon::N2Click);
    wire(ui_->N3, &QAction::triggered, &TQuon::N3Click);

    // The keyboard's way to the panels, which take no focus: Alt+A ... Alt+H toggle the
    // segments from anywhere in the window, through the same handlers as a click. Shortcuts
    // match on the key, so they work under a non-Latin layout too.
    static constexpr void (TQuon::*segmentClicks[])() = {&TQuon::saClick, &TQuon::sbClick, &TQuon::scClick,
                                                         &TQuon::sdClick, &TQuon::seClick, &TQuon::sfClick,
                                                         &TQuon::sgClick, &TQuon::shClick};
    for (Segment s : dravik::AllSegments) {
        const QKeySequence keys(Qt::ALT | Qt::Key(Qt::Key_A + dravik::Index(s)));
        auto *shortcut = new QShortcut(keys, this);
        wire(shortcut, &QShortcut::activated, segmentClicks[dravik::Index(s)]);
        const QString name = keys.toString(QKeySequence::NativeText);
        panels_[dravik::Index(s)]->setToolTip(name);
        panels_[dravik::Index(s)]->setAccessibleDescription(name);
    }
    // Return or Enter presses the focused button; no button is the window's default.
    for (QPushButton *button : {ui_->Button1, ui_->Button2, ui_->Button3, ui_->Button4})
        button->installEventFilter(this);
    // F10 opens the first menu; the menu's own Escape closes it again.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { ui_->MainMenu1->setActiveAction(ui_->N1->menuAction()); });
    ShowSegments();
}

TQuon::~TQuon() = default;

void TQuon::Toggle(Segment s)
{
    model_.ToggleSegment(s);
    ShowSegments();
}

void TQuon::ShowSegments()
{
    for (Segment s : dravik::AllSegments)
        panels_[dravik::Index(s)]->setLit(model_.IsLit(s));
}

void TQuon::saClick() { Toggle(Segment::a); }
void TQuon::sbClick() { Toggle(Segment::b); }
void TQuon::scClick() { Toggle(Segment::c); }
void TQuon::sdClick() { Toggle(Segment::d); }
void TQuon::seClick() { Toggle(Segment::e); }
void TQuon::sfClick() { Toggle(Segment::f); }
void TQuon::sgClick() { Toggle(Segment::g); }
void TQuon::shClick() { Toggle(Segment::h); }

void TQuon::Button1Click()
{
    std::array<std::string, dravik::SegmentCount> texts;
    for (Segment s : dravik::AllSegments)
        texts[dravik::Index(s)] = weightFields_[dravik::Index(s)]->text().toStdString();
    dravik::ApplyWeights(texts);
}

void TQuon::Button2Click()
{
    const std::int32_t code = dravik::ComputeCode(model_);
    ui_->dec->setText(QString::fromStdString(dravik::FormatDec(code)));
    ui_->hexh->setText(QString::fromStdString(dravik::FormatHex(code)));
    ui_->bin->setText(QString::fromStdString(dravik::FormatBin(code)));
}

void TQuon::Button3Click()
{
    model_.ClearAll();
    ShowSegments();
}

void TQuon::Button4Click()
{
    model_.LightAll();
    ShowSegments();
}

void TQuon::N2Click()
{
    // Whatever became of the request, the box is shown.
    OpenAuthorPage(AuthorPageAddress());
    if (AboutBox)
        AboutBox->ShowOrRaise();
}

void TQuon::N3Click() { close(); }

bool TQuon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The layout's position, moved only as far as it takes to bring the whole window, frame
// included, onto the screen's available area (a small screen, a large scale factor).
void TQuon::KeepOnScreen()
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint shift;
    shift.rx() = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
    shift.ry() = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
    if (!shift.isNull())
        move(pos() + shift);
}

void TQuon::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame's size is known once the window is on screen, and a move is taken only
    // after the show has been handled.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &TQuon::KeepOnScreen);
}

void TQuon::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The main window's close ends the program, even while the About box is open.
    if (event->isAccepted())
        QCoreApplication::quit();
}
