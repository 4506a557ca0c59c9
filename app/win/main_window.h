// The main window: navigation tree, code pane, Copy button, and the current
// panel right of the tree.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <vector>

#include "catalogue/catalogue.h"

namespace tavrelo::win {

// A tree item bound to what it opens: the About panel (no entry) or a
// function entry. Module nodes are bound to nothing.
struct TreeBinding {
    HTREEITEM item;
    std::optional<Entry> entry;
};

// Everything the program keeps, for the life of the main window.
struct AppState {
    HINSTANCE instance = nullptr;
    HWND main = nullptr;
    HWND code_pane = nullptr;
    HWND tree = nullptr;
    HWND panel = nullptr;        // the current panel, or null
    POINT panel_origin{};        // client pixels
    std::vector<TreeBinding> bindings;
};

// Runs the main window as a modal dialog until it is closed; returns 0.
int run_main_window(AppState& state);

// The main window's dialog procedure; WM_INITDIALOG's parameter is the AppState.
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Empties the tree and fills it from the catalogue: the About item, then each
// module node with its entries as leaves; all collapsed, nothing selected.
void fill_tree(AppState& state);

// The binding of a tree item, or null for a module node.
const TreeBinding* find_binding(const AppState& state, HTREEITEM item);

// Replaces the current panel with the one bound to `item`; module nodes change nothing.
void switch_panel(AppState& state, HTREEITEM item);

}  // namespace tavrelo::win
