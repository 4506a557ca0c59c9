// The yardstick for tavrelo's start-up: a Qt main window of the same size with
// a tree of 530 items and a text edit, shown and painted, then the program
// ends at once, as tavrelo-qt-startup does.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QWindow>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QSplitter window(Qt::Horizontal);
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    for (int m = 0; m < 25; ++m) {
        auto* node = new QTreeWidgetItem(tree, {QStringLiteral("模块 %1").arg(m)});
        for (int e = 0; e < 20 + (m < 5 ? 1 : 0); ++e) new QTreeWidgetItem(node, {QStringLiteral("函数 %1").arg(e)});
    }
    new QPlainTextEdit(&window);
    window.resize(960, 700);
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    window.repaint();
    std::_Exit(0);
}
