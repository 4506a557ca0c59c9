// tavrelo: the STM8S library reference and snippet generator for Linux.
#include <QApplication>

#include "app/qt/application.h"
#include "app/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrelo::qt::prepare_application(app);
    tavrelo::qt::MainWindow window;
    window.show();
    return QApplication::exec();  // the window keeps its state when it closes
}
