// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <limits>

#include "core/notation.h"
#include "core/weight_entry.h"
#include "error_display/error_display.h"
#include "ui/about_box.h"
#include "ui/design_font.h"
#include "ui/focus_ring.h"
#include "ui/frame_watch.h"
#include "ui/segment_keys.h"
#include "ui/single_line_paste.h"
// uic's code names its form's parameter as the design names the form's global pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_main_window.h"
#pragma GCC diagnostic pop

TQuon *Quon = nullptr;

using dravik::Segment;

const std::array<TQuon::Handler, dravik::kSegmentCount> TQuon::kSegmentClicks{
    &TQuon::saClick, &TQuon::sbClick, &TQuon::scClick, &TQuon::sdClick,
    &TQuon::seClick, &TQuon::sfClick, &TQuon::sgClick, &TQuon::shClick};

TQuon::TQuon(QWidget *parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TQuon>())
{
    // The forms' face is the application's, so that a control starts out in it: a field lays
    // its text out once as it is made, before it takes the form's font, and in the desktop's
    // face that would load a font the window never draws with.
    QApplication::setFont(dravik::DesignFont());
    setFont(dravik::DesignFont());
    ui_->setupUi(this);
    dravik::KeepFocusVisible(this);
    dravik::FitFontToCaptions(this, font());
    // Popup menus (the File menu, the fields' context menus) are windows of their own, which
    // a form's font does not reach: they take the menu bar's as the toolkit's font for menus,
    // which a menu settles on before it first shows.
    QApplication::setFont(ui_->MainMenu1->font(), "QMenu");
    // So do the error box and the tooltips: they take the forms' face at its size.
    QApplication::setFont(dravik::DesignFont(), "QMessageBox");
    QToolTip::setFont(dravik::DesignFont());
    panels_ = {ui_->sa, ui_->sb, ui_->sc, ui_->sd, ui_->se, ui_->sf, ui_->sg, ui_->sh};
    weightFields_ = {ui_->a, ui_->b, ui_->c, ui_->d, ui_->e, ui_->f, ui_->g, ui_->h};
    PlaceWindow();
    SetUpFields();
    WireHandlers();
    SetUpKeyboard();
    ShowSegments();
}

// The client area below the menu bar is exactly the layout's 385 x 241, at the layout's
// position as far as the screen allows. The window is the size of its controls, as the
// layout sizes it: not larger either, where the controls would sit in a corner of it.
void TQuon::PlaceWindow()
{
    setFixedSize(385, 241 + menuBar()->sizeHint().height());
    move(324, 218);
    KeepOnScreen();
    dravik::WatchFrame(this, [this] { FollowFrame(); });
}

// Names for screen readers, and no length cap on the fields.
void TQuon::SetUpFields()
{
    for (Segment s : dravik::kAllSegments) {
        const QString letter(QChar::fromLatin1(dravik::Letter(s)));
        panels_[dravik::Index(s)]->setAccessibleName(tr("Сегмент %1").arg(letter));
        weightFields_[dravik::Index(s)]->setAccessibleName(tr("Вес %1").arg(letter));
    }
    // The fields take any length of text, as the layout intends; QLineEdit's default caps it.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        dravik::KeepFirstPastedLine(edit);
    }
    ui_->hexh->setAccessibleName(QStringLiteral("HEX"));
    ui_->bin->setAccessibleName(QStringLiteral("BIN"));
    ui_->dec->setAccessibleName(QStringLiteral("DEC"));
}

// Our event boundary: every handler runs inside HandleEvent, so an error reaches the error
// display without unwinding through the toolkit.
template <class Sender, class Signal>
void TQuon::Wire(Sender *sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler] { dravik::HandleEvent([this, handler] { (this->*handler)(); }); });
}

// A segment toggles on a click of its panel or on Alt and its letter, from anywhere in the
// window (the panels take no focus); shortcuts match on the key, so they work under a
// non-Latin layout too.
void TQuon::WireHandlers()
{
    for (Segment s : dravik::kAllSegments) {
        dravik::SegmentPanel *panel = panels_[dravik::Index(s)];
        const Handler click = kSegmentClicks[dravik::Index(s)];
        Wire(panel, &dravik::SegmentPanel::clicked, click);
        const QKeySequence keys(Qt::ALT | Qt::Key(Qt::Key_A + dravik::Index(s)));
        Wire(new QShortcut(keys, this), &QShortcut::activated, click);
        const QString name = keys.toString(QKeySequence::NativeText);
        panel->setToolTip(name);
        panel->setAccessibleDescription(name);
    }
    Wire(ui_->Button1, &QPushButton::clicked, &TQuon::Button1Click);
    Wire(ui_->Button2, &QPushButton::clicked, &TQuon::Button2Click);
    Wire(ui_->Button3, &QPushButton::clicked, &TQuon::Button3Click);
    Wire(ui_->Button4, &QPushButton::clicked, &TQuon::Button4Click);
    Wire(ui_->N2, &QAction::triggered, &TQuon::N2Click);
    Wire(ui_->N3, &QAction::triggered, &TQuon::N3Click);
}

void TQuon::SetUpKeyboard()
{
    // Return or Enter presses the focused button; no button is the window's default.
    for (QPushButton *button : {ui_->Button1, ui_->Button2, ui_->Button3, ui_->Button4})
        button->installEventFilter(this);
    // Return in a notation field lights the pattern of the code typed there; in every field,
    // Alt with a key types nothing, and the segment keys work under any keyboard layout.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);
    // F10 opens the first menu. While the menu bar is in use it has the keyboard (the arrows
    // move between its menus, Return, Enter, Space or Down open or trigger the highlighted one,
    // Escape leaves it), so no key reaches the window body; then the focus goes back.
    ui_->MainMenu1->installEventFilter(this);
    // However the menu bar gets the keyboard (F10, a tap of Alt, a click), the control that had
    // it is remembered, to have it back when the menu bar is left.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == ui_->MainMenu1 && old && old != ui_->MainMenu1 && isAncestorOf(old))
            focusBeforeMenu_ = old;
    });
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] {
        ui_->MainMenu1->setFocus(Qt::MenuBarFocusReason);
        ui_->MainMenu1->setActiveAction(ui_->N1->menuAction());
    });
}

// The menu bar gives the keyboard back to where it was before F10.
void TQuon::LeaveMenuBar()
{
    ui_->MainMenu1->setActiveAction(nullptr);
    if (focusBeforeMenu_)
        focusBeforeMenu_->setFocus(Qt::MenuBarFocusReason);
    else
        centralWidget()->setFocus(Qt::MenuBarFocusReason);
}

// Keys for the menu bar while it has the keyboard; not every style handles them.
bool TQuon::MenuBarKey(const QKeyEvent *key)
{
    QMenuBar *bar = ui_->MainMenu1;
    QAction *action = bar->activeAction();
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        if (!action)
            return true;
        if (action->menu()) {
            bar->setActiveAction(action); // opens it
            return true;
        }
        LeaveMenuBar();
        if (key->key() != Qt::Key_Down)
            action->trigger();
        return true;
    case Qt::Key_Escape:
        LeaveMenuBar();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return false; // the menu bar's own: the next menu, wrapping round
    default:
        return true; // nothing else reaches the window body while the menu bar has the keyboard
    }
}

// The focus moves while the base class destroys the controls, after ui_ is gone: the watch
// on it ends first.
TQuon::~TQuon() { disconnect(focusWatch_); }

void TQuon::Toggle(Segment s)
{
    model_.ToggleSegment(s);
    ShowSegments();
}

void TQuon::ShowSegments()
{
    for (Segment s : dravik::kAllSegments)
        panels_[dravik::Index(s)]->SetLit(model_.IsLit(s));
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
    std::array<std::string, dravik::kSegmentCount> texts;
    for (Segment s : dravik::kAllSegments)
        texts[dravik::Index(s)] = weightFields_[dravik::Index(s)]->text().toStdString();
    try {
        dravik::ApplyWeights(texts);
    } catch (const dravik::EConvertError &) {
        // The field with the bad text takes the focus, its text selected, so that the user can
        // correct it as soon as the error box closes (which gives the focus back to it).
        if (const int bad = dravik::FirstInvalidWeight(texts); bad >= 0) {
            weightFields_[bad]->setFocus(Qt::OtherFocusReason);
            weightFields_[bad]->selectAll();
        }
        throw;
    }
}

void TQuon::Button2Click() { ShowCode(dravik::ComputeCode(model_)); }

void TQuon::ShowCode(std::int32_t code)
{
    ui_->dec->setText(QString::fromStdString(dravik::FormatDec(code)));
    ui_->hexh->setText(QString::fromStdString(dravik::FormatHex(code)));
    ui_->bin->setText(QString::fromStdString(dravik::FormatBin(code)));
}

// Return in DEC, HEX or BIN: the one pattern whose code under the current weights is the
// field's value is lit and its code written out, as «Перевести» would. No pattern, or more
// than one, is an error and nothing changes.
void TQuon::ShowPatternOf(const QLineEdit *field)
{
    const dravik::Notation notation = field == ui_->dec    ? dravik::Notation::Dec
                                      : field == ui_->hexh ? dravik::Notation::Hex
                                                           : dravik::Notation::Bin;
    const std::int32_t code = dravik::ParseNotation(field->text().toStdString(), notation);
    try {
        model_.ShowPattern(dravik::SinglePatternWithCode(code, dravik::Weights));
    } catch (const dravik::EPatternError &e) {
        throw dravik::Exception(PatternErrorText(e).toStdString());
    }
    ShowSegments();
    ShowCode(dravik::ComputeCode(model_));
}

// The error of a typed code in the interface's language.
QString TQuon::PatternErrorText(const dravik::EPatternError &error)
{
    const QString value = QString::fromStdString(dravik::FormatDec(error.Code()));
    if (error.Patterns().empty())
        return tr("Ни один набор сегментов не даёт %1 при текущих весах").arg(value);
    QStringList which;
    for (const dravik::SegmentMask lit : error.Patterns())
        which << (lit == 0 ? tr("ни один не горит") : QString::fromStdString(dravik::PatternLetters(lit)));
    return tr("Код %1 дают несколько наборов сегментов при текущих весах (%2: %3): веса перекрываются")
        .arg(value)
        .arg(error.Patterns().size())
        .arg(which.join(QStringLiteral(", ")));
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
    dravik::OpenAuthorPage(dravik::AuthorPageAddress());
    if (AboutBox)
        AboutBox->ShowOrRaise();
}

void TQuon::N3Click() { close(); }

bool TQuon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui_->MainMenu1) {
        if (event->type() == QEvent::KeyPress && ui_->MainMenu1->hasFocus())
            return MenuBarKey(static_cast<QKeyEvent *>(event));
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (const std::optional<Segment> segment = dravik::SegmentOfAltKey(*key)) {
            const Handler click = kSegmentClicks[dravik::Index(*segment)];
            dravik::HandleEvent([this, click] { (this->*click)(); });
            return true;
        }
        if (dravik::IsAltTyping(*key) && qobject_cast<QLineEdit *>(watched))
            return true;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool notation = watched == ui_->dec || watched == ui_->hexh || watched == ui_->bin;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (auto *button = qobject_cast<QPushButton *>(watched)) {
                button->click();
                return true;
            }
            if (notation) {
                dravik::HandleEvent([this, watched] { ShowPatternOf(static_cast<QLineEdit *>(watched)); });
                return true;
            }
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
    // The window where it now stands (the widget's own record, which a move renews at once,
    // before the window system confirms it) in the frame the window system has now (the
    // widget's copy of the frame is renewed only by a move or a resize, and new frame extents
    // come with neither).
    const QRect frame = windowHandle() ? geometry().marginsAdded(windowHandle()->frameMargins()) : frameGeometry();
    QPoint shift;
    shift.rx() = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
    shift.ry() = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
    if (!shift.isNull())
        setGeometry(geometry().translated(shift)); // the window inside its frame: no frame size involved
}

void TQuon::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A move is taken only after the show has been handled.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &TQuon::KeepOnScreen);
}

// The window manager frames the window after it is shown, and frames it anew when it restarts
// or changes its theme: each time the frame takes a new size, the whole frame is brought on
// screen. The user's own moves leave the frame as it is, and the window where the user put it.
void TQuon::FollowFrame()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame == followedFrame_)
        return;
    followedFrame_ = frame;
    KeepOnScreen();
}

void TQuon::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // The window system's news of a move may be the first to carry the new frame.
    if (event->spontaneous())
        QTimer::singleShot(0, this, &TQuon::FollowFrame);
}

void TQuon::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The main window's close ends the program, even while the About box is open.
    if (event->isAccepted())
        QCoreApplication::quit();
}
