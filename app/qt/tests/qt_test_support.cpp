#include "app/qt/tests/qt_test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTreeWidget>

#include "app/qt/code_pane.h"

namespace tavrelo::qt::test {

QTreeWidgetItem* item_of(const MainWindow& window, const Entry& entry) {
    const auto& modules = catalogue().modules;
    for (std::size_t i = 0; i < modules.size(); ++i)
        if (modules[i] == &entry.module())
            return window.tree()->topLevelItem(static_cast<int>(i) + 1)->child(entry.position() - 1);
    return nullptr;
}

QTreeWidgetItem* about_item(const MainWindow& window) { return window.tree()->topLevelItem(0); }

QWidget* select(MainWindow& window, QTreeWidgetItem* item) {
    window.tree()->setCurrentItem(item);
    return window.panel();
}

Panel* open(MainWindow& window, const Entry& entry) {
    return qobject_cast<Panel*>(select(window, item_of(window, entry)));
}

Panel* open(MainWindow& window, std::string_view reference) {
    const auto entry = catalogue().find(reference);
    return entry ? open(window, *entry) : nullptr;
}

QString clipboard_text() { return QGuiApplication::clipboard()->text(); }

void type_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString core_snippet(const Entry& entry, const ControlQueries& state) {
    return with_lf(build_snippet(entry, state));
}

}  // namespace tavrelo::qt::test
