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

// The one About box, set while the application runs.
extern TAboutBox *AboutBox;
