// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <memory>

#include "ui/author_page.h"

namespace Ui {
class TAboutBox;
}

// The modeless About box: created hidden at start-up, shown by "О авторе", hidden again by
// "OK" or its close box, and destroyed only with the program.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Shows the box centred on the screen, or brings it to the front when already shown.
    void ShowOrRaise();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui_;
    bool dressed_ = false;
};

// The one About box, set while the application runs.
extern TAboutBox *AboutBox;
