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
#include <variant>

#include "app/qt/tests/qt_test_support.h"
#include "catalogue/layout.h"
#include "catalogue/edition.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

namespace {

// Gathers several lambdas into one visitor, so std::visit calls the lambda whose parameter matches
// the alternative the Control holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Deduction guide: Overloaded{...} takes its base types from the lambdas given, so their types
// never need spelling out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The panel's controls against the core's view; empty when they match.
QString compare_controls(const Panel& panel, const PanelView& view) {
    // The Copy button's id 1 is always expected; each declared control adds its own ids, and at
    // the end the ids found on the panel's widgets must equal this set exactly.
    std::set<int> expected = {1};
    auto* copy = qobject_cast<QPushButton*>(panel.control(1));
    // Copy must be a push button with this exact caption before any other control is checked.
    if (copy == nullptr || copy->text() != QStringLiteral("复制")) return QStringLiteral("Copy button 1");
    // Holds the first mismatch within the current control; the loop returns it as soon as that
    // control's visit ends.
    QString problem;
    for (const Group& group : view.groups) {
        for (const Control& control : group.controls) {
            std::visit(Overloaded{
                           [&](const RadioPair& pair) {
                               // Counts the pair's buttons that passed every check and are
                               // checked; exactly one of the two must be, e.g. both checked gives
                               // "checks 2".
                               int checked = 0;
                               for (int i = 0; i < 2; ++i) {
                                   const auto* button = qobject_cast<const QRadioButton*>(panel.control(pair.ids[i]));
                                   if (button == nullptr || button->text() != qstring(pair.captions[i]))
                                       problem = QStringLiteral("radio %1").arg(pair.ids[i]);
                                   else if (button->isChecked() != (pair.checked == pair.ids[i]))
                                       problem = QStringLiteral("radio %1 default").arg(pair.ids[i]);
                                   else
                                       checked += button->isChecked();
                                   // Both ids go into the expected set even when a button fails,
                                   // though the loop then stops on the problem anyway.
                                   expected.insert(pair.ids[i]);
                               }
                               // Only judged when both buttons passed, so a caption or default
                               // mismatch is reported instead of the count.
                               if (problem.isEmpty() && checked != 1)
                                   problem = QStringLiteral("radio pair %1 checks %2").arg(pair.ids[0]).arg(checked);
                           },
                           [&](const ChoiceBox& choice) {
                               expected.insert(choice.id);
                               const auto* box = qobject_cast<const QComboBox*>(panel.control(choice.id));
                               // Choice boxes must be editable, since their edit field shows what
                               // the panel sets.
                               if (box == nullptr || !box->isEditable()) {
                                   problem = QStringLiteral("choice %1").arg(choice.id);
                                   return;
                               }
                               // The count is checked first so itemText(i) below stays within the
                               // declared list.
                               if (box->count() != static_cast<int>(choice.list->size())) {
                                   problem = QStringLiteral("choice %1 holds %2 items").arg(choice.id).arg(box->count());
                                   return;
                               }
                               // A later mismatching item overwrites an earlier one, so the last
                               // wrong index is reported.
                               for (int i = 0; i < box->count(); ++i)
                                   if (box->itemText(i) != qstring(choice.list->display(i)))
                                       problem = QStringLiteral("choice %1 item %2").arg(choice.id).arg(i);
                               // Both the index and the edit field's text must show the default,
                               // because an editable box's text can differ from its current item.
                               if (box->currentIndex() != choice.default_index ||
                                   box->currentText() != box->itemText(choice.default_index))
                                   problem = QStringLiteral("choice %1 starts on %2").arg(choice.id).arg(box->currentIndex());
                           },
                           [&](const TextField& text_field) {
                               expected.insert(text_field.id);
                               const auto* field = qobject_cast<const QLineEdit*>(panel.control(text_field.id));
                               // Every text field must start at its declared text and cap input at
                               // 24 characters.
                               if (field == nullptr || field->text() != qstring(text_field.initial) ||
                                   field->maxLength() != 24)
                                   problem = QStringLiteral("text field %1").arg(text_field.id);
                           },
                           [](const Label&) {},
                       },
                       control);
            // Stops at the first control with a problem, before the id-set comparison.
            if (!problem.isEmpty()) return problem;
        }
    }
    std::set<int> found;
    QList<QWidget*> widgets = panel.findChildren<QWidget*>();
    // Copy may sit outside the panel, so it is added by hand to be checked like the rest.
    if (!panel.isAncestorOf(copy)) widgets << copy;  // the window keeps it in view below the panel
    for (const QWidget* w : widgets) {
        // Widgets without a controlId property (labels, group boxes) are not controls and are
        // skipped.
        if (!w->property("controlId").isValid()) continue;
        const int id = w->property("controlId").toInt();
        // insert's second member is false when the id was already found, which catches a
        // duplicate.
        if (!found.insert(id).second) return QStringLiteral("id %1 twice").arg(id);
        // Each control needs the core's description for its id and some non-empty accessible name.
        if (w->accessibleDescription() != control_description(id) || w->accessibleName().isEmpty())
            return QStringLiteral("id %1 accessibility").arg(id);
    }
    // Catches ids declared but not shown, as well as ids shown but not declared.
    if (found != expected) return QStringLiteral("ids differ from the declaration");
    return {};
}

// The panel's fixed texts and group captions, in order, against the core's
// layout: every text as written (a prototype may break only between its
// parameters), nothing missing, nothing extra.
QString compare_texts(const Panel& panel, const Entry& entry) {
    QStringList expected;
    // Only text and group-box items count; order is kept, since the lists are compared element by
    // element.
    for (const LayoutItem& item : layout_panel(entry).items) {
        if (item.kind == LayoutItem::Kind::text) expected << QStringLiteral("text ") + qstring(item.text);
        if (item.kind == LayoutItem::Kind::group_box) expected << QStringLiteral("group ") + qstring(item.caption);
    }
    QStringList shown;
    // The comparison is order-sensitive, so the order findChildren gives must follow the layout's
    // order.
    for (const QWidget* w : panel.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            QString text = label->text();
            // A prototype label shows a form with breaks; its accessible name holds the unbroken
            // text. The shown text must be exactly breakable_prototype of that name, and the
            // unbroken text is then compared.
            if (label->objectName() == QStringLiteral("prototype")) {
                if (breakable_prototype(label->accessibleName()) != text) return QStringLiteral("prototype shown otherwise");
                text = label->accessibleName();
            }
            shown << QStringLiteral("text ") + text;
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) shown << QStringLiteral("group ") + group->title();
    }
    // Both lists are joined with '|' so the failure message shows them side by side.
    if (shown != expected)
        return QStringLiteral("texts differ:\n  shown    %1\n  expected %2").arg(shown.join(u'|'), expected.join(u'|'));
    return {};
}

// Every control away from its default: the other button of each pair, the
// last item of each list, a long text in each field.
void change_everything(Panel& panel, const PanelView& view, PanelState& state) {
    // Each change goes through the widget and is mirrored in `state`, so core_snippet computes
    // what Copy should now give.
    for (const Group& group : view.groups) {
        for (const Control& control : group.controls) {
            std::visit(Overloaded{
                           [&](const RadioPair& pair) {
                               // The checked button's partner, clicked like a user would.
                               const int other = pair.partner(pair.checked);
                               qobject_cast<QRadioButton*>(panel.control(other))->click();
                               state.check(other);
                           },
                           [&](const ChoiceBox& choice) {
                               // The last item, e.g. index 2 for a list of 3.
                               const int last = static_cast<int>(choice.list->size()) - 1;
                               qobject_cast<QComboBox*>(panel.control(choice.id))->setCurrentIndex(last);
                               state.select(choice.id, last);
                           },
                           [&](const TextField& text_field) {
                               auto* field = qobject_cast<QLineEdit*>(panel.control(text_field.id));
                               field->clear();
                               // Typed through key events, so the 24-character cap applies: an id
                               // of 7 gives 31 characters, cut to 24.
                               type_text(field, QStringLiteral("变量_%1_abcdefghijklmnopqrstuvwxyz").arg(text_field.id));
                               // The state takes what the field kept after the cap, not the text
                               // typed.
                               state.set_text(text_field.id, field->text().toStdString());
                           },
                           [](const Label&) {},
                       },
                       control);
        }
    }
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Row 0 of the tree is the about item, so module m sits at row m + 1.
    void the_tree_lists_every_module_and_entry_in_order() {
        QTemporaryDir state;
        MainWindow window(StatePaths::in(state.path()));
        const Catalogue& c = catalogue();
        QCOMPARE(window.tree()->topLevelItemCount(), 1 + static_cast<int>(c.modules.size()));
        QCOMPARE(about_item(window)->text(0), qstring(c.about.label));
        for (std::size_t m = 0; m < c.modules.size(); ++m) {
            QTreeWidgetItem* node = window.tree()->topLevelItem(static_cast<int>(m) + 1);
            QCOMPARE(node->text(0), qstring(c.modules[m]->label));
            // Closed, it shows it has entries; they are there once it opens.
            QVERIFY(window.tree()->model()->hasChildren(window.tree()->model()->index(static_cast<int>(m) + 1, 0)));
            node->setExpanded(true);
            QCOMPARE(node->childCount(), c.modules[m]->size());
            for (Entry entry : *c.modules[m]) {
                // Entry positions count from 1; each entry is a leaf with no children.
                QCOMPARE(node->child(entry.position() - 1)->text(0), qstring(entry.label()));
                QCOMPARE(node->child(entry.position() - 1)->childCount(), 0);
            }
        }
    }

    void every_panel_matches_the_core_and_copies_its_snippet_data() {
        QTest::addColumn<Edition>("edition");
        // One data row per edition, named after it.
        for (const Edition edition : editions()) QTest::newRow(std::string(edition.name()).c_str()) << edition;
    }
    void every_panel_matches_the_core_and_copies_its_snippet() {
        QFETCH(Edition, edition);
        QTemporaryDir state;
        const auto owned = make_window(state);
        MainWindow& window = *owned;
        // The edition is set before any panel opens, so every entry opened belongs to it.
        window.set_settings({.edition = edition});
        int panels = 0;
        for (const Module* module : catalogue().modules) {
            for (const Entry& entry : entries(*module, edition)) {
                Panel* panel = open(window, entry);
                QVERIFY2(panel != nullptr && panel->isVisible(), qPrintable(where(entry)));
                QCOMPARE(panel->entry().edition(), edition);
                ++panels;
                // An entry that writes no snippet only needs its Copy disabled; nothing else is
                // checked.
                if (!entry.writes_snippet()) {  // shown, but writes nothing
                    QVERIFY2(!panel->control(1)->isEnabled(), qPrintable(where(entry)));
                    continue;
                }
                const PanelView view = panel_view(entry);
                const QString controls = compare_controls(*panel, view);
                QVERIFY2(controls.isEmpty(), qPrintable(where(entry) + u' ' + controls));
                const QString texts = compare_texts(*panel, entry);
                QVERIFY2(texts.isEmpty(), qPrintable(where(entry) + u' ' + texts));
                const QString fit = fit_problems(*panel);
                QVERIFY2(fit.isEmpty(), qPrintable(where(entry) + u' ' + fit));

                // Copy at the defaults, then with everything changed.
                PanelState state(entry);
                // Cleared so the pane holds exactly the two copies made below.
                window.code_pane()->clear();
                qobject_cast<QPushButton*>(panel->control(1))->click();
                const QString defaults = core_snippet(entry, state);
                // The snippet uses only "\n" and ends with one, so two copies join cleanly in the
                // pane.
                QVERIFY2(!defaults.contains(u'\r') && defaults.endsWith(u'\n'), qPrintable(where(entry)));
                QVERIFY2(clipboard_text() == defaults, qPrintable(where(entry) + u'\n' + clipboard_text()));
                change_everything(*panel, view, state);
                qobject_cast<QPushButton*>(panel->control(1))->click();
                const QString changed = core_snippet(entry, state);
                QVERIFY2(clipboard_text() == changed, qPrintable(where(entry) + u'\n' + clipboard_text()));
                // Each Copy both fills the clipboard and appends to the code pane, so the pane
                // holds defaults followed by changed.
                QCOMPARE(window.code_pane()->toPlainText(), defaults + changed);
            }
        }
        // The count of opened panels must match the catalogue's count for this edition, so
        // entries() skipped none.
        QCOMPARE(panels, entry_count(catalogue(), edition));
    }
};

// Expands to a main() that creates the application and runs every test slot.
QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
