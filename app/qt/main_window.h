// The main window: the navigation tree, the current panel in a scroll area
// right of it, the code pane and the main Copy below, menus and a status
// bar. Splitter sizes, geometry, the last entry and the pane's text are kept
// between runs.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <unordered_map>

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
    bool searching() const { return searching_; }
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

    // Empties the tree and fills it from the catalogue in the settings'
    // library edition: the About item, then each module node with its
    // entries; all collapsed, nothing selected.
    void fill_tree();

    // The tree item of an entry ("CLK:10", a function name), the About item
    // for "", or null where the tree lacks it.
    QTreeWidgetItem* item_for(std::string_view reference) const;
    // Opens the entry bound to `item` afresh; module nodes (bound to
    // nothing) change nothing.
    void switch_panel(const QTreeWidgetItem* item);
    // 恢复默认值: the open panel as it opens.
    void reset_panel();
    // Back (or forward) through the entries opened, each panel as it was left.
    void travel(bool forward);

    // Focuses the search field with its text selected (Ctrl+F, F3).
    void focus_search();
    // Empties the search field: the whole tree again, the open entry selected,
    // and the focus in the tree when it was in the field or the tree.
    void clear_search(bool to_tree = true);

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
    void on_current_changed(QTreeWidgetItem* item);
    void show_panel();  // the session's open entry, or the About panel
    void select_open_entry();  // its tree item current, without opening it again
    void show_settings();      // the settings menu's ticks
    void settings_changed(const Settings& before);
    void on_search_changed(const QString& text);
    void fill_results(const QString& query);
    void open_result(QTreeWidgetItem* item);
    QTreeWidgetItem* first_result() const;
    bool on_key(QWidget* focus, QKeyEvent* key, bool perform);
    Focus focus_kind(QWidget* focus) const;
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
    bool save_failure_told_ = false;
    // A kept pane that could not be read at all is never written over this run.
    bool pane_unreadable_ = false;
    bool settings_kept_ = true;  // false: the settings folder takes no files (said at start)
    bool searching_ = false;           // the tree shows search hits, not the catalogue
    QStringList expanded_before_search_;  // module nodes open when the search began
    // What each tree item opens: an entry, or the About panel (no entry).
    std::unordered_map<const QTreeWidgetItem*, std::optional<Entry>> bindings_;
};

// "1.0": the program's version, as the build gives it.
QString program_version();

}  // namespace tavrelo::qt
