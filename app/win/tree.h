// The tree of the catalogue, the search field above it and the results, a
// second tree that stands in the tree's place while a search is under way.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/win/app_state.h"

namespace tavrelo::win {

// While it lives, a tree is filled or set out of sight and selection
// changes open no panel.
class QuietTree {
public:
    QuietTree(AppState& state, HWND tree);
    ~QuietTree();
    QuietTree(const QuietTree&) = delete;
    QuietTree& operator=(const QuietTree&) = delete;

private:
    AppState& state_;
    HWND tree_;
    bool was_;
};

HTREEITEM tree_item(HWND tree, UINT which, HTREEITEM from = nullptr);

// Empties the tree and fills it from the catalogue in the chosen edition: the
// About item, then each module node, its entries as leaves added when it is
// first expanded (fill_module); all collapsed, nothing selected.
void fill_tree(AppState& state);

// Puts the entries of the module node `node` into the tree, once; false for
// anything that is not a module node still to be filled.
bool fill_module(AppState& state, HTREEITEM node);

// Puts every module's entries into the tree, as a walk over all of them needs.
void fill_all_modules(AppState& state);

// Selects the tree item bound to `reference` ("CLK:10"; empty: the About item),
// which opens its panel unless the tree is quiet; false when the tree has none.
bool select_entry(AppState& state, const std::string& reference);

// The binding of an item of the tree or the results, or null for a module node.
const TreeBinding* find_binding(const AppState& state, HTREEITEM item);

// Opens a fresh panel of the entry bound to `item` (the About panel for its
// item); module nodes change nothing. The focus stays where it was: browsing
// the tree with the arrow keys keeps it in the tree.
void switch_panel(AppState& state, HTREEITEM item);

// The search field's hint, length limit, and pasting of code.
void prepare_search(AppState& state);

// Fills the results with the hits of `query` under their modules, expanded,
// nothing selected (typing opens nothing), or a line saying none match; and
// shows them in the tree's place.
void fill_results(AppState& state, const std::wstring& query);

// The search field's text changed.
void on_search_changed(AppState& state);

// The tree or, while searching, the results: what the user sees and browses.
HWND shown_tree(const AppState& state);

// Focuses the search field with its text selected (Ctrl+F, F3).
void focus_search(AppState& state);

// Empties the search field and shows the tree again as it was left, the
// open panel's entry selected and the panel left as it is; with `to_tree`, a
// focus in the field or the results goes to the tree.
void clear_search(AppState& state, bool to_tree = true);

// The first hit, and the highlighted hit (the first when none is).
HTREEITEM first_result(const AppState& state);
HTREEITEM chosen_result(const AppState& state);

// Opens a hit (or, for a hit already open, leaves its panel as it is) and
// hands the focus to the panel's first control. The hits stay.
void open_result(AppState& state, HTREEITEM item);

// A notice from the tree or the results; TRUE with the answer in
// DWLP_MSGRESULT, for the notices that need one.
INT_PTR on_notify(AppState& state, NMHDR* header);

}  // namespace tavrelo::win
