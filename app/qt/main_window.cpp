#include "app/qt/main_window.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/qt/code_pane.h"
#include "app/qt/panel.h"
#include "app/qt/text.h"

namespace tavrelo::qt {
namespace {

// Sizes and places in dialog units, as the Windows program's template has them.
constexpr int window_width = 446, window_height = 355;
constexpr Rect tree_rect{7, 7, 131, 233};
constexpr Rect pane_rect{7, 251, 361, 97};
constexpr Rect copy_rect{383, 320, 56, 28};
// (220, 11) pixels with 宋体 9 pt at 96 DPI; kept in dialog units, so the
// panel stays right of the tree (which ends at 138) with any font.
constexpr int panel_x = 147, panel_y = 7;

constexpr int tree_id = 1000, pane_id = 1005, copy_id = 1;

bool is_return(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      units_(panel_font()) {
    setFont(panel_font());
    setWindowTitle(qstring(catalogue().title));
    setWindowIcon(QIcon(QStringLiteral(":/tavrelo/tavrelo.png")));
    setFixedSize(units_.rect(0, 0, window_width, window_height).size());

    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // Long labels are shown whole, with a horizontal scroll bar, never cut short.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setGeometry(units_.rect(tree_rect));
    tree_->setAccessibleName(QStringLiteral("Tree1"));
    tree_->setAccessibleDescription(control_description(tree_id));

    code_pane_ = new QPlainTextEdit(this);
    code_pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
    code_pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    code_pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    code_pane_->setGeometry(units_.rect(pane_rect));
    code_pane_->setAccessibleDescription(control_description(pane_id));
    code_pane_->installEventFilter(this);

    copy_button_ = new QPushButton(QStringLiteral("复制"), this);
    copy_button_->setGeometry(units_.rect(copy_rect));
    copy_button_->setDefault(true);
    copy_button_->setAccessibleName(copy_button_->text());
    copy_button_->setAccessibleDescription(control_description(copy_id));
    connect(copy_button_, &QPushButton::clicked, this, [this] { copy_all(*code_pane_); });

    // Tab order: tree, code pane, Copy; a panel's controls come after.
    setTabOrder(tree_, code_pane_);
    setTabOrder(code_pane_, copy_button_);

    fill_tree();
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &MainWindow::on_selection_changed);
    tree_->setFocus();
}

void MainWindow::fill_tree() {
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    bindings_.clear();
    const Catalogue& catalogue = tavrelo::catalogue();
    auto* about = new QTreeWidgetItem(tree_, {qstring(catalogue.about.label)});
    bindings_.emplace(about, std::nullopt);
    for (const Module* module : catalogue.modules) {
        auto* node = new QTreeWidgetItem(tree_, {qstring(module->label)});
        for (Entry entry : *module) bindings_.emplace(new QTreeWidgetItem(node, {qstring(entry.label())}), entry);
    }
}

void MainWindow::on_selection_changed() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    switch_panel(selected.isEmpty() ? nullptr : selected.front());
}

void MainWindow::switch_panel(const QTreeWidgetItem* item) {
    const auto binding = bindings_.find(item);
    if (binding == bindings_.end()) return;
    delete panel_;
    if (binding->second) {
        auto* panel = new Panel(*binding->second, units_, this);
        connect(panel, &Panel::copied, this, [this](const QString& snippet) { deliver_snippet(*code_pane_, snippet); });
        panel_ = panel;
    } else {
        panel_ = new AboutPanel(units_, this);
    }
    panel_->move(units_.x(panel_x), units_.y(panel_y));
    panel_->show();
}

// Return anywhere runs Copy-all (the Copy button is the default button);
// Escape does nothing: only the close box ends the program.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (is_return(event)) {
        copy_button_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The code pane does not take Return: it goes to the main window's Copy.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == code_pane_ && event->type() == QEvent::KeyPress && is_return(static_cast<QKeyEvent*>(event))) {
        copy_button_->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavrelo::qt
