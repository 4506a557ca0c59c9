#include "app/win/keyboard.h"

#include <string>

#include "app/win/main_window.h"
#include "app/win/pane_actions.h"
#include "app/win/panel.h"
#include "app/win/panel_area.h"
#include "app/win/text.h"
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
    case VK_HOME: return plain ? Key::home : Key::other;
    case VK_END: return plain ? Key::end : Key::other;
    case VK_PRIOR: return plain ? Key::page_up : Key::other;
    case VK_NEXT: return plain ? Key::page_down : Key::other;
    case VK_LEFT: return plain ? Key::left : Key::other;
    case VK_RIGHT: return plain ? Key::right : Key::other;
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

// A closed choice box of the panel that `control` is, or the edit field
// of; null for anything else.
HWND panel_box(const AppState& state, HWND control) {
    if (state.panel == nullptr || control == nullptr) return nullptr;
    const HWND box = is_class(control, L"ComboBox") ? control : GetParent(control);
    return GetParent(box) == state.panel && is_class(box, L"ComboBox") ? box : nullptr;
}

// Where the focus is, in the core's words, and the box it is on.
struct Place {
    Focus focus;
    KeyDetail detail;
};

Place place_of(const AppState& state, HWND focus) {
    if (focus == state.search) return {Focus::search_field};
    if (focus == state.tree) return {Focus::tree};
    if (focus != nullptr && focus == state.results) return {Focus::search_results};
    if (focus == state.code_pane) return {Focus::code_pane};
    if (is_push_button(focus)) return {Focus::push_button};
    if (const HWND box = panel_box(state, focus)) return {Focus::choice_box, {.box = GetDlgCtrlID(box)}};
    if (is_class(focus, L"Edit") || is_class(focus, L"ComboBox")) return {Focus::field};
    return {Focus::elsewhere};
}

// A choice box with its list dropped down keeps its keys: Return and Escape
// close the list, the arrows move in it.
bool in_dropped_box(HWND focus) {
    for (HWND window : {focus, GetParent(focus)})
        if (window != nullptr && is_class(window, L"ComboBox") && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0))
            return true;
    return false;
}

// The session's answer to a key or the wheel, done: what changed drawn,
// then what is left to the window.
bool press(AppState& state, const MSG& msg, Key key, const Place& place) {
    // Typing in the pane reaches the session before anything else does; the
    // pane's own keys leave it to its pause.
    if (place.focus != Focus::code_pane || action_for(key, place.focus) != Action::none) report_typing(state);
    const unsigned panel = state.session.panel_version();
    const KeyOutcome outcome = state.session.press(key, place.focus, place.detail);
    if (outcome.then == KeyOutcome::Then::widget) return false;
    // A box stepped (or refused) is drawn again; a new panel is drawn whole.
    if (place.detail.box != 0 && state.session.panel_version() == panel) draw_panel(state.panel);
    follow_outcome(state, outcome);
    switch (outcome.then) {
    case KeyOutcome::Then::press_button: SendMessageW(msg.hwnd, BM_CLICK, 0, 0); break;
    case KeyOutcome::Then::copy_all: run_copy_all(state); break;
    case KeyOutcome::Then::save_code: save_code(state); break;
    case KeyOutcome::Then::scroll_panel: SendMessageW(state.panel_area, WM_MOUSEWHEEL, msg.wParam, msg.lParam); break;
    default:
        draw_pane(state);
        tell(state);
        break;
    }
    return true;
}

// The wheel over the panel: the key table's rule for what is under the
// pointer. Elsewhere it is the control's.
bool wheel_over_panel(AppState& state, const MSG& msg) {
    const POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    const HWND under = WindowFromPoint(at);
    if (under == nullptr || (under != state.panel_area && !IsChild(state.panel_area, under))) {
        // Sent to a focused box of the panel while the pointer is elsewhere: the window under the pointer's.
        if (state.panel == nullptr || !IsChild(state.panel, msg.hwnd)) return false;
        if (under != nullptr && IsChild(state.main, under)) SendMessageW(under, WM_MOUSEWHEEL, msg.wParam, msg.lParam);
        return true;
    }
    const HWND box = panel_box(state, under), focus = GetFocus();
    const int turn = GET_WHEEL_DELTA_WPARAM(msg.wParam);
    Place place{Focus::elsewhere};
    if (in_dropped_box(under)) place.focus = Focus::open_list;
    else if (box != nullptr && panel_box(state, focus) == box) place = {Focus::choice_box, {.box = GetDlgCtrlID(box)}};
    else if (box != nullptr) place.focus = Focus::unfocused_box;
    place.detail.turn = turn < 0 ? 1 : turn > 0 ? -1 : 0;  // towards the user: the next item
    return press(state, msg, Key::wheel, place);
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
    // A key the table knows is never also the menu's: Ctrl+Y in a field is the field's.
    if (key != Key::other) {
        Place place = place_of(state, msg.hwnd);
        const std::string typed = key == Key::printable ? narrow(std::wstring(1, static_cast<wchar_t>(msg.wParam))) : "";
        place.detail.typed = typed;
        return press(state, msg, key, place);
    }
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
