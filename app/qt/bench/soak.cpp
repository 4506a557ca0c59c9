// Memory over a long working day: the real main window switches panels
// 10,000 times (random entries, every control set at random, about one switch
// in three copied, the pane copied out now and then), and prints the resident
// set every 1,000 switches and its growth per 1,000 after the first 500.
// A measurement, not a test: it passes or fails nothing.
//
//     tavrelo-qt-soak [SWITCHES]      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QFile>
#include <cstdio>
#include <vector>

#include "app/qt/application.h"
#include "app/qt/main_window.h"
#include "app/qt/panel.h"

using namespace tavrelo;

namespace {

double resident_mb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

// Every control of the panel to a random state, as a user might leave it.
void shake(qt::Panel& panel, QRandomGenerator& random) {
    for (QWidget* control : panel.focus_chain()) {
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            if (random.bounded(2)) radio->click();
        } else if (auto* box = qobject_cast<QComboBox*>(control)) {
            box->setCurrentIndex(static_cast<int>(random.bounded(box->count())));
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            field->setText(QString::number(random.bounded(100000)));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qt::prepare_application(app);
    const int switches = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir state;
    qt::MainWindow window(qt::StatePaths::in(state.path()));
    window.show();
    QApplication::processEvents();

    std::vector<QTreeWidgetItem*> entries, nodes;
    for (int m = 1; m < window.tree()->topLevelItemCount(); ++m) {
        QTreeWidgetItem* node = window.tree()->topLevelItem(m);
        nodes.push_back(node);
        node->setExpanded(true);  // a module's entries are made as it opens
        for (int e = 0; e < node->childCount(); ++e) entries.push_back(node->child(e));
        node->setExpanded(false);
    }
    QRandomGenerator random(22);
    auto run = [&](const char* what, const std::vector<QTreeWidgetItem*>& items, bool use) {
        std::printf("%s\n  switches  RSS (MB)\n", what);
        double after_warm_up = 0;
        int copies = 0;
        for (int i = 1; i <= switches; ++i) {
            window.tree()->setCurrentItem(items[random.bounded(static_cast<quint32>(items.size()))]);
            if (auto* panel = qobject_cast<qt::Panel*>(window.panel()); use && panel != nullptr) {
                shake(*panel, random);
                if (random.bounded(3) == 0) {
                    qobject_cast<QPushButton*>(panel->control(1))->click();
                    if (++copies % 50 == 0) window.copy_all();
                }
            }
            QApplication::processEvents();
            if (i == 500) after_warm_up = resident_mb();
            if (i % 1000 == 0) std::printf("  %8d  %8.1f\n", i, resident_mb());
        }
        const double growth = (resident_mb() - after_warm_up) / ((switches - 500) / 1000.0);
        std::printf("  %d copies; growth after the first 500 switches: %.3f MB per 1,000 switches\n\n", copies, growth);
    };
    std::printf("start: %.1f MB\n\n", resident_mb());
    run("entries, every control shaken, about a third copied", entries, true);
    run("module nodes only (the panel stays)", nodes, false);
    return 0;
}
