// tavrelo's start-up, measured: the real main window (with no kept state),
// its tree filled and the About panel shown and painted, then the program ends.
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/qt/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrelo::qt::prepare_application(app);
    QTemporaryDir state;
    // As the program starts: first asks for a running one, then listens.
    const QString instance = state.filePath(QStringLiteral("instance"));
    if (tavrelo::qt::hand_over_to_running(instance)) return 1;
    tavrelo::qt::MainWindow window(tavrelo::qt::StatePaths::in(state.path()));
    tavrelo::qt::answer_later_starts(&window, instance);
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    window.repaint();
    return 0;
}
