// SPDX-FileCopyrightText: 2026 Kestrin
// SPDX-License-Identifier: MIT

// The toolkit's floor: a bare QMainWindow of the same client size, started the same way.
// Built a second time with FLOOR_WITH_TEXT, adding one line edit holding "0": the floor of a
// window that shows any text at all, which must bring up the font system before it appears.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

#include "expose_probe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(385, 241 + window.menuBar()->sizeHint().height());
#ifdef FLOOR_WITH_TEXT
    new QLineEdit(QStringLiteral("0"), &window);
#endif
    window.show();
    QuitWhenExposed(window);
    return QApplication::exec();
}
