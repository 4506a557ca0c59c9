// tavrelo's start-up, measured: the real main window, its tree filled, shown
// and painted, then the program ends.
#include <QApplication>
#include <QWindow>

#include "app/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrelo::qt::MainWindow window;
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    window.repaint();
    return 0;
}
