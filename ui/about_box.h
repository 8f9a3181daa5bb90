#pragma once

#include <QDialog>

#include "ui_about_box.h"

// The modeless About box: created hidden at start-up, shown by "О авторе", hidden again by
// "OK" or its close box, and destroyed only with the program.
class TAboutBox : public QDialog, private Ui::TAboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // Shows the box centred on the screen, or brings it to the front when already shown.
    void ShowOrRaise();
    void OKButtonClick();
};

// The author's web page, a build setting; empty when there is none.
QString AuthorPageAddress();

// Asks the desktop to open the address in the user's default browser. The address goes as
// data, never through a shell; nothing is reported when no browser starts. Empty: no request.
void OpenAuthorPage(const QString &address);

// The one About box, set while the application runs.
extern TAboutBox *AboutBox;
