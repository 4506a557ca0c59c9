// Every entry of the catalogue opened in the real window: its panel's
// controls and texts against the core's declaration, every text shown whole,
// and its Copy against the core's snippet, at the defaults and with every
// control changed.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <set>

#include "app/qt/tests/qt_test_support.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

namespace {

// The panel's controls against the entry's records; empty when they match.
QString compare_controls(const Panel& panel, const Entry& entry) {
    std::set<int> expected = {1};
    auto* copy = qobject_cast<QPushButton*>(panel.control(1));
    if (copy == nullptr || copy->text() != QStringLiteral("复制")) return QStringLiteral("Copy button 1");
    for (const Record& r : entry.panel()) {
        switch (r.kind) {
        case RecordKind::radio: {
            int checked = 0;
            for (int i = 0; i < 2; ++i) {
                const auto* button = qobject_cast<const QRadioButton*>(panel.control(r.number[i]));
                if (button == nullptr || button->text() != qstring(r.text[i]))
                    return QStringLiteral("radio %1").arg(r.number[i]);
                if (button->isChecked() != (r.number[2] == r.number[i]))
                    return QStringLiteral("radio %1 default").arg(r.number[i]);
                checked += button->isChecked();
                expected.insert(r.number[i]);
            }
            if (checked != 1) return QStringLiteral("radio pair %1 checks %2").arg(r.number[0]).arg(checked);
            break;
        }
        case RecordKind::choice: {
            const auto* box = qobject_cast<const QComboBox*>(panel.control(r.number[0]));
            if (box == nullptr || !box->isEditable()) return QStringLiteral("choice %1").arg(r.number[0]);
            if (box->count() != static_cast<int>(r.list->size()))
                return QStringLiteral("choice %1 holds %2 items").arg(r.number[0]).arg(box->count());
            for (int i = 0; i < box->count(); ++i)
                if (box->itemText(i) != qstring(r.list->display(i)))
                    return QStringLiteral("choice %1 item %2").arg(r.number[0]).arg(i);
            if (box->currentIndex() != 0 || box->currentText() != box->itemText(0))
                return QStringLiteral("choice %1 starts on %2").arg(r.number[0]).arg(box->currentIndex());
            expected.insert(r.number[0]);
            break;
        }
        case RecordKind::text_field: {
            const auto* field = qobject_cast<const QLineEdit*>(panel.control(r.number[0]));
            if (field == nullptr || field->text() != qstring(r.text[0]) || field->maxLength() != 24)
                return QStringLiteral("text field %1").arg(r.number[0]);
            expected.insert(r.number[0]);
            break;
        }
        default:
            break;
        }
    }
    std::set<int> found;
    for (const QWidget* w : panel.findChildren<QWidget*>()) {
        if (!w->property("controlId").isValid()) continue;
        const int id = w->property("controlId").toInt();
        if (!found.insert(id).second) return QStringLiteral("id %1 twice").arg(id);
        if (w->accessibleDescription() != control_description(id) || w->accessibleName().isEmpty())
            return QStringLiteral("id %1 accessibility").arg(id);
    }
    if (found != expected) return QStringLiteral("ids differ from the declaration");
    return {};
}

// Every control away from its default: the other button of each pair, the
// last item of each list, a long text in each field.
void change_everything(Panel& panel, const Entry& entry, PanelState& state) {
    for (const Record& r : entry.panel()) {
        switch (r.kind) {
        case RecordKind::radio: {
            const int other = r.number[2] == r.number[0] ? r.number[1] : r.number[0];
            qobject_cast<QRadioButton*>(panel.control(other))->click();
            state.check(other);
            break;
        }
        case RecordKind::choice: {
            const int last = static_cast<int>(r.list->size()) - 1;
            qobject_cast<QComboBox*>(panel.control(r.number[0]))->setCurrentIndex(last);
            state.select(r.number[0], last);
            break;
        }
        case RecordKind::text_field: {
            auto* field = qobject_cast<QLineEdit*>(panel.control(r.number[0]));
            field->clear();
            type_text(field, QStringLiteral("变量_%1_abcdefghijklmnopqrstuvwxyz").arg(r.number[0]));
            state.set_text(r.number[0], field->text().toStdString());
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void the_tree_lists_every_module_and_entry_in_order() {
        QTemporaryDir state;
        MainWindow window(StatePaths::in(state.path()));
        const Catalogue& c = catalogue();
        QCOMPARE(window.tree()->topLevelItemCount(), 1 + static_cast<int>(c.modules.size()));
        QCOMPARE(about_item(window)->text(0), qstring(c.about.label));
        for (std::size_t m = 0; m < c.modules.size(); ++m) {
            const QTreeWidgetItem* node = window.tree()->topLevelItem(static_cast<int>(m) + 1);
            QCOMPARE(node->text(0), qstring(c.modules[m]->label));
            QCOMPARE(node->childCount(), c.modules[m]->size());
            for (Entry entry : *c.modules[m]) {
                QCOMPARE(node->child(entry.position() - 1)->text(0), qstring(entry.label()));
                QCOMPARE(node->child(entry.position() - 1)->childCount(), 0);
            }
        }
    }

    void every_panel_matches_the_core_and_copies_its_snippet() {
        QTemporaryDir state;
        const auto owned = make_window(state);
        MainWindow& window = *owned;
        int panels = 0;
        for (const Module* module : catalogue().modules) {
            for (Entry entry : *module) {
                Panel* panel = open(window, entry);
                QVERIFY2(panel != nullptr && panel->isVisible(), qPrintable(where(entry)));
                ++panels;
                const QString controls = compare_controls(*panel, entry);
                QVERIFY2(controls.isEmpty(), qPrintable(where(entry) + u' ' + controls));
                const QString fit = fit_problems(*panel);
                QVERIFY2(fit.isEmpty(), qPrintable(where(entry) + u' ' + fit));

                // Copy at the defaults, then with everything changed.
                PanelState state(entry);
                window.code_pane()->clear();
                qobject_cast<QPushButton*>(panel->control(1))->click();
                const QString defaults = core_snippet(entry, state);
                QVERIFY2(!defaults.contains(u'\r') && defaults.endsWith(u'\n'), qPrintable(where(entry)));
                QVERIFY2(clipboard_text() == defaults, qPrintable(where(entry) + u'\n' + clipboard_text()));
                change_everything(*panel, entry, state);
                qobject_cast<QPushButton*>(panel->control(1))->click();
                const QString changed = core_snippet(entry, state);
                QVERIFY2(clipboard_text() == changed, qPrintable(where(entry) + u'\n' + clipboard_text()));
                QCOMPARE(window.code_pane()->toPlainText(), defaults + changed);
            }
        }
        QCOMPARE(panels, catalogue().entry_count());
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
