// What the main window keeps while it lives, shared by the files that make
// up the window: the frame and its menus (main_window), its size
// (window_size), the tree and the search (tree, tree_view), the keys
// (keyboard), the code pane's actions (pane_actions) and what is kept
// between runs (kept_session).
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
#include "catalogue/navigation.h"
#include "catalogue/session.h"

namespace tavrelo::win {

// A tree item bound to one of the session's rows (catalogue/navigation.h):
// the About item, a module node or an entry. The catalogue tree's module
// entries go in when the module is first expanded, so an entry's item may
// be null until then.
struct TreeBinding {
    HTREEITEM item = nullptr;
    TreeRow::Kind kind = TreeRow::Kind::entry;
    std::optional<Entry> entry;  // an entry's; none for About, modules and the none line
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
    // The tree holds the catalogue's rows as the session last made them; the
    // results hold the hits. Each binding is the row of the same index.
    std::vector<TreeRow> tree_rows;
    std::vector<TreeBinding> bindings;
    std::vector<TreeBinding> hit_bindings;
    unsigned rows_drawn = 0;     // the session's rows_version() the trees follow
    unsigned panel_drawn = ~0u;  // the session's panel_version() the panel shows
    HWND tips = nullptr;         // the search field's tooltip
    Storage storage;             // where the pane and settings are kept; none by default
    bool drawing_pane = false;   // the program is writing the pane: its changes are not the user's
    std::string pane_drawn;      // the session's pane as the pane last showed it
    bool typing_unreported = false;  // the user typed in the pane since the session last heard
    bool quiet_tree = false;     // a tree is being filled or set by the program: a selection opens nothing
    bool quiet_search = false;   // the program itself is emptying the search field
    std::string search_text;     // what the search field holds, as last read or written
    std::wstring hover_facts;    // what the status bar was last given about the item or box under the mouse
    HANDLE single_copy = nullptr;  // while the window lives: no other copy starts on the same kept state
};

}  // namespace tavrelo::win
