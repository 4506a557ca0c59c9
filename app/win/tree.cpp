#include "app/win/tree.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/win/accessible.h"
#include "app/win/code_pane.h"
#include "app/win/dialog_result.h"
#include "app/win/keyboard.h"
#include "app/win/main_window.h"
#include "app/win/pane_actions.h"
#include "app/win/text.h"
#include "app/win/tree_view.h"
#include "catalogue/main_window.h"
#include "catalogue/session.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

constexpr UINT em_setcuebanner = 0x1501;  // ECM_FIRST + 1: the grey hint of an empty field

// `children`: whether the item shows its + before its children are there (-1: as they come).
HTREEITEM insert_item(HWND tree, HTREEITEM parent, std::string_view label, int children = -1) {
    const std::wstring text = widen(label);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | (children >= 0 ? TVIF_CHILDREN : 0);
    insert.item.cChildren = std::max(children, 0);
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// A hit's matched characters, as byte ranges of `label`, in UTF-16 offsets.
std::vector<std::pair<int, int>> marks_of(const std::vector<TextRange>& ranges, const std::string& label) {
    std::vector<std::pair<int, int>> marks;
    const auto utf16_at = [&](std::size_t byte) {
        return static_cast<int>(widen(std::string_view(label).substr(0, std::min(byte, label.size()))).size());
    };
    for (const TextRange& range : ranges) marks.emplace_back(utf16_at(range.begin), utf16_at(range.end));
    return marks;
}

// The results: a tree like the catalogue's, made at the first search in its
// place and next after it in the Tab order, hidden until then. The catalogue
// tree is never refilled while the user types, and Escape shows it again
// exactly as it was left: open nodes, scroll position, selection.
HWND make_results(HWND window, HWND tree, HINSTANCE instance) {
    RECT place{};
    GetWindowRect(tree, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    const auto style = static_cast<DWORD>(GetWindowLongW(tree, GWL_STYLE)) & ~WS_VISIBLE;
    HWND results = CreateWindowExW(static_cast<DWORD>(GetWindowLongW(tree, GWL_EXSTYLE)), WC_TREEVIEWW, L"", style,
                                   place.left, place.top, place.right - place.left, place.bottom - place.top, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_RESULTS)), instance, nullptr);
    SendMessageW(results, WM_SETFONT, SendMessageW(tree, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(results, tree, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return results;
}

// The results, made when first needed: most runs never search, and a
// second tree costs start-up time. They follow the tree as the window is sized.
HWND results_of(AppState& state) {
    if (state.results != nullptr) return state.results;
    state.results = make_results(state.main, state.tree, state.instance);
    name_for_accessibility(state.results, L"函数目录");
    for (const FramePart& part : state.frame.parts)
        if (part.window == state.tree) {
            state.frame.parts.push_back({state.results, part.specified, part.anchor});
            break;
        }
    return state.results;
}

// Code pasted into the search field opens the panel of its first call;
// anything else is the field's own paste, searched for as typed.
LRESULT CALLBACK search_proc(HWND field, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_PASTE) {
        AppState& state = *reinterpret_cast<AppState*>(data);
        const Settings before = state.session.settings();
        const KeyOutcome outcome = state.session.paste_into_search(narrow(clipboard_text(state.main).value_or(L"")));
        if (outcome.then != KeyOutcome::Then::widget) {
            settings_changed(state, before);  // the settings the calls were read in
            follow_outcome(state, outcome);
            return 0;
        }
    }
    return DefSubclassProc(field, message, wparam, lparam);
}

// The results take the tree's place while the session searches, and give it
// back after; the focus goes along.
void show_tree_or_hits(AppState& state) {
    const HWND shown = shown_tree(state), hidden = shown == state.tree ? state.results : state.tree;
    if (hidden == nullptr || (GetWindowLongW(shown, GWL_STYLE) & WS_VISIBLE) != 0) return;
    const bool had_focus = GetFocus() == hidden;
    ShowWindow(shown, SW_SHOW);
    ShowWindow(hidden, SW_HIDE);
    if (had_focus) focus_on(state, shown);
}

// Fills the results with the session's hits under their modules, expanded,
// nothing selected (typing opens nothing), or the line saying none match.
void fill_hits(AppState& state) {
    const QuietTree quiet(state, results_of(state));
    state.hit_bindings.clear();
    SendMessageW(state.results, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    const std::vector<TreeRow>& rows = state.session.rows();
    for (const TreeRow& row : rows) {
        const HTREEITEM parent = row.parent >= 0 ? state.hit_bindings[static_cast<std::size_t>(row.parent)].item : TVI_ROOT;
        // The vocabulary word that carried it after the label, where the marks do not reach.
        const std::string shown = row.note.empty() ? row.text : row.text + "  （" + row.note + "）";
        state.hit_bindings.push_back({insert_item(state.results, parent, shown), row.kind, row.entry,
                                      marks_of(row.ranges, row.text), widen(row.note)});
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == TreeRow::Kind::module)
            SendMessageW(state.results, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(state.hit_bindings[i].item));
    if (const HTREEITEM top = tree_item(state.results, TVGN_ROOT))
        SendMessageW(state.results, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(top));
}

// The item of `row` of the tree shown, its module's entries put in first.
HTREEITEM item_of_row(AppState& state, int row) {
    auto& bindings = state.session.searching() ? state.hit_bindings : state.bindings;
    if (row < 0 || row >= static_cast<int>(bindings.size())) return nullptr;
    if (!state.session.searching() && bindings[static_cast<std::size_t>(row)].item == nullptr) {
        const int module = state.tree_rows[static_cast<std::size_t>(row)].parent;
        if (module >= 0) fill_module(state, state.bindings[static_cast<std::size_t>(module)].item);
    }
    return bindings[static_cast<std::size_t>(row)].item;
}

// Scrolls the tree so that `item` is in view, its label read from its start,
// as the Linux program does. The tree view alone would scroll sideways to
// show as much of a long label as it can, taking the tree's lines and the
// module names out of sight.
void scroll_to_item(HWND tree, HTREEITEM item) {
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    if (GetScrollPos(tree, SB_HORZ) != 0) SendMessageW(tree, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
}

// The row of an item of the tree shown, or -1.
int row_of_item(const AppState& state, HWND tree, HTREEITEM item) {
    if (item == nullptr || tree != shown_tree(state)) return -1;
    const auto& bindings = tree == state.results ? state.hit_bindings : state.bindings;
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].item == item) return static_cast<int>(i);
    return -1;
}

// Each module of the tree shown expanded as the session has it, and its selected row selected.
void follow_rows(AppState& state) {
    const HWND tree = shown_tree(state);
    const std::vector<TreeRow>& rows = state.session.rows();
    std::optional<QuietTree> quiet;  // only when something changes: it draws the tree again
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != TreeRow::Kind::module) continue;
        const HTREEITEM item = item_of_row(state, static_cast<int>(i));
        const bool expanded = (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) &
                               TVIS_EXPANDED) != 0;
        if (item == nullptr || expanded == rows[i].expanded) continue;
        if (!quiet) quiet.emplace(state, tree);
        if (rows[i].expanded) fill_module(state, item);
        SendMessageW(tree, TVM_EXPAND, rows[i].expanded ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item));
    }
    const HTREEITEM selected = item_of_row(state, state.session.selected_row());
    if (tree_item(tree, TVGN_CARET) == selected) return;
    if (!quiet) quiet.emplace(state, tree);
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected));
    if (selected != nullptr) scroll_to_item(tree, selected);
}

bool same_rows(const std::vector<TreeRow>& shown, const std::vector<TreeRow>& rows) {
    return std::equal(shown.begin(), shown.end(), rows.begin(), rows.end(), [](const TreeRow& a, const TreeRow& b) {
        return a.kind == b.kind && a.reference == b.reference && a.text == b.text && a.greyed == b.greyed;
    });
}

}  // namespace

HTREEITEM tree_item(HWND tree, UINT which, HTREEITEM from) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(from)));
}

QuietTree::QuietTree(AppState& state, HWND tree) : state_(state), tree_(tree), was_(state.quiet_tree) {
    state_.quiet_tree = true;
    SendMessageW(tree_, WM_SETREDRAW, FALSE, 0);
}

QuietTree::~QuietTree() {
    state_.quiet_tree = was_;
    SendMessageW(tree_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree_, nullptr, TRUE);
}

void prepare_search(AppState& state) {
    const std::wstring cue = widen(main_window::search_cue);
    SendMessageW(state.search, em_setcuebanner, FALSE, reinterpret_cast<LPARAM>(cue.c_str()));
    SendMessageW(state.search, EM_LIMITTEXT, 200, 0);
    SetWindowSubclass(state.search, search_proc, 0, reinterpret_cast<DWORD_PTR>(&state));
}

// TRUE with the answer in DWLP_MSGRESULT, for the notices that need one.
INT_PTR on_notify(AppState& state, NMHDR* header) {
    if (header->hwndFrom != state.tree && header->hwndFrom != state.results) return FALSE;
    if (header->code == TVN_SELCHANGEDW) {
        const HTREEITEM item = reinterpret_cast<const NMTREEVIEWW*>(header)->itemNew.hItem;
        if (!state.quiet_tree && state.session.open_row(row_of_item(state, header->hwndFrom, item))) follow_session(state);
        // A chosen hit's vocabulary word, where the tree may not show all of its line.
        if (const TreeBinding* hit = find_binding(state, item); hit != nullptr && !hit->note.empty())
            show_status(state, hit->note);
    } else if (header->code == TVN_ITEMEXPANDINGW) {
        const auto* expanding = reinterpret_cast<const NMTREEVIEWW*>(header);
        const bool expand = (expanding->action & TVE_EXPAND) != 0;
        if (header->hwndFrom == state.tree && expand) fill_module(state, expanding->itemNew.hItem);
        if (!state.quiet_tree)
            state.session.expand_row(row_of_item(state, header->hwndFrom, expanding->itemNew.hItem), expand);
    } else if (header->code == TVN_GETINFOTIPW) {
        put_info_tip(state, *reinterpret_cast<NMTVGETINFOTIPW*>(header));
    } else if (header->code == NM_CUSTOMDRAW) {
        answer(state.main, draw_item(state, *reinterpret_cast<NMTVCUSTOMDRAW*>(header)));
        return TRUE;
    }
    return FALSE;
}

void on_search_changed(AppState& state) {
    if (state.quiet_search) return;
    state.search_text = narrow(window_text(state.search));
    state.session.set_query(state.search_text);
    follow_session(state);
    tell(state);  // a query cut short says so
}

void fill_tree(AppState& state) {
    const QuietTree quiet(state, state.tree);
    SendMessageW(state.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    state.tree_rows = state.session.rows();
    state.bindings.assign(state.tree_rows.size(), {});
    for (std::size_t i = 0; i < state.tree_rows.size(); ++i) {
        const TreeRow& row = state.tree_rows[i];
        state.bindings[i].kind = row.kind;
        state.bindings[i].entry = row.entry;
        if (row.parent >= 0) continue;
        // A module's + shows before its entries are there.
        const bool has_entries = i + 1 < state.tree_rows.size() && state.tree_rows[i + 1].parent == static_cast<int>(i);
        state.bindings[i].item =
            insert_item(state.tree, TVI_ROOT, row.text, row.kind == TreeRow::Kind::module ? (has_entries ? 1 : 0) : -1);
    }
}

bool fill_module(AppState& state, HTREEITEM node) {
    const auto found = std::find_if(state.bindings.begin(), state.bindings.end(),
                                    [&](const TreeBinding& binding) { return binding.item == node; });
    if (node == nullptr || found == state.bindings.end() || found->kind != TreeRow::Kind::module) return false;
    const int module = static_cast<int>(found - state.bindings.begin());
    bool filled = false;
    for (std::size_t i = static_cast<std::size_t>(module) + 1;
         i < state.tree_rows.size() && state.tree_rows[i].parent == module; ++i) {
        if (state.bindings[i].item != nullptr) return false;
        state.bindings[i].item = insert_item(state.tree, node, state.tree_rows[i].text);
        filled = true;
    }
    return filled;
}

void fill_all_modules(AppState& state) {
    const QuietTree quiet(state, state.tree);
    for (const TreeBinding& binding : state.bindings)
        if (binding.kind == TreeRow::Kind::module) fill_module(state, binding.item);
}

void follow_session(AppState& state) {
    if (state.session.rows_version() != state.rows_drawn) {
        state.rows_drawn = state.session.rows_version();
        if (state.session.searching())
            fill_hits(state);
        else if (!same_rows(state.tree_rows, state.session.rows()))
            fill_tree(state);
    }
    // Selected before shown: a tree given the focus with nothing selected selects its first item.
    follow_rows(state);
    show_tree_or_hits(state);
    // Compared with what the field was last known to hold: reading the field
    // goes through its subclass, two window-server requests under Wine.
    if (state.search_text != state.session.query()) {
        state.search_text = state.session.query();
        state.quiet_search = true;
        SetWindowTextW(state.search, widen(state.search_text).c_str());
        state.quiet_search = false;
    }
    if (state.session.panel_version() != state.panel_drawn) show_panel(state);
}

bool follow_outcome(AppState& state, const KeyOutcome& outcome) {
    using Then = KeyOutcome::Then;
    follow_session(state);
    const HWND tree = shown_tree(state);
    switch (outcome.then) {
    case Then::widget: return false;
    case Then::focus_search: focus_on(state, state.search); break;  // the dialog manager selects its text
    case Then::focus_search_end: {
        focus_on(state, state.search);
        const auto end = GetWindowTextLengthW(state.search);
        SendMessageW(state.search, EM_SETSEL, end, end);
        break;
    }
    case Then::focus_rows: focus_on(state, tree); [[fallthrough]];
    case Then::show_row:
        if (const HTREEITEM item = item_of_row(state, outcome.row)) scroll_to_item(tree, item);
        break;
    case Then::focus_panel: {
        // The control Tab reaches from the tree is the panel's first.
        const HWND first = GetNextDlgTabItem(state.main, tree, FALSE);
        if (state.panel != nullptr && first != nullptr && IsChild(state.panel, first)) focus_on(state, first);
        break;
    }
    default: break;  // what only the caller knows how to do
    }
    return true;
}

HWND shown_tree(const AppState& state) {
    return state.session.searching() && state.results != nullptr ? state.results : state.tree;
}

void focus_search(AppState& state) {
    focus_on(state, state.search);  // the dialog manager selects the field's text
}

const TreeBinding* find_binding(const AppState& state, HTREEITEM item) {
    if (item == nullptr) return nullptr;
    for (const auto* bindings : {&state.bindings, &state.hit_bindings})
        for (const TreeBinding& binding : *bindings)
            if (binding.item == item)
                return binding.kind == TreeRow::Kind::entry || binding.kind == TreeRow::Kind::about ? &binding : nullptr;
    return nullptr;
}

}  // namespace tavrelo::win
