// The tree of the catalogue, the search field above it and the results, a
// second tree that stands in the tree's place while a search is under way.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/win/app_state.h"
#include "catalogue/keys.h"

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

// Empties the tree and fills it from the session's rows of the catalogue:
// the About item, then each module node, its entries as leaves added when
// it is first expanded (fill_module); all collapsed, nothing selected.
void fill_tree(AppState& state);

// Puts the entries of the module node `node` into the tree, once; false for
// anything that is not a module node still to be filled.
bool fill_module(AppState& state, HTREEITEM node);

// Puts every module's entries into the tree, as a walk over all of them needs.
void fill_all_modules(AppState& state);

// The binding of an item of the tree or the results, or null for a module node.
const TreeBinding* find_binding(const AppState& state, HTREEITEM item);

// The search field's hint, length limit, and pasting of code.
void prepare_search(AppState& state);

// The search field's text changed: the session's query, its hits shown.
void on_search_changed(AppState& state);

// Draws what the session's navigation changed: the rows in the tree, or the
// hits in its place, each module expanded as the session has it, its
// selected row selected (the program's doing: it opens nothing), the
// search field's text, and the open panel when the session replaced it.
void follow_session(AppState& state);

// After one of the session's navigation answers (Session::press and the
// like): what changed drawn, then the focus moved or the row brought into
// view as the answer says. False for a key left to the widget; true for
// every other answer, some of which (a button pressed, Copy-all, saving,
// the panel scrolled) only the caller knows how to do.
bool follow_outcome(AppState& state, const KeyOutcome& outcome);

// The tree or, while searching, the results: what the user sees and browses.
HWND shown_tree(const AppState& state);

// Focuses the search field with its text selected (Ctrl+F, F3).
void focus_search(AppState& state);

// A notice from the tree or the results; TRUE with the answer in
// DWLP_MSGRESULT, for the notices that need one.
INT_PTR on_notify(AppState& state, NMHDR* header);

}  // namespace tavrelo::win
