// tavrelo: the STM8S library reference and snippet generator for Linux.
#include <QApplication>

#include "app/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrelo"));
    tavrelo::qt::MainWindow window;
    window.exec();  // until the close box ends it; nothing is saved
    return 0;
}
