// tavrelo's start-up, measured: the real main window (with no kept state),
// its tree filled and the About panel shown and painted, then the program
// ends at once: taking the window down is no part of the start.
//
//     tavrelo-qt-startup [STATE_FOLDER]    (an empty folder; else a temporary one)
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/qt/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrelo::qt::prepare_application(app);
    std::optional<QTemporaryDir> temporary;  // only when no folder is given: the program makes none
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.emplace().path();
    // As the program starts: first asks for a running one, then listens.
    const QString instance = state + QStringLiteral("/instance");
    if (tavrelo::qt::hand_over_to_running(instance)) return 1;
    tavrelo::qt::MainWindow window(tavrelo::qt::StatePaths::in(state));
    tavrelo::qt::answer_later_starts(&window, instance);
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    window.repaint();
    if (temporary) temporary->remove();
    std::_Exit(0);
}
