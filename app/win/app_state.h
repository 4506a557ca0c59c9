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
#include "catalogue/session.h"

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

}  // namespace tavrelo::win
