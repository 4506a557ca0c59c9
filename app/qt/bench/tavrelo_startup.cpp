// tavrelo's start-up, measured: the real main window (with no kept state),
// its tree filled and the About panel shown and painted, then the program ends.
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include "app/qt/application.h"
#include "app/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrelo::qt::prepare_application(app);
    QTemporaryDir state;
    tavrelo::qt::MainWindow window(tavrelo::qt::StatePaths::in(state.path()));
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    window.repaint();
    return 0;
}
