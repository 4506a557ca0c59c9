// The main window's behaviour as a user meets it: tree, panel switch, code
// pane and clipboard, menus, keys and focus, the status bar, what is kept
// between runs, the dark palette, and what screen readers see.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/qt/application.h"
#include "app/qt/code_pane.h"
#include "app/qt/single_instance.h"
#include "app/qt/tests/qt_test_support.h"
#include "catalogue/device.h"
#include "catalogue/help.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "catalogue/search.h"
#include "catalogue/session.h"
#include "tests/session_cases.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

namespace {

// The library edition V2.3, as the settings name it.
const Edition v2_3 = *edition_named("2.3");

// Another program that takes the clipboard back as soon as anyone writes it,
// as a clipboard manager or a remote-desktop client can.
class ClipboardHolder : public QObject {
public:
    // Connects to the application clipboard's dataChanged signal with this object as context, so
    // the connection lives exactly as long as the holder. While holding, every change the signal
    // reports is answered by writing text_ back. A write from the window is therefore replaced at
    // once, and clipboard_text() reads the holder's text instead.
    explicit ClipboardHolder(const QString& text) : text_(text) {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
            // taking_ stops the holder from answering its own write. setText below can raise
            // dataChanged again, and without the flag the slot would re-enter and keep writing.
            if (!holding_ || taking_) return;
            taking_ = true;
            QGuiApplication::clipboard()->setText(text_);
            taking_ = false;
        });
    }
    // Until hold() is called the holder only listens, so constructing one changes nothing.
    // release() lets later writes stand without disconnecting.
    void hold() { holding_ = true; }
    void release() { holding_ = false; }

private:
    QString text_;
    // Both flags start false. taking_ is true only for the duration of the holder's own setText.
    bool holding_ = false, taking_ = false;
};

// Relative luminance in 0..1. Each channel is linearised: below 0.03928 by dividing by 12.92,
// above by the 2.4 power curve. The channels are then weighted 0.2126, 0.7152 and 0.0722. For
// white every channel gives ((1+0.055)/1.055)^2.4 = 1, so the sum is 1.0; black gives 0.
double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast between a widget's background (its most common pixel) and the
// pixel that stands out most from it: how readable its text is.
double text_contrast(QWidget* widget) {
    // The whole widget is rendered, so borders, text and background all count as pixels.
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    // On an empty image no colour is counted. background stays 0 and the result is 1, the lowest
    // ratio.
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    const double bg = luminance(QColor(background));
    // A ratio of 1 is what any colour has against itself, so a single-colour widget reports 1.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(QColor(it.key()));
        // The contrast ratio (Lmax + 0.05) / (Lmin + 0.05). Black on white gives (1 + 0.05) / (0 +
        // 0.05) = 21, the maximum. The ratio is the same whichever colour is lighter.
        best = std::max(best, (std::max(l, bg) + 0.05) / (std::min(l, bg) + 0.05));
    }
    return best;
}

// Finds an item of a menu-bar menu. The menu title and the item text are both matched by prefix,
// not equality. The first top-level menu in bar order whose title starts with `menu` and has a
// submenu is searched, and its first item whose text starts with `text` is returned. The result is
// nullptr if nothing matches.
QAction* action_named(const QMenuBar* bar, const QString& menu, const QString& text) {
    for (QAction* top : bar->actions()) {
        // Top-level actions without a submenu are skipped even when their text matches.
        if (!top->text().startsWith(menu) || top->menu() == nullptr) continue;
        for (QAction* action : top->menu()->actions())
            if (action->text().startsWith(text)) return action;
    }
    return nullptr;
}

// The functions the tree shows, top to bottom, as their tooltips name them.
QStringList shown_functions(const QTreeWidget& tree) {
    // Walks only two levels, module nodes and their children. A top-level row without children,
    // such as About or a "nothing found" line, contributes nothing. The function names come from
    // tooltips, because the labels are in Chinese.
    QStringList functions;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        for (int j = 0; j < tree.topLevelItem(i)->childCount(); ++j) functions << tree.topLevelItem(i)->child(j)->toolTip(0);
    return functions;
}

}  // namespace

// Each test slot runs between init() and cleanup(), so every test gets a fresh state folder and a
// newly shown, active window. Helpers from the test support header (open, select, item_of,
// type_text, clipboard_text) drive the window as a user would. Data slots ending in _data feed the
// test slot of the same name one row at a time.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // The folder the window keeps its state in (pane file, settings, sizes). It is replaced per
    // test, so nothing carries over between tests. restart() reuses it, and that reuse is what
    // lets a second window find what the first one left.
    std::unique_ptr<QTemporaryDir> state_;
    // Replaced by restart() and, in the unwritable-pane test, by a window built directly on custom
    // paths.
    std::unique_ptr<MainWindow> window_;

    // Dereferences code_pane() without a check, so every test relies on the window always having
    // its pane.
    QPlainTextEdit& pane() { return *window_->code_pane(); }
    // Control id 1 is the open panel's own Copy button. click() emits the button's clicked signal
    // as a mouse click would, without needing the focus.
    void press_copy(Panel* panel) { qobject_cast<QPushButton*>(panel->control(1))->click(); }
    // The status bar's temporary message. It is empty after clearMessage() or once a timed message
    // has gone.
    QString status() { return window_->statusBar()->currentMessage(); }
    // make_window builds a window on the given state folder. Key clicks and focusWidget() checks
    // need an active window, so the helper waits for activation. QVERIFY failing here returns only
    // from this helper: the failure is recorded and the calling test goes on.
    void show_window() {
        window_ = make_window(*state_);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // Closes the window as the user does and starts the program again.
    void restart() {
        // close() first, so the window goes through a user's close, which writes the pane file (as
        // the Ctrl+Q test shows). The object is then destroyed before the new one reads the same
        // folder, so two windows never share the state at once.
        window_->close();
        window_.reset();
        show_window();
    }

private slots:
    // prepare_application runs once for the whole run, before the first init() builds a window.
    void initTestCase() { QVERIFY(prepare_application(*qApp)); }
    void init() {
        state_ = std::make_unique<QTemporaryDir>();  // every test starts with nothing kept
        show_window();
        // Every test starts with the clipboard holding "before". A test then proves an action
        // copied nothing by finding "before" still there.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() {
        // The window goes before the folder, so the folder still exists while the window is
        // destroyed.
        window_.reset();
        state_.reset();
    }

    void starts_resizable_with_the_tree_filled_and_the_about_panel_shown() {
        const MainWindow& w = *window_;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tavrelo v1.0 By Korvane"));
        // Limits rather than exact sizes: small enough to fit a 640×480 screen, and no practical
        // cap on growing.
        QVERIFY(w.minimumSize().width() < 640 && w.minimumSize().height() < 480);
        QVERIFY(w.maximumSize().width() > 2000);
        QCOMPARE(w.copy_button()->text(), QStringLiteral("复制"));

        const QTreeWidget& tree = *w.tree();
        const Catalogue& c = catalogue();
        // 25 top-level rows: the About row at index 0 followed by the module nodes.
        QCOMPARE(tree.topLevelItemCount(), 25);
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("关于Tavrelo"));
        QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
        QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("时钟管理"));
        QCOMPARE(tree.topLevelItem(2)->text(0), QStringLiteral("通用输入输出端口(GPIO)"));
        QCOMPARE(tree.topLevelItem(8)->text(0), QStringLiteral("外部中断管理(EXTI)"));
        QCOMPARE(tree.topLevelItem(24)->text(0), QStringLiteral("窗口看门狗(WWDG)"));
        // No module is expanded at start; the tree opens fully collapsed.
        for (int i = 0; i < 25; ++i) QVERIFY(!tree.topLevelItem(i)->isExpanded());
        // The About panel until the user picks an entry.
        QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
        QVERIFY(w.panel() != nullptr && w.panel()->objectName() == QStringLiteral("about_panel"));
        QVERIFY(pane().toPlainText().isEmpty());
        // The tree holds the focus, so arrow keys work at once.
        QCOMPARE(w.focusWidget(), &tree);
        // What the first frame does not show follows it at once.
        QTRY_VERIFY(!w.windowIcon().isNull());
        QTRY_COMPARE(pane().font(), code_font());
        // The 9th leaf under the clock node is the peripheral clock switch.
        tree.topLevelItem(1)->setExpanded(true);
        QCOMPARE(tree.topLevelItem(1)->child(8)->text(0), QStringLiteral("启用或关闭指定的外设时钟"));
        // Tree children count from 0 and entry positions from 1, so child(8) is entry(9).
        // Catalogue module 0 is tree node 1, because About takes node 0.
        QCOMPARE(open(*window_, *c.modules[0]->entry(9))->entry().function(), "CLK_PeripheralClockConfig");
    }

    void tree_panel_and_code_pane_grow_with_the_window() {
        Panel* panel = open(*window_, "CLK:10");
        // Measured once at 700×500, then again at 1400×1000. qWait(0) lets the layouts apply each
        // resize before sizes are read.
        window_->resize(700, 500);
        QTest::qWait(0);
        const QSize tree = window_->tree()->size(), area = window_->panel_area()->size(), code = pane().size();
        window_->resize(1400, 1000);
        QTest::qWait(0);
        QVERIFY(window_->panel_area()->width() > area.width());
        QVERIFY(window_->tree()->height() > tree.height());
        QVERIFY(pane().width() > code.width());
        QVERIFY(panel->width() >= window_->panel_area()->viewport()->width());  // the panel fills its area
        // Side by side and one above the other, never on top of each other.
        const QRect tree_box(window_->tree()->mapTo(window_.get(), QPoint()), window_->tree()->size());
        const QRect panel_box(window_->panel_area()->mapTo(window_.get(), QPoint()), window_->panel_area()->size());
        const QRect pane_box(pane().mapTo(window_.get(), QPoint()), pane().size());
        // QRect::right() is left + width - 1, so "greater than" means the two boxes share no pixel
        // column. The same holds for bottom() and the pane below.
        QVERIFY(panel_box.left() > tree_box.right());
        QVERIFY(pane_box.top() > panel_box.bottom() && pane_box.top() > tree_box.bottom());
    }

    // The tree draws its rows' labels from layouts it keeps; every row looks
    // exactly as the style draws it, whatever its state.
    void the_tree_s_rows_look_as_the_style_draws_them() {
        QTreeWidget& tree = *window_->tree();
        // Renders the viewport with the tree's own delegate, then with a plain
        // QStyledItemDelegate, and compares the images pixel for pixel. processEvents first, so
        // pending expansions and repaints are drawn before the grab.
        const auto as_the_style_draws = [&tree] {
            QApplication::processEvents();
            const QImage ours = tree.viewport()->grab().toImage();
            // The view does not own a delegate set with setItemDelegate. The tree's delegate is
            // put back before the stack-allocated one goes out of scope, so the view never holds a
            // destroyed delegate.
            QAbstractItemDelegate* kept = tree.itemDelegate();
            QStyledItemDelegate style;
            tree.setItemDelegate(&style);
            const QImage theirs = tree.viewport()->grab().toImage();
            tree.setItemDelegate(kept);
            return ours == theirs;
        };
        QVERIFY2(as_the_style_draws(), "About selected in the focused tree");
        open(*window_, "GPIO_Init");
        QVERIFY2(as_the_style_draws(), "an entry selected under its open module");
        // Down moves the current row to the next entry, which also opens its panel.
        QTest::keyClick(&tree, Qt::Key_Down);
        QVERIFY2(as_the_style_draws(), "the next entry, reached with a key");
        Settings settings = window_->settings();
        // Switching to V2.3 greys the entries that edition lacks, so the comparison also covers
        // greyed rows.
        settings.edition = v2_3;
        window_->set_settings(settings);
        for (int i = 0; i < tree.topLevelItemCount(); ++i) tree.topLevelItem(i)->setExpanded(true);
        QVERIFY2(as_the_style_draws(), "every module open, what the edition lacks greyed");
        window_->search_field()->setFocus();
        QVERIFY2(as_the_style_draws(), "the focus elsewhere");
        const QPalette light = QApplication::palette();
        // The result is kept and the light palette restored before QVERIFY2. A failing check
        // returns at once, and the dark palette would otherwise stay for the tests that follow.
        QApplication::setPalette(dark_palette());
        const bool dark = as_the_style_draws();
        QApplication::setPalette(light);
        QVERIFY2(dark, "a dark palette");
    }

    void filling_the_tree_again_keeps_one_copy_of_each_item() {
        // Filling twice must replace the rows, not add to them: still 25 top-level rows. An entry
        // still opens from the refilled tree.
        window_->fill_tree();
        window_->fill_tree();
        QCOMPARE(window_->tree()->topLevelItemCount(), 25);
        QVERIFY(open(*window_, "CLK:2") != nullptr);
    }

    void a_module_node_changes_nothing() {
        QTreeWidget& tree = *window_->tree();
        QTreeWidgetItem* clock_node = tree.topLevelItem(1);
        QWidget* about = window_->panel();
        QCOMPARE(select(*window_, clock_node), about);  // the About panel stays

        Panel* panel = open(*window_, "CLK:2");
        QVERIFY(panel != nullptr);
        // A real mouse click at the centre of the module's row. It makes the node current but
        // leaves the open panel in place.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(clock_node).center());
        QCOMPARE(tree.currentItem(), clock_node);
        QCOMPARE(window_->panel(), panel);
        QVERIFY(panel->isVisible());
    }

    void the_about_item_shows_the_picture() {
        open(*window_, "CLK:2");
        QWidget* about = select(*window_, about_item(*window_));
        // The About widget is not a Panel, which is also how other tests tell About from an entry.
        QVERIFY(about != nullptr && qobject_cast<Panel*>(about) == nullptr);
        QVERIFY(about->isVisible());
        const auto* picture = about->findChild<QLabel*>();
        QVERIFY(picture != nullptr);
        // The picture is shown at its own pixel size, with no scaling by the label.
        QCOMPARE(picture->pixmap().size(), QSize(434, 348));
        // Its colours as drawn: the navy band, the teal rule, the paper below.
        const QImage pixels = picture->pixmap().toImage();
        QCOMPARE(pixels.pixelColor(200, 10), QColor(0x1d, 0x35, 0x57));
        QCOMPARE(pixels.pixelColor(200, 133), QColor(0x2a, 0x9d, 0x8f));
        QCOMPARE(pixels.pixelColor(420, 340), QColor(0xf7, 0xf9, 0xfc));
        QVERIFY(about->findChildren<QPushButton*>().isEmpty());  // no Copy, no snippet
    }

    // Return on a focused push button presses it; anywhere else it runs
    // Copy-all, and Ctrl+Z puts the pane back.
    void return_presses_a_focused_button_and_otherwise_runs_copy_all_data() {
        // One row per kind of widget that can hold the focus when Return is pressed.
        QTest::addColumn<QString>("focus");
        for (const char* name : {"code pane", "tree", "main copy", "panel copy", "text field", "choice box", "radio"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void return_presses_a_focused_button_and_otherwise_runs_copy_all() {
        QFETCH(QString, focus);
        Panel* panel = open(*window_, "I2C_Init");  // text fields, choice boxes
        // Set only in the "radio" row. Opening CLK:2 there destroys the I2C_Init panel, so `panel`
        // must not be used afterwards; the last check is skipped whenever radios is set.
        Panel* radios = nullptr;
        QWidget* target = nullptr;
        if (focus == "code pane") target = &pane();
        if (focus == "tree") target = window_->tree();
        if (focus == "main copy") target = window_->copy_button();
        if (focus == "panel copy") target = panel->control(1);
        if (focus == "text field") target = panel->control(1005);
        if (focus == "choice box") target = panel->control(1004);
        if (focus == "radio") target = (radios = open(*window_, "CLK:2"))->control(1003);
        // Set after the panel is open, so the pane holds exactly one line when Return comes.
        pane().setPlainText(QStringLiteral("CLK_DeInit();\n"));
        target->setFocus();
        // Typed before Return, so the undo check can show that Ctrl+Z restores the pane and leaves
        // the field's text alone.
        if (focus == "text field") type_text(target, QStringLiteral("400000"));
        QTest::keyClick(target, Qt::Key_Return);
        // On the panel's own Copy, Return presses it. The snippet is copied and appended after the
        // existing line, and the focus stays on the button.
        if (focus == "panel copy") {  // the panel's call is copied and added, nothing emptied
            QCOMPARE(clipboard_text(), panel->snippet());
            QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_DeInit();\n") + panel->snippet());
            QCOMPARE(QApplication::focusWidget(), target);
            return;
        }
        // Every other focus runs Copy-all: the whole pane is copied, the pane is emptied, and the
        // status counts the one line copied.
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_DeInit();\n"));
        QCOMPARE(pane().toPlainText(), QString());  // not a new line in the pane
        QCOMPARE(status(), QStringLiteral("已复制全部 1 行"));

        // Ctrl+Z, wherever the focus is, puts the emptied text back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_DeInit();\n"));
        // Undo restores the pane only; the field keeps its typed "400000".
        if (focus == "text field") QCOMPARE(qobject_cast<QLineEdit*>(target)->text(), QStringLiteral("400000"));

        // The keypad's Enter does the same.
        pane().setPlainText(QStringLiteral("x"));
        // Enter on the keypad arrives with KeypadModifier and must act exactly as Return.
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clipboard_text(), QStringLiteral("x"));
        QCOMPARE(pane().toPlainText(), QString());
        // After both keys the choice box still has its 2 items; neither key added one. Skipped in
        // the radio row, where the I2C panel is gone.
        if (radios == nullptr) QCOMPARE(qobject_cast<QComboBox*>(panel->control(1004))->count(), 2);
    }

    // Copy-all is a step like any other: undone after what came later.
    void copy_all_stays_undoable_after_a_panel_copy() {
        Panel* panel = open(*window_, "CLK_HSECmd");
        pane().setPlainText(QStringLiteral("CLK_DeInit();\n"));
        // Copy-all empties the pane first, then the panel copy appends its snippet. Two undoable
        // steps in that order.
        window_->copy_button()->click();
        press_copy(panel);
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_HSECmd(DISABLE);\n"));
        QVERIFY(window_->undo_action()->isEnabled());
        window_->tree()->setFocus();
        // The first undo takes back the later step, the panel copy, and the pane empties. The
        // second undo takes back Copy-all and restores the original line. The clipboard keeps the
        // last text copied; undo does not rewrite it.
        QTest::keyClick(window_->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane().toPlainText(), QString());
        QCOMPARE(status(), QStringLiteral("已撤销：复制 CLK_HSECmd(…)"));
        QTest::keyClick(window_->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_DeInit();\n"));
        QCOMPARE(status(), QStringLiteral("已撤销：复制全部"));
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_HSECmd(DISABLE);\n"));
        // And redone, in order.
        QTest::keyClick(window_->tree(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(pane().toPlainText(), QString());
        window_->redo_action()->trigger();
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_HSECmd(DISABLE);\n"));
    }

    void escape_does_nothing_and_only_closing_ends_the_window() {
        Panel* panel = open(*window_, "I2C_Init");
        pane().setPlainText(QStringLiteral("kept"));
        // Includes the window itself, so Escape is tried with no child focused.
        const QList<QWidget*> targets = {window_->tree(), &pane(), panel->control(1005), panel->control(1004),
                                         window_->copy_button(), window_.get()};
        for (QWidget* target : targets) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->panel(), panel);
        QCOMPARE(pane().toPlainText(), QStringLiteral("kept"));
        // Still "before": Escape copied nothing either.
        QCOMPARE(clipboard_text(), QStringLiteral("before"));
    }

    void switching_away_and_back_restores_every_default() {
        const Entry a = *catalogue().find("CLK:10");
        Panel* panel = open(*window_, a);
        // Four controls are changed away from their defaults and the result copied, so `changed`
        // holds a snippet that differs from the default.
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

        // Opening a again builds a new panel at its defaults. The radio ids checked now (1007,
        // 1010, 1005) are the ones whose siblings were clicked before, so their being checked
        // shows the defaults came back.
        panel = open(*window_, a);
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1007))->isChecked());
        QVERIFY(!qobject_cast<QRadioButton*>(panel->control(1008))->isChecked());
        QCOMPARE(qobject_cast<QComboBox*>(panel->control(1004))->currentIndex(), 0);
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1010))->isChecked());
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1005))->isChecked());
        press_copy(panel);
        // A fresh PanelState of the entry is its default state, so the core's snippet for it is
        // what a freshly opened panel must copy.
        QCOMPARE(clipboard_text(), core_snippet(a, PanelState(a)));
        QVERIFY(clipboard_text() != changed);

        b = open(*window_, "I2C_Init");
        // The typed "400000" is gone too: a reopened panel keeps nothing from its last visit.
        QCOMPARE(qobject_cast<QLineEdit*>(b->control(1005))->text(), QString());
    }

    void two_deliveries_stack_in_the_pane_and_the_clipboard_holds_the_last() {
        Panel* panel = open(*window_, "CLK_HSECmd");
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_HSECmd(DISABLE);\n"));
        // Control 1002 is a radio whose click turns the call's argument to ENABLE.
        qobject_cast<QRadioButton*>(panel->control(1002))->click();
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_HSECmd(ENABLE);\n"));
        // Each copy appends one line, so the pane holds both calls in order while the clipboard
        // holds only the second.
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_HSECmd(DISABLE);\nCLK_HSECmd(ENABLE);\n"));
        // The clipboard text uses line feeds only.
        QVERIFY(!clipboard_text().contains(QLatin1Char('\r')));
    }

    void delivery_appends_at_the_very_end_whatever_the_caret() {
        pane().setFocus();
        // Typed with no trailing newline, so the delivery has to start a new line itself: "//
        // 我的代码" + "\n" + "CLK_DeInit();\n".
        type_text(&pane(), QStringLiteral("// 我的代码"));
        QTest::keyClick(&pane(), Qt::Key_Home, Qt::ControlModifier);
        // A selection at the start of the text, which the delivery must neither replace nor insert
        // at.
        QTest::keyClick(&pane(), Qt::Key_Right, Qt::ShiftModifier);  // a selection at the start
        Panel* panel = open(*window_, "CLK_DeInit");
        press_copy(panel);
        QCOMPARE(pane().toPlainText(), QStringLiteral("// 我的代码\nCLK_DeInit();\n"));  // on a line of its own
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_DeInit();\n"));
        // The caret ends after the appended text, at the very end of the pane.
        QCOMPARE(pane().textCursor().position(), pane().toPlainText().size());
        // The append is made without undo: undo cannot take it back.
        pane().undo();
        QCOMPARE(pane().toPlainText(), QStringLiteral("// 我的代码\nCLK_DeInit();\n"));  // on a line of its own
    }

    // A second Copy-all, on the pane the first one emptied, copies nothing:
    // the first text stays on the clipboard and Ctrl+Z still brings it back.
    void copy_all_of_an_empty_pane_changes_nothing() {
        // Copy-all on the empty pane: the clipboard keeps "before", the status says the pane is
        // empty, and no undo step is recorded.
        window_->copy_button()->click();
        QCOMPARE(clipboard_text(), QStringLiteral("before"));
        QCOMPARE(status(), QStringLiteral("代码窗格是空的"));
        QVERIFY(!window_->undo_action()->isEnabled());

        pane().setPlainText(QStringLiteral("CLK_DeInit();\n"));
        // The first Return copies and empties the pane. The second finds it empty and only says
        // so, leaving the first text on the clipboard and the first step on the undo stack.
        for (int press = 0; press < 2; ++press) QTest::keyClick(&pane(), Qt::Key_Return);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_DeInit();\n"));
        QCOMPARE(status(), QStringLiteral("代码窗格是空的"));
        QVERIFY(window_->undo_action()->isEnabled());
        window_->undo_action()->trigger();
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_DeInit();\n"));
    }

    void copy_all_copies_a_long_pane_whole_and_undo_restores_it() {
        Panel* panel = open(*window_, "CLK_ClockSwitchConfig");
        while (pane().toPlainText().toUtf8().size() <= 3 * 10239) press_copy(panel);
        // A multibyte character typed at the very end, so the copied text must keep its last
        // character whole.
        type_text(&pane(), QStringLiteral("尾"));
        const QString whole = pane().toPlainText();
        QVERIFY(whole.endsWith(QStringLiteral("{};\n尾")));
        window_->copy_button()->click();
        // The clipboard holds the whole text, not a shortened one.
        QCOMPARE(clipboard_text(), whole);
        QCOMPARE(pane().toPlainText(), QString());
        QVERIFY(window_->undo_action()->isEnabled());
        window_->undo_action()->trigger();  // 编辑 › 撤销
        QCOMPARE(pane().toPlainText(), whole);
    }

    // Alt+Left and Alt+Right go back to a panel as the user left it, from
    // wherever the focus is; the tree follows and the menu says what can be done.
    void back_and_forward_bring_panels_back_as_they_were_left() {
        // With nothing visited yet, both history actions are disabled.
        QVERIFY(!window_->back_action()->isEnabled() && !window_->forward_action()->isEnabled());
        const Entry a = *catalogue().find("CLK:10");
        Panel* panel = open(*window_, a);
        qobject_cast<QRadioButton*>(panel->control(1008))->click();
        Panel* b = open(*window_, "I2C_Init");
        type_text(b->control(1005), QStringLiteral("400000"));
        QVERIFY(window_->back_action()->isEnabled() && !window_->forward_action()->isEnabled());

        QTest::keyClick(b->control(1005), Qt::Key_Left, Qt::AltModifier);  // from a field, not the field's own
        panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        // Entries are compared by their reference, since the reopened panel holds a new Entry
        // object.
        QCOMPARE(reference_of(panel->entry()), reference_of(a));
        // The radio changed before leaving is still checked. Going back restores the panel as it
        // was left, unlike opening it from the tree, which restores defaults.
        QVERIFY(qobject_cast<QRadioButton*>(panel->control(1008))->isChecked());
        QCOMPARE(window_->tree()->currentItem(), item_of(*window_, a));
        QVERIFY(window_->forward_action()->isEnabled());

        QTest::keyClick(window_->tree(), Qt::Key_Right, Qt::AltModifier);
        b = qobject_cast<Panel*>(window_->panel());
        QVERIFY(b != nullptr);
        QCOMPARE(b->entry().function(), "I2C_Init");
        QCOMPARE(qobject_cast<QLineEdit*>(b->control(1005))->text(), QStringLiteral("400000"));
        QVERIFY(!window_->forward_action()->isEnabled());

        QTest::keyClick(window_->tree(), Qt::Key_Right, Qt::AltModifier);  // at the end: stays, says so
        QCOMPARE(window_->panel(), b);
        QCOMPARE(status(), qstring(notices::nothing_forward));

        window_->back_action()->trigger();  // 视图 › 后退, then to About where it all began
        window_->back_action()->trigger();
        // Two steps back from I2C_Init pass CLK:10 and reach the About widget, which is not a
        // Panel, and Back is then disabled.
        QVERIFY(qobject_cast<Panel*>(window_->panel()) == nullptr);
        QCOMPARE(window_->tree()->currentItem(), about_item(*window_));
        QVERIFY(!window_->back_action()->isEnabled());
    }

    void the_menus_hold_the_commands_with_their_shortcuts() {
        struct Case {
            const char* menu;
            const char* action;
            QKeySequence keys;
        };
        // An empty QKeySequence means the item must have no shortcut at all.
        const Case cases[] = {
            {"文件", "保存代码", QKeySequence(Qt::CTRL | Qt::Key_S)}, {"文件", "退出", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"编辑", "复制全部", QKeySequence()},                     {"编辑", "撤销", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"编辑", "清空", QKeySequence()},                         {"视图", "转到函数目录", QKeySequence(Qt::Key_F6)},
            {"帮助", "快捷键与用法", QKeySequence(Qt::Key_F1)}, {"帮助", "关于", QKeySequence()},
            {"编辑", "查找函数", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"编辑", "读入代码", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
            {"视图", "后退", QKeySequence(Qt::ALT | Qt::Key_Left)},   {"视图", "前进", QKeySequence(Qt::ALT | Qt::Key_Right)},
        };
        for (const Case& c : cases) {
            // The titles and texts are UTF-8 literals, so they are converted with fromUtf8 rather
            // than fromLatin1.
            QAction* action = action_named(window_->menuBar(), QString::fromUtf8(c.menu), QString::fromUtf8(c.action));
            // Stops before the null action would be dereferenced, naming the missing item.
            QVERIFY2(action != nullptr, c.action);
            QCOMPARE(action->shortcut(), c.keys);
        }
        QVERIFY(window_->settings_menu() != nullptr);
        QVERIFY(window_->settings_menu()->title().startsWith(QStringLiteral("设置")));
    }

    // Menus that do not fit the bar are reached through its button, which
    // shows the desktop style's own icon (read when first drawn, not at start).
    void a_bar_too_narrow_for_its_menus_shows_the_style_s_button() {
        // Half the width the bar asks for cannot hold every menu, so QMenuBar moves the rest
        // behind its extension button.
        window_->menuBar()->setFixedWidth(window_->menuBar()->sizeHint().width() / 2);
        // The object name QMenuBar gives its extension button.
        auto* more = window_->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(more != nullptr);
        // The button appears once the bar has been laid out at the new width, hence the polling.
        QTRY_VERIFY(more->isVisible());
        // The application style may be a QProxyStyle over the desktop style. The base style is
        // created by name so its own icon can be asked for independently.
        const auto* ours = qobject_cast<const QProxyStyle*>(QApplication::style());
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(ours != nullptr ? ours->baseStyle()->name() : QString()));
        QVERIFY(desktop != nullptr);
        const QImage icon = desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
        QVERIFY(!icon.isNull());
        // The button's icon and the style's icon are compared as 16-pixel images.
        QCOMPARE(more->icon().pixmap(16).toImage(), icon);
        // Grabbing the button makes it draw, which is when the icon is read.
        QVERIFY(!more->grab().toImage().isNull());
    }

    void typing_a_name_lists_its_entries_and_return_opens_the_first() {
        // The pane holds "kept", so the test can later show that opening a hit with Return copies
        // nothing.
        pane().setPlainText(QStringLiteral("kept"));
        QTreeWidget* tree = window_->tree();
        QLineEdit* field = window_->search_field();
        QVERIFY(!field->placeholderText().isEmpty());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), field);
        type_text(field, QStringLiteral("timebase"));
        // Hits in tree order, top to bottom.
        const QStringList found = shown_functions(*tree);
        for (const char* function : {"TIM1_TimeBaseInit", "TIM2_TimeBaseInit", "TIM3_TimeBaseInit", "TIM4_TimeBaseInit",
                                     "TIM5_TimeBaseInit", "TIM6_TimeBaseInit"})
            QVERIFY2(found.contains(QString::fromLatin1(function)), qPrintable(found.join(u',')));
        QCOMPARE(found.first(), QStringLiteral("TIM1_TimeBaseInit"));
        // Under their modules, expanded, each hit readable by its function name.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* node = tree->topLevelItem(i);
            QVERIFY(node->isExpanded() && node->childCount() > 0);
            for (int j = 0; j < node->childCount(); ++j)
                QVERIFY2(node->child(j)->text(0).endsWith(QStringLiteral("  ") + node->child(j)->toolTip(0)),
                         qPrintable(node->child(j)->text(0)));
        }
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0),
                 QStringLiteral("%1  TIM1_TimeBaseInit").arg(qstring(catalogue().find("TIM1_TimeBaseInit")->label())));
        QCOMPARE(window_->panel()->objectName(), QStringLiteral("about_panel"));  // typing opens nothing

        // Return opens the first hit and hands its panel the focus; it copies nothing.
        QTest::keyClick(field, Qt::Key_Return);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->entry().function(), "TIM1_TimeBaseInit");
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(pane().toPlainText(), QStringLiteral("kept"));
        QCOMPARE(clipboard_text(), QStringLiteral("before"));

        // F3 goes back to the search with its text selected, to type anew.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("timebase"));
        type_text(field, QStringLiteral("GPIO_MODE_OUT_PP_LOW_FAST"));  // a token the panel writes
        QVERIFY2(shown_functions(*tree).contains(QStringLiteral("GPIO_Init")), qPrintable(shown_functions(*tree).join(u',')));
        field->selectAll();
        type_text(field, QStringLiteral("tim4_time"));  // any case, any part of the name
        // A lowercase fragment matches a mixed-case name, and this fragment leaves exactly one
        // hit.
        QCOMPARE(shown_functions(*tree), QStringList{QStringLiteral("TIM4_TimeBaseInit")});
        field->selectAll();
        type_text(field, QStringLiteral("zzqx"));
        QCOMPARE(shown_functions(*tree), QStringList());
        QCOMPARE(tree->topLevelItemCount(), 1);  // says nothing was found
        // With no hits, Return opens nothing and Down leaves the focus in the field. The panel
        // opened earlier stays.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(qobject_cast<Panel*>(window_->panel())->entry().function(), "TIM1_TimeBaseInit");
    }

    void hits_come_grouped_under_modules_in_the_core_s_order() {
        // Modules in the order of their best hit; within one, by rank then tree order.
        for (const char* query : {"init", "GPIO_Init", "时钟", "ENABLE", "tim"}) {
            // setText alone runs the search; no key press is needed.
            window_->search_field()->setText(QString::fromUtf8(query));
            QStringList expected;
            std::vector<const Module*> modules;
            // The expected order is rebuilt from the core's hit list. Modules in the order of
            // their first hit; within a module, hits in the core's order. Hits [A1, B1, A2] are
            // therefore shown as A1, A2 under A, then B1 under B.
            const std::vector<SearchHit> hits = search(catalogue(), query, window_->settings());
            for (const SearchHit& hit : hits)
                if (std::find(modules.begin(), modules.end(), &hit.entry.module()) == modules.end())
                    modules.push_back(&hit.entry.module());
            for (const Module* module : modules)
                for (const SearchHit& hit : hits)
                    if (&hit.entry.module() == module) expected << qstring(hit.entry.function());
            QCOMPARE(shown_functions(*window_->tree()), expected);
            QVERIFY(!hits.empty());
            // The core's best hit is always shown first, since its module leads the grouping.
            QCOMPARE(shown_functions(*window_->tree()).first(), qstring(hits.front().entry.function()));
        }
    }

    void down_walks_the_hits_and_escape_brings_back_the_tree_with_the_open_entry() {
        QTreeWidget* tree = window_->tree();
        Panel* gpio = open(*window_, "GPIO_Init");
        // Node 5 is opened by hand, to show that a search and its Escape leave a user's expanded
        // node as it was.
        tree->topLevelItem(5)->setExpanded(true);  // a node the user opened stays open
        // A changed value, so the check after Escape can show the very same panel was kept.
        qobject_cast<QComboBox*>(gpio->control(1004))->setCurrentIndex(2);
        QLineEdit* field = window_->search_field();

        // Escape straight from the field: the whole tree, the open panel as it was.
        tree->setFocus();
        // F3 from the tree moves the focus into the search field.
        QTest::keyClick(tree, Qt::Key_F3);
        type_text(field, QStringLiteral("tim4"));
        QVERIFY(window_->searching());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!window_->searching());
        QCOMPARE(field->text(), QString());
        QCOMPARE(tree->topLevelItemCount(), 25);
        QCOMPARE(tree->currentItem(), item_of(*window_, gpio->entry()));
        // The open entry is current, selected, and its module expanded, so it is visible in the
        // restored tree.
        QVERIFY(tree->currentItem()->isSelected() && tree->currentItem()->parent()->isExpanded());
        QVERIFY(tree->topLevelItem(5)->isExpanded());
        QCOMPARE(window_->panel(), gpio);
        QCOMPARE(qobject_cast<QComboBox*>(gpio->control(1004))->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), tree);

        // Down goes into the hits; the arrows open them as in the tree.
        QTest::keyClick(tree, Qt::Key_F3);
        type_text(field, QStringLiteral("timebase"));
        // Down from the field moves into the hits and opens the first one.
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), tree);
        QCOMPARE(qobject_cast<Panel*>(window_->panel())->entry().function(), "TIM1_TimeBaseInit");
        QTest::keyClick(tree, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_Down);  // past TIM2's module node
        // After the two Downs the current row is the second hit, and its panel is open.
        const QString second = tree->currentItem()->toolTip(0);
        QCOMPARE(second, shown_functions(*tree).at(1));
        QCOMPARE(qobject_cast<Panel*>(window_->panel())->entry().function(), second.toStdString());
        QCOMPARE(QApplication::focusWidget(), tree);
        // Return on a hit hands the panel the focus; Up from the first hit goes back to the field.
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(window_->panel()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(pane().toPlainText(), QString());
        tree->setFocus();
        // Puts the current row on the first hit directly, without opening it by key.
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field);
        // Escape from the hits: the whole tree with the open entry selected.
        QTest::keyClick(field, Qt::Key_Down);
        // Escape pressed in the hits rather than in the field.
        QTest::keyClick(tree, Qt::Key_Escape);
        QCOMPARE(tree->topLevelItemCount(), 25);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QCOMPARE(panel->entry().function(), "TIM1_TimeBaseInit");
        QCOMPARE(tree->currentItem(), item_of(*window_, panel->entry()));
        QCOMPARE(QApplication::focusWidget(), tree);
        // With nothing searched, Escape changes nothing (and Return stays Copy-all).
        QTest::keyClick(tree, Qt::Key_Escape);
        QCOMPARE(window_->panel(), panel);
    }

    void a_character_typed_in_the_tree_lands_in_the_search_field() {
        QTreeWidget* tree = window_->tree();
        QLineEdit* field = window_->search_field();
        tree->setFocus();
        // A plain key click sends a lowercase "g" and moves the focus to the field, where typing
        // goes on.
        QTest::keyClick(tree, Qt::Key_G);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QStringLiteral("g"));
        type_text(field, QStringLiteral("pio_i"));
        QVERIFY(shown_functions(*tree).contains(QStringLiteral("GPIO_Init")));
        QTest::keyClick(field, Qt::Key_Down);
        // A printable key typed while in the hits appends to the query: "gpio_i" + "n" =
        // "gpio_in".
        QTest::keyClick(tree, Qt::Key_N);  // from the hits too: the search goes on
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->text(), QStringLiteral("gpio_in"));
        // Emptied by hand: the whole tree, the focus left in the field to type again.
        for (int i = 0; i < 7; ++i) QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!window_->searching());
        QCOMPARE(tree->topLevelItemCount(), 25);
        QCOMPARE(QApplication::focusWidget(), field);
        // Keys with Ctrl stay shortcuts; Space and the arrows stay the tree's.
        tree->setFocus();
        // Space and Down stay with the tree: neither moves the focus nor types into the field.
        QTest::keyClick(tree, Qt::Key_Space);
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), tree);
        QCOMPARE(field->text(), QString());
    }

    // Typed as developers type, a query opens its entry with Return; the
    // hit's matched characters are marked as the core marks them.
    void a_hit_marks_what_matched_and_return_opens_the_best_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("marked");  // the marked characters of the first hit, in order
        // The marked string is the matched characters joined in order: "TIM4", "Time", "Base" from
        // the label.
        QTest::newRow("two words") << "tim4 timebase" << "TIM4_TimeBaseInit" << "TIM4TimeBase";
        QTest::newRow("initials") << "tim4tbi" << "TIM4_TimeBaseInit" << "TIM4TBI";
        // Empty: the match comes from a list item of the panel, not from the label, so nothing in
        // the label is marked.
        QTest::newRow("Chinese of a list item") << "推挽" << "GPIO_Init" << "";
    }
    void a_hit_marks_what_matched_and_return_opens_the_best() {
        QFETCH(QString, query);
        QFETCH(QString, function);
        QFETCH(QString, marked);
        window_->focus_search();
        type_text(window_->search_field(), query);
        QTreeWidgetItem* first = window_->tree()->topLevelItem(0)->child(0);
        QVERIFY(first != nullptr);
        // Runs stored under UserRole + 1 as alternating lengths, an unmarked run first and then a
        // marked one. A label "abcdef" with runs [1, 2, 3] marks "bc", and the lengths sum to 6.
        const QList<int> runs = first->data(0, Qt::UserRole + 1).value<QList<int>>();
        QVERIFY(!runs.isEmpty());
        QString matched;
        int at = 0;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (i % 2 == 1) matched += first->text(0).mid(at, runs[i]);
            at += runs[i];
        }
        // The runs must cover the label exactly, no more and no less.
        QCOMPARE(at, static_cast<int>(first->text(0).size()));
        QCOMPARE(matched, marked);
        // Return in the field opens the first hit's entry.
        QTest::keyClick(window_->search_field(), Qt::Key_Return);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        QCOMPARE(qstring(panel->entry().function()), function);
    }

    // 芯片: a device's tree and lists offer only what the chip has; the device
    // brings its edition, the next run keeps it, 全部 brings everything back.
    void a_device_narrows_the_tree_and_the_lists_and_is_kept() {
        // Found by object name anywhere below the menu bar, whichever menu holds it.
        QMenu* chips = window_->menuBar()->findChild<QMenu*>(QStringLiteral("device_menu"));
        QVERIFY(chips != nullptr);
        // Device actions are identified by their data string, not by their visible text.
        auto device_action = [&](const QString& name) -> QAction* {
            for (QAction* action : chips->actions())
                if (action->data().toString() == name) return action;
            return nullptr;
        };
        QVERIFY(device_action(QStringLiteral("all"))->isChecked());
        QCOMPARE(device_action(QStringLiteral("all"))->text(), QStringLiteral("全部"));
        const auto device = device_named("STM8S003");
        QVERIFY(device && *device != nullptr);
        // A list holding an item the chip lacks, in the edition the chip's facts are of.
        const Edition edition = (*device)->edition;
        // A designated initializer: only the edition is set, and every other setting takes its
        // default.
        window_->set_settings({.edition = edition});
        std::optional<Entry> with_list;
        int list_id = 0, every_chip = 0;
        // Looks for an entry whose module the chip has and whose choice box lists a token the chip
        // lacks, within what the chip's settings allow. `!with_list` is tested once per box, so
        // the first qualifying box wins. Its remaining items can only assign the same entry, id
        // and size again.
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, edition))
                for (const Group& group : panel_view(entry, {.edition = edition}).groups)
                    for (const Control& control : group.controls)
                        if (const auto* box = std::get_if<ChoiceBox>(&control); box != nullptr && !with_list)
                            for (std::size_t i = 0; i < box->list->size(); ++i)
                                if ((*device)->has_module(entry.module().name) && !(*device)->has_token(box->list->token(i)) &&
                                    in_settings(entry, {.edition = edition, .device = *device})) {
                                    with_list = entry;
                                    list_id = box->id;
                                    every_chip = static_cast<int>(box->list->size());
                                }
        QVERIFY(with_list);
        const int modules = window_->tree()->topLevelItemCount();
        // Before a device is chosen, the panel's box lists every item of its list.
        QCOMPARE(qobject_cast<QComboBox*>(open(*window_, *with_list)->control(list_id))->count(), every_chip);

        // Choosing the device changes the settings, the tree and the open panel together.
        device_action(QStringLiteral("STM8S003"))->trigger();
        QCOMPARE(window_->settings().device, *device);
        QCOMPARE(window_->settings().edition, edition);
        QVERIFY(window_->tree()->topLevelItemCount() < modules);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);  // the open entry stays, as the chip has it
        QLabel* chip = panel->findChild<QLabel*>(QStringLiteral("written_for"));
        QVERIFY(chip != nullptr);
        QCOMPARE(chip->text(), QStringLiteral("芯片：STM8S003"));
        auto* box = qobject_cast<QComboBox*>(panel->control(list_id));
        // With the device chosen, the same box lists fewer items.
        QVERIFY2(box->count() < every_chip, qPrintable(where(*with_list)));
        for (int i = 0; i < box->count(); ++i)
            QVERIFY((*device)->has_token(box->itemData(i, Qt::ToolTipRole).toString().toStdString()));

        restart();
        QCOMPARE(window_->settings().device, *device);
        // restart() built a new window and menu. device_action captures `chips` by reference, so
        // reassigning it here points the lambda at the new menu.
        chips = window_->menuBar()->findChild<QMenu*>(QStringLiteral("device_menu"));
        QVERIFY(device_action(QStringLiteral("STM8S003"))->isChecked());
        device_action(QStringLiteral("all"))->trigger();
        // Back to 全部, the tree has its full module count again.
        QCOMPARE(window_->tree()->topLevelItemCount(), modules);
    }

    void the_search_follows_the_library_edition() {
        // The editions submenu's second action, the one the edition test shows to be V2.3.
        QAction* other = action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("库版本"))->menu()->actions()[1];
        window_->search_field()->setText(QStringLiteral("GPIO_Init"));
        other->trigger();  // the search goes on in the other edition's catalogue
        QVERIFY(window_->searching());
        // The hit list is rebuilt for the new edition and still leads with GPIO_Init.
        QCOMPARE(shown_functions(*window_->tree()).first(), QStringLiteral("GPIO_Init"));
        QTest::keyClick(window_->search_field(), Qt::Key_Return);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QCOMPARE(panel->entry().function(), "GPIO_Init");
        QCOMPARE(panel->entry().edition(), v2_3);
        // Hits are the chosen edition's, functions it lacks greyed as in its tree.
        int greyed = 0;
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, v2_3)) {
                // Post-increment. The first absent entry sees greyed at 0 and is checked, leaving
                // greyed at 1. Every later absent entry sees more than 0 and is skipped while
                // still being counted.
                if (entry.writes_snippet() || greyed++ > 0) continue;
                window_->search_field()->setText(qstring(entry.function()));
                QTreeWidgetItem* first = window_->tree()->topLevelItem(0)->child(0);
                // An absent function's tooltip is its name followed by the absence note in
                // full-width brackets.
                QCOMPARE(first->toolTip(0), QStringLiteral("%1（%2）").arg(qstring(entry.function()), qstring(absent_function_note)));
            }
        QVERIFY(greyed > 0);
        window_->clear_search();
        // Clearing the search selects the open entry in the full tree again.
        QCOMPARE(window_->tree()->currentItem(), item_of(*window_, panel->entry()));
    }

    void f1_gives_the_help_page_about_tells_the_version_and_ctrl_q_ends_the_program() {
        QTest::keyClick(window_->tree(), Qt::Key_F1);
        auto* page = window_->findChild<QDialog*>(QStringLiteral("help_page"));
        QVERIFY(page != nullptr && page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("快捷键与用法"));
        const QString shown = page->findChild<QTextBrowser*>()->toPlainText();
        // The core's text, every line of it, keys and their meaning side by side.
        for (const QString& line : qstring(help::text()).split(u'\n', Qt::SkipEmptyParts))
            for (const QString& part : line.split(u'\t')) QVERIFY2(shown.contains(part), qPrintable(part));
        QTest::keyClick(window_->tree(), Qt::Key_F1);  // again: the same page, not a second one
        QCOMPARE(window_->findChildren<QDialog*>(QStringLiteral("help_page")).size(), 1);
        page->close();
        // close() alone does not remove the page. Polling lets the event loop run until no child
        // by that name is left.
        QTRY_VERIFY(window_->findChild<QDialog*>(QStringLiteral("help_page")) == nullptr);

        action_named(window_->menuBar(), QStringLiteral("帮助"), QStringLiteral("关于"))->trigger();
        auto* box = window_->findChild<QMessageBox*>(QStringLiteral("about_box"));
        QVERIFY(box != nullptr && box->isVisible());
        QVERIFY(box->text().contains(QStringLiteral("Tavrelo ") + program_version()));
        // The version must start with "1.", in keeping with the 1.0 in the window title.
        QVERIFY(program_version().startsWith(QStringLiteral("1.")));
        box->close();

        pane().setPlainText(QStringLiteral("kept"));
        window_->activateWindow();  // as the desktop does when a dialog closes
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Ctrl+Q ends the program: the window closes and its pane is written to the state folder.
        QTest::keyClick(window_->tree(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window_->isVisible());
        QCOMPARE(read_pane_file(StatePaths::in(state_->path())).bytes, "kept");  // closing keeps the pane
    }

    void clear_empties_the_pane_and_can_be_undone() {
        pane().setPlainText(QStringLiteral("GPIO_DeInit(GPIOA);\n"));
        // Found by prefix in the 编辑 menu.
        action_named(window_->menuBar(), QStringLiteral("编辑"), QStringLiteral("清空"))->trigger();
        QCOMPARE(pane().toPlainText(), QString());
        QCOMPARE(clipboard_text(), QStringLiteral("before"));  // clearing copies nothing
        window_->undo_action()->trigger();
        // Undo restores the cleared text.
        QCOMPARE(pane().toPlainText(), QStringLiteral("GPIO_DeInit(GPIOA);\n"));
    }

    void save_code_writes_the_pane_to_a_file() {
        pane().setPlainText(QStringLiteral("// 初始化\nGPIO_DeInit(GPIOA);\n"));
        const QString file = state_->filePath(QStringLiteral("out.c"));
        // save_code_to returns whether the write worked, and the status names the file.
        QVERIFY(window_->save_code_to(file));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), pane().toPlainText());
        QVERIFY(status().contains(file));
        // A path under a folder that does not exist fails, and the status says it could not save.
        QVERIFY(!window_->save_code_to(state_->filePath(QStringLiteral("no/such/folder/out.c"))));
        QVERIFY(status().startsWith(QStringLiteral("无法保存")));
    }

    void the_status_bar_says_what_was_copied() {
        Panel* panel = open(*window_, "GPIO_Init");
        press_copy(panel);
        // A panel copy names its function, with its arguments shortened to "…".
        QCOMPARE(status(), QStringLiteral("已复制：GPIO_Init(…)"));
        window_->copy_button()->click();
        // Copy-all counts lines instead: the pane holds the one GPIO_Init line.
        QCOMPARE(status(), QStringLiteral("已复制全部 1 行"));
    }

    void tooltips_name_each_function_and_each_choice_token() {
        // The tooltip is the function name even for an entry referred to by module and position.
        QCOMPARE(item_of(*window_, *catalogue().find("GPIO_Init"))->toolTip(0), QStringLiteral("GPIO_Init"));
        QCOMPARE(item_of(*window_, *catalogue().find("CLK:10"))->toolTip(0), QStringLiteral("CLK_ClockSwitchConfig"));
        Panel* panel = open(*window_, "CLK:10");
        auto* box = qobject_cast<QComboBox*>(panel->control(1004));
        PanelState state(panel->entry());
        // Each item is selected in a core PanelState in turn. The item's token must then appear in
        // the core's snippet for that selection.
        for (int i = 0; i < box->count(); ++i) {
            state.select(1004, i);
            // The token is what the snippet writes for this item.
            const QString token = box->itemData(i, Qt::ToolTipRole).toString();
            QVERIFY2(!token.isEmpty() && core_snippet(panel->entry(), state).contains(token), qPrintable(token));
        }
        box->setCurrentIndex(1);
        // The box's own tooltip names the token of the item now shown.
        QVERIFY(box->toolTip().contains(box->itemData(1, Qt::ToolTipRole).toString()));
    }

    void qt_s_own_menus_speak_chinese() {
        // createStandardContextMenu hands ownership to the caller, so the unique_ptr deletes the
        // menu.
        std::unique_ptr<QMenu> menu(pane().createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        QVERIFY2(texts.join(u' ').contains(QStringLiteral("复制")), qPrintable(texts.join(u' ')));
        // No English text among the standard items.
        QVERIFY(!texts.join(u' ').contains(QStringLiteral("Copy")));
    }

    void casts_are_a_setting_the_next_panels_follow_and_the_next_run_keeps() {
        const QString plain = QStringLiteral("GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n");
        press_copy(open(*window_, "GPIO_Init"));
        // With casts off, arguments are written bare.
        QCOMPARE(clipboard_text(), plain);
        QAction* casts = action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("参数加类型转换"));
        QVERIFY(casts != nullptr && casts->isCheckable() && !casts->isChecked());
        casts->trigger();
        // Triggering the checkable action turns casts on in the settings.
        QVERIFY(window_->settings().casts);
        auto* panel = qobject_cast<Panel*>(window_->panel());  // the open panel follows at once
        QCOMPARE(panel->entry().function(), "GPIO_Init");
        press_copy(panel);
        // With casts on, the pin argument carries its type in brackets.
        QVERIFY2(clipboard_text().contains(QStringLiteral("(GPIO_Pin_TypeDef)GPIO_PIN_0")), qPrintable(clipboard_text()));
        restart();
        QVERIFY(window_->settings().casts);
        QVERIFY(action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("参数加类型转换"))->isChecked());
        // After the restart the last entry, GPIO_Init, is open again, and it copies with casts.
        press_copy(qobject_cast<Panel*>(window_->panel()));
        QVERIFY(clipboard_text().contains(QStringLiteral("(GPIO_Pin_TypeDef)GPIO_PIN_0")));
    }

    void the_library_edition_changes_the_tree_and_keeps_the_open_entry() {
        QAction* classic = action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("库版本"));
        QVERIFY(classic != nullptr && classic->menu() != nullptr);
        const QList<QAction*> editions = classic->menu()->actions();
        // Exactly two editions: 经典, which starts checked, and V2.3.
        QCOMPARE(editions.size(), 2);
        QCOMPARE(editions[0]->text(), QStringLiteral("经典"));
        QCOMPARE(editions[1]->text(), QStringLiteral("V2.3"));
        QVERIFY(editions[0]->isChecked());

        open(*window_, "GPIO_Init");
        editions[1]->trigger();
        QCOMPARE(window_->settings().edition, v2_3);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->entry().function(), "GPIO_Init");  // the same entry, in V2.3
        QCOMPARE(panel->entry().edition(), v2_3);
        QCOMPARE(window_->tree()->currentItem(), item_of(*window_, panel->entry()));
        // The tree holds V2.3's entries, each bound to its V2.3 panel.
        for (const Module* module : catalogue().modules) {
            const std::vector<Entry> tree = entries(*module, v2_3);
            // Each module node holds one row per V2.3 entry. tree.front() assumes every module has
            // at least one entry in V2.3.
            QCOMPARE(item_of(*window_, tree.front())->parent()->childCount(), static_cast<int>(tree.size()));
        }
        // A function V2.3 lacks stays in the tree; its panel cannot copy.
        for (const Module* module : catalogue().modules) {
            for (const Entry& entry : entries(*module, v2_3)) {
                if (entry.writes_snippet()) continue;
                Panel* absent = open(*window_, entry);
                // The panel of a function the edition lacks has its Copy disabled.
                QVERIFY(!absent->control(1)->isEnabled());
                QVERIFY(item_of(*window_, entry)->toolTip(0).contains(qstring(absent_function_note)));
                editions[0]->trigger();  // back to the classic tree, where it writes again
                QVERIFY(qobject_cast<Panel*>(window_->panel())->control(1)->isEnabled());
                QCOMPARE(qobject_cast<Panel*>(window_->panel())->entry().function(), entry.function());
                // Back in V2.3 before the next module, so each check starts from the same edition.
                editions[1]->trigger();
                break;
            }
        }
        restart();  // kept between runs
        QCOMPARE(window_->settings().edition, v2_3);
    }

    void what_the_user_left_is_there_after_a_restart() {
        window_->resize(1000, 720);
        // Sizes are read back after being set, because a splitter may adjust what it is given. The
        // comparison after the restart is against what was actually shown.
        window_->side_splitter()->setSizes({300, 700});
        window_->main_splitter()->setSizes({480, 200});
        const QList<int> side = window_->side_splitter()->sizes(), main = window_->main_splitter()->sizes();
        press_copy(open(*window_, "TIM4_TimeBaseInit"));
        type_text(&pane(), QStringLiteral("// 我的"));
        const QString text = pane().toPlainText();
        restart();
        QCOMPARE(window_->size(), QSize(1000, 720));
        QCOMPARE(window_->side_splitter()->sizes(), side);
        QCOMPARE(window_->main_splitter()->sizes(), main);
        QCOMPARE(pane().toPlainText(), text);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->entry().function(), "TIM4_TimeBaseInit");
        QCOMPARE(window_->tree()->currentItem(), item_of(*window_, panel->entry()));
        // The restored entry's module is expanded, so its row is visible.
        QVERIFY(window_->tree()->currentItem()->parent()->isExpanded());

        // The About panel, once chosen, is what the next run opens with.
        select(*window_, about_item(*window_));
        restart();
        // After choosing About and restarting, the window opens with the About panel rather than
        // the last entry.
        QCOMPARE(window_->panel()->objectName(), QStringLiteral("about_panel"));
    }

    void a_pane_that_cannot_be_kept_says_so_once_and_the_program_goes_on() {
        // A file where the folder should be: the pane cannot be written there.
        QFile blocker(state_->filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        StatePaths paths = StatePaths::in(state_->path());
        // A file can hold no folder, so any path beneath it cannot be written.
        paths.pane_file = blocker.fileName() + QStringLiteral("/code-pane.txt");
        // Built directly on custom paths rather than through make_window, so this window uses the
        // blocked pane path. The window it replaces is destroyed by the assignment.
        window_ = std::make_unique<MainWindow>(paths);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        press_copy(open(*window_, "CLK_HSECmd"));
        // save_state tries to write the pane, fails, and reports the failure in the status bar.
        window_->save_state();
        QVERIFY2(status().startsWith(QStringLiteral("无法保存代码窗格")), qPrintable(status()));
        press_copy(open(*window_, "CLK_HSICmd"));
        // The message is cleared before the second failing save. An empty status afterwards shows
        // that the failure was reported only once.
        window_->statusBar()->clearMessage();
        window_->save_state();
        QCOMPARE(status(), QString());  // said once
        // The pane still holds both calls: a failed save loses nothing from the window.
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_HSECmd(DISABLE);\nCLK_HSICmd(ENABLE);\n"));
        window_->close();  // and closing is not held up
        QVERIFY(!window_->isVisible());
    }

    void tab_walks_tree_panel_copy_code_pane_and_main_copy() {
        Panel* panel = open(*window_, "I2C_Init");
        pane().setPlainText(QStringLiteral("I2C_DeInit();\n"));
        window_->tree()->setFocus();
        // Tab starts from the tree.
        QList<QWidget*> expected = panel->focus_chain();  // the panel's controls, its Copy last
        QCOMPARE(expected.first(), panel->control(1005));
        QCOMPARE(expected.last(), panel->control(1));
        // After the panel, Tab goes to the pane, then the main Copy, then back to the tree,
        // closing the cycle.
        expected << &pane() << window_->copy_button() << window_->tree();
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The focus may land on a child of the expected widget, such as an editable box's line
            // edit, so an ancestor counts as a match.
            QVERIFY2(focus == next || next->isAncestorOf(focus), qPrintable(next->objectName()));
        }
        // Shift+Tab walks back: from the tree to the main Copy, then the pane.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window_->copy_button());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &pane());
        // Tab leaves the pane and never types a tab character into it.
        QTest::keyClick(&pane(), Qt::Key_Tab);
        QTest::keyClick(&pane(), Qt::Key_Tab);
        QCOMPARE(pane().toPlainText(), QStringLiteral("I2C_DeInit();\n"));

        // F6 goes back to the tree from anywhere.
        panel->control(1004)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), window_->tree());
    }

    // Each control reached with Tab is scrolled into view; the panel's 复制,
    // below the scrolling part, is in view all along.
    void a_control_reached_with_tab_is_scrolled_into_view() {
        // 640×480, small enough that this panel cannot fit its area.
        window_->resize(640, 480);
        Panel* panel = open(*window_, "CAN_FilterInit");  // far taller than its area at this size
        QScrollArea* area = window_->panel_area();
        QVERIFY(panel->height() > area->viewport()->height());
        QWidget* copy = panel->control(1);
        // The panel's Copy is not inside the scroll area and is still visible, so it does not
        // scroll away with the controls.
        QVERIFY(!area->isAncestorOf(copy) && copy->isVisible());
        // The whole button lies inside the window at this size.
        QVERIFY(window_->rect().contains(QRect(copy->mapTo(window_.get(), QPoint()), copy->size())));
        window_->tree()->setFocus();
        for (QWidget* control : panel->focus_chain()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control);
            // Copy sits outside the scrolled viewport, so the loop stops before checking it
            // against the viewport's rectangle.
            if (control == copy) break;
            const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(control->objectName()));
        }
    }

    void arrow_keys_in_the_tree_open_panels_and_keep_the_focus_there() {
        QTreeWidget* tree = window_->tree();
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);   // 时钟管理
        QTest::keyClick(tree, Qt::Key_Down);   // GPIO
        QTest::keyClick(tree, Qt::Key_Right);  // expanded
        // Each Down opens the next GPIO entry at positions 1 to 10 and keeps the focus in the
        // tree. The 10th entry is GPIO_ExternalPullUpConfig.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), tree);
            auto* panel = qobject_cast<Panel*>(window_->panel());
            QVERIFY(panel != nullptr);
            QCOMPARE(panel->entry().position(), i + 1);
            QCOMPARE(panel->entry().module().name, "GPIO");
        }
        QCOMPARE(tree->currentItem()->toolTip(0), QStringLiteral("GPIO_ExternalPullUpConfig"));
    }

    void a_busy_clipboard_loses_nothing_and_says_so() {
        // Listening from here on, but holding only from hold().
        ClipboardHolder holder(QStringLiteral("held"));
        Panel* panel = open(*window_, "CLK_HSECmd");
        holder.hold();
        pane().setPlainText(QStringLiteral("CLK_DeInit();\n"));
        // Copy-all is refused while the clipboard is taken: the pane is kept, since emptying it
        // would lose the text, and the status says the pane was not copied.
        window_->copy_button()->click();
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_DeInit();\n"));  // kept
        QCOMPARE(clipboard_text(), QStringLiteral("held"));
        QCOMPARE(status(), qstring(notices::pane_not_copied));

        window_->statusBar()->clearMessage();
        // The panel copy still appends its snippet to the pane. The status names both the
        // clipboard and the pane.
        press_copy(panel);
        QCOMPARE(pane().toPlainText(), QStringLiteral("CLK_DeInit();\nCLK_HSECmd(DISABLE);\n"));
        QVERIFY2(status().contains(QStringLiteral("剪贴板")) && status().contains(QStringLiteral("CLK_HSECmd(…) 已加入代码窗格")),
                 qPrintable(status()));  // the session's words

        // Let go: both work again, and nothing was lost on the way.
        holder.release();
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_HSECmd(DISABLE);\n"));
        QCOMPARE(status(), QStringLiteral("已复制：CLK_HSECmd(…)"));
        window_->copy_button()->click();
        // The original line, the snippet appended while the clipboard was held, and the one
        // appended after release: three lines in all, none lost.
        QCOMPARE(clipboard_text(), QStringLiteral("CLK_DeInit();\nCLK_HSECmd(DISABLE);\nCLK_HSECmd(DISABLE);\n"));
        QCOMPARE(pane().toPlainText(), QString());
    }

    void every_text_stays_readable_under_a_dark_palette() {
        const QPalette light = QApplication::palette();
        QApplication::setPalette(dark_palette());
        Panel* panel = open(*window_, "ADC1_Init");
        press_copy(panel);
        // qWait(0) lets the widgets repaint in the new palette before they are grabbed.
        QTest::qWait(0);
        QList<QWidget*> texts = {panel->findChild<QLabel*>(QStringLiteral("prototype")), &pane(), window_->tree()};
        for (QGroupBox* group : panel->findChildren<QGroupBox*>()) texts << group;
        for (QWidget* w : texts) {
            QVERIFY(w != nullptr);
            const double contrast = text_contrast(w);
            // 4.5 is the contrast ratio the test requires of text.
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(w->objectName()).arg(contrast)));
        }
        // The background is dark indeed: light text on it, not black on dark.
        QVERIFY(luminance(pane().palette().color(QPalette::Base)) < 0.1);
        QVERIFY(luminance(pane().palette().color(QPalette::Text)) > 0.5);

        // An unticked box of a pick list stands out from the list (3:1, as
        // for any control's outline), in both palettes.
        for (const QPalette& palette : {dark_palette(), light}) {
            QApplication::setPalette(palette);
            // GPIO_Init is opened anew on each pass, so its panel is built under the palette being
            // checked.
            auto* box = qobject_cast<QComboBox*>(open(*window_, "GPIO_Init")->control(1005));
            box->showPopup();
            QAbstractItemView* list = box->view();
            // Row 3 is checked to be unticked before its box is measured.
            const QModelIndex unticked = list->model()->index(3, 0);
            QCOMPARE(unticked.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            // The style option is built as the view would build it, so the style reports where it
            // draws this row's check indicator.
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = list->visualRect(unticked);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect check = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
            QVERIFY(!check.isEmpty());
            const QImage row = list->viewport()->grab(option.rect).toImage();
            const QImage tick = list->viewport()->grab(check).toImage();
            // The row's background is sampled 2 pixels in from its right edge at half height.
            const double background = luminance(row.pixelColor(row.width() - 2, row.height() / 2));
            double contrast = 1;
            for (int y = 0; y < tick.height(); ++y)
                for (int x = 0; x < tick.width(); ++x) {
                    const double l = luminance(tick.pixelColor(x, y));
                    // The highest ratio between any pixel of the indicator and the row background,
                    // with the same formula as text_contrast.
                    contrast = std::max(contrast, (std::max(l, background) + 0.05) / (std::min(l, background) + 0.05));
                }
            QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("unticked box at %1").arg(contrast)));
            box->hidePopup();
        }
        // The light palette is restored for the tests that follow.
        QApplication::setPalette(light);
    }

    void several_pins_are_picked_in_the_open_list_typed_or_cast() {
        Panel* panel = open(*window_, "GPIO_Init");
        auto* box = qobject_cast<QComboBox*>(panel->control(1005));
        // Checked by class name, since the pick box's type is not visible to this test.
        QVERIFY(box != nullptr && box->inherits("tavrelo::qt::PickBox"));
        press_copy(panel);
        // By default a single pin is picked.
        QCOMPARE(clipboard_text(), QStringLiteral("GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n"));

        // Open the list and click GPIO_PIN_4, GPIO_PIN_5, then GPIO_PIN_0 off.
        auto click_item = [&box](const QString& text) {
            const int row = box->findText(text);
            QAbstractItemView* list = box->view();
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        };
        box->showPopup();
        QVERIFY(box->view()->isVisible());
        for (const char* pin : {"GPIO_PIN_4", "GPIO_PIN_5", "GPIO_PIN_0"}) click_item(QString::fromLatin1(pin));
        QVERIFY(box->view()->isVisible());  // ticking leaves the list open
        // Return closes the list.
        QTest::keyClick(box->view(), Qt::Key_Return);
        QVERIFY(!box->view()->isVisible());
        // The picks are shown joined with " | " in list order. GPIO_PIN_0 was clicked off, so only
        // pins 4 and 5 remain.
        QCOMPARE(box->currentText(), QStringLiteral("GPIO_PIN_4 | GPIO_PIN_5"));
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\n"));

        // Space ticks from the keyboard; the last tick cannot be taken away.
        box->showPopup();
        box->view()->setCurrentIndex(box->view()->model()->index(box->findText(QStringLiteral("GPIO_PIN_4")), 0));
        QTest::keyClick(box->view(), Qt::Key_Space);  // 4 off: 5 is left
        click_item(QStringLiteral("GPIO_PIN_5"));     // refused: nothing would be left
        QTest::keyClick(box->view(), Qt::Key_Return);
        QCOMPARE(box->currentText(), QStringLiteral("GPIO_PIN_5"));

        // A value typed in the edit field is written as typed.
        box->lineEdit()->selectAll();
        type_text(box->lineEdit(), QStringLiteral("LED_PIN"));
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);\n"));

        // Switching casts on keeps what was typed; 恢复默认值 brings the
        // defaults back; with casts on, the picks are cast as a whole.
        window_->set_settings({.casts = true});
        panel = qobject_cast<Panel*>(window_->panel());
        box = qobject_cast<QComboBox*>(panel->control(1005));
        QCOMPARE(box->currentText(), QStringLiteral("LED_PIN"));
        // 恢复默认值 replaces the typed value with the default single pin and reports it in the status.
        action_named(window_->menuBar(), QStringLiteral("编辑"), QStringLiteral("恢复默认值"))->trigger();
        QCOMPARE(box->currentText(), QStringLiteral("GPIO_PIN_0"));
        QCOMPARE(status(), QStringLiteral("已恢复默认值"));
        box->showPopup();
        for (const char* pin : {"GPIO_PIN_4", "GPIO_PIN_5", "GPIO_PIN_0"}) click_item(QString::fromLatin1(pin));
        QTest::keyClick(box->view(), Qt::Key_Return);
        press_copy(panel);
        // The picks cast as a whole; the other arguments as the core casts them.
        QVERIFY2(clipboard_text().startsWith(QStringLiteral("GPIO_Init(GPIOA, (GPIO_Pin_TypeDef)(GPIO_PIN_4 | GPIO_PIN_5), ")),
                 qPrintable(clipboard_text()));
        PanelState picked(panel->entry());
        // Picks 4 and 5 in a core PanelState, so the expected snippet comes from the core with
        // casts on.
        picked.pick(1005, {4, 5});
        QCOMPARE(clipboard_text(), with_lf(build_snippet(panel->entry(), picked, {.casts = true})));
        QVERIFY(box->toolTip().contains(QStringLiteral("GPIO_PIN_4 | GPIO_PIN_5")));

        // An arrow key on the closed box never drops picks: it is ignored, and says so.
        box->setFocus();
        // Down on a closed box holding several picks leaves the picks as they are and reports it
        // in the status.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(window_->session().panel()->picks(1005), (std::vector<int>{4, 5}));
        QCOMPARE(box->currentText(), QStringLiteral("GPIO_PIN_4 | GPIO_PIN_5"));
        QCOMPARE(status(), qstring(notices::several_picks));
    }

    void a_fixed_argument_takes_a_typed_value() {
        Panel* panel = open(*window_, "IWDG_SetReload");
        auto* field = qobject_cast<QLineEdit*>(panel->control(1004));
        QVERIFY(field != nullptr);
        press_copy(panel);
        // The default value of the field.
        QCOMPARE(clipboard_text(), QStringLiteral("IWDG_SetReload(0x00);\n"));
        field->selectAll();
        // The field's text is written into the call as typed.
        type_text(field, QStringLiteral("0xFF"));
        press_copy(panel);
        QCOMPARE(clipboard_text(), QStringLiteral("IWDG_SetReload(0xFF);\n"));
    }

    void text_fields_take_at_most_24_characters_as_the_user_types() {
        Panel* panel = open(*window_, "I2C_Init");
        auto* field = qobject_cast<QLineEdit*>(panel->control(1005));
        field->setFocus();
        // 30 characters typed; only the first 24 are kept.
        type_text(field, QStringLiteral("123456789012345678901234567890"));
        QCOMPARE(field->text(), QStringLiteral("123456789012345678901234"));
        // Another field accepts non-ASCII text and writes it into the call as typed.
        type_text(panel->control(1014), QStringLiteral("0x中文"));
        press_copy(panel);
        QVERIFY(clipboard_text().startsWith(QStringLiteral("I2C_Init(123456789012345678901234, 0x中文, ")));
    }

    // A typed value that spells an item selects it, visibly; a blank one
    // shows and writes the pick; anything else is written as typed.
    void a_choice_box_selects_the_item_typed_and_writes_anything_else_as_typed() {
        Panel* panel = open(*window_, "I2C_Init");
        auto* box = qobject_cast<QComboBox*>(panel->control(1006));
        QVERIFY(box->isEditable());
        // Moving the focus to the tree ends the edit, so each value is taken as the user leaves
        // the box.
        const auto type_into_box = [&](const QString& text) {
            box->setFocus();
            box->lineEdit()->selectAll();
            type_text(box->lineEdit(), text);
            window_->tree()->setFocus();  // typing done
        };
        // Text equal to an item's label selects that item, at index 1.
        type_into_box(QStringLiteral("应答当前字节"));  // an item's exact text
        QCOMPARE(window_->session().panel()->selected_index(1006), 1);
        QCOMPARE(box->currentIndex(), 1);
        // Blank input keeps the item picked before, and the box shows it.
        type_into_box(QStringLiteral("   "));
        QCOMPARE(box->currentText(), QStringLiteral("应答当前字节"));
        type_into_box(QStringLiteral("my_ack"));
        // Free text selects no item (index -1) and is written into the call as typed.
        QCOMPARE(window_->session().panel()->selected_index(1006), -1);
        press_copy(panel);
        QVERIFY2(clipboard_text().contains(QStringLiteral(", my_ack, ")), qPrintable(clipboard_text()));
        // Typing and Return never add to the list.
        box->lineEdit()->setFocus();
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        // The box still holds its 3 items after Return.
        QCOMPARE(box->count(), 3);
    }

    // The wheel over a panel scrolls it; a box under the pointer changes only
    // when it has the focus (a user scrolling down a long panel must not
    // write the value the wheel rolled over).
    void the_wheel_scrolls_the_panel_and_steps_only_a_focused_box_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("nth_box");
        // nth_box indexes the panel's combo boxes in Tab order.
        QTest::newRow("CAN_FilterInit's filter number") << QStringLiteral("CAN_FilterInit") << 0;
        QTest::newRow("GPIO_Init's mode") << QStringLiteral("GPIO_Init") << 2;
    }
    void the_wheel_scrolls_the_panel_and_steps_only_a_focused_box() {
        QFETCH(QString, entry);
        QFETCH(int, nth_box);
        window_->resize(760, 380);  // the panel taller than its place
        Panel* panel = open(*window_, entry.toStdString());
        QTest::qWait(0);  // laid out at that size
        QList<QComboBox*> boxes;
        // Only the combo boxes, in focus-chain order.
        for (QWidget* control : panel->focus_chain())
            if (auto* box = qobject_cast<QComboBox*>(control)) boxes << box;
        // value() gives nullptr for an index out of range, which the next check catches.
        QComboBox* box = boxes.value(nth_box);
        QVERIFY(box != nullptr);
        QScrollBar* scroll = window_->panel_area()->verticalScrollBar();
        QVERIFY2(scroll->maximum() > 0, "the panel does not scroll at this size");
        const QString before = panel->snippet();
        // Wheel notches as the desktop delivers them: to the widget under
        // the pointer, going on to its parents while none takes them.
        const auto roll = [](QWidget* under_pointer, QPointF at, int notches) {
            for (int i = 0; i < std::abs(notches); ++i) {
                QWheelEvent wheel(at, under_pointer->mapToGlobal(at), QPoint(), QPoint(0, notches < 0 ? 120 : -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QSpontaneKeyEvent::setSpontaneous(&wheel);
                qApp->notify(under_pointer, &wheel);  // as QTest sends the mouse's events
            }
        };
        // The pointer rests over the panel; the panel scrolls under it,
        // bringing the boxes there one after another.
        window_->tree()->setFocus();
        QScrollArea* area = window_->panel_area();
        const QPoint box_at = box->mapTo(area->viewport(), box->rect().center());
        // The pointer goes at the box's x, with y clamped so that the box's height still fits
        // above the viewport's bottom. With a viewport 300 high, a box 24 high and its centre at
        // 500, the pointer sits at 276.
        const QPoint pointer = area->viewport()->mapTo(
            window_.get(), QPoint(box_at.x(), std::min(box_at.y(), area->viewport()->height() - box->height())));
        bool over_the_box = false;
        const auto roll_at_pointer = [&](int notches) {
            for (int i = 0; i < std::abs(notches); ++i) {
                // Re-read for every notch, because the panel moves under a still pointer.
                QWidget* under = window_->childAt(pointer);
                QVERIFY(under != nullptr);
                // The box or its line edit must pass under the pointer at least once, or the test
                // would prove nothing.
                over_the_box = over_the_box || under == box || under == box->lineEdit();
                roll(under, under->mapFrom(window_.get(), pointer), notches < 0 ? -1 : 1);
            }
        };
        const int lines = QApplication::wheelScrollLines();
        QApplication::setWheelScrollLines(1);  // small steps: no box skipped over
        // The scope guard restores the wheel setting even when a check returns early.
        const auto restore_lines = qScopeGuard([lines] { QApplication::setWheelScrollLines(lines); });
        // 200 notches reach the bottom. The snippet must be unchanged after boxes passed under the
        // pointer.
        roll_at_pointer(200);
        QVERIFY2(over_the_box, "the box never came under the pointer");
        QCOMPARE(panel->snippet(), before);
        QCOMPARE(scroll->value(), scroll->maximum());
        // Back to the top, still without changing a value.
        roll_at_pointer(-200);
        QCOMPARE(panel->snippet(), before);
        QCOMPARE(scroll->value(), 0);

        box->setFocus();  // a box with the focus takes the wheel
        // Giving the box the focus may scroll it into view. The scroll value is taken here, after
        // that move.
        const int shown_at = scroll->value();  // where the focus brought it into view
        // One notch on the focused box steps its value and leaves the panel where it is.
        roll(box->lineEdit(), box->lineEdit()->rect().center(), 1);
        QVERIFY(panel->snippet() != before);
        QCOMPARE(scroll->value(), shown_at);
    }

    // A second start brings the running window to the front and ends, so
    // that two programs never write back each other's pane; a socket left by
    // a program that crashed does not keep the next one from listening.
    void a_second_start_brings_the_running_window_to_the_front() {
        // The socket name is a file in this test's temporary folder, so runs never meet.
        const QString name = state_->filePath(QStringLiteral("instance"));
        QVERIFY(!hand_over_to_running(name));  // nobody listening: this start opens its window
        {  // what a crash leaves: the socket's file, nobody behind it
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // A zero-initialised address, so the path copied in is followed by a terminating zero.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(name);
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            // bind() creates the socket's file. Closing without listening leaves the file with
            // nobody behind it, as a crashed program would.
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
            QVERIFY(QFile::exists(name));
            // A stale socket file is not taken for a running program.
            QVERIFY(!hand_over_to_running(name));
        }
        // From here the window answers later starts on that name.
        answer_later_starts(window_.get(), name);
        window_->showMinimized();
        QTRY_VERIFY(window_->isMinimized());
        // A second start is handed over and succeeds; the minimized window comes back shown.
        QVERIFY(hand_over_to_running(name));
        QTRY_VERIFY(!window_->isMinimized() && window_->isVisible());
        // A third start is handed over as well, so the answer works more than once.
        QVERIFY(hand_over_to_running(name));  // and again
    }

    // The code pane's context menu undoes and redoes the session's steps,
    // enabled as the session can.
    void the_pane_s_context_menu_undoes_and_redoes() {
        // Opens the pane's context menu with a synthetic right click and returns the action whose
        // text starts with `text`. `found` is overwritten, so the last such action in the menu is
        // returned. The menu is closed, and each call opens a fresh one, so enabled states are
        // always current.
        const auto menu_action = [this](const QString& text) -> QAction* {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), pane().viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(pane().viewport(), &click);
            auto* menu = pane().findChild<QMenu*>(QStringLiteral("pane_menu"));
            if (menu == nullptr) return nullptr;
            QAction* found = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().startsWith(text)) found = action;
            menu->close();
            return found;
        };
        QVERIFY(menu_action(QStringLiteral("撤销")) != nullptr);
        // Nothing to undo or redo at the start.
        QVERIFY(!menu_action(QStringLiteral("撤销"))->isEnabled());
        QVERIFY(!menu_action(QStringLiteral("重做"))->isEnabled());
        press_copy(open(*window_, "GPIO_Init"));
        const QString copied = pane().toPlainText();
        QVERIFY(!copied.isEmpty());
        QAction* undo = menu_action(QStringLiteral("撤销"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(pane().toPlainText(), QString());
        // After one undo nothing is left to undo, and redo is enabled.
        QVERIFY(!menu_action(QStringLiteral("撤销"))->isEnabled());
        QAction* redo = menu_action(QStringLiteral("重做"));
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QCOMPARE(pane().toPlainText(), copied);
        // Typing in the pane is a step the menu takes back too.
        pane().setFocus();
        // The caret is moved to the end, so the typed "x" is added after the copied text.
        pane().moveCursor(QTextCursor::End);
        type_text(&pane(), QStringLiteral("x"));
        menu_action(QStringLiteral("撤销"))->trigger();
        QCOMPARE(pane().toPlainText(), copied);
        // Qt's own items stay alongside undo and redo.
        QVERIFY(menu_action(QStringLiteral("复制")) != nullptr);  // Qt's own items stay
    }

    // Code read back: a call pasted into the search field, read in from the
    // clipboard (编辑 ▸ 读入代码, Ctrl+Shift+V) or selected in the code pane
    // opens its panel with the values it passes; the status line says how
    // many calls were read and what could not be.
    void a_call_read_in_opens_its_panel_with_its_values_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("code");
        // An empty snippet means the row expects no panel to be opened.
        QTest::addColumn<QString>("snippet");  // the open panel's, empty: no panel opened
        QTest::addColumn<QString>("said");     // the start of the status line
        const QString gpio = QStringLiteral("GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);\n");
        QTest::newRow("pasted into the search field") << "search" << gpio << gpio << "已读入 GPIO_Init 的参数";
        QTest::newRow("Ctrl+Shift+V, line breaks, a comment and a cast inside")
            << "keys" << "  GPIO_Init(GPIOB, /* LED */\n    (GPIO_Pin_TypeDef)(GPIO_PIN_5 | GPIO_PIN_4),\n GPIO_MODE_OUT_PP_LOW_FAST)"
            << "GPIO_Init(GPIOB, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);\n" << "已读入 GPIO_Init 的参数";
        // Two calls read: the first is opened and the status counts both.
        QTest::newRow("several calls: the first opens")
            << "menu" << "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);\n" + gpio
            << "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);\n" << "读入 2 个调用，已打开第一个：TIM4_TimeBaseInit";
        QTest::newRow("selected in the code pane") << "pane" << "// 初始化\n" + gpio << gpio << "已读入 GPIO_Init 的参数";
        // A value the parameter does not take is reported; that argument keeps its default and the
        // others are set.
        QTest::newRow("a value the parameter does not take: said, the rest set")
            << "keys" << "GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_NONE);"
            << "GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\n" << "已读入 GPIO_Init 的参数；未能读入：";
        QTest::newRow("no library call") << "keys" << "printf(\"x\");" << QString() << "没有读到库函数的调用";
    }
    void a_call_read_in_opens_its_panel_with_its_values() {
        QFETCH(QString, route);
        QFETCH(QString, code);
        QFETCH(QString, snippet);
        QFETCH(QString, said);
        open(*window_, "CLK:10");
        // The session's reference before reading. The no-call row compares against it.
        const std::string before = window_->session().reference();
        if (route == QStringLiteral("pane")) {
            pane().setPlainText(code);
            pane().setFocus();
            // Start then Down puts the cursor at the beginning of the second line, the call.
            // EndOfLine with KeepAnchor selects that whole line.
            QTextCursor cursor = pane().textCursor();  // the call's line, selected
            cursor.movePosition(QTextCursor::Start);
            cursor.movePosition(QTextCursor::Down);
            cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
            pane().setTextCursor(cursor);
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), pane().viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(pane().viewport(), &click);
            auto* menu = pane().findChild<QMenu*>(QStringLiteral("pane_menu"));
            QVERIFY(menu != nullptr);
            QAction* read = menu->findChild<QAction*>(QStringLiteral("read_in"));
            QVERIFY(read != nullptr && read->isEnabled());
            read->trigger();
            menu->close();
        } else {
            // Every route but the pane reads from the clipboard.
            QGuiApplication::clipboard()->setText(code);
            if (route == QStringLiteral("search")) {
                window_->focus_search();
                QTest::keyClick(window_->search_field(), Qt::Key_V, Qt::ControlModifier);
            } else if (route == QStringLiteral("keys")) {
                QTest::keyClick(window_->tree(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                action_named(window_->menuBar(), QStringLiteral("编辑"), QStringLiteral("读入代码"))->trigger();
            }
        }
        QVERIFY2(status().startsWith(said), qPrintable(status()));
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        // With no call read, the session stays on the entry it had.
        if (snippet.isEmpty()) {
            QCOMPARE(window_->session().reference(), before);  // nothing opened, nothing changed
            return;
        }
        QCOMPARE(panel->snippet(), snippet);
        // The tree shows the entry opened, the search is over, the panel has the focus.
        QCOMPARE(window_->tree()->currentItem(), item_of(*window_, panel->entry()));
        QVERIFY(!window_->searching());
        QCOMPARE(window_->search_field()->text(), QString());
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
        // The opened panel copies exactly the expected snippet.
        press_copy(panel);  // ready to copy as it is
        QCOMPARE(clipboard_text(), snippet);
    }

    // The developer's own words, English or Chinese, find the function and
    // Return opens it; a hit the vocabulary carried shows the word that did.
    // A middle click pastes the X11 selection: a call in it is read in as one
    // pasted with Ctrl+V; other text is searched as typed.
    void a_middle_click_pastes_the_selection_as_ctrl_v_does_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("query");        // the field's text after
        // An empty function means the panel open before the click must still be open.
        QTest::addColumn<QString>("function");     // the panel's after, empty: the one open before
        QTest::newRow("a call") << "GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);" << "" << "GPIO_Init";
        QTest::newRow("task words") << "uart1 中断" << "uart1 中断" << "";
    }
    void a_middle_click_pastes_the_selection_as_ctrl_v_does() {
        // Skipped on desktops without a selection clipboard.
        if (!QGuiApplication::clipboard()->supportsSelection()) QSKIP("this desktop has no selection to paste");
        QFETCH(QString, selection);
        QFETCH(QString, query);
        QFETCH(QString, function);
        const std::string before(open(*window_, "CLK:10")->entry().function());
        QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
        QTest::mouseClick(window_->search_field(), Qt::MiddleButton);
        // Polled, because the paste may be handled after the click returns.
        QTRY_COMPARE(window_->search_field()->text(), query);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        QCOMPARE(QString::fromStdString(std::string(panel->entry().function())),
                 function.isEmpty() ? QString::fromStdString(before) : function);
        // A call read in moves the focus to the panel's first control.
        if (!function.isEmpty()) QCOMPARE(QApplication::focusWidget(), panel->focus_chain().first());
    }

    void task_words_find_the_function_and_return_opens_it_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("function");
        QTest::newRow("invert pin") << "invert pin" << "GPIO_WriteReverse";
        QTest::newRow("看门狗 刷新") << "看门狗 刷新" << "IWDG_ReloadCounter";
    }
    void task_words_find_the_function_and_return_opens_it() {
        QFETCH(QString, query);
        QFETCH(QString, function);
        QTest::keyClick(window_->tree(), Qt::Key_F, Qt::ControlModifier);
        type_text(window_->search_field(), query);
        QTreeWidget* tree = window_->tree();
        // The top row's first child is the best hit.
        QCOMPARE(tree->topLevelItem(0)->child(0)->toolTip(0), function);  // the best hit
        const std::vector<SearchHit> hits = search(catalogue(), query.toStdString(), window_->settings());
        QVERIFY(!hits.empty());
        // The core's note for the best hit, naming the word of the query that matched.
        const QString note = qstring(vocabulary_note(hits.front()));
        QVERIFY2(!note.isEmpty(), "the vocabulary carried no word of this query");
        QTreeWidgetItem* best = tree->topLevelItem(0)->child(0);
        // Screen readers get the note through the hit's accessible text.
        QVERIFY(best->data(0, Qt::AccessibleTextRole).toString().contains(note));
        // Drawn beside the label: the tree is wide enough for it.
        tree->resizeColumnToContents(0);
        // The column must fit the label, four spaces and the note.
        QVERIFY(tree->columnWidth(0) >= tree->fontMetrics().horizontalAdvance(best->text(0) + QStringLiteral("    ") + note));
        QTest::keyClick(window_->search_field(), Qt::Key_Return);
        auto* panel = qobject_cast<Panel*>(window_->panel());
        QVERIFY(panel != nullptr);
        QCOMPARE(QString::fromUtf8(panel->entry().function()), function);
    }

    // With a chip chosen, a function only other chips have is said to be
    // missing on that chip, not "not found".
    void a_search_names_what_the_chosen_chip_lacks() {
        Settings settings = window_->settings();
        settings.device = *device_named("STM8S003");
        window_->set_settings(settings);
        window_->focus_search();
        type_text(window_->search_field(), QStringLiteral("CAN_FilterInit"));
        QTreeWidget* tree = window_->tree();
        // A single row in the tree, saying the chip lacks the module.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("STM8S003 没有 CAN"));
        window_->search_field()->clear();
        type_text(window_->search_field(), QStringLiteral("zzzqqq"));
        // Text with no hit at all gets the "not found" line instead.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("没有找到“zzzqqq”"));
    }

    void a_query_cut_short_says_so() {
        window_->focus_search();
        // 150 characters, to get the core's notice for this query.
        const QString long_query = QString(150, u'a');
        QGuiApplication::clipboard()->setText(long_query);
        QTest::keyClick(window_->search_field(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(status(), qstring(query_notice(long_query.toStdString())));
        // Not empty, so the equality above is not just two empty strings.
        QVERIFY(!status().isEmpty());
    }

    // The 芯片 menu's family headings are shown whole.
    void the_chip_menu_shows_each_family_heading_whole() {
        auto* chips = window_->settings_menu()->findChild<QMenu*>(QStringLiteral("device_menu"));
        QVERIFY(chips != nullptr);
        // Shown, so actionGeometry gives real sizes.
        chips->popup(window_->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(chips));
        const QFontMetrics metrics(chips->font());
        int sections = 0;
        for (QAction* action : chips->actions()) {
            // Family headings are separators that carry text.
            if (!action->isSeparator() || action->text().isEmpty()) continue;
            ++sections;
            // The heading, the room styles leave either side of it, and a little of its rule.
            const int needs = metrics.horizontalAdvance(action->text()) + 3 * metrics.averageCharWidth();
            QVERIFY2(chips->actionGeometry(action).width() >= needs, qPrintable(action->text()));
        }
        // Five headings are expected.
        QCOMPARE(sections, 5);
        chips->close();
    }

    // The core's behaviour cases, each step done through the widgets as a
    // user does it; the same expected results as the core's own test.
    void the_session_s_cases_through_the_widgets_data() {
        QTest::addColumn<int>("index");
        const auto& all = session_cases::cases();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(std::string(all[i].name).c_str()) << static_cast<int>(i);
    }
    void the_session_s_cases_through_the_widgets() {
        QFETCH(int, index);
        using session_cases::Do;
        const session_cases::Case& c = session_cases::cases()[static_cast<std::size_t>(index)];
        // The clipboard is cleared, so each case's clipboard expectation starts from nothing.
        QGuiApplication::clipboard()->clear();
        // Asked again each time, because steps replace the open panel.
        auto panel = [this] { return qobject_cast<Panel*>(window_->panel()); };
        auto box_of = [&](int id) { return qobject_cast<QComboBox*>(panel()->control(id)); };
        // A click closes a plain list. A pick list stays open, so Return then closes it.
        auto click_in_list = [&](QComboBox* box, int row) {
            box->showPopup();
            QAbstractItemView* list = box->view();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
            if (list->isVisible()) QTest::keyClick(list, Qt::Key_Return);
        };
        auto widget_at = [&](const session_cases::Step& step) -> QWidget* {
            switch (step.focus) {
            case Focus::push_button: return panel()->control(1);
            // The first line edit or combo box in the panel's Tab order.
            case Focus::field:
                for (QWidget* control : panel()->focus_chain())
                    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) return control;
                return nullptr;
            case Focus::choice_box: return box_of(step.id);
            case Focus::code_pane: return &pane();
            case Focus::search_field: return window_->search_field();
            default: return window_->tree();  // the tree, or the hits with the highlighted one current
            }
        };
        // The tree's item of a row named as the cases name rows: an entry
        // "GPIO:2", a module "GPIO" (its tooltip), About "".
        auto row_item = [&](std::string_view reference) -> QTreeWidgetItem* {
            QTreeWidget& tree = *window_->tree();
            if (reference.empty()) return tree.topLevelItem(0);
            // item_for is also asked for module names, but its result is used only for a name that
            // contains ':'.
            if (QTreeWidgetItem* entry = window_->item_for(reference); entry != nullptr && reference.find(':') != reference.npos)
                return entry;
            for (int i = 0; i < tree.topLevelItemCount(); ++i)
                if (tree.topLevelItem(i)->toolTip(0) == QString::fromUtf8(reference.data(), static_cast<qsizetype>(reference.size())))
                    return tree.topLevelItem(i);
            return nullptr;
        };
        auto press = [&](QWidget* target, const session_cases::Step& step, const QString& text) {
            static const std::map<Key, Qt::Key> plain = {
                {Key::enter, Qt::Key_Return}, {Key::escape, Qt::Key_Escape}, {Key::up, Qt::Key_Up},
                {Key::down, Qt::Key_Down},    {Key::home, Qt::Key_Home},     {Key::end, Qt::Key_End},
                {Key::page_up, Qt::Key_PageUp}, {Key::page_down, Qt::Key_PageDown}, {Key::left, Qt::Key_Left},
                {Key::right, Qt::Key_Right},  {Key::f3, Qt::Key_F3},         {Key::f6, Qt::Key_F6}};
            // Keys without modifiers come from the table; the rest are handled below.
            if (const auto key = plain.find(step.key); key != plain.end()) return QTest::keyClick(target, key->second);
            switch (step.key) {
            case Key::ctrl_z: return QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
            case Key::ctrl_y: return QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            case Key::printable: return type_text(target, text);
            case Key::wheel: {  // over the focused box, `index` steps towards the user
                const QPoint at = target->rect().center();
                // -120 per step. An index of 2 sends one event of -240.
                QWheelEvent turn(at, target->mapToGlobal(at), {}, QPoint(0, -120 * step.index), Qt::NoButton, {},
                                 Qt::NoScrollPhase, false);
                QApplication::sendEvent(target, &turn);
                return;
            }
            // QFAIL returns from this lambda, and the failure is recorded for the case.
            default: QFAIL("a key this test does not press");
            }
        };
        // Steps run in order, each through the widgets.
        for (const session_cases::Step& step : c.steps) {
            const QString text = QString::fromUtf8(step.text.data(), static_cast<qsizetype>(step.text.size()));
            switch (step.what) {
            case Do::open: {
                // The entry is looked up in the edition the window uses now.
                const auto entry = entry_named(step.text, window_->settings().edition);
                QVERIFY(entry);
                select(*window_, about_item(*window_));  // a click elsewhere first: the click opens it anew
                QVERIFY(open(*window_, *entry) != nullptr);
                break;
            }
            // Both step kinds click the row in the open list; the box itself decides whether this
            // selects or toggles a pick.
            case Do::select: click_in_list(box_of(step.id), step.index); break;
            case Do::toggle_pick: click_in_list(box_of(step.id), step.index); break;
            case Do::step:
                box_of(step.id)->setFocus();
                // Down for a positive index; Up for zero or less.
                QTest::keyClick(box_of(step.id), step.index > 0 ? Qt::Key_Down : Qt::Key_Up);
                break;
            case Do::type: {
                QComboBox* box = box_of(step.id);
                box->setFocus();
                box->lineEdit()->selectAll();
                type_text(box->lineEdit(), text);
                window_->tree()->setFocus();  // typing done
                break;
            }
            case Do::set_text: {  // pasted, as control characters come
                auto* field = qobject_cast<QLineEdit*>(panel()->control(step.id));
                // The clipboard is set to the step's text only for the paste and then put back, so
                // the case's clipboard expectation is unaffected.
                const QString held = clipboard_text();
                QGuiApplication::clipboard()->setText(text);
                field->setFocus();
                field->selectAll();
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                QGuiApplication::clipboard()->setText(held);
                break;
            }
            case Do::check: qobject_cast<QRadioButton*>(panel()->control(step.id))->click(); break;
            case Do::reset:
                action_named(window_->menuBar(), QStringLiteral("编辑"), QStringLiteral("恢复默认值"))->trigger();
                break;
            case Do::copy_entry: press_copy(panel()); break;
            case Do::copy_all: window_->copy_button()->click(); break;
            case Do::copy_entry_refused:
            case Do::copy_all_refused: {
                // The holder is destroyed when this block ends, so the clipboard is held for this
                // one step only.
                ClipboardHolder holder{QString()};  // another program takes the clipboard, empty
                holder.hold();
                if (step.what == Do::copy_all_refused)
                    window_->copy_button()->click();
                else
                    press_copy(panel());
                break;
            }
            case Do::clear: action_named(window_->menuBar(), QStringLiteral("编辑"), QStringLiteral("清空"))->trigger(); break;
            // Sets the pane's text directly, without key presses.
            case Do::edit_pane: pane().setPlainText(text); break;
            case Do::undo:
            case Do::redo:
                // Undo and redo are pressed with the focus in the pane.
                pane().setFocus();
                QTest::keyClick(&pane(), step.what == Do::undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                break;
            case Do::key: {
                QWidget* target = widget_at(step);
                QVERIFY(target != nullptr);
                target->setFocus();
                press(target, step, text);
                break;
            }
            // Sets the query directly, which runs the search.
            case Do::query: window_->search_field()->setText(text); break;
            case Do::paste: {
                QGuiApplication::clipboard()->setText(text);
                window_->focus_search();
                QTest::keyClick(window_->search_field(), Qt::Key_V, Qt::ControlModifier);
                break;
            }
            case Do::row: {
                QTreeWidgetItem* item = row_item(step.text);
                // The row is scrolled into view before its centre is clicked.
                QVERIFY(item != nullptr);
                window_->tree()->scrollToItem(item);
                QTest::mouseClick(window_->tree()->viewport(), Qt::LeftButton, {},
                                  window_->tree()->visualItemRect(item).center());
                break;
            }
            case Do::chip:
                // Device actions matched by data; every action whose data equals the text is
                // triggered.
                for (QAction* action : action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("芯片"))->menu()->actions())
                    if (action->data().toString() == text) action->trigger();
                break;
            case Do::edition:
                for (QAction* action : action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("库版本"))->menu()->actions())
                    if (action->data().toString() == text) action->trigger();
                break;
            case Do::casts:
                // setChecked rather than trigger, so the state is absolute: index 1 turns casts
                // on, any other index turns them off.
                action_named(window_->menuBar(), QStringLiteral("设置"), QStringLiteral("参数加类型转换"))->setChecked(step.index == 1);
                break;
            case Do::restart: restart(); break;
            }
        }
        // Only the expectations a case sets are compared.
        const session_cases::Expect& e = c.expect;
        const auto q = [](std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); };
        if (e.pane) QCOMPARE(pane().toPlainText(), q(*e.pane));
        if (e.clipboard) QCOMPARE(clipboard_text(), q(*e.clipboard));
        // An empty notice is checked in the session itself, not in the status bar.
        if (e.notice && e.notice->empty()) QCOMPARE(window_->session().notice(), std::string());
        if (e.notice && !e.notice->empty()) QCOMPARE(status(), q(*e.notice));
        if (e.snippet) QCOMPARE(panel()->snippet(), with_lf(*e.snippet));
        if (e.entry) {
            QCOMPARE(window_->session().reference(), std::string(*e.entry));
            // With no Panel open, the reference compared is empty.
            QCOMPARE(panel() != nullptr ? reference_of(panel()->entry()) : std::string(), std::string(*e.entry));
        }
        if (e.shown) QCOMPARE(box_of(e.box)->currentText(), q(*e.shown));
        if (e.tip) QVERIFY2(box_of(e.box)->toolTip().contains(q(*e.tip)), qPrintable(box_of(e.box)->toolTip()));
        const QTreeWidget& tree = *window_->tree();
        if (e.top_row) QCOMPARE(tree.topLevelItem(0)->text(0), q(*e.top_row));
        if (e.first_hit) QCOMPARE(tree.topLevelItem(0)->child(0), window_->item_for(*e.first_hit));
        // no_row expects that no row is current.
        if (e.selected) QCOMPARE(tree.currentItem(), *e.selected == session_cases::no_row ? nullptr : row_item(*e.selected));
        if (e.query) QCOMPARE(window_->search_field()->text(), q(*e.query));
        using Then = KeyOutcome::Then;
        QWidget* focus = QApplication::focusWidget();
        // Either search state requires the focus in the field; the _end variant also wants the
        // caret at the end with nothing selected.
        if (e.then == Then::focus_search || e.then == Then::focus_search_end) QCOMPARE(focus, window_->search_field());
        if (e.then == Then::focus_search_end) {
            QVERIFY(!window_->search_field()->hasSelectedText());
            QCOMPARE(window_->search_field()->cursorPosition(), window_->search_field()->text().size());
        }
        if (e.then == Then::focus_rows) QCOMPARE(focus, window_->tree());
        if (e.then == Then::focus_panel) QVERIFY(focus != nullptr && panel() != nullptr && panel()->isAncestorOf(focus));
    }

    void controls_carry_their_names_and_ids_for_screen_readers() {
        struct Case {
            const char* entry;
            int id;
            const char* name;
        };
        // Control ids per entry, with the accessible name each must carry.
        const Case cases[] = {
            {"CLK:10", 1007, "手动切换"},
            {"CLK:10", 1004, "参数2: 新的时钟源"},  // a choice box: its group's caption
            {"CLK:10", 1, "复制本函数调用"},  // told apart from the main 复制
            {"I2C_Init", 1005, "参数1：32位输出时钟频率"},
            {"ADC1_Init", 1007, "事件:"},  // a choice box after its label
            {"ADC1_Init", 1009, "通道:"},
            {"GPIO_Init", 1004, "参数1: 端口"},
        };
        for (const Case& c : cases) {
            Panel* panel = open(*window_, c.entry);
            QWidget* control = panel->control(c.id);
            QVERIFY2(control != nullptr, c.entry);
            QCOMPARE(control->accessibleName(), QString::fromUtf8(c.name));
            // The description always spells the control's id.
            QCOMPARE(control->accessibleDescription(), QStringLiteral("id %1").arg(c.id));
            // What a screen reader says: a choice box by its caption, not by
            // the value it shows (that is its value).
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
            QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("id %1").arg(c.id));
            if (auto* box = qobject_cast<QComboBox*>(control)) {
                QCOMPARE(accessible->role(), QAccessible::ComboBox);
                // A combo box reports its shown text as its accessible value, which must not be
                // empty.
                QCOMPARE(accessible->text(QAccessible::Value), box->currentText());
                QVERIFY(!box->currentText().isEmpty());
            }
        }
        Panel* panel = open(*window_, "ADC1_Init");
        QLabel* buddy = nullptr;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("事件:")) buddy = label;
        QVERIFY(buddy != nullptr);
        // That label is the box's buddy.
        QCOMPARE(buddy->buddy(), panel->control(1007));
        QCOMPARE(window_->copy_button()->accessibleDescription(), QStringLiteral("id 1"));
        // The fixed widgets carry ids in their descriptions as the panel controls do.
        QCOMPARE(window_->tree()->accessibleDescription(), QStringLiteral("id 1000"));
        QCOMPARE(pane().accessibleDescription(), QStringLiteral("id 1005"));

        QCOMPARE(window_->copy_button()->accessibleName(), QStringLiteral("复制全部代码"));
        QCOMPARE(window_->tree()->accessibleName(), QStringLiteral("函数目录"));
        QCOMPARE(pane().accessibleName(), QStringLiteral("代码窗格"));
        window_->search_field()->setText(QStringLiteral("gpio"));  // the clear button comes with text
        // The search field's clear button, a child QToolButton.
        auto* clear = window_->search_field()->findChild<QToolButton*>();
        QVERIFY(clear != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(clear)->text(QAccessible::Name), QStringLiteral("清除搜索"));
        window_->search_field()->clear();
        // Tree items are named by their labels.
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window_->tree());
        QStringList names;
        // Names of the tree's accessible children, its visible rows.
        for (int i = 0; i < tree->childCount(); ++i) names << tree->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains(QStringLiteral("关于Tavrelo")), qPrintable(names.join(u',')));
        QVERIFY(names.contains(QStringLiteral("时钟管理")));
    }
};

// QTEST_MAIN builds the application and runs the private slots in order, each *_data slot
// supplying rows to its test.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
