// The main window's behaviour: tree, panel switch, code pane and clipboard,
// the keys, and what screen readers see.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/qt/tests/qt_test_support.h"
#include "catalogue/panel_state.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window_;

    QPlainTextEdit& pane() { return *window_->code_pane(); }
    void press_copy(Panel* panel) { qobject_cast<QPushButton*>(panel->control(1))->click(); }

private slots:
    void init() {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { window_.reset(); }

    void starts_with_the_tree_filled_collapsed_and_nothing_selected() {
        const MainWindow& w = *window_;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tavrelo v1.0 By Korvane"));
        QCOMPARE(w.size(), w.units().rect(0, 0, 446, 355).size());
        QCOMPARE(w.minimumSize(), w.maximumSize());  // not resizable
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.copy_button()->isDefault());
        QCOMPARE(w.copy_button()->text(), QStringLiteral("复制"));

        const QTreeWidget& tree = *w.tree();
        const Catalogue& c = catalogue();
        QCOMPARE(tree.topLevelItemCount(), 25);
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("关于Tavrelo"));
        QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
        QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("时钟管理"));
        QCOMPARE(tree.topLevelItem(2)->text(0), QStringLiteral("通用输入输出端口(GPIO)"));
        QCOMPARE(tree.topLevelItem(8)->text(0), QStringLiteral("外部中断管理(EXTI)"));
        QCOMPARE(tree.topLevelItem(24)->text(0), QStringLiteral("窗口看门狗(WWDG)"));
        for (int i = 0; i < 25; ++i) QVERIFY(!tree.topLevelItem(i)->isExpanded());
        QVERIFY(tree.selectedItems().isEmpty());
        QVERIFY(w.panel() == nullptr);
        QVERIFY(pane().toPlainText().isEmpty());
        QCOMPARE(w.focusWidget(), &tree);
        // The 9th leaf under the clock node is the peripheral clock switch.
        QCOMPARE(tree.topLevelItem(1)->child(8)->text(0), QStringLiteral("启用或关闭指定的外设时钟"));
        QCOMPARE(open(*window_, *c.modules[0]->entry(9))->entry().function(), "CLK_PeripheralClockConfig");
    }

    void filling_the_tree_again_keeps_one_copy_of_each_item() {
        window_->fill_tree();
        window_->fill_tree();
        QCOMPARE(window_->tree()->topLevelItemCount(), 25);
        QVERIFY(open(*window_, "CLK:2") != nullptr);
    }

    void a_module_node_changes_nothing() {
        QTreeWidget& tree = *window_->tree();
        QTreeWidgetItem* clock_node = tree.topLevelItem(1);
        QVERIFY(select(*window_, clock_node) == nullptr);  // the empty area stays empty

        Panel* panel = open(*window_, "CLK:2");
        QVERIFY(panel != nullptr);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(clock_node).center());
        QCOMPARE(tree.currentItem(), clock_node);
        QCOMPARE(window_->panel(), panel);
        QVERIFY(panel->isVisible());
    }

    void the_about_item_shows_the_picture_right_of_the_tree() {
        QWidget* about = select(*window_, about_item(*window_));
        QVERIFY(about != nullptr && qobject_cast<Panel*>(about) == nullptr);
        QVERIFY(about->isVisible());
        const DialogUnits& units = window_->units();
        QCOMPARE(about->pos(), QPoint(units.x(147), units.y(7)));
        QVERIFY(about->geometry().left() > window_->tree()->geometry().right());
        QCOMPARE(about->size(), units.rect(0, 0, 289, 232).size());
        const auto* picture = about->findChild<QLabel*>();
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->pixmap().size(), QSize(434, 348));
        QCOMPARE(picture->pos(), about->contentsRect().topLeft());  // inside the border
        QVERIFY(about->findChildren<QPushButton*>().isEmpty());  // no Copy, no snippet
    }

    void a_panel_sits_right_of_the_tree_and_above_the_code_pane() {
        Panel* panel = open(*window_, "CLK:10");
        const QRect frame = panel->geometry();
        QVERIFY(frame.left() > window_->tree()->geometry().right());
        QVERIFY(frame.bottom() < pane().geometry().top());
        QVERIFY(window_->rect().contains(frame));
    }

    void return_runs_copy_all_wherever_the_focus_is_data() {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"code pane", "tree", "main copy", "panel copy", "text field", "choice box", "radio"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void return_runs_copy_all_wherever_the_focus_is() {
        QFETCH(QString, focus);
        Panel* panel = open(*window_, "I2C_Init");  // text fields, choice boxes
        Panel* radios = nullptr;
        QWidget* target = nullptr;
        if (focus == "code pane") target = &pane();
        if (focus == "tree") target = window_->tree();
        if (focus == "main copy") target = window_->copy_button();
        if (focus == "panel copy") target = panel->control(1);
        if (focus == "text field") target = panel->control(1005);
        if (focus == "choice box") target = panel->control(1004);
        if (focus == "radio") target = (radios = open(*window_, "CLK:2"))->control(1003);
        pane().setPlainText(QStringLiteral("CLK_DeInit();\n"));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_DeInit();\n"));
        QCOMPARE(pane().toPlainText(), QString());  // not a new line in the pane

        // The keypad's Enter does the same.
        pane().setPlainText(QStringLiteral("x"));
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clipboard_text(), QStringLiteral("x"));
        QCOMPARE(pane().toPlainText(), QString());
        if (radios == nullptr) QCOMPARE(qobject_cast<QComboBox*>(panel->control(1004))->count(), 2);
    }

    void escape_does_nothing_and_only_closing_ends_the_window() {
        Panel* panel = open(*window_, "I2C_Init");
        pane().setPlainText(QStringLiteral("kept"));
        const QList<QWidget*> targets = {window_->tree(), &pane(), panel->control(1005), panel->control(1004),
                                         window_->copy_button(), window_.get()};
        for (QWidget* target : targets) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->panel(), panel);
        QCOMPARE(pane().toPlainText(), QStringLiteral("kept"));
        QCOMPARE(clipboard_text(), QStringLiteral("before"));

        // Run as the program runs it: Escape leaves it open, the close box ends it.
        bool open_after_escape = false;
        QTimer::singleShot(0, this, [&] {
            QTest::keyClick(window_.get(), Qt::Key_Escape);
            open_after_escape = window_->isVisible();
            window_->close();
        });
        QCOMPARE(window_->exec(), 0);
        QVERIFY(open_after_escape);
        QVERIFY(!window_->isVisible());
        QCOMPARE(pane().toPlainText(), QStringLiteral("kept"));  // closing copies nothing
    }

    void switching_away_and_back_restores_every_default() {
        const Entry a = *catalogue().find("CLK:10");
        Panel* panel = open(*window_, a);
        qobject_cast<QRadioButton*>(panel->control(1008))->click();
        qobject_cast<QComboBox*>(panel->control(1004))->setCurrentIndex(2);
        qobject_cast<QRadioButton*>(panel->control(1011))->click();
        qobject_cast<QRadioButton*>(panel->control(1006))->click();
        press_copy(panel);
        const QString changed = clipboard_text();

        QPointer<Panel> gone = panel;
        Panel* b = open(*window_, "I2C_Init");
        QVERIFY(gone.isNull());  // nothing of the old panel lives on
        type_text(b->control(1005), QStringLiteral("400000"));

        panel = open(*window_, a);
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1007))->isChecked());
        QVERIFY(!qobject_cast<QRadioButton*>(panel->control(1008))->isChecked());
        QCOMPARE(qobject_cast<QComboBox*>(panel->control(1004))->currentIndex(), 0);
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1010))->isChecked());
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1005))->isChecked());
        press_copy(panel);
        QCOMPARE(clipboard_text(), core_snippet(a, PanelState(a)));
        QVERIFY(clipboard_text() != changed);

        b = open(*window_, "I2C_Init");
        QCOMPARE(qobject_cast<QLineEdit*>(b->control(1005))->text(), QString());
    }

    void two_deliveries_stack_in_the_pane_and_the_clipboard_holds_the_last() {
        Panel* panel = open(*window_, "CLK_HSECmd");
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_HSECmd(DISABLE);\n"));
        qobject_cast<QRadioButton*>(panel->control(1002))->click();
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_HSECmd(ENABLE);\n"));
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_HSECmd(DISABLE);\nCLK_HSECmd(ENABLE);\n"));
        QVERIFY(!clipboard_text().contains(QLatin1Char('\r')));
    }

    void delivery_appends_at_the_very_end_whatever_the_caret() {
        pane().setFocus();
        type_text(&pane(), QStringLiteral("// 我的代码"));
        QTest::keyClick(&pane(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&pane(), Qt::Key_Right, Qt::ShiftModifier);  // a selection at the start
        Panel* panel = open(*window_, "CLK_DeInit");
        press_copy(panel);
        QCOMPARE(pane().toPlainText(), QStringLiteral("// 我的代码CLK_DeInit();\n"));
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_DeInit();\n"));
        QCOMPARE(pane().textCursor().position(), pane().toPlainText().size());
        // The append is made without undo: undo cannot take it back.
        pane().undo();
        QCOMPARE(pane().toPlainText(), QStringLiteral("// 我的代码CLK_DeInit();\n"));
    }

    void copy_all_of_an_empty_pane_puts_empty_text_on_the_clipboard() {
        window_->copy_button()->click();
        QCOMPARE(clipboard_text(), QString());
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
        QCOMPARE(pane().toPlainText(), QString());
    }

    void copy_all_copies_a_long_pane_whole_and_empties_it() {
        Panel* panel = open(*window_, "CLK_ClockSwitchConfig");
        while (pane().toPlainText().toUtf8().size() <= 3 * 10239) press_copy(panel);
        type_text(&pane(), QStringLiteral("尾"));
        const QString whole = pane().toPlainText();
        QVERIFY(whole.endsWith(QStringLiteral("{};\n尾")));
        window_->copy_button()->click();
        QCOMPARE(clipboard_text(), whole);
        QCOMPARE(pane().toPlainText(), QString());
        pane().undo();  // Copy-all cannot be undone either
        QCOMPARE(pane().toPlainText(), QString());
    }

    void text_fields_take_at_most_24_characters_as_the_user_types() {
        Panel* panel = open(*window_, "I2C_Init");
        auto* field = qobject_cast<QLineEdit*>(panel->control(1005));
        field->setFocus();
        type_text(field, QStringLiteral("123456789012345678901234567890"));
        QCOMPARE(field->text(), QStringLiteral("123456789012345678901234"));
        type_text(panel->control(1014), QStringLiteral("0x中文"));
        press_copy(panel);
        QVERIFY(clipboard_text().startsWith(QStringLiteral("I2C_Init(123456789012345678901234, 0x中文, ")));
    }

    void a_choice_box_writes_the_item_its_text_spells_or_else_its_first() {
        Panel* panel = open(*window_, "I2C_Init");
        auto* box = qobject_cast<QComboBox*>(panel->control(1006));
        QVERIFY(box->isEditable());
        box->setCurrentIndex(2);
        QCOMPARE(panel->selected_index(1006), 2);
        box->setEditText(QStringLiteral("应答当前字节"));  // typed: an item's exact text
        QCOMPARE(panel->selected_index(1006), 1);
        box->setEditText(QStringLiteral("my own"));
        QCOMPARE(panel->selected_index(1006), -1);
        press_copy(panel);
        QVERIFY(clipboard_text().contains(QStringLiteral(", I2C_ACK_NONE, ")));  // the first item
        // Typing and Return never add to the list.
        box->lineEdit()->setFocus();
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->count(), 3);
    }

    void controls_carry_their_names_and_ids_for_screen_readers() {
        struct Case {
            const char* entry;
            int id;
            const char* name;
        };
        const Case cases[] = {
            {"CLK:10", 1007, "手动切换"},
            {"CLK:10", 1004, "参数2: 新的时钟源"},  // a choice box: its group's caption
            {"CLK:10", 1, "复制"},
            {"I2C_Init", 1005, "参数1：32位输出时钟频率"},
            {"ADC1_Init", 1007, "事件:"},  // a choice box after its label
            {"ADC1_Init", 1009, "通道:"},
        };
        for (const Case& c : cases) {
            Panel* panel = open(*window_, c.entry);
            QWidget* control = panel->control(c.id);
            QVERIFY2(control != nullptr, c.entry);
            QCOMPARE(control->accessibleName(), QString::fromUtf8(c.name));
            QCOMPARE(control->accessibleDescription(), QStringLiteral("id %1").arg(c.id));
            // On Linux a choice box's accessible name is its text; its
            // label reaches screen readers as a "labelled by" relation.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QStringList labels;
            for (const auto& relation : accessible->relations(QAccessible::Label))
                labels << relation.first->text(QAccessible::Name);
            QVERIFY2(accessible->text(QAccessible::Name) == QString::fromUtf8(c.name) ||
                         labels.contains(QString::fromUtf8(c.name)),
                     c.name);
            QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("id %1").arg(c.id));
        }
        Panel* panel = open(*window_, "ADC1_Init");
        QLabel* buddy = nullptr;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("事件:")) buddy = label;
        QVERIFY(buddy != nullptr);
        QCOMPARE(buddy->buddy(), panel->control(1007));
        QCOMPARE(window_->copy_button()->accessibleDescription(), QStringLiteral("id 1"));
        QCOMPARE(window_->tree()->accessibleDescription(), QStringLiteral("id 1000"));
        QCOMPARE(pane().accessibleDescription(), QStringLiteral("id 1005"));

        // Tree items are named by their labels.
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window_->tree());
        QStringList names;
        for (int i = 0; i < tree->childCount(); ++i) names << tree->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains(QStringLiteral("关于Tavrelo")), qPrintable(names.join(u',')));
        QVERIFY(names.contains(QStringLiteral("时钟管理")));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
