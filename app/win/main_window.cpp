#include "app/win/main_window.h"

#include "app/win/code_pane.h"
#include "app/win/panel.h"
#include "app/win/text.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

// Where panels go: (220, 11) client pixels with 宋体 9 pt at 96 DPI. Kept in
// dialog units and mapped, so the panel stays right of the tree (which ends
// at 138) whatever the font and the DPI.
constexpr RECT panel_origin_units{147, 7, 147, 7};

AppState* state_of(HWND window) {
    return reinterpret_cast<AppState*>(GetWindowLongPtrW(window, DWLP_USER));
}

HTREEITEM insert_item(HWND tree, HTREEITEM parent, std::string_view label) {
    const std::wstring text = widen(label);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

INT_PTR open_main_window(HWND window, AppState* state) {
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->main = window;
    state->panel = nullptr;
    state->code_pane = GetDlgItem(window, IDC_CODE_PANE);
    state->tree = GetDlgItem(window, IDC_TREE);
    prepare_pane(state->code_pane);
    RECT origin = panel_origin_units;
    MapDialogRect(window, &origin);
    state->panel_origin = {origin.left, origin.top};
    fill_tree(*state);
    return TRUE;  // the dialog manager focuses the tree
}

void on_notify(HWND window, const NMHDR* header) {
    AppState* state = state_of(window);
    if (state != nullptr && header->code == TVN_SELCHANGEDW)
        switch_panel(*state, reinterpret_cast<const NMTREEVIEWW*>(header)->itemNew.hItem);
}

// Command 1 is the Copy button, or Return; Escape (2) and the rest do nothing.
void on_command(HWND window, int command_id) {
    AppState* state = state_of(window);
    if (state != nullptr && command_id == IDOK) copy_all(window, state->code_pane);
}

}  // namespace

INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        return open_main_window(window, reinterpret_cast<AppState*>(lparam));
    case WM_NOTIFY:
        on_notify(window, reinterpret_cast<const NMHDR*>(lparam));
        return 0;
    case WM_COMMAND:
        on_command(window, LOWORD(wparam));
        return 0;
    case WM_CLOSE:
        EndDialog(window, 0);
        return 0;
    }
    return 0;
}

int run_main_window(AppState& state) {
    DialogBoxParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                    reinterpret_cast<LPARAM>(&state));
    return 0;
}

void fill_tree(AppState& state) {
    SendMessageW(state.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    state.bindings.clear();
    const Catalogue& catalogue = tavrelo::catalogue();
    state.bindings.reserve(1 + static_cast<std::size_t>(catalogue.entry_count()));
    state.bindings.push_back({insert_item(state.tree, TVI_ROOT, catalogue.about.label), std::nullopt});
    for (const Module* module : catalogue.modules) {
        const HTREEITEM node = insert_item(state.tree, TVI_ROOT, module->label);
        for (Entry entry : *module) state.bindings.push_back({insert_item(state.tree, node, entry.label()), entry});
    }
}

const TreeBinding* find_binding(const AppState& state, HTREEITEM item) {
    if (item == nullptr) return nullptr;
    for (const TreeBinding& binding : state.bindings)
        if (binding.item == item) return &binding;
    return nullptr;
}

void switch_panel(AppState& state, HTREEITEM item) {
    const TreeBinding* binding = find_binding(state, item);
    if (binding == nullptr) return;
    if (state.panel != nullptr) DestroyWindow(state.panel);
    state.panel = create_panel(state.instance, state.main, binding->entry ? &*binding->entry : nullptr);
    if (state.panel == nullptr) return;
    // Placed before it is shown, so it never flashes at (0, 0) over the tree.
    SetWindowPos(state.panel, nullptr, state.panel_origin.x, state.panel_origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(state.panel, SW_SHOW);
}

}  // namespace tavrelo::win
