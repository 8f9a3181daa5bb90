// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// Renders the main window as the README shows it: segments b and c lit and converted, in the
// language of the locale it runs under.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "resources/program_icon.h"
#include "ui/about_box.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/segment_panel.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: %s OUTPUT.png [about.png]", argv[0]);
        return 2;
    }
    QApplication::setWindowIcon(dravik::ApplicationIcon());
    dravik::InstallInterfaceLanguage(); // the locale's language, as the program does
    TQuon quon;
    quon.show();
    emit quon.findChild<dravik::SegmentPanel *>(QStringLiteral("sb"))->clicked();
    emit quon.findChild<dravik::SegmentPanel *>(QStringLiteral("sc"))->clicked();
    quon.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    bool ok = quon.grab().save(QString::fromLocal8Bit(argv[1]));
    if (argc > 2) {
        TAboutBox about;
        about.show();
        ok = about.grab().save(QString::fromLocal8Bit(argv[2])) && ok;
    }
    return ok ? 0 : 1;
}
