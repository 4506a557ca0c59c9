// The main window: the navigation tree, the current panel in a scroll area
// right of it, the code pane and the main Copy below, menus and a status
// bar. Splitter sizes, geometry, the last entry and the pane's text are kept
// between runs.
#pragma once

#include <QClipboard>
#include <QMainWindow>
#include <QPointer>

#include "app/qt/saved_state.h"
#include "catalogue/catalogue.h"
#include "catalogue/edition.h"
#include "catalogue/keys.h"
#include "catalogue/session.h"
#include "catalogue/settings.h"

class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavrelo::qt {

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const StatePaths& paths = StatePaths::standard(), QWidget* parent = nullptr);
    ~MainWindow() override;

    QTreeWidget* tree() const { return tree_; }
    // Above the tree: what is typed filters the tree to the core's search hits.
    QLineEdit* search_field() const { return search_field_; }
    bool searching() const { return session_.searching(); }
    QPlainTextEdit* code_pane() const { return code_pane_; }
    QPushButton* copy_button() const { return copy_button_; }
    QScrollArea* panel_area() const { return panel_area_; }
    QWidget* panel() const { return panel_; }  // the current panel, or null
    QSplitter* side_splitter() const { return side_splitter_; }  // tree | panel
    QSplitter* main_splitter() const { return main_splitter_; }  // top | code pane
    QMenu* settings_menu() const { return settings_menu_; }
    // What the snippets follow; the open panel keeps its values.
    const Settings& settings() const { return session_.settings(); }
    void set_settings(const Settings& settings);
    QAction* undo_action() const { return undo_action_; }
    QAction* redo_action() const { return redo_action_; }
    // 视图 › 后退, 前进 (Alt+Left, Alt+Right), enabled while the session can.
    QAction* back_action() const { return back_action_; }
    QAction* forward_action() const { return forward_action_; }
    // Everything the user does, held by the core; the window draws it.
    const Session& session() const { return session_; }

    // Empties the tree and fills it with the session's rows: the catalogue
    // under the settings (About, then each module with its entries), or the
    // hits of a search under their modules. Each item knows its row.
    void fill_tree();

    // The tree item of an entry ("CLK:10", a function name), the About item
    // for "", or null where the tree lacks it.
    QTreeWidgetItem* item_for(std::string_view reference) const;
    // 恢复默认值: the open panel as it opens.
    void reset_panel();
    // Back (or forward) through the entries opened, each panel as it was left.
    void travel(bool forward);

    // Focuses the search field with its text selected (Ctrl+F, F3).
    void focus_search();
    // Empties the search field: the whole tree again, the open entry selected
    // and focused (Escape).
    void clear_search();

    // Copy-all: the pane to the clipboard, then emptied (undoable); a pane
    // that could not reach the clipboard stays as it is.
    void copy_all();
    void undo();
    void redo();
    // Writes the pane and the window's state now; says once when it cannot.
    void save_state();
    // The pane's text into a file of the user's choice.
    bool save_code_to(const QString& file_name);
    // 读入代码: the first library call in `code` opens in its panel with the
    // values it passes; false when the code holds none.
    bool read_code(const QString& code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    void follow_session(int notice_ms = 5000);  // redraws what the session changed
    void follow_rows();        // the tree's expansion and selected row as the session's
    QTreeWidgetItem* make_item(int row) const;
    void make_entries(int module) const;  // the module's entries' items, unless made
    QTreeWidgetItem* row_item(int row) const;  // made if need be; null for no row
    void show_row(int row);    // scrolled into view, read from its start
    void show_panel();  // the session's open entry, or the About panel
    void show_settings();      // the settings menu's ticks
    void settings_chosen();
    void on_current_changed(QTreeWidgetItem* item);
    void on_search_changed(const QString& text);
    bool paste_into_search(QClipboard::Mode from = QClipboard::Clipboard);
    bool on_key(QWidget* focus, QKeyEvent* key, bool perform);
    bool carry_out(const KeyOutcome& outcome, QWidget* focus);  // what a key leaves to the widgets
    Focus focus_kind(QWidget* focus, int* box) const;
    void focus_panel();
    void show_search_menu(const QPoint& at);
    void copy_entry();
    void draw_pane();
    void hand_over_pane();  // the user's typing in the pane, to the session
    void tell(const std::string& notice, int ms);
    void restore_state();
    QSize first_run_size() const;
    void save_pane_now();
    void update_undo();
    void chain_focus();
    void show_about();
    void show_help();
    void show_pane_menu(const QPoint& at);
    void ask_save_code();

    StatePaths paths_;
    QLineEdit* search_field_;
    QTreeWidget* tree_;
    QScrollArea* panel_area_;
    QHBoxLayout* copy_row_;           // below the panel area: the panel's 复制, always in view
    QPointer<QWidget> panel_copy_;
    QPlainTextEdit* code_pane_;
    QPushButton* copy_button_;
    QSplitter* side_splitter_;
    QSplitter* main_splitter_;
    QMenu* settings_menu_ = nullptr;
    QAction* undo_action_ = nullptr;
    QAction* redo_action_ = nullptr;
    QAction* back_action_ = nullptr;
    QAction* forward_action_ = nullptr;
    QAction* casts_action_ = nullptr;
    QList<QAction*> edition_actions_;  // in the order of the core's editions
    QList<QAction*> device_actions_;   // 全部, then the core's devices
    Session session_;
    QTimer* pane_saver_;
    QPointer<QWidget> panel_;
    QPointer<QWidget> help_page_;  // the help page while it is open
    bool first_frame_painted_ = false;
    bool drawing_pane_ = false;  // the pane is being set from the session
    QTimer* pane_editor_;
    bool pane_edited_ = false;   // typed in, not yet handed to the session
    bool settings_kept_ = true;  // false: the settings folder takes no files (said at start)
    // The session's rows and panel as last drawn.
    unsigned rows_drawn_ = 0;
    unsigned panel_drawn_ = 0;
    // The tree's items by row; null for the entries of a module not yet opened.
    mutable QList<QTreeWidgetItem*> row_items_;
};

// "1.0": the program's version, as the build gives it.
QString program_version();

}  // namespace tavrelo::qt
