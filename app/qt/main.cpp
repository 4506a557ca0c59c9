// tavrelo: the STM8S library reference and snippet generator for Linux.
#include <QApplication>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/qt/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrelo::qt::prepare_application(app);
    if (tavrelo::qt::hand_over_to_running()) return 0;  // its window comes to the front
    tavrelo::qt::MainWindow window;
    tavrelo::qt::answer_later_starts(&window);
    window.show();
    return QApplication::exec();  // the window keeps its state when it closes
}
