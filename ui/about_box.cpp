// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "ui/about_box.h"

#include <QScreen>
#include <QWindow>

#include "core/version.h"
#include "error_display/error_display.h"
#include "resources/program_icon.h"
#include "ui/design_font.h"
#include "ui/focus_ring.h"
// uic's code names its form's parameter as the design names the form's global pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_about_box.h"
#pragma GCC diagnostic pop

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TAboutBox>())
{
    setFont(dravik::DesignFont());
    ui_->setupUi(this);
    dravik::KeepFocusVisible(this);
    ui_->Version->setText(QStringLiteral("Version ") + QLatin1String(dravik::Version));
    setFixedSize(141, 173);
    setModal(false);
    connect(ui_->OKButton, &QPushButton::clicked, this, [this] { dravik::HandleEvent([this] { OKButtonClick(); }); });
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent *event)
{
    // The box is built at start-up but seldom shown: its font and icon, which cost font
    // engines and image decoding, are settled when it first appears.
    if (!dressed_) {
        dressed_ = true;
        dravik::FitFontToCaptions(this, font());
        ui_->ProgramIcon->setPixmap(dravik::ApplicationIcon().pixmap(QSize(40, 40), devicePixelRatioF()));
        // A close box only: no window menu, whose title bar icon would take the short title's
        // room. The widget flags always add the menu to a close box; the window's own do not.
        if (QWindow *window = windowHandle())
            window->setFlags(window->flags() & ~Qt::WindowSystemMenuHint);
    }
    QDialog::showEvent(event);
}

void TAboutBox::ShowOrRaise()
{
    if (!isVisible()) {
        if (const QScreen *screen = this->screen()) {
            // Centre the box's own area; the frame is not known before the first show.
            QRect area(QPoint(), size());
            area.moveCenter(screen->availableGeometry().center());
            setGeometry(area);
        }
        show();
    }
    raise();
    activateWindow();
}

// Not the main window, so closing only hides it; the next "О авторе" shows it again.
void TAboutBox::OKButtonClick() { close(); }
