// The toolkit's floor: a bare QMainWindow of the same client size, started the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "expose_probe.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(385, 241 + window.menuBar()->sizeHint().height());
    window.show();
    QuitWhenExposed(window);
    return QApplication::exec();
}
