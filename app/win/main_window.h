// The main window: navigation tree, code pane, Copy button, and the current
// panel right of the tree.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/win/frame.h"
#include "app/win/storage.h"
#include "catalogue/catalogue.h"
#include "catalogue/device.h"
#include "catalogue/session.h"
#include "catalogue/settings.h"

namespace tavrelo::win {

// A tree item bound to what it opens: the About panel (no entry) or a
// function entry. Module nodes are bound to nothing.
struct TreeBinding {
    HTREEITEM item;
    std::optional<Entry> entry;
    // A search hit's matched characters in its label, as UTF-16 [begin, end) runs.
    std::vector<std::pair<int, int>> marks = {};
    // A search hit's vocabulary word that carried it ("翻转 → 取反"), or empty.
    std::wstring note = {};
};

// Everything the program keeps, for the life of the main window.
struct AppState {
    HINSTANCE instance = nullptr;
    HWND main = nullptr;
    HWND code_pane = nullptr;
    HWND tree = nullptr;
    HWND search = nullptr;       // above the tree: what is typed there shows its hits
    HWND results = nullptr;      // the hits under their modules, in the tree's place while searching
    HWND panel = nullptr;        // the current panel, or null; a child of the panel area
    POINT panel_origin{};        // where the panel's top left is, client pixels: the panel area's
    HWND panel_area = nullptr;   // right of the tree: holds the panel, scrolls it when it does not fit
    HWND status = nullptr;       // the status bar: what the last action did, and the edition in use
    HACCEL shortcuts = nullptr;  // the menu's keys
    Frame frame;                 // where the parts go as the window is sized
    int dpi = 96;                // the window's DPI, as its parts were last laid out for
    bool maximize_when_shown = false;  // kept maximised: maximised once the window is first shown
    std::optional<int> split_grab;  // while the split is dragged: where in the band it was taken
    HWND edition_box = nullptr;  // 库版本: the core's editions
    HWND casts_box = nullptr;    // 参数加类型转换
    // What the user has done: the settings, the open entry and its values,
    // the code pane and its history. The boxes, the tree, the panel and the
    // pane draw what it holds.
    Session session;
    std::vector<TreeBinding> bindings;      // the tree's items, in the tree's order, of the modules filled so far
    // The tree's module nodes in order; a module's entries go into the tree
    // when its node is first expanded or one of them is selected, which
    // spares the start-up inserting some 500 items nobody sees yet.
    struct ModuleNode {
        HTREEITEM item;
        const Module* module;
        bool filled;
    };
    std::vector<ModuleNode> module_nodes;
    std::vector<TreeBinding> hit_bindings;  // the results' items
    HWND tips = nullptr;         // the search field's tooltip
    Storage storage;             // where the pane and settings are kept; none by default
    bool told_unsaved = false;   // the user already knows the pane cannot be saved
    bool pane_unreadable = false;  // the kept pane could not be loaded: nothing is saved over it in this run
    bool drawing_pane = false;   // the program is writing the pane: its changes are not the user's
    std::wstring pending_notice; // what start-up has to tell, once the window is up
    bool searching = false;      // the results stand in the tree's place
    bool quiet_tree = false;     // a tree is being filled or set by the program: a selection opens nothing
    bool quiet_search = false;   // the program itself is emptying the search field
    std::wstring hover_facts;    // what the status bar was last given about the item or box under the mouse
    HANDLE single_copy = nullptr;  // while the window lives: no other copy starts on the same kept state
};

// 编辑 > 恢复默认值, made at run time.
inline constexpr int IDM_RESET_PANEL = 3016;

// 编辑 > 读入代码 (Ctrl+Shift+V), made at run time: the calls in the code
// pane's selection, or else on the clipboard, read into their panel.
inline constexpr int IDM_READ_IN = 3017;

// 设置 > 芯片, made at run time: 全部, then one item per device of the core's
// devices(), in its order.
inline constexpr int IDM_DEVICE_ALL = 3100;

// What the user is told when the pane cannot be kept, once a run.
inline constexpr wchar_t pane_not_saved[] = L"代码框的内容无法保存，关闭程序后将丢失。";

// The status bar's first words: the shortcut that brings the focus back to the tree.
inline constexpr wchar_t tree_tip[] = L"按F6键可从任何位置回到目录树";

// Says `text` in the status bar's first part.
void show_status(const AppState& state, const std::wstring& text);
std::wstring status_text(const AppState& state);  // what the status bar's first part says

// Runs the main window as a modal dialog until it is closed; returns 0. When
// another copy runs on the same kept state, brings its window to the front
// instead and returns at once: two copies would each save the pane they
// hold, and the last to close would drop the other's work.
int run_main_window(AppState& state);

// When another copy runs on `state`'s kept state: its window brought to the
// front, and true. Otherwise `state` claims the kept state, and false.
bool hand_to_running_copy(AppState& state);

// The main window's dialog procedure; WM_INITDIALOG's parameter is the AppState.
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Empties the tree and fills it from the catalogue in the chosen edition: the
// About item, then each module node, its entries as leaves added when it is
// first expanded (fill_module); all collapsed, nothing selected.
void fill_tree(AppState& state);

// Puts the entries of the module node `node` into the tree, once; false for
// anything that is not a module node still to be filled.
bool fill_module(AppState& state, HTREEITEM node);

// Puts every module's entries into the tree, as a walk over all of them needs.
void fill_all_modules(AppState& state);

// Takes `settings` as the user's choice: shown in the boxes and, for another
// edition or device, the tree filled again and the open panel drawn again in
// that edition with the values it had (the About item where the edition
// lacks its entry). The code pane keeps its text; what the session has to
// say goes to the status bar.
void apply_settings(AppState& state, const Settings& settings);

// Fills the results with the hits of `query` under their modules, expanded,
// nothing selected (typing opens nothing), or a line saying none match; and
// shows them in the tree's place.
void fill_results(AppState& state, const std::wstring& query);

// Reads the library calls in `text` (code pasted, or 读入代码): the first
// call's panel opens with the values read, the focus on its first control,
// and the status bar says how many calls were read and what could not be.
// False, with the status bar saying so, when `text` holds no call.
bool read_code(AppState& state, std::wstring_view text);

// The tree or, while searching, the results: what the user sees and browses.
HWND shown_tree(const AppState& state);

// Focuses the search field with its text selected (Ctrl+F, F3).
void focus_search(AppState& state);

// Empties the search field and shows the tree again as it was left, the
// open panel's entry selected and the panel left as it is; with `to_tree`, a
// focus in the field or the results goes to the tree.
void clear_search(AppState& state, bool to_tree = true);

// Opens a hit (or, for a hit already open, leaves its panel as it is) and
// hands the focus to the panel's first control. The hits stay.
void open_result(AppState& state, HTREEITEM item);

// The binding of an item of the tree or the results, or null for a module node.
const TreeBinding* find_binding(const AppState& state, HTREEITEM item);

// Opens a fresh panel of the entry bound to `item` (the About panel for its
// item); module nodes change nothing. The focus stays where it was: browsing
// the tree with the arrow keys keeps it in the tree.
void switch_panel(AppState& state, HTREEITEM item);

// A key the core's key table (catalogue/keys.h) gives an action, wherever
// the focus is, done here; and an arrow key on a closed choice box, the
// session's step. True when `msg` was one of them and has been handled.
bool take_shortcut(AppState& state, const MSG& msg);

}  // namespace tavrelo::win
