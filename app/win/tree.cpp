#include "app/win/tree.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/win/accessible.h"
#include "app/win/code_pane.h"
#include "app/win/keyboard.h"
#include "app/win/main_window.h"
#include "app/win/pane_actions.h"
#include "app/win/text.h"
#include "app/win/tree_view.h"
#include "catalogue/edition.h"
#include "catalogue/main_window.h"
#include "catalogue/reader.h"
#include "catalogue/search_results.h"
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

const SearchHit* hit_of(const std::vector<SearchHit>& hits, const Entry& entry) {
    for (const SearchHit& hit : hits)
        if (&hit.entry.module() == &entry.module() && hit.entry.position() == entry.position()) return &hit;
    return nullptr;
}

// The matched characters of a hit, in UTF-16 offsets into `label`.
std::vector<std::pair<int, int>> marks_of(const SearchHit& hit, const std::string& label) {
    std::vector<std::pair<int, int>> marks;
    const auto utf16_at = [&](std::size_t byte) {
        return static_cast<int>(widen(std::string_view(label).substr(0, std::min(byte, label.size()))).size());
    };
    for (const TextRange& range : label_ranges(hit)) marks.emplace_back(utf16_at(range.begin), utf16_at(range.end));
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
// anything else is pasted as words to search for.
LRESULT CALLBACK search_proc(HWND field, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_PASTE) {
        AppState& state = *reinterpret_cast<AppState*>(data);
        if (const auto text = clipboard_text(state.main);
            text && !read_calls(catalogue(), narrow(*text), state.session.settings()).calls.empty()) {
            read_code(state, *text);
            return 0;
        }
    }
    return DefSubclassProc(field, message, wparam, lparam);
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

bool select_entry(AppState& state, const std::string& reference) {
    if (!reference.empty())
        if (const auto entry = entry_named(reference, state.session.settings()))
            for (const AppState::ModuleNode& node : state.module_nodes)
                if (node.module == &entry->module()) fill_module(state, node.item);
    for (const TreeBinding& binding : state.bindings) {
        if (binding.entry ? reference_of(*binding.entry) == reference : reference.empty()) {
            SendMessageW(state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(binding.item));
            SendMessageW(state.tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(binding.item));
            return true;
        }
    }
    return false;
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
        if (!state.quiet_tree) switch_panel(state, item);
        // A chosen hit's vocabulary word, where the tree may not show all of its line.
        if (const TreeBinding* hit = find_binding(state, item); hit != nullptr && !hit->note.empty())
            show_status(state, hit->note);
    } else if (header->code == TVN_ITEMEXPANDINGW) {
        const auto* expanding = reinterpret_cast<const NMTREEVIEWW*>(header);
        if (header->hwndFrom == state.tree && (expanding->action & TVE_EXPAND) != 0)
            fill_module(state, expanding->itemNew.hItem);
    } else if (header->code == TVN_GETINFOTIPW) {
        put_info_tip(state, *reinterpret_cast<NMTVGETINFOTIPW*>(header));
    } else if (header->code == NM_CUSTOMDRAW) {
        SetWindowLongPtrW(state.main, DWLP_MSGRESULT, draw_item(state, *reinterpret_cast<NMTVCUSTOMDRAW*>(header)));
        return TRUE;
    }
    return FALSE;
}

// What is typed in the search field shows its hits in the tree's place;
// emptied by hand, the tree comes back and the typing goes on in the field.
void on_search_changed(AppState& state) {
    if (state.quiet_search) return;
    const std::wstring text = window_text(state.search);
    if (trimmed_query(narrow(text)).empty()) {
        if (state.searching) clear_search(state, false);
        return;
    }
    fill_results(state, text);
}

HTREEITEM first_result(const AppState& state) {
    return tree_item(state.results, TVGN_CHILD, tree_item(state.results, TVGN_ROOT));
}

// The highlighted hit, or the first when none is.
HTREEITEM chosen_result(const AppState& state) {
    const HTREEITEM caret = tree_item(state.results, TVGN_CARET);
    const TreeBinding* binding = find_binding(state, caret);
    return binding != nullptr && binding->entry ? caret : first_result(state);
}

void fill_tree(AppState& state) {
    const QuietTree quiet(state, state.tree);
    SendMessageW(state.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    state.bindings.clear();
    const Catalogue& catalogue = tavrelo::catalogue();
    state.bindings.reserve(1 + static_cast<std::size_t>(entry_count(catalogue, state.session.settings().edition)));
    state.bindings.push_back({insert_item(state.tree, TVI_ROOT, catalogue.about.label), std::nullopt});
    state.module_nodes.clear();
    for (const Module* module : offered_modules(catalogue, state.session.settings())) {
        // The + shows before the entries are there.
        const HTREEITEM node =
            insert_item(state.tree, TVI_ROOT, module->label, entries(*module, state.session.settings()).empty() ? 0 : 1);
        state.module_nodes.push_back({node, module, false});
    }
}

bool fill_module(AppState& state, HTREEITEM node) {
    // The bindings keep the tree's order: this module's go after those of the filled modules before it.
    std::size_t at = 1;
    for (AppState::ModuleNode& module_node : state.module_nodes) {
        if (module_node.item != node) {
            if (module_node.filled) at += entries(*module_node.module, state.session.settings()).size();
            continue;
        }
        if (module_node.filled) return false;
        module_node.filled = true;
        std::vector<TreeBinding> added;
        for (const Entry& entry : entries(*module_node.module, state.session.settings()))
            added.push_back({insert_item(state.tree, node, entry.label()), entry});
        state.bindings.insert(state.bindings.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        return true;
    }
    return false;
}

void fill_all_modules(AppState& state) {
    const QuietTree quiet(state, state.tree);
    for (const AppState::ModuleNode& node : state.module_nodes) fill_module(state, node.item);
}

void fill_results(AppState& state, const std::wstring& query) {
    results_of(state);
    {
        const QuietTree quiet(state, state.results);
        state.hit_bindings.clear();
        SendMessageW(state.results, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        const std::string wanted = narrow(query);
        const std::vector<SearchHit> hits = search(catalogue(), wanted, state.session.settings());
        for (const ModuleHits& group : hits_by_module(hits)) {
            const HTREEITEM node = insert_item(state.results, TVI_ROOT, group.module->label);
            for (const Entry& entry : group.entries) {
                const SearchHit* hit = hit_of(hits, entry);
                const std::string label = hit_label(entry);
                // The vocabulary word that carried it after the label, where the marks do not reach.
                const std::string note = hit != nullptr ? vocabulary_note(*hit) : std::string();
                const std::string shown = note.empty() ? label : label + "  （" + note + "）";
                state.hit_bindings.push_back({insert_item(state.results, node, shown), entry,
                                              hit != nullptr ? marks_of(*hit, label) : std::vector<std::pair<int, int>>{},
                                              widen(note)});
            }
            SendMessageW(state.results, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
        }
        if (state.hit_bindings.empty())  // or what the chosen chip lacks
            insert_item(state.results, TVI_ROOT, no_hits_text(catalogue(), wanted, state.session.settings()));
        if (const std::string cut = query_notice(wanted); !cut.empty()) show_status(state, widen(cut));
        if (const HTREEITEM top = tree_item(state.results, TVGN_ROOT))
            SendMessageW(state.results, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(top));
    }
    if (state.searching) return;
    state.searching = true;
    const bool tree_focused = GetFocus() == state.tree;
    ShowWindow(state.results, SW_SHOW);
    ShowWindow(state.tree, SW_HIDE);
    if (tree_focused) focus_on(state, state.results);
}

HWND shown_tree(const AppState& state) { return state.searching ? state.results : state.tree; }

void focus_search(AppState& state) {
    focus_on(state, state.search);  // the dialog manager selects the field's text
}

void clear_search(AppState& state, bool to_tree) {
    const HWND focused = GetFocus();
    const bool had_focus = to_tree && (focused == state.search || focused == state.results);
    if (GetWindowTextLengthW(state.search) != 0) {
        state.quiet_search = true;
        SetWindowTextW(state.search, L"");
        state.quiet_search = false;
    }
    if (!state.searching) return;
    state.searching = false;
    {
        const QuietTree quiet(state, state.tree);  // the open panel stays as the user left it
        const TreeBinding* selected = find_binding(state, tree_item(state.tree, TVGN_CARET));
        const std::string selected_reference = selected != nullptr && selected->entry ? reference_of(*selected->entry) : "";
        if (state.panel != nullptr && (selected == nullptr || selected_reference != state.session.reference()))
            select_entry(state, state.session.reference());
    }
    ShowWindow(state.tree, SW_SHOW);
    ShowWindow(state.results, SW_HIDE);
    if (had_focus || focused == state.results) focus_on(state, state.tree);
    const QuietTree quiet(state, state.results);
    state.hit_bindings.clear();
    SendMessageW(state.results, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

void open_result(AppState& state, HTREEITEM item) {
    const TreeBinding* binding = find_binding(state, item);
    if (binding == nullptr || !binding->entry) return;
    if (tree_item(state.results, TVGN_CARET) != item)
        SendMessageW(state.results, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));  // opens the panel
    else if (state.panel == nullptr || state.session.reference() != reference_of(*binding->entry))
        switch_panel(state, item);
    if (state.panel == nullptr) return;
    // The control Tab reaches from the tree is the panel's first.
    const HWND first = GetNextDlgTabItem(state.main, state.results, FALSE);
    if (first != nullptr && IsChild(state.panel, first)) focus_on(state, first);
}

const TreeBinding* find_binding(const AppState& state, HTREEITEM item) {
    if (item == nullptr) return nullptr;
    for (const auto* bindings : {&state.bindings, &state.hit_bindings})
        for (const TreeBinding& binding : *bindings)
            if (binding.item == item) return &binding;
    return nullptr;
}

void switch_panel(AppState& state, HTREEITEM item) {
    const TreeBinding* binding = find_binding(state, item);
    if (binding == nullptr) return;
    state.session.open(binding->entry ? reference_of(*binding->entry) : std::string());
    show_panel(state);
}

}  // namespace tavrelo::win
