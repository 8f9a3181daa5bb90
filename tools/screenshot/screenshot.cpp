// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// Renders the main window as the README shows it: segments b and c lit and converted, in the
// language of the locale it runs under.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "about_box.h"
#include "interface_language.h"
#include "main_window.h"
#include "program_icon.h"
#include "segment_panel.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: %s OUTPUT.png [about.png]", argv[0]);
        return 2;
    }
    QApplication::setWindowIcon(ApplicationIcon());
    InstallInterfaceLanguage(); // the locale's language, as the program does
    TQuon quon;
    quon.show();
    emit quon.findChild<SegmentPanel *>(QStringLiteral("sb"))->clicked();
    emit quon.findChild<SegmentPanel *>(QStringLiteral("sc"))->clicked();
    quon.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    bool ok = quon.grab().save(QString::fromLocal8Bit(argv[1]));
    if (argc > 2) {
        TAboutBox about;
        about.show();
        ok = about.grab().save(QString::fromLocal8Bit(argv[2])) && ok;
    }
    return ok ? 0 : 1;
}
