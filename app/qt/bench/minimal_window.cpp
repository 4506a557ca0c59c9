// The yardstick for tavrelo's start-up: a Qt window of the same size with one
// line of text, shown and painted, then the program ends.
#include <QApplication>
#include <QLabel>
#include <QWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tavrelo"));
    window.resize(802, 621);
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    window.repaint();
    return 0;
}
