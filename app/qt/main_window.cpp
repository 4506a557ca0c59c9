#include "app/qt/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSaveFile>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/qt/application.h"
#include "app/qt/code_pane.h"
#include "app/qt/panel.h"
#include "app/qt/text.h"
#include "catalogue/main_window.h"
#include "catalogue/search_results.h"

#ifndef TAVRELO_VERSION
#define TAVRELO_VERSION "1.0"
#endif

namespace tavrelo::qt {

QString program_version() { return QStringLiteral(TAVRELO_VERSION); }

namespace {

// The parts' ids, as the core describes the main window.
constexpr int tree_id = main_window::tree_id, pane_id = main_window::code_pane_id, copy_id = main_window::copy_all_id;
constexpr QSize default_size{960, 700};
constexpr int message_ms = 5000, warning_ms = 10000;

bool is_return(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

QString reference_of(const Entry& entry) {
    return QStringLiteral("%1:%2").arg(qstring(entry.module().name)).arg(entry.position());
}

}  // namespace

MainWindow::MainWindow(const StatePaths& paths, QWidget* parent) : QMainWindow(parent), paths_(paths) {
    setWindowTitle(qstring(catalogue().title));
    setWindowIcon(QIcon(built_in_picture(QStringLiteral(":/tavrelo/tavrelo.png"))));
    setObjectName(QStringLiteral("tavrelo"));

    tree_ = new QTreeWidget;
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // Long labels are shown whole, with a horizontal scroll bar, never cut short.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setAccessibleName(QStringLiteral("函数目录"));
    tree_->setAccessibleDescription(control_description(tree_id));

    // Reached with Ctrl+F, F3 or by typing in the tree; Tab keeps to the
    // tree, the panel and the code pane.
    search_field_ = new QLineEdit;
    search_field_->setObjectName(QStringLiteral("search_field"));
    search_field_->setPlaceholderText(qstring(main_window::search_cue));
    search_field_->setToolTip(qstring(main_window::search_tip));
    search_field_->setAccessibleName(QStringLiteral("搜索函数"));
    search_field_->setClearButtonEnabled(true);
    search_field_->setFocusPolicy(Qt::ClickFocus);
    connect(search_field_, &QLineEdit::textChanged, this, &MainWindow::on_search_changed);
    auto* tree_side = new QWidget;
    auto* tree_layout = new QVBoxLayout(tree_side);
    tree_layout->setContentsMargins(0, 0, 0, 0);
    tree_layout->addWidget(search_field_);
    tree_layout->addWidget(tree_, 1);

    // The panel grows with the window; when the window is smaller than the
    // panel, the panel scrolls rather than squeezing its texts.
    panel_area_ = new QScrollArea;
    panel_area_->setWidgetResizable(true);
    panel_area_->setFocusPolicy(Qt::NoFocus);
    panel_area_->setFrameShape(QFrame::NoFrame);

    side_splitter_ = new QSplitter(Qt::Horizontal);
    side_splitter_->setObjectName(QStringLiteral("side_splitter"));
    side_splitter_->addWidget(tree_side);
    // The panel's 复制 sits below the scrolling part, so that a panel taller
    // than the window never takes it out of view.
    auto* panel_side = new QWidget;
    auto* panel_layout = new QVBoxLayout(panel_side);
    panel_layout->setContentsMargins(0, 0, 0, 0);
    panel_layout->setSpacing(0);
    panel_layout->addWidget(panel_area_, 1);
    copy_row_ = new QHBoxLayout;
    copy_row_->setContentsMargins(0, 0, 0, 0);
    copy_row_->addStretch(1);
    panel_layout->addLayout(copy_row_);
    side_splitter_->addWidget(panel_side);
    side_splitter_->setStretchFactor(0, 0);
    side_splitter_->setStretchFactor(1, 1);
    side_splitter_->setChildrenCollapsible(false);

    code_pane_ = new QPlainTextEdit;
    code_pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
    code_pane_->setFont(code_font());
    code_pane_->setTabChangesFocus(true);  // Tab walks on; the pane holds code, not tab characters
    code_pane_->setAccessibleName(QStringLiteral("代码窗格"));
    code_pane_->setAccessibleDescription(control_description(pane_id));
    code_pane_->installEventFilter(this);

    copy_button_ = new QPushButton(QStringLiteral("复制"));
    copy_button_->setAccessibleName(QStringLiteral("复制全部代码"));
    copy_button_->setAccessibleDescription(control_description(copy_id));
    copy_button_->setToolTip(QStringLiteral("复制代码窗格的全部内容并清空它（Return；Ctrl+Z 可恢复）"));
    connect(copy_button_, &QPushButton::clicked, this, &MainWindow::copy_all);

    auto* bottom = new QWidget;
    auto* bottom_layout = new QHBoxLayout(bottom);
    bottom_layout->setContentsMargins(0, 0, 0, 0);
    bottom_layout->addWidget(code_pane_, 1);
    auto* button_column = new QVBoxLayout;
    button_column->addStretch(1);
    button_column->addWidget(copy_button_);
    bottom_layout->addLayout(button_column);

    main_splitter_ = new QSplitter(Qt::Vertical);
    main_splitter_->setObjectName(QStringLiteral("main_splitter"));
    main_splitter_->addWidget(side_splitter_);
    main_splitter_->addWidget(bottom);
    main_splitter_->setStretchFactor(0, 1);
    main_splitter_->setStretchFactor(1, 0);
    main_splitter_->setChildrenCollapsible(false);

    auto* central = new QWidget;
    auto* central_layout = new QVBoxLayout(central);
    central_layout->addWidget(main_splitter_);
    setCentralWidget(central);
    statusBar();  // shown from the start, so messages do not shift the window

    build_menus();
    fill_tree();
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { on_current_changed(item); });

    pane_saver_ = new QTimer(this);
    pane_saver_->setSingleShot(true);
    pane_saver_->setInterval(1000);
    connect(pane_saver_, &QTimer::timeout, this, &MainWindow::save_pane_now);
    connect(code_pane_->document(), &QTextDocument::contentsChanged, this, [this] {
        pane_saver_->start();
        if (pane_guard_ == PaneGuard::until_changed) pane_guard_ = PaneGuard::none;
        if (delivering_) return;  // a snippet added: Copy-all stays undoable
        copy_all_undoable_ = false;
        emptied_.clear();  // from here on the pane's own undo steps hold it
        update_undo();
    });
    // A control reached with Tab from outside the scroll area is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && panel_ != nullptr && panel_->isAncestorOf(now)) panel_area_->ensureWidgetVisible(now);
    });
    qApp->installEventFilter(this);

    restore_state();
    tree_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_menus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    QAction* save = file->addAction(QStringLiteral("保存代码(&S)…"), this, &MainWindow::ask_save_code);
    save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("退出(&Q)"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(QStringLiteral("复制全部(&C)"), this, &MainWindow::copy_all);
    undo_action_ = edit->addAction(QStringLiteral("撤销(&U)"), this, &MainWindow::undo);
    undo_action_->setShortcut(QKeySequence::Undo);
    undo_action_->setEnabled(false);
    connect(code_pane_->document(), &QTextDocument::undoAvailable, this, &MainWindow::update_undo);
    edit->addAction(QStringLiteral("清空(&L)"), this, [this] { clear_pane(*code_pane_); });
    edit->addSeparator();
    QAction* find = edit->addAction(QStringLiteral("查找函数(&F)…"), this, &MainWindow::focus_search);
    find->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3)});
    find->setShortcutContext(Qt::WindowShortcut);

    QMenu* view = menuBar()->addMenu(QStringLiteral("视图(&V)"));
    QAction* to_tree = view->addAction(QStringLiteral("转到函数目录(&T)"), this, [this] { tree_->setFocus(); });
    to_tree->setShortcut(QKeySequence(Qt::Key_F6));
    to_tree->setShortcutContext(Qt::WindowShortcut);

    // What the snippets write: the library edition, then the casts.
    settings_menu_ = menuBar()->addMenu(QStringLiteral("设置(&S)"));
    settings_menu_->setObjectName(QStringLiteral("settings_menu"));
    QMenu* editions = settings_menu_->addMenu(QStringLiteral("库版本(&E)"));
    auto* edition_group = new QActionGroup(this);
    const std::pair<Edition, QString> edition_names[] = {{Edition::classic, QStringLiteral("经典")},
                                                         {Edition::v23, QStringLiteral("V2.3")}};
    for (const auto& [edition, name] : edition_names) {
        QAction* action = editions->addAction(name);
        action->setCheckable(true);
        action->setChecked(edition == settings_.edition);
        edition_group->addAction(action);
        edition_actions_[edition == Edition::v23] = action;
        connect(action, &QAction::triggered, this, [this, edition = edition] {
            Settings changed = settings_;
            changed.edition = edition;
            set_settings(changed);
        });
    }
    casts_action_ = settings_menu_->addAction(QStringLiteral("参数加类型转换(&C)"));
    casts_action_->setCheckable(true);
    casts_action_->setToolTip(QStringLiteral("枚举参数写成 (GPIO_Pin_TypeDef)GPIO_PIN_3 的形式"));
    connect(casts_action_, &QAction::toggled, this, [this](bool on) {
        Settings changed = settings_;
        changed.casts = on;
        set_settings(changed);
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    QAction* about = help->addAction(QStringLiteral("关于 Tavrelo(&A)"), this, &MainWindow::show_about);
    about->setShortcut(QKeySequence::HelpContents);
    about->setMenuRole(QAction::AboutRole);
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
        node->setToolTip(0, qstring(module->name));
        for (const Entry& entry : entries(*module, settings_.edition)) {
            auto* item = new QTreeWidgetItem(node, {qstring(entry.label())});
            item->setToolTip(0, qstring(function_tip(entry)));
            // A function the edition lacks stays at its place, greyed; its panel says why.
            if (!entry.writes_snippet())
                item->setForeground(0, tree_->palette().brush(QPalette::Disabled, QPalette::Text));
            bindings_.emplace(item, entry);
        }
    }
}

QTreeWidgetItem* MainWindow::item_for(std::string_view reference) const {
    if (reference.empty()) return tree_->topLevelItem(0);
    const auto entry = find_entry(catalogue(), reference, settings_.edition);
    if (!entry) return nullptr;
    const auto& modules = catalogue().modules;
    for (std::size_t i = 0; i < modules.size(); ++i)
        if (modules[i] == &entry->module())
            return tree_->topLevelItem(static_cast<int>(i) + 1)->child(entry->position() - 1);
    return nullptr;
}

void MainWindow::on_current_changed(QTreeWidgetItem* item) { switch_panel(item); }

void MainWindow::switch_panel(const QTreeWidgetItem* item) {
    const auto binding = bindings_.find(item);
    if (binding != bindings_.end()) show_entry(binding->second);
}

void MainWindow::show_entry(const std::optional<Entry>& entry) {
    // The old panel goes at once, so that nothing of it lives on.
    delete panel_area_->takeWidget();
    delete panel_copy_;
    if (entry) {
        auto* panel = new Panel(*entry, settings_);
        panel_copy_ = panel->take_copy_button();
        copy_row_->addWidget(panel_copy_);
        panel_copy_->show();  // a widget moved to a shown parent stays hidden otherwise
        const QMargins margins = panel->layout()->contentsMargins();  // where it stood in the panel
        copy_row_->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        const QString function = qstring(entry->function());
        connect(panel, &Panel::copied, this,
                [this, function](const QString& snippet) { on_snippet_copied(function, snippet); });
        panel_ = panel;
        last_entry_ = reference_of(*entry);
    } else {
        panel_ = new AboutPanel;
        last_entry_.clear();
    }
    panel_area_->setWidget(panel_);
    panel_area_->ensureVisible(0, 0);
    chain_focus();
}

// Tab walks tree, the panel's controls, its Copy, the code pane, the main Copy.
void MainWindow::chain_focus() {
    setTabOrder(search_field_, tree_);
    QList<QWidget*> chain{tree_};
    if (auto* panel = qobject_cast<Panel*>(panel_.data())) chain += panel->focus_chain();
    chain << code_pane_ << copy_button_;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}

void MainWindow::set_settings(const Settings& settings) {
    if (settings == settings_) return;
    const bool new_tree = settings.edition != settings_.edition;
    settings_ = settings;
    {
        const QSignalBlocker quiet(casts_action_);
        casts_action_->setChecked(settings_.casts);
        edition_actions_[settings_.edition == Edition::v23]->setChecked(true);
    }
    // The open panel afresh, in the new edition where it has the entry.
    const auto* panel = qobject_cast<const Panel*>(panel_.data());
    std::optional<Entry> open;
    if (panel != nullptr) open = new_tree ? in_edition(panel->entry(), settings_.edition) : panel->entry();
    if (!new_tree) {
        show_entry(open);
        return;
    }
    {
        const QSignalBlocker quiet(tree_);
        fill_tree();
    }
    QTreeWidgetItem* item = open ? item_for(reference_of(*open).toStdString()) : nullptr;
    if (item == nullptr) item = tree_->topLevelItem(0);
    if (item->parent() != nullptr) item->parent()->setExpanded(true);
    tree_->setCurrentItem(item);  // the tree was emptied: this opens the panel
    tree_->scrollToItem(item);
    // A search under way goes on in the new edition's catalogue.
    if (searching_) fill_results(search_field_->text());
}

void MainWindow::focus_search() {
    search_field_->setFocus(Qt::ShortcutFocusReason);
    search_field_->selectAll();
}

void MainWindow::on_search_changed(const QString& text) {
    if (text.trimmed().isEmpty()) {
        if (searching_) clear_search(false);  // emptied by hand: typing goes on in the field
        return;
    }
    if (!searching_) {
        expanded_before_search_.clear();
        for (int i = 1; i < tree_->topLevelItemCount(); ++i)
            if (tree_->topLevelItem(i)->isExpanded()) expanded_before_search_ << tree_->topLevelItem(i)->text(0);
    }
    searching_ = true;
    fill_results(text);
}

// The hits grouped under their modules, as the core groups and names them.
// Nothing is current, so typing opens nothing; the open panel stays until a
// hit is opened.
void MainWindow::fill_results(const QString& query) {
    const QSignalBlocker quiet(tree_);
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    bindings_.clear();
    // Built apart from the tree and handed over at once: far quicker than
    // adding hundreds of items one by one to a shown tree.
    QList<QTreeWidgetItem*> shown;
    for (const ModuleHits& group : hits_by_module(search(catalogue(), query.toStdString(), settings_))) {
        auto* node = new QTreeWidgetItem(QStringList{qstring(group.module->label)});
        node->setToolTip(0, qstring(group.module->name));
        shown << node;
        for (const Entry& entry : group.entries) {
            auto* item = new QTreeWidgetItem(node, {qstring(hit_label(entry))});
            item->setToolTip(0, qstring(function_tip(entry)));
            if (!entry.writes_snippet())
                item->setForeground(0, tree_->palette().brush(QPalette::Disabled, QPalette::Text));
            bindings_.emplace(item, entry);
        }
    }
    if (shown.isEmpty()) {
        auto* none = new QTreeWidgetItem(QStringList{qstring(no_hits_text(query.toStdString()))});
        none->setFlags(Qt::NoItemFlags);
        shown << none;
    }
    tree_->addTopLevelItems(shown);
    tree_->expandAll();
    tree_->setCurrentItem(nullptr);
    tree_->scrollToTop();
    tree_->setUpdatesEnabled(true);
}

QTreeWidgetItem* MainWindow::first_result() const {
    const QTreeWidgetItem* node = tree_->topLevelItem(0);
    return node != nullptr ? node->child(0) : nullptr;
}

// Opens a hit and hands the focus to its panel, to be filled in; the hits
// stay for another try (F3), Escape brings the whole tree back.
void MainWindow::open_result(QTreeWidgetItem* item) {
    if (item == nullptr || bindings_.find(item) == bindings_.end()) return;
    if (tree_->currentItem() != item)
        tree_->setCurrentItem(item);  // opens the panel
    else if (panel_ == nullptr || qobject_cast<Panel*>(panel_.data()) == nullptr ||
             reference_of(qobject_cast<Panel*>(panel_.data())->entry()) != reference_of(*bindings_.at(item)))
        switch_panel(item);
    if (auto* panel = qobject_cast<Panel*>(panel_.data()); panel != nullptr && !panel->focus_chain().isEmpty())
        panel->focus_chain().first()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::clear_search(bool to_tree) {
    const bool had_focus = to_tree && (search_field_->hasFocus() || tree_->hasFocus());
    searching_ = false;
    {
        const QSignalBlocker quiet_field(search_field_);
        search_field_->clear();
    }
    const QSignalBlocker quiet(tree_);  // the open panel stays as the user left it
    fill_tree();
    for (int i = 1; i < tree_->topLevelItemCount(); ++i)
        if (expanded_before_search_.contains(tree_->topLevelItem(i)->text(0))) tree_->topLevelItem(i)->setExpanded(true);
    QTreeWidgetItem* item = item_for(last_entry_.toStdString());
    if (item == nullptr) item = tree_->topLevelItem(0);
    if (item->parent() != nullptr) item->parent()->setExpanded(true);
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
    if (had_focus) tree_->setFocus(Qt::OtherFocusReason);
}

// Keys of the search: in the field, Down goes into the hits, Return opens
// the highlighted hit (the first when none is), Escape clears; in the tree,
// a typed character goes on in the field, and while searching Return opens
// the hit, Up from the first hit goes back to the field, Escape clears.
bool MainWindow::search_key(QObject* watched, QKeyEvent* key) {
    const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (watched == search_field_) {
        if (!searching_) return is_return(key);  // an empty search: Return does nothing here
        if (is_return(key)) {
            QTreeWidgetItem* current = tree_->currentItem();
            open_result(bindings_.count(current) != 0 ? current : first_result());
            return true;
        }
        if (key->key() == Qt::Key_Down && plain) {
            QTreeWidgetItem* current = tree_->currentItem();
            QTreeWidgetItem* target = bindings_.count(current) != 0 ? current : first_result();
            if (target == nullptr) return true;
            tree_->setCurrentItem(target);  // arrows in the hits open panels, as in the tree
            tree_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            clear_search();
            return true;
        }
        return false;
    }
    // watched is the tree
    const QString text = key->text();
    if (plain && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
        search_field_->setFocus(Qt::OtherFocusReason);
        search_field_->deselect();
        search_field_->end(false);
        search_field_->insert(text);
        return true;
    }
    if (!searching_) return false;
    if (is_return(key)) {
        open_result(tree_->currentItem() != nullptr && bindings_.count(tree_->currentItem()) != 0 ? tree_->currentItem()
                                                                                                 : first_result());
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        clear_search();
        return true;
    }
    if (key->key() == Qt::Key_Up && plain && tree_->currentItem() == first_result()) {
        focus_search();
        return true;
    }
    return false;
}

void MainWindow::on_snippet_copied(const QString& function, const QString& snippet) {
    delivering_ = true;
    const bool copied = deliver_snippet(*code_pane_, snippet);
    delivering_ = false;
    if (copied)
        statusBar()->showMessage(QStringLiteral("已复制 %1(...)").arg(function), message_ms);
    else
        statusBar()->showMessage(
            QStringLiteral("剪贴板被其他程序占用：%1(...) 已加入代码窗格，但没有放到剪贴板上").arg(function), warning_ms);
}

// An empty pane copies nothing: the clipboard keeps what an earlier
// Copy-all put there, and Ctrl+Z still brings that text back.
void MainWindow::copy_all() {
    if (code_pane_->document()->isEmpty()) {
        statusBar()->showMessage(QStringLiteral("代码窗格是空的"), message_ms);
        return;
    }
    const int lines = code_pane_->document()->blockCount();
    const QString text = code_pane_->toPlainText();
    if (!tavrelo::qt::copy_all(*code_pane_)) {
        statusBar()->showMessage(QStringLiteral("剪贴板被其他程序占用，没有复制；代码窗格保持不变"), warning_ms);
        return;
    }
    copy_all_undoable_ = true;
    emptied_ = text;
    update_undo();
    statusBar()->showMessage(QStringLiteral("已复制全部代码（%1 行），Ctrl+Z 可放回代码窗格").arg(lines), message_ms);
}

// A snippet added after Copy-all empties the pane's undo steps (an added
// snippet cannot be undone); the emptied text is then put back before what
// was added since, as one undo step.
void MainWindow::undo() {
    if (code_pane_->document()->isUndoAvailable() || emptied_.isEmpty()) {
        code_pane_->undo();
        return;
    }
    QString back = emptied_;
    if (!back.endsWith(u'\n') && !code_pane_->document()->isEmpty()) back += u'\n';
    QTextCursor cursor(code_pane_->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(back);  // drops emptied_ and Copy-all's Ctrl+Z
    code_pane_->moveCursor(QTextCursor::End);
}

void MainWindow::update_undo() {
    undo_action_->setEnabled(code_pane_->document()->isUndoAvailable() || !emptied_.isEmpty());
}

void MainWindow::show_about() {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("关于 Tavrelo"),
                                QStringLiteral("Tavrelo %1\nSTM8S 标准外设库函数参考与代码生成\nQt %2")
                                    .arg(program_version(), QString::fromLatin1(qVersion())),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("about_box"));
    box->setIconPixmap(built_in_picture(QStringLiteral(":/tavrelo/tavrelo.png"))
                           .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::ask_save_code() {
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("保存代码"), QStringLiteral("tavrelo.c"),
                                                      QStringLiteral("C 源文件 (*.c *.h);;所有文件 (*)"));
    if (!name.isEmpty()) save_code_to(name);
}

bool MainWindow::save_code_to(const QString& file_name) {
    QSaveFile file(file_name);
    if (file.open(QIODevice::WriteOnly) && file.write(code_pane_->toPlainText().toUtf8()) >= 0 && file.commit()) {
        statusBar()->showMessage(QStringLiteral("代码已保存到 %1").arg(file_name), message_ms);
        return true;
    }
    statusBar()->showMessage(QStringLiteral("无法保存代码到 %1：%2").arg(file_name, file.errorString()), warning_ms);
    return false;
}

void MainWindow::restore_state() {
    const QSettings settings(paths_.settings_file, QSettings::IniFormat);
    Settings kept;
    kept.edition = edition_named(settings.value(QStringLiteral("settings/edition")).toString().toStdString())
                       .value_or(Edition::classic);
    kept.casts = settings.value(QStringLiteral("settings/casts"), false).toBool();
    set_settings(kept);
    if (!restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray())) {
        const QSize size = first_run_size();
        resize(size);
        if (const QScreen* shown_on = screen()) move(shown_on->availableGeometry().center() - rect().center());
    }
    // Sizes that no screen could show fall back to the defaults, as on a first run.
    const QByteArray side = settings.value(QStringLiteral("window/side_splitter")).toByteArray();
    if (!sane_splitter_state(side) || !side_splitter_->restoreState(side))
        side_splitter_->setSizes({260, default_size.width() - 260});
    const QByteArray main = settings.value(QStringLiteral("window/main_splitter")).toByteArray();
    if (!sane_splitter_state(main) || !main_splitter_->restoreState(main))
        main_splitter_->setSizes({default_size.height() * 3 / 4, default_size.height() / 4});

    const QString settings_problem = settings_folder_problem(paths_);
    settings_kept_ = settings_problem.isEmpty();
    if (!settings_kept_)
        statusBar()->showMessage(
            QStringLiteral("无法保存设置（%1）：窗口布局和设置不会保留到下次运行").arg(settings_problem));
    restore_pane();
    // The last entry the user opened, else the About panel.
    const QString last = settings.value(QStringLiteral("session/last_entry")).toString();
    QTreeWidgetItem* item = item_for(last.toStdString());
    if (item == nullptr) item = tree_->topLevelItem(0);
    if (item->parent() != nullptr) item->parent()->setExpanded(true);
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
}

// A kept pane that cannot be shown as it is (unreadable, not UTF-8) is
// left on disk as it is, and the user is told so; the pane starts with what
// could be read.
void MainWindow::restore_pane() {
    const KeptPane kept = load_pane(paths_);
    code_pane_->setPlainText(kept.text);
    code_pane_->moveCursor(QTextCursor::End);
    pane_saver_->stop();  // just read: nothing to write back
    switch (kept.found) {
    case KeptPane::Found::nothing:
    case KeptPane::Found::text:
        pane_guard_ = PaneGuard::none;
        break;
    case KeptPane::Found::not_utf8:
        pane_guard_ = PaneGuard::until_changed;
        statusBar()->showMessage(QStringLiteral("上次的代码窗格文件 %1 不是 UTF-8 编码，无法识别的字节显示为 �；"
                                                "在你修改代码窗格之前，这个文件保持原样")
                                     .arg(paths_.pane_file));
        break;
    case KeptPane::Found::unreadable:
        pane_guard_ = PaneGuard::always;
        statusBar()->showMessage(QStringLiteral("无法读取上次的代码窗格文件 %1（%2）；为免覆盖它，本次运行不保存代码窗格")
                                     .arg(paths_.pane_file, kept.reason));
        break;
    }
}

// At most the default size, and never more than the screen shows (a scaled
// desktop has fewer pixels to offer), leaving room for the window's frame.
QSize MainWindow::first_run_size() const {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) return default_size;
    const QSize frame(48, 64);  // title bar and borders, which the desktop adds
    return default_size.boundedTo(shown_on->availableGeometry().size() - frame).expandedTo(minimumSizeHint());
}

void MainWindow::save_pane_now() {
    pane_saver_->stop();
    if (pane_guard_ != PaneGuard::none) return;  // the file on disk stays as it was found
    QString error;
    if (save_pane(paths_, code_pane_->toPlainText(), &error)) {
        save_failure_told_ = false;
        return;
    }
    if (save_failure_told_) return;  // said once; the program carries on
    save_failure_told_ = true;
    statusBar()->showMessage(QStringLiteral("无法保存代码窗格（%1）：关闭程序前请另存代码").arg(error), warning_ms);
}

void MainWindow::save_state() {
    save_pane_now();
    if (!settings_kept_) return;  // said at start
    QSettings settings(paths_.settings_file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/side_splitter"), side_splitter_->saveState());
    settings.setValue(QStringLiteral("window/main_splitter"), main_splitter_->saveState());
    settings.setValue(QStringLiteral("session/last_entry"), last_entry_);
    settings.setValue(QStringLiteral("settings/edition"), qstring(edition_name(settings_.edition)));
    settings.setValue(QStringLiteral("settings/casts"), settings_.casts);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    save_state();
    QMainWindow::closeEvent(event);
}

// Return on a focused push button presses it; anywhere else it runs
// Copy-all, as the main Copy is the window's default.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (is_return(event)) {
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()); button != nullptr && isAncestorOf(button))
            button->click();
        else
            copy_all();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == search_field_ || watched == tree_) && event->type() == QEvent::KeyPress &&
        search_key(watched, static_cast<QKeyEvent*>(event)))
        return true;
    // The code pane does not take Return: it goes to Copy-all.
    if (watched == code_pane_ && event->type() == QEvent::KeyPress && is_return(static_cast<QKeyEvent*>(event))) {
        copy_all();
        return true;
    }
    // Right after Copy-all, Ctrl+Z puts the pane back wherever the focus is
    // (a text field would otherwise take it for its own undo).
    if (copy_all_undoable_ && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo) && isAncestorOf(qobject_cast<QWidget*>(watched))) {
        return true;  // not accepted by the widget: the menu's Undo runs
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tavrelo::qt
