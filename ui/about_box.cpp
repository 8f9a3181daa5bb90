#include "about_box.h"

#include <QScreen>

#include "design_font.h"
#include "error_display.h"
#include "program_icon.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    ApplyDesignFont(this);
    setFixedSize(141, 173);
    setModal(false);
    ProgramIcon->setPixmap(ApplicationIcon().pixmap(QSize(40, 40)));
    connect(OKButton, &QPushButton::clicked, this, [this] { HandleEvent([this] { OKButtonClick(); }); });
}

void TAboutBox::ShowOrRaise()
{
    if (!isVisible()) {
        if (const QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        show();
    }
    raise();
    activateWindow();
}

// Not the main window, so closing only hides it; the next "О авторе" shows it again.
void TAboutBox::OKButtonClick() { close(); }
