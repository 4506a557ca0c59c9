// Pictures of the Linux program for the documentation:
//     tavrelo-qt-screenshot ENTRY OUT.png [--size WxH] [--dark] [--copy] [--pick ID=N,N...]
//                           [--search TEXT] [--device NAME] [--read CODE] [--help-page]
// opens ENTRY ("CLK:10", a function name, or "about") in a fresh main window
// (no kept state), with its module expanded and the item selected as a click
// leaves it; --pick ticks those items of a box that takes several and shows
// its list open; --copy presses the panel's Copy once; --search types TEXT in
// the search field, widens the tree and opens ENTRY among the hits; --read reads
// CODE back as a paste does (its first call's panel); --help-page takes the
// help page (F1) instead of the window. Saves the window as
// PNG; --device chooses that chip first. Runs offscreen as well as on a display.
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/qt/panel.h"
#include "app/qt/pick_box.h"
#include "catalogue/device.h"
#include "catalogue/session.h"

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
    if (const qsizetype i = args.indexOf(QStringLiteral("--device")); i > 0 && i + 1 < args.size()) {
        const auto device = device_named(args[i + 1].toStdString());
        if (!device) {
            std::fprintf(stderr, "tavrelo-qt-screenshot: no device %s\n", qPrintable(args[i + 1]));
            return 2;
        }
        Settings settings = window.settings();
        settings.device = *device;
        window.set_settings(settings);
    }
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
        item = window.item_for(reference_of(*entry));
        if (item == nullptr) {
            std::fprintf(stderr, "tavrelo-qt-screenshot: %s is not in the tree\n", qPrintable(args[1]));
            return 2;
        }
        item->parent()->setExpanded(true);
    }
    window.tree()->setCurrentItem(item);
    window.tree()->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    window.tree()->horizontalScrollBar()->setValue(0);
    if (const qsizetype i = args.indexOf(QStringLiteral("--search")); i > 0 && i + 1 < args.size()) {
        const QString function = item->toolTip(0);  // the tree's items go as the hits come
        window.search_field()->setFocus();
        window.search_field()->setText(args[i + 1]);
        // The tree side drawn wider, as a user does to read the hits' function names whole.
        window.side_splitter()->setSizes({380, window.width() - 380});
        for (int m = 0; m < window.tree()->topLevelItemCount(); ++m)
            for (int e = 0; e < window.tree()->topLevelItem(m)->childCount(); ++e)
                if (window.tree()->topLevelItem(m)->child(e)->toolTip(0) == function)
                    window.tree()->setCurrentItem(window.tree()->topLevelItem(m)->child(e));
    }
    if (const qsizetype i = args.indexOf(QStringLiteral("--read")); i > 0 && i + 1 < args.size()) {
        if (!window.read_code(args[i + 1])) {
            std::fprintf(stderr, "tavrelo-qt-screenshot: no library call in %s\n", qPrintable(args[i + 1]));
            return 2;
        }
    }
    qt::PickBox* open_box = nullptr;
    if (const qsizetype i = args.indexOf(QStringLiteral("--pick")); i > 0 && i + 1 < args.size()) {
        const QStringList id_items = args[i + 1].split(u'=');
        auto* panel = qobject_cast<qt::Panel*>(window.panel());
        open_box = panel != nullptr ? qobject_cast<qt::PickBox*>(panel->control(id_items.value(0).toInt())) : nullptr;
        if (open_box == nullptr) {
            std::fprintf(stderr, "tavrelo-qt-screenshot: no box taking several items: %s\n", qPrintable(args[i + 1]));
            return 2;
        }
        std::vector<int> picks;
        for (const QString& n : id_items.value(1).split(u',')) picks.push_back(n.toInt());
        // Ticked as clicks in the list tick them: the wanted ones, then the default off.
        const auto has = [](const std::vector<int>& list, int item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        };
        for (int pick : picks)
            if (!has(open_box->ticked(), pick)) open_box->toggle(pick);
        for (int ticked : open_box->ticked())
            if (!has(picks, ticked)) open_box->toggle(ticked);
    }
    if (args.contains(QStringLiteral("--copy")))
        if (auto* panel = qobject_cast<qt::Panel*>(window.panel()))
            qobject_cast<QPushButton*>(panel->control(1))->click();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
    QPixmap picture = window.grab();
    if (open_box != nullptr) {  // the open list is a window of its own: drawn onto the picture
        open_box->showPopup();
        QApplication::processEvents();
        QWidget* list = open_box->view()->window();
        QPainter painter(&picture);
        painter.drawPixmap(open_box->mapTo(&window, QPoint(0, open_box->height())), list->grab());
    }
    if (args.contains(QStringLiteral("--help-page"))) {  // the help page (F1) alone
        for (QAction* action : window.findChildren<QAction*>())
            if (action->shortcut() == QKeySequence(QKeySequence::HelpContents)) action->trigger();
        auto* page = window.findChild<QDialog*>(QStringLiteral("help_page"));
        if (page == nullptr) return 1;
        QApplication::processEvents();
        picture = page->grab();
    }
    if (!picture.save(args[2], "PNG")) {
        std::fprintf(stderr, "tavrelo-qt-screenshot: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
