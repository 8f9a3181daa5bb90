#include "about_box.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

#include "design_font.h"
#include "error_display.h"
#include "program_icon.h"

TAboutBox *AboutBox = nullptr;

QString AuthorPageAddress() { return QStringLiteral(DRAVIK_AUTHOR_PAGE_ADDRESS); }

void OpenAuthorPage(const QString &address)
{
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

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
