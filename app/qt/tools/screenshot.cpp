// Pictures of the Linux program for the documentation:
//     tavrelo-qt-screenshot ENTRY OUT.png [--size WxH] [--dark] [--copy]
// opens ENTRY ("CLK:10", a function name, or "about") in a fresh main window
// (no kept state), with its module expanded and the item selected as a click
// leaves it, presses the panel's Copy once with --copy, and saves the window
// as PNG. Runs offscreen as well as on a display.
#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/qt/panel.h"

using namespace tavrelo;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qt::prepare_application(app);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tavrelo-qt-screenshot ENTRY OUT.png [--size WxH] [--dark] [--copy]\n");
        return 2;
    }
    if (args.contains(QStringLiteral("--dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(qt::dark_palette());
    }
    QTemporaryDir state;
    qt::MainWindow window(qt::StatePaths::in(state.path()));
    if (const qsizetype i = args.indexOf(QStringLiteral("--size")); i > 0 && i + 1 < args.size()) {
        const QStringList wh = args[i + 1].split(u'x');
        if (wh.size() == 2) window.resize(wh[0].toInt(), wh[1].toInt());
    }
    window.show();
    QTreeWidgetItem* item = window.tree()->topLevelItem(0);
    if (args[1] != QStringLiteral("about")) {
        const auto entry = catalogue().find(args[1].toStdString());
        if (!entry) {
            std::fprintf(stderr, "tavrelo-qt-screenshot: no entry %s\n", qPrintable(args[1]));
            return 2;
        }
        int node = 1;
        while (catalogue().modules[node - 1] != &entry->module()) ++node;
        window.tree()->topLevelItem(node)->setExpanded(true);
        item = window.tree()->topLevelItem(node)->child(entry->position() - 1);
    }
    window.tree()->setCurrentItem(item);
    window.tree()->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    if (args.contains(QStringLiteral("--copy")))
        if (auto* panel = qobject_cast<qt::Panel*>(window.panel()))
            qobject_cast<QPushButton*>(panel->control(1))->click();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
    if (!window.grab().save(args[2], "PNG")) {
        std::fprintf(stderr, "tavrelo-qt-screenshot: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
