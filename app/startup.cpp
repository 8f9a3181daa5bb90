// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

#include "app/startup.h"

#include <QApplication>

#include "app/application_title.h"
#include "app/command_line.h"
#include "error_display/error_display.h"
#include "resources/program_icon.h"
#include "ui/about_box.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/segment_panel.h"

namespace dravik {

int RunApplication(int &argc, char **argv, const std::function<void(QMainWindow &)> &afterShow)
{
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName(ApplicationTitle(QCoreApplication::applicationFilePath()));
        // Lets the desktop match the windows to the launcher (Wayland's app id).
        QGuiApplication::setDesktopFileName(QStringLiteral(DRAVIK_DESKTOP_ID));
        QApplication::setWindowIcon(ApplicationIcon());
        SegmentPanel::InstallAccessibility();
        InstallInterfaceLanguage();

        struct Forms {
            TQuon quon;
            TAboutBox aboutBox{&quon}; // a dialog of the main window: above it, no taskbar entry
            Forms()
            {
                Quon = &quon;
                AboutBox = &aboutBox;
            }
            ~Forms()
            {
                Quon = nullptr;
                AboutBox = nullptr;
            }
        };
        Forms forms;
        forms.quon.show();
        if (afterShow)
            afterShow(forms.quon);
        QApplication::exec();
    } catch (...) {
        // A window that could not be built: shown, then a quiet exit.
        ShowError(std::current_exception());
    }
    return 0;
}

} // namespace dravik
