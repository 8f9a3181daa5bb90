// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "about_box.h"

#include <QScreen>

#include "design_font.h"
#include "error_display.h"
#include "program_icon.h"
#include "ui_about_box.h"
#include "version.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TAboutBox>())
{
    ui_->setupUi(this);
    ui_->Version->setText(QStringLiteral("Version ") + QLatin1String(dravik::Version));
    ApplyDesignFont(this);
    setFixedSize(141, 173);
    setModal(false);
    ui_->ProgramIcon->setPixmap(ApplicationIcon().pixmap(QSize(40, 40)));
    connect(ui_->OKButton, &QPushButton::clicked, this, [this] { HandleEvent([this] { OKButtonClick(); }); });
}

TAboutBox::~TAboutBox() = default;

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
