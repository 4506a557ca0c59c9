#include "app/win/keyboard.h"

#include "app/win/main_window.h"
#include "app/win/pane_actions.h"
#include "app/win/panel.h"
#include "app/win/panel_area.h"
#include "app/win/tree.h"
#include "app/win/tree_view.h"
#include "catalogue/keys.h"

namespace tavrelo::win {
namespace {

// The main window's shortcuts are seen in the dialog loop's message filter,
// before the focused control: the dialog manager passes function keys and
// Ctrl+Z to the control, which ignores them or undoes only its own typing.
AppState* shortcut_state = nullptr;
HHOOK shortcut_hook = nullptr;

LRESULT CALLBACK shortcut_filter(int code, WPARAM wparam, LPARAM lparam) {
    if (code == MSGF_DIALOGBOX && shortcut_state != nullptr) {
        const MSG& msg = *reinterpret_cast<const MSG*>(lparam);
        relay_to_tips(*shortcut_state, msg);
        show_hover_facts(*shortcut_state, msg);
        if (take_shortcut(*shortcut_state, msg)) return TRUE;
        // Tab, arrows and the like may move the focus onto a control scrolled out of sight.
        if (msg.message == WM_KEYDOWN && shortcut_state->main != nullptr)
            PostMessageW(shortcut_state->main, WM_APP_SHOW_FOCUS, 0, 0);
    }
    return CallNextHookEx(shortcut_hook, code, wparam, lparam);
}

bool is_push_button(HWND control) {
    const auto code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0 && IsWindowEnabled(control);
}

// A key message in the core's words; Key::other for any key the table does
// not know, which stays the control's own.
Key key_of(const MSG& msg) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (msg.message == WM_CHAR)
        return !ctrl && !alt && msg.wParam > L' ' && msg.wParam != 0x7F ? Key::printable : Key::other;
    const bool plain = !ctrl && !alt && !shift;
    if (msg.message == WM_SYSKEYDOWN) {  // Alt held: only Alt+Left and Alt+Right are the table's
        if (ctrl || shift) return Key::other;
        return msg.wParam == VK_LEFT ? Key::alt_left : msg.wParam == VK_RIGHT ? Key::alt_right : Key::other;
    }
    if (msg.message != WM_KEYDOWN) return Key::other;
    switch (msg.wParam) {
    case VK_RETURN: return ctrl || alt ? Key::other : Key::enter;
    case VK_ESCAPE: return plain ? Key::escape : Key::other;
    case VK_UP: return plain ? Key::up : Key::other;
    case VK_DOWN: return plain ? Key::down : Key::other;
    case VK_F3: return plain ? Key::f3 : Key::other;
    case VK_F6: return plain ? Key::f6 : Key::other;
    default: break;
    }
    if (!ctrl || alt) return Key::other;
    switch (msg.wParam) {
    case 'F': return shift ? Key::other : Key::ctrl_f;
    case 'S': return shift ? Key::other : Key::ctrl_s;
    case 'Z': return shift ? Key::ctrl_y : Key::ctrl_z;
    case 'Y': return shift ? Key::other : Key::ctrl_y;
    default: return Key::other;
    }
}

// Where the focus is, in the core's words.
Focus focus_of(const AppState& state, HWND focus) {
    if (focus == state.search) return Focus::search_field;
    if (focus == state.tree) return Focus::tree;
    if (focus != nullptr && focus == state.results)
        return tree_item(state.results, TVGN_CARET) == first_result(state) ? Focus::first_search_result
                                                                            : Focus::search_results;
    if (focus == state.code_pane) return Focus::code_pane;
    if (is_push_button(focus)) return Focus::push_button;
    if (is_class(focus, L"Edit") || is_class(focus, L"ComboBox")) return Focus::field;
    return Focus::elsewhere;
}

// A choice box with its list dropped down keeps its keys: Return and Escape
// close the list, the arrows move in it.
bool in_dropped_box(HWND focus) {
    for (HWND window : {focus, GetParent(focus)})
        if (window != nullptr && is_class(window, L"ComboBox") && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0))
            return true;
    return false;
}

// An arrow key on a closed choice box of the panel is the session's step,
// which ignores it while several items are picked.
bool step_key(AppState& state, const MSG& msg, Key key) {
    if (key != Key::down && key != Key::up) return false;
    return step_choice(state.panel, msg.hwnd, key == Key::down ? 1 : -1);
}

// The wheel over the panel, by the key table's rule for what is under the
// pointer: it steps only the box with the focus, scrolls the panel anywhere
// else on it, and is an open list's own. Elsewhere it is the control's.
bool wheel_over_panel(AppState& state, const MSG& msg) {
    const POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    const HWND under = WindowFromPoint(at);
    if (under == nullptr || (under != state.panel_area && !IsChild(state.panel_area, under))) {
        // Sent to a focused box of the panel while the pointer is elsewhere: the window under the pointer's.
        if (state.panel == nullptr || !IsChild(state.panel, msg.hwnd)) return false;
        if (under != nullptr && IsChild(state.main, under)) SendMessageW(under, WM_MOUSEWHEEL, msg.wParam, msg.lParam);
        return true;
    }
    const HWND box = is_class(under, L"ComboBox") ? under : is_class(GetParent(under), L"ComboBox") ? GetParent(under) : nullptr;
    const HWND focus = GetFocus();
    Focus where = Focus::elsewhere;
    if (in_dropped_box(under)) where = Focus::open_list;
    else if (box != nullptr) where = focus == box || GetParent(focus) == box ? Focus::field : Focus::unfocused_box;
    const int turn = GET_WHEEL_DELTA_WPARAM(msg.wParam);
    switch (action_for(Key::wheel, where)) {
    case Action::step_box: step_choice(state.panel, box, turn < 0 ? 1 : turn > 0 ? -1 : 0); return true;
    case Action::scroll_panel: SendMessageW(state.panel_area, WM_MOUSEWHEEL, msg.wParam, msg.lParam); return true;
    default: return false;
    }
}

// Does what the key table says; false leaves the key to the control.
bool do_action(AppState& state, const MSG& msg, Action action) {
    switch (action) {
    case Action::none: return false;
    case Action::press_button: SendMessageW(msg.hwnd, BM_CLICK, 0, 0); break;
    case Action::copy_all: run_copy_all(state); break;
    case Action::open_hit:
        if (state.searching) open_result(state, chosen_result(state));
        break;
    case Action::into_hits: {
        const HTREEITEM target = state.searching ? chosen_result(state) : nullptr;
        if (target == nullptr) return false;
        SendMessageW(state.results, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(target));
        focus_on(state, state.results);  // arrows in the hits open panels, as in the tree
        break;
    }
    case Action::back_to_search:
    case Action::focus_search: focus_search(state); break;
    case Action::clear_search: clear_search(state); break;
    case Action::type_into_search: {
        focus_on(state, state.search);
        const auto end = GetWindowTextLengthW(state.search);
        SendMessageW(state.search, EM_SETSEL, end, end);
        SendMessageW(state.search, WM_CHAR, msg.wParam, msg.lParam);
        break;
    }
    case Action::focus_tree: focus_on(state, shown_tree(state)); break;
    case Action::undo_copy_all:
        if (!state.session.copy_all_undoable()) return false;  // the field's own Undo
        undo(state);
        break;
    case Action::undo: undo(state); break;
    case Action::redo: redo(state); break;
    case Action::save_code: save_code(state); break;
    case Action::back: travel(state, false); break;
    case Action::forward: travel(state, true); break;
    case Action::step_box:
    case Action::scroll_panel: return false;  // the wheel's, in wheel_over_panel
    }
    return true;
}

}  // namespace

void focus_on(const AppState& state, HWND control) {
    SendMessageW(state.main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

bool is_class(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return lstrcmpiW(found, name) == 0;
}

bool take_shortcut(AppState& state, const MSG& msg) {
    if (state.main == nullptr || (msg.hwnd != state.main && !IsChild(state.main, msg.hwnd))) return false;
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN && msg.message != WM_CHAR &&
        msg.message != WM_MOUSEWHEEL)
        return false;
    if (msg.message == WM_MOUSEWHEEL) return wheel_over_panel(state, msg);
    if (in_dropped_box(msg.hwnd)) return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == 'V' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) < 0 &&
        GetKeyState(VK_MENU) >= 0) {
        read_in_code(state);  // 读入代码, wherever the focus is
        return true;
    }
    const Key key = key_of(msg);
    if (msg.message == WM_SYSKEYDOWN && key == Key::other) return false;  // the menu bar's Alt keys
    if (step_key(state, msg, key)) return true;
    // A key the table knows is never also the menu's: Ctrl+Y in a field is the field's.
    if (key != Key::other) return do_action(state, msg, action_for(key, focus_of(state, msg.hwnd)));
    return state.shortcuts != nullptr && TranslateAcceleratorW(state.main, state.shortcuts, const_cast<MSG*>(&msg));
}

void hook_shortcuts(AppState& state) {
    shortcut_state = &state;
    shortcut_hook = SetWindowsHookExW(WH_MSGFILTER, shortcut_filter, nullptr, GetCurrentThreadId());
}

void unhook_shortcuts(const AppState& state) {
    if (shortcut_state != &state) return;
    UnhookWindowsHookEx(shortcut_hook);
    shortcut_hook = nullptr;
    shortcut_state = nullptr;
}

}  // namespace tavrelo::win
