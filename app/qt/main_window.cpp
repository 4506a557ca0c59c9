#include "app/qt/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSaveFile>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <unordered_map>

#include "app/qt/application.h"
#include "app/qt/code_pane.h"
#include "app/qt/panel.h"
#include "app/qt/text.h"
#include "catalogue/device.h"
#include "catalogue/help.h"
#include "catalogue/main_window.h"
#include "catalogue/search.h"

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

constexpr const char* kept_group = "kept";
constexpr int matched_runs_role = Qt::UserRole + 1;  // a hit's QList<int> of run lengths  // the session's pairs in tavrelo.ini
constexpr int vocabulary_note_role = Qt::UserRole + 2;  // "翻转 → 取反": the words that carried a hit

// A Qt key press in the core's words.
Key key_of(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = (mods & Qt::ControlModifier) != 0, alt = (mods & Qt::AltModifier) != 0;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ctrl || alt ? Key::other : Key::enter;
    case Qt::Key_Escape: return mods == 0 ? Key::escape : Key::other;
    case Qt::Key_Up: return mods == 0 ? Key::up : Key::other;
    case Qt::Key_Down: return mods == 0 ? Key::down : Key::other;
    case Qt::Key_F3: return mods == 0 ? Key::f3 : Key::other;
    case Qt::Key_F6: return mods == 0 ? Key::f6 : Key::other;
    case Qt::Key_Left: return mods == Qt::AltModifier ? Key::alt_left : mods == 0 ? Key::left : Key::other;
    case Qt::Key_Right: return mods == Qt::AltModifier ? Key::alt_right : mods == 0 ? Key::right : Key::other;
    case Qt::Key_Home: return mods == 0 ? Key::home : Key::other;
    case Qt::Key_End: return mods == 0 ? Key::end : Key::other;
    case Qt::Key_PageUp: return mods == 0 ? Key::page_up : Key::other;
    case Qt::Key_PageDown: return mods == 0 ? Key::page_down : Key::other;
    case Qt::Key_F1: return mods == 0 ? Key::f1 : Key::other;
    default: break;
    }
    if (ctrl && !alt) {
        const bool shift = (mods & Qt::ShiftModifier) != 0;
        if (key->key() == Qt::Key_F && !shift) return Key::ctrl_f;
        if (key->key() == Qt::Key_S && !shift) return Key::ctrl_s;
        if (key->key() == Qt::Key_Z) return shift ? Key::ctrl_y : Key::ctrl_z;
        if (key->key() == Qt::Key_Y && !shift) return Key::ctrl_y;
        if (key->key() == Qt::Key_V && shift) return Key::ctrl_shift_v;
        return Key::other;
    }
    const QString text = key->text();
    if (!ctrl && !alt && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) return Key::printable;
    return Key::other;
}

std::string utf8(const QString& text) { return text.toStdString(); }

// A hit's text as runs that alternate between not matched and matched, in
// the text's characters, as the core marks them.
QList<int> matched_runs(const TreeRow& row) {
    QList<int> runs;
    for (const std::string_view run : split_at_ranges(row.text, row.ranges)) runs << static_cast<int>(qstring(run).size());
    return runs;
}

// A tree item that knows the session's row it shows. An entry's tooltip
// (its function) is made when asked for, not for every row at start.
class RowItem final : public QTreeWidgetItem {
public:
    RowItem(int row, const TreeRow& shown)
        : QTreeWidgetItem(QStringList{qstring(shown.text)}, UserType), row(row), entry_(shown.entry) {}
    QVariant data(int column, int role) const override {
        if (role == Qt::ToolTipRole && entry_) return qstring(function_tip(*entry_));
        return QTreeWidgetItem::data(column, role);
    }
    const int row;

private:
    const std::optional<Entry> entry_;
};

int row_of(const QTreeWidgetItem* item) {
    return item != nullptr && item->type() == QTreeWidgetItem::UserType ? static_cast<const RowItem*>(item)->row : -1;
}

// Qt's own styles, which draw an item's text as their common base does; a
// desktop's style may draw it its own way.
bool qt_own_item_text(const QStyle* style) {
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    const QString name = style->name();
    return name.compare(u"fusion", Qt::CaseInsensitive) == 0 || name.compare(u"windows", Qt::CaseInsensitive) == 0;
}

// Draws the tree's rows: a search hit with its matched characters marked,
// behind the text in a tint of the selection's colour, so that the label
// keeps its width; any other row with its label laid out once and kept.
class RowDelegate final : public QStyledItemDelegate {
public:
    explicit RowDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree) {
        connect(tree->model(), &QAbstractItemModel::modelReset, this, [this] {
            sizes_.clear();
            labels_.clear();
        });
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QList<int> runs = index.data(matched_runs_role).value<QList<int>>();
        const QString note = index.data(vocabulary_note_role).toString();
        if (runs.isEmpty() && note.isEmpty()) return paint_label(painter, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        if (runs.isEmpty()) runs << static_cast<int>(text.size());
        item.text.clear();
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(2, 0, -2, 0);
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        QColor mark = item.palette.color(QPalette::Highlight);
        mark.setAlphaF(selected ? 0.0f : 0.35f);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(item.font);
        int x = area.left(), at = 0;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QString run = text.mid(at, runs[i]);
            at += runs[i];
            const int width = metrics.horizontalAdvance(run);
            const QRect box(x, area.top(), width, area.height());
            if (i % 2 == 1) {
                painter->fillRect(box, mark);
                if (selected) painter->drawLine(box.bottomLeft(), box.bottomRight());
            }
            painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, run);
            x += width;
        }
        if (!note.isEmpty()) {  // after the label, quieter than it
            if (!selected) painter->setPen(item.palette.color(QPalette::PlaceholderText));
            const QString shown = note_gap + note;
            painter->drawText(QRect(x, area.top(), metrics.horizontalAdvance(shown), area.height()),
                              Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
        }
        painter->restore();
    }
    // The tree asks a row's size at each pass over its column's width, and
    // each answer lays the label out anew: the sizes are kept, per label and
    // note, until the tree is refilled or its font changes.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        follow_font(option.font);
        const QString note = index.data(vocabulary_note_role).toString();
        const QString key = index.data().toString() + u'\n' + note;
        if (const auto kept = sizes_.constFind(key); kept != sizes_.cend()) return *kept;
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!note.isEmpty()) size.rwidth() += QFontMetrics(option.font).horizontalAdvance(note_gap + note);
        sizes_.insert(key, size);
        return size;
    }

private:
    // A row as the style draws it, but for its label: the style lays a label
    // out four times over at each paint, so the layout is kept, per label,
    // and drawn where and as the style draws it. A label its cell would cut
    // short, or not laid out from the left, is left to the style.
    void paint_label(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        follow_font(option.font);
        const bool as_kept = qt_own_item_text(style) && item.font == option.font && item.direction == Qt::LeftToRight &&
                             (item.displayAlignment & Qt::AlignLeft) && !(item.features & QStyleOptionViewItem::WrapText);
        const QTextLayout* label = as_kept ? laid_out(item) : nullptr;
        item.text.clear();  // the cell as it is with its label, without it
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(margin, 0, -margin, 0);
        if (label == nullptr || label->lineAt(0).naturalTextWidth() > area.width())
            return QStyledItemDelegate::paint(painter, option, index);
        // The background, then the label, then the focus frame over both.
        const bool focus = (item.state & QStyle::State_HasFocus) != 0;
        item.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const bool enabled = (item.state & QStyle::State_Enabled) != 0, selected = (item.state & QStyle::State_Selected) != 0;
        const QPalette::ColorGroup group = !enabled ? QPalette::Disabled
                                           : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        const QSize size(area.width(), qRound(label->lineAt(0).height()));
        painter->save();
        painter->setClipRect(item.rect);
        painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        label->draw(painter, QPointF(area.x(), QStyle::alignedRect(Qt::LeftToRight, item.displayAlignment, size, area).top()));
        if (focus) {
            item.state |= QStyle::State_HasFocus;
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(item);
            frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, item.widget);
            frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            frame.backgroundColor = item.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                                       selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, item.widget);
        }
        painter->restore();
    }
    // The label's one line, laid out as the style lays it out.
    const QTextLayout* laid_out(const QStyleOptionViewItem& item) const {
        auto& kept = labels_[item.text];
        if (kept == nullptr) {
            kept = std::make_unique<QTextLayout>(item.text, item.font);
            QTextOption option;
            option.setWrapMode(QTextOption::ManualWrap);
            option.setTextDirection(item.direction);
            option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
            kept->setTextOption(option);
            kept->beginLayout();
            for (QTextLine line = kept->createLine(); line.isValid(); line = kept->createLine()) line.setLineWidth(1 << 20);
            kept->endLayout();
        }
        return kept->lineCount() == 1 ? kept.get() : nullptr;
    }
    void follow_font(const QFont& font) const {
        if (font == kept_font_) return;
        sizes_.clear();
        labels_.clear();
        kept_font_ = font;
    }

    static inline const QString note_gap = QStringLiteral("    ");
    mutable QHash<QString, QSize> sizes_;
    mutable std::unordered_map<QString, std::unique_ptr<QTextLayout>> labels_;
    mutable QFont kept_font_;
};

}  // namespace

MainWindow::MainWindow(const StatePaths& paths, QWidget* parent) : QMainWindow(parent), paths_(paths) {
    setWindowTitle(qstring(catalogue().title));
    setObjectName(QStringLiteral("tavrelo"));

    tree_ = new QTreeWidget;
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // Hidden, the header needs no width of its own: measuring its label
    // would load a bold font the window never shows.
    tree_->headerItem()->setData(0, Qt::SizeHintRole, QSize(0, 0));
    // Long labels are shown whole, with a horizontal scroll bar, never cut short.
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line of text in one font each: the rows' height is measured once.
    tree_->setUniformRowHeights(true);
    tree_->setAccessibleName(QStringLiteral("函数目录"));
    tree_->setItemDelegate(new RowDelegate(tree_));
    tree_->setAccessibleDescription(control_description(tree_id));

    // Reached with Ctrl+F, F3 or by typing in the tree; Tab keeps to the
    // tree, the panel and the code pane.
    search_field_ = new QLineEdit;
    search_field_->setObjectName(QStringLiteral("search_field"));
    search_field_->setPlaceholderText(qstring(main_window::search_cue));
    search_field_->setToolTip(qstring(main_window::search_tip));
    search_field_->setAccessibleName(QStringLiteral("搜索函数"));
    search_field_->setFocusPolicy(Qt::ClickFocus);
    search_field_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(search_field_, &QWidget::customContextMenuRequested, this, &MainWindow::show_search_menu);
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
    code_pane_->setTabChangesFocus(true);  // Tab walks on; the pane holds code, not tab characters
    code_pane_->setAccessibleName(QStringLiteral("代码窗格"));
    code_pane_->setAccessibleDescription(control_description(pane_id));
    code_pane_->setUndoRedoEnabled(false);  // the session keeps the pane's history
    code_pane_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(code_pane_, &QWidget::customContextMenuRequested, this, &MainWindow::show_pane_menu);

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

    build_menus();  // the tree is filled once the kept settings are known (restore_state)
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { on_current_changed(item); });
    // A module opened or closed with the mouse.
    const auto expand = [this](QTreeWidgetItem* item, bool open) {
        session_.expand_row(row_of(item), open);
        follow_rows();
    };
    connect(tree_, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* item) { expand(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* item) { expand(item, false); });

    pane_saver_ = new QTimer(this);
    pane_saver_->setSingleShot(true);
    pane_saver_->setInterval(1000);
    connect(pane_saver_, &QTimer::timeout, this, &MainWindow::save_pane_now);
    // The user's own typing in the pane: the session takes the whole text
    // after a pause, or before anything else touches the pane (handing it
    // over at every key costs 36 ms a key on a pane of 4 Mi characters).
    pane_editor_ = new QTimer(this);
    pane_editor_->setSingleShot(true);
    pane_editor_->setInterval(pane_typing_pause_ms);
    connect(pane_editor_, &QTimer::timeout, this, &MainWindow::hand_over_pane);
    connect(code_pane_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (drawing_pane_) return;
        pane_edited_ = true;
        pane_editor_->start();
        pane_saver_->start();
        undo_action_->setEnabled(true);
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

    // The shortcuts shown here are answered through the core's key table.
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(QStringLiteral("复制全部(&C)"), this, &MainWindow::copy_all);
    undo_action_ = edit->addAction(QStringLiteral("撤销(&U)"), this, &MainWindow::undo);
    undo_action_->setShortcut(QKeySequence::Undo);
    undo_action_->setEnabled(false);
    redo_action_ = edit->addAction(QStringLiteral("重做(&R)"), this, &MainWindow::redo);
    redo_action_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo_action_->setEnabled(false);
    edit->addAction(QStringLiteral("清空(&L)"), this, [this] {
        hand_over_pane();
        session_.clear_pane();
        draw_pane();
        tell(session_.notice(), message_ms);
    });
    edit->addAction(QStringLiteral("恢复默认值(&D)"), this, &MainWindow::reset_panel);
    QAction* read = edit->addAction(QStringLiteral("读入代码(&I)"), this,
                                    [this] { read_code(QGuiApplication::clipboard()->text()); });
    read->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    read->setShortcutContext(Qt::WindowShortcut);
    read->setToolTip(QStringLiteral("打开剪贴板中第一个库函数调用的面板，参数按调用设置"));
    edit->addSeparator();
    QAction* find = edit->addAction(QStringLiteral("查找函数(&F)…"), this, &MainWindow::focus_search);
    find->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3)});
    find->setShortcutContext(Qt::WindowShortcut);

    QMenu* view = menuBar()->addMenu(QStringLiteral("视图(&V)"));
    QAction* to_tree = view->addAction(QStringLiteral("转到函数目录(&T)"), this, [this] { tree_->setFocus(); });
    to_tree->setShortcut(QKeySequence(Qt::Key_F6));
    to_tree->setShortcutContext(Qt::WindowShortcut);
    view->addSeparator();
    back_action_ = view->addAction(QStringLiteral("后退(&B)"), this, [this] { travel(false); });
    back_action_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back_action_->setEnabled(false);
    forward_action_ = view->addAction(QStringLiteral("前进(&O)"), this, [this] { travel(true); });
    forward_action_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward_action_->setEnabled(false);

    // What the snippets write: the library edition, the device, the casts;
    // the session decides what each choice brings with it.
    settings_menu_ = menuBar()->addMenu(QStringLiteral("设置(&S)"));
    settings_menu_->setObjectName(QStringLiteral("settings_menu"));
    QMenu* editions = settings_menu_->addMenu(QStringLiteral("库版本(&E)"));
    auto* edition_group = new QActionGroup(this);
    for (const Edition edition : tavrelo::editions()) {  // the core's table of editions
        QAction* action = editions->addAction(qstring(edition.caption()));
        action->setCheckable(true);
        action->setData(qstring(edition_name(edition)));
        edition_group->addAction(action);
        edition_actions_ << action;
        connect(action, &QAction::triggered, this, [this, edition] {
            session_.choose_edition(edition);
            settings_chosen();
        });
    }
    QMenu* chips = settings_menu_->addMenu(QStringLiteral("芯片(&D)"));
    chips->setObjectName(QStringLiteral("device_menu"));
    auto* device_group = new QActionGroup(this);
    const auto add_device = [&](const Device* device) {
        QAction* action = chips->addAction(qstring(device_caption(device)));
        action->setCheckable(true);
        action->setData(qstring(device_name(device)));
        device_group->addAction(action);
        device_actions_ << action;
        connect(action, &QAction::triggered, this, [this, device] {
            session_.choose_device(device);
            settings_chosen();
        });
    };
    add_device(nullptr);  // 全部
    std::string_view family;
    for (const Device& device : devices()) {
        if (device.family != family) chips->addSection(qstring(family = device.family));
        add_device(&device);
    }
    // Styles size a menu by its items only and cut a longer section heading
    // short: room for the longest, with the margins and a stretch of its rule.
    // Measured when the menu first opens, not at start.
    connect(chips, &QMenu::aboutToShow, this, [chips] {
        int widest_family = 0;
        for (const QAction* action : chips->actions())
            if (action->isSeparator())
                widest_family = std::max(widest_family, chips->fontMetrics().horizontalAdvance(action->text()));
        const int margins = 2 * (chips->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, chips) +
                                 chips->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, chips));
        chips->setMinimumWidth(widest_family + margins + 4 * chips->fontMetrics().averageCharWidth());
    });
    casts_action_ = settings_menu_->addAction(QStringLiteral("参数加类型转换(&C)"));
    casts_action_->setCheckable(true);
    casts_action_->setToolTip(QStringLiteral("枚举参数写成 (GPIO_Pin_TypeDef)GPIO_PIN_3 的形式"));
    connect(casts_action_, &QAction::toggled, this, [this](bool on) {
        session_.choose_casts(on);
        settings_chosen();
    });

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    QAction* usage = help->addAction(qstring(help::title) + QStringLiteral("(&K)"), this, &MainWindow::show_help);
    usage->setShortcut(QKeySequence::HelpContents);
    usage->setShortcutContext(Qt::ApplicationShortcut);  // from the page itself too
    QAction* about = help->addAction(QStringLiteral("关于 Tavrelo(&A)"), this, &MainWindow::show_about);
    about->setMenuRole(QAction::AboutRole);
}

// A closed module's entries are made when it first opens, or when one of
// them is asked for: at start every module is closed, and the items of its
// 505 entries would only wait unseen.
void MainWindow::fill_tree() {
    const QSignalBlocker quiet(tree_);
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    row_items_.clear();
    const std::vector<TreeRow>& rows = session_.rows();
    row_items_.reserve(static_cast<qsizetype>(rows.size()));
    // Built apart and handed to the tree at once: an item added to a tree
    // one by one costs the tree's model an update each.
    QList<QTreeWidgetItem*> top;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TreeRow& row = rows[i];
        if (row.parent >= 0 && !rows[static_cast<std::size_t>(row.parent)].expanded) {
            row_items_[row.parent]->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);  // entries to come
            row_items_ << nullptr;
            continue;
        }
        QTreeWidgetItem* item = make_item(static_cast<int>(i));
        if (row.parent >= 0)
            row_items_[row.parent]->addChild(item);
        else
            top << item;
        row_items_ << item;
    }
    tree_->addTopLevelItems(top);
    rows_drawn_ = session_.rows_version();
    follow_rows();
    tree_->setUpdatesEnabled(true);
}

QTreeWidgetItem* MainWindow::make_item(int row) const {
    const TreeRow& shown = session_.rows()[static_cast<std::size_t>(row)];
    auto* item = new RowItem(row, shown);
    if (shown.kind == TreeRow::Kind::module) item->setToolTip(0, qstring(shown.reference));
    if (shown.kind == TreeRow::Kind::nothing_found) item->setFlags(Qt::NoItemFlags);
    // A function the edition lacks stays at its place, greyed; its panel says why.
    if (shown.greyed) item->setForeground(0, tree_->palette().brush(QPalette::Disabled, QPalette::Text));
    if (session_.searching() && shown.kind == TreeRow::Kind::entry)
        item->setData(0, matched_runs_role, QVariant::fromValue(matched_runs(shown)));
    // Why a hit whose words are not its own came up: the word typed and what it stands for.
    if (!shown.note.empty()) {
        item->setData(0, vocabulary_note_role, qstring(shown.note));
        item->setData(0, Qt::AccessibleTextRole, QStringLiteral("%1（%2）").arg(item->text(0), qstring(shown.note)));
    }
    return item;
}

void MainWindow::make_entries(int module) const {
    QTreeWidgetItem* node = row_items_.value(module);
    if (node == nullptr || node->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator) return;  // made
    const std::vector<TreeRow>& rows = session_.rows();
    QList<QTreeWidgetItem*> entries;
    for (std::size_t i = static_cast<std::size_t>(module) + 1; i < rows.size(); ++i)
        if (rows[i].parent == module) entries << (row_items_[static_cast<qsizetype>(i)] = make_item(static_cast<int>(i)));
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    node->addChildren(entries);
}

QTreeWidgetItem* MainWindow::row_item(int row) const {
    if (row < 0 || row >= row_items_.size()) return nullptr;
    if (row_items_[row] == nullptr) make_entries(session_.rows()[static_cast<std::size_t>(row)].parent);
    return row_items_[row];
}

QTreeWidgetItem* MainWindow::item_for(std::string_view reference) const {
    const auto entry = reference.empty() ? std::nullopt : entry_named(reference, settings());
    if (!reference.empty() && !entry) return nullptr;
    const std::string wanted = entry ? reference_of(*entry) : std::string();
    const std::vector<TreeRow>& rows = session_.rows();
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(row_items_.size()); ++i)
        if ((rows[i].kind == TreeRow::Kind::entry || rows[i].kind == TreeRow::Kind::about) && rows[i].reference == wanted)
            return row_item(static_cast<int>(i));
    return nullptr;
}

// The user picked an item (a click, or the tree's own Page Up and Page Down).
void MainWindow::on_current_changed(QTreeWidgetItem* item) {
    hand_over_pane();
    if (item != nullptr) session_.open_row(row_of(item));
    follow_session();
}

// Redraws what the session holds and the window does not show yet: the
// tree's rows, the search field's text, the panel, the pane, the notice.
void MainWindow::follow_session(int notice_ms) {
    if (session_.rows_version() != rows_drawn_)
        fill_tree();
    else
        follow_rows();
    if (const QString query = qstring(session_.query()); search_field_->text() != query) {
        const QSignalBlocker quiet(search_field_);
        search_field_->setText(query);
    }
    if (session_.panel_version() != panel_drawn_) show_panel();
    draw_pane();
    back_action_->setEnabled(session_.can_back());
    forward_action_->setEnabled(session_.can_forward());
    tell(session_.notice(), notice_ms);
}

// Each module expanded or not, and the selected row current, as the session says.
void MainWindow::follow_rows() {
    const QSignalBlocker quiet(tree_);
    const std::vector<TreeRow>& rows = session_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != TreeRow::Kind::module) continue;
        if (rows[i].expanded) make_entries(static_cast<int>(i));
        row_items_[static_cast<qsizetype>(i)]->setExpanded(rows[i].expanded);
    }
    const int selected = session_.selected_row();
    QTreeWidgetItem* item = row_item(selected);
    if (tree_->currentItem() != item) {
        tree_->setCurrentItem(item);
        if (item != nullptr) show_row(selected);
    }
}

void MainWindow::show_row(int row) {
    if (QTreeWidgetItem* item = row_item(row)) {
        tree_->scrollToItem(item);
        tree_->horizontalScrollBar()->setValue(0);  // labels read from their start
    }
}

// Back or forward to an entry opened before, its panel as the user left it;
// the tree selects it as an open does.
void MainWindow::travel(bool forward) {
    hand_over_pane();
    if (forward)
        session_.forward();
    else
        session_.back();
    follow_session();
}

void MainWindow::reset_panel() {
    session_.reset_panel();
    if (auto* panel = qobject_cast<Panel*>(panel_.data())) {
        panel->draw();  // the same entry: its controls stay, showing the defaults
        panel_drawn_ = session_.panel_version();
    }
    tell(session_.notice(), message_ms);
}

void MainWindow::show_panel() {
    panel_drawn_ = session_.panel_version();
    // The old panel goes at once, so that nothing of it lives on.
    delete panel_area_->takeWidget();
    delete panel_copy_;
    if (session_.entry()) {
        auto* panel = new Panel(session_);
        panel_copy_ = panel->take_copy_button();
        copy_row_->addWidget(panel_copy_);
        panel_copy_->show();  // a widget moved to a shown parent stays hidden otherwise
        const QMargins margins = panel->layout()->contentsMargins();  // where it stood in the panel
        copy_row_->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        connect(panel, &Panel::copied, this, &MainWindow::copy_entry);
        connect(panel, &Panel::changed, this, [this] { tell(session_.notice(), warning_ms); });
        panel->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* reset = new QAction(QStringLiteral("恢复默认值"), panel);
        connect(reset, &QAction::triggered, this, &MainWindow::reset_panel);
        panel->addAction(reset);
        panel_ = panel;
    } else {
        panel_ = new AboutPanel;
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

// The open panel keeps its values; the session says when one falls back,
// and rebuilds the tree for another edition or chip.
void MainWindow::set_settings(const Settings& settings) {
    session_.set_settings(settings);
    settings_chosen();
}

// The menu's ticks, the panel drawn anew in the new settings (what its
// controls offer and write may have changed), and what the session redid.
void MainWindow::settings_chosen() {
    show_settings();
    show_panel();
    follow_session(warning_ms);
}

void MainWindow::show_settings() {
    const QSignalBlocker quiet(casts_action_);
    casts_action_->setChecked(settings().casts);
    for (QAction* action : edition_actions_)
        action->setChecked(action->data().toString() == qstring(edition_name(settings().edition)));
    for (QAction* action : device_actions_)
        action->setChecked(action->data().toString() == qstring(device_name(settings().device)));
}

void MainWindow::focus_search() {
    search_field_->setFocus(Qt::ShortcutFocusReason);
    search_field_->selectAll();
}

void MainWindow::on_search_changed(const QString& text) {
    // The clear button shows only on a field with text: it is made (its
    // icon read) with the first text rather than at start.
    if (!text.isEmpty() && !search_field_->isClearButtonEnabled()) {
        search_field_->setClearButtonEnabled(true);
        // Qt's clear button has no name of its own for screen readers.
        if (auto* clear = search_field_->findChild<QToolButton*>()) {
            clear->setAccessibleName(QStringLiteral("清除搜索"));
            clear->setToolTip(QStringLiteral("清除搜索（Esc）"));
        }
    }
    hand_over_pane();
    session_.set_query(utf8(text));
    follow_session(warning_ms);  // a query cut short says so
}

// Text pasted into the search field (from the clipboard, or the X11
// selection with the middle button): a library call in it opens its panel
// with its values; any other text is the field's own paste.
bool MainWindow::paste_into_search(QClipboard::Mode from) {
    hand_over_pane();
    const KeyOutcome outcome = session_.paste_into_search(utf8(QGuiApplication::clipboard()->text(from)));
    if (outcome.then == KeyOutcome::Then::widget) return false;
    follow_session(warning_ms);
    return carry_out(outcome, search_field_);
}

// The field's context menu, its 粘贴 the paste above.
void MainWindow::show_search_menu(const QPoint& at) {
    QMenu* menu = search_field_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] {
            if (!paste_into_search()) search_field_->paste();
        });
    }
    menu->popup(search_field_->mapToGlobal(at));
}

void MainWindow::clear_search() {
    hand_over_pane();
    const KeyOutcome outcome = session_.press(Key::escape, Focus::search_field);
    follow_session();
    carry_out(outcome, search_field_);
}

// Where the focus is, in the core's words; a choice box's id in `box`.
Focus MainWindow::focus_kind(QWidget* focus, int* box) const {
    if (focus == search_field_) return Focus::search_field;
    if (focus == tree_) return session_.searching() ? Focus::search_results : Focus::tree;
    if (focus == code_pane_) return Focus::code_pane;
    if (qobject_cast<QPushButton*>(focus) != nullptr) return Focus::push_button;
    // A box's edit field stands for its box.
    auto* choice = qobject_cast<QComboBox*>(focus);
    if (choice == nullptr && focus != nullptr) choice = qobject_cast<QComboBox*>(focus->parentWidget());
    if (choice != nullptr) {
        *box = choice->property("controlId").toInt();
        return Focus::choice_box;
    }
    if (qobject_cast<QLineEdit*>(focus) != nullptr) return Focus::field;
    return Focus::elsewhere;
}

// Every key goes to the session first (when `perform`); what it leaves to
// the widget reaches the widget. A shortcut check only asks whether the key
// is the window's, so that a menu's shortcut does not take it first.
bool MainWindow::on_key(QWidget* focus, QKeyEvent* key, bool perform) {
    if (perform && focus == search_field_ && key->matches(QKeySequence::Paste)) return paste_into_search();
    const Key pressed = key_of(key);
    if (pressed == Key::other) return false;
    KeyDetail detail;
    const Focus where = focus_kind(focus, &detail.box);
    if (!perform) {
        const Action action = action_for(pressed, where);
        return action != Action::none && !(action == Action::undo_copy_all && !session_.copy_all_undoable());
    }
    hand_over_pane();
    const QByteArray typed = key->text().toUtf8();
    detail.typed = std::string_view(typed.constData(), static_cast<std::size_t>(typed.size()));
    const KeyOutcome outcome = session_.press(pressed, where, detail);
    if (where == Focus::choice_box && outcome.then == KeyOutcome::Then::nothing)
        if (auto* panel = qobject_cast<Panel*>(panel_.data())) panel->draw();  // a step, or a refusal
    follow_session(warning_ms);
    return carry_out(outcome, focus);
}

// What the widget does once the session has acted on a key.
bool MainWindow::carry_out(const KeyOutcome& outcome, QWidget* focus) {
    using Then = KeyOutcome::Then;
    switch (outcome.then) {
    case Then::widget:
    case Then::scroll_panel: return false;
    case Then::nothing: break;
    case Then::focus_search: focus_search(); break;
    case Then::focus_search_end:
        search_field_->setFocus(Qt::OtherFocusReason);
        search_field_->deselect();
        search_field_->end(false);
        break;
    case Then::focus_rows:
        tree_->setFocus(Qt::OtherFocusReason);
        show_row(outcome.row);
        break;
    case Then::show_row: show_row(outcome.row); break;
    case Then::focus_panel: focus_panel(); break;
    case Then::press_button:
        if (auto* button = qobject_cast<QPushButton*>(focus)) button->click();
        break;
    case Then::copy_all: copy_all(); break;
    case Then::save_code: ask_save_code(); break;
    case Then::show_help: show_help(); break;
    case Then::read_code: read_code(QGuiApplication::clipboard()->text()); break;
    }
    return true;
}

// The open panel's first control, to be filled in.
void MainWindow::focus_panel() {
    if (auto* panel = qobject_cast<Panel*>(panel_.data()); panel != nullptr && !panel->focus_chain().isEmpty())
        panel->focus_chain().first()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::hand_over_pane() {
    if (!pane_edited_) return;
    pane_edited_ = false;
    pane_editor_->stop();
    session_.edit_pane(utf8(code_pane_->toPlainText()));
    update_undo();
}

void MainWindow::tell(const std::string& notice, int ms) {
    if (!notice.empty()) statusBar()->showMessage(qstring(notice), ms);
}

// The pane as the session holds it; an append keeps the caret and the view
// at the end, where the user watches code being added.
void MainWindow::draw_pane() {
    const QString text = qstring(session_.pane());
    const QString shown = code_pane_->toPlainText();
    if (text != shown) {
        drawing_pane_ = true;
        if (!shown.isEmpty() && text.startsWith(shown)) {
            QTextCursor cursor(code_pane_->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(text.mid(shown.size()));
        } else {
            code_pane_->setPlainText(text);
        }
        drawing_pane_ = false;
        code_pane_->moveCursor(QTextCursor::End);
        code_pane_->ensureCursorVisible();
        pane_saver_->start();
    }
    update_undo();
}

void MainWindow::copy_entry() {
    hand_over_pane();
    if (const std::optional<std::string> snippet = session_.copy_entry())
        session_.finish_copy_entry(put_on_clipboard(with_lf(*snippet)));
    draw_pane();
    tell(session_.notice(), message_ms);
}

// Nothing happens on an empty pane (the clipboard keeps what an earlier
// Copy-all put there); a pane whose text the clipboard refused stays.
void MainWindow::copy_all() {
    hand_over_pane();
    if (const std::optional<std::string> text = session_.begin_copy_all())
        session_.finish_copy_all(put_on_clipboard(with_lf(*text)));
    draw_pane();
    tell(session_.notice(), message_ms);
}

void MainWindow::undo() {
    hand_over_pane();
    session_.undo();
    draw_pane();
    tell(session_.notice(), message_ms);
}

void MainWindow::redo() {
    hand_over_pane();
    session_.redo();
    draw_pane();
    tell(session_.notice(), message_ms);
}

// Code read back: the first library call's panel opens with its values,
// ready to change and copy; the status line says how many calls were read
// and what could not be. Text without a call changes nothing but the status.
bool MainWindow::read_code(const QString& text) {
    hand_over_pane();
    const bool opened = session_.read_code(utf8(text));
    follow_session(warning_ms);
    if (opened) focus_panel();
    return opened;
}

// The pane's own context menu, its 撤销 and 重做 the session's, as the 编辑 menu's.
void MainWindow::show_pane_menu(const QPoint& at) {
    hand_over_pane();
    update_undo();
    QMenu* menu = code_pane_->createStandardContextMenu(at);
    menu->setObjectName(QStringLiteral("pane_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto stand_in = [menu](const char* name, QAction* ours) {
        if (QAction* own = menu->findChild<QAction*>(QString::fromLatin1(name))) {
            menu->insertAction(own, ours);
            menu->removeAction(own);
        }
    };
    stand_in("edit-undo", undo_action_);
    stand_in("edit-redo", redo_action_);
    // The calls selected (or the line under the caret) back into their panel.
    QTextCursor cursor = code_pane_->textCursor();
    if (!cursor.hasSelection()) cursor.select(QTextCursor::LineUnderCursor);
    const QString code = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    menu->addSeparator();
    QAction* read = menu->addAction(QStringLiteral("读入(&I)"), this, [this, code] { read_code(code); });
    read->setObjectName(QStringLiteral("read_in"));
    read->setEnabled(!code.trimmed().isEmpty());
    menu->popup(code_pane_->viewport()->mapToGlobal(at));
}

void MainWindow::update_undo() {
    undo_action_->setEnabled(session_.can_undo());
    redo_action_->setEnabled(session_.can_redo());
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

// The core's help page: its paragraphs under their heading lines, each key
// line a row of a table. One page at a time; F1 again brings it forward.
void MainWindow::show_help() {
    if (help_page_ != nullptr) {
        help_page_->raise();
        help_page_->activateWindow();
        return;
    }
    QString html;
    bool heading = true, in_table = false;
    const auto end_table = [&] {
        if (in_table) html += QStringLiteral("</table>");
        in_table = false;
    };
    for (const QString& line : qstring(help::text()).split(u'\n')) {
        if (line.isEmpty()) {
            end_table();
            heading = true;
            continue;
        }
        const qsizetype tab = line.indexOf(u'\t');
        if (heading) {
            html += QStringLiteral("<h3>%1</h3>").arg(line.toHtmlEscaped());
        } else if (tab >= 0) {
            if (!in_table) html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
            in_table = true;
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(line.left(tab).toHtmlEscaped(), line.mid(tab + 1).toHtmlEscaped());
        } else {
            end_table();
            html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
        }
        heading = false;
    }
    end_table();

    auto* page = new QDialog(this);
    page->setObjectName(QStringLiteral("help_page"));
    page->setWindowTitle(qstring(help::title));
    page->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QTextBrowser(page);
    text->setObjectName(QStringLiteral("help_text"));
    text->setAccessibleName(qstring(help::title));
    text->setHtml(html);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, page);
    connect(buttons, &QDialogButtonBox::rejected, page, &QDialog::close);
    layout->addWidget(buttons);
    page->resize(QSize(640, 560).boundedTo(size()));
    help_page_ = page;
    page->show();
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

// What the last run left: the session's pairs from the INI file, the pane
// from its own file. A pane file that cannot be shown as it was saved
// (unreadable, too large, not UTF-8) stays on disk as it is, and the user is
// told so.
void MainWindow::restore_state() {
    QSettings ini(paths_.settings_file, QSettings::IniFormat);
    KeptPairs pairs;
    ini.beginGroup(QString::fromLatin1(kept_group));
    for (const QString& key : ini.childKeys()) pairs.emplace_back(utf8(key), utf8(ini.value(key).toString()));
    ini.endGroup();
    if (pairs.empty()) {  // the keys of a file written before the session kept them
        const auto old = [&](const char* key, std::string name, bool bytes = false) {
            const QVariant value = ini.value(QString::fromLatin1(key));
            if (!value.isValid()) return;
            pairs.emplace_back(std::move(name),
                               bytes ? value.toByteArray().toBase64().toStdString() : utf8(value.toString()));
        };
        old("settings/edition", "edition");
        if (const QVariant casts = ini.value(QStringLiteral("settings/casts")); casts.isValid())
            pairs.emplace_back("casts", casts.toBool() ? "1" : "0");
        old("session/last_entry", "entry");
        old("window/geometry", "window.geometry", true);
        old("window/side_splitter", "window.side_splitter", true);
        old("window/main_splitter", "window.main_splitter", true);
    }
    session_.restore(pairs);
    session_.load_pane(read_pane_file(paths_));  // the session decides what it shows and tells
    QStringList notices;
    if (!session_.notice().empty()) notices << qstring(session_.notice());

    const auto window_value = [this](const char* name) {
        const std::optional<std::string> value = session_.window_value(name);
        return value ? QByteArray::fromBase64(QByteArray::fromStdString(*value)) : QByteArray();
    };
    if (!restoreGeometry(window_value("geometry"))) {
        resize(first_run_size());
        if (const QScreen* shown_on = screen()) move(shown_on->availableGeometry().center() - rect().center());
    }
    // Sizes that no screen could show fall back to the defaults, as on a first run.
    const QByteArray side = window_value("side_splitter");
    if (!sane_splitter_state(side) || !side_splitter_->restoreState(side))
        side_splitter_->setSizes({260, default_size.width() - 260});
    const QByteArray main = window_value("main_splitter");
    if (!sane_splitter_state(main) || !main_splitter_->restoreState(main))
        main_splitter_->setSizes({default_size.height() * 3 / 4, default_size.height() / 4});

    const QString settings_problem = settings_folder_problem(paths_);
    settings_kept_ = settings_problem.isEmpty();
    if (!settings_kept_)
        notices << QStringLiteral("无法保存设置（%1）：窗口布局和设置不会保留到下次运行").arg(settings_problem);

    show_settings();
    fill_tree();
    show_panel();
    if (!session_.pane().empty()) code_pane_->setFont(code_font());  // else after the first frame
    draw_pane();
    pane_saver_->stop();  // just read: nothing to write back
    if (!notices.isEmpty()) statusBar()->showMessage(notices.join(QStringLiteral("  ")));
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
    hand_over_pane();
    pane_saver_->stop();
    if (!session_.pane_to_save()) return;  // the file on disk stays as it was found
    QString error;
    const bool saved = save_pane(paths_, qstring(session_.pane()), &error);
    if (session_.pane_saved(saved, utf8(error))) tell(session_.notice(), warning_ms);
}

void MainWindow::save_state() {
    save_pane_now();  // the pane's last typing handed over too
    if (!settings_kept_) return;  // said at start
    session_.set_window_value("geometry", saveGeometry().toBase64().toStdString());
    session_.set_window_value("side_splitter", side_splitter_->saveState().toBase64().toStdString());
    session_.set_window_value("main_splitter", main_splitter_->saveState().toBase64().toStdString());
    QSettings ini(paths_.settings_file, QSettings::IniFormat);
    ini.remove(QString());  // what an older run kept in other words goes
    ini.beginGroup(QString::fromLatin1(kept_group));
    for (const auto& [key, value] : session_.kept())
        if (key != "pane") ini.setValue(qstring(key), qstring(value));  // the pane has its own file
    ini.endGroup();
}

// What the first frame does not show waits until it is painted, so that
// the window appears sooner: the window's icon (its picture decoded), and the
// fixed-width font of a code pane that starts empty.
void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (std::exchange(first_frame_painted_, true)) return;
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(QIcon(built_in_picture(QStringLiteral(":/tavrelo/tavrelo.png"))));
        code_pane_->setFont(code_font());
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    save_state();
    QMainWindow::closeEvent(event);
}

// Keys reach the window's widgets through the core's key table first.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The field pastes the selection as the middle button comes up.
    if (watched == search_field_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection() && paste_into_search(QClipboard::Selection)) {
        event->accept();
        return true;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::ShortcutOverride) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Only where the key lands first: the focus widget, or a widget sent
        // the key directly; not the parents a key left alone bubbles up to.
        QWidget* focus = QApplication::focusWidget();
        const bool first = widget == focus || !widget->isAncestorOf(focus);
        if (first && widget->window() == this && on_key(widget, static_cast<QKeyEvent*>(event), press)) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tavrelo::qt
