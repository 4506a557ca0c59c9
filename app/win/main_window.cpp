/*
 * The main window runs as a modal dialog. WM_INITDIALOG hands it the AppState pointer, which is
 * stored in DWLP_USER, and state_of reads it back for every later message. open_main_window
 * fetches the controls, builds the menu items made at run time, restores the kept state and draws
 * the tree and pane, in an order set by what each step reads. Commands from buttons, boxes, menus
 * and accelerators arrive in on_command, which reports pending typing first and then sends them to
 * a settings change or to on_menu. Every settings change goes through change_settings, and
 * settings_changed then redraws the boxes and menu, and the tree and panel when they are out of
 * date.
 */
#include "app/win/main_window.h"

#include "app/win/accessible.h"
#include "app/win/code_pane.h"
#include "app/win/keyboard.h"
#include "app/win/kept_session.h"
#include "app/win/pane_actions.h"
#include "app/win/panel.h"
#include "app/win/panel_area.h"
#include "app/win/scroll_redraw.h"
#include "app/win/text.h"
#include "app/win/tree.h"
#include "app/win/window_size.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/help.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

// The edition box and the 库版本 menu list the core's editions, in its order.
void show_settings(const AppState& state) {
    // The index i into editions() is shared by the box and the menu IDs. If the session's edition
    // matches none of them, the box, menu and status part stay as they were.
    const auto all = editions();
    // The upper end of the radio range. For example, three editions give IDM_EDITION_FIRST through
    // IDM_EDITION_FIRST + 2.
    const UINT last = IDM_EDITION_FIRST + static_cast<UINT>(all.size()) - 1;
    HMENU menu = GetMenu(state.main);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != state.session.settings().edition) continue;
        SendMessageW(state.edition_box, CB_SETCURSEL, i, 0);
        // The menu mirrors the boxes, and the status bar names the edition in use.
        CheckMenuRadioItem(menu, IDM_EDITION_FIRST, last, IDM_EDITION_FIRST + static_cast<UINT>(i), MF_BYCOMMAND);
        // The device, when one is chosen, beside it: what the panels write for.
        std::wstring edition = L"库版本：" + widen(all[i].caption());
        // The device is added only when written_for returns a non-empty string, after an
        // ideographic space.
        if (const std::string device = written_for(state.session.settings()); !device.empty()) edition += L"　" + widen(device);
        SendMessageW(state.status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(edition.c_str()));
        // The parts are sized again because the second part's text has just changed length.
        size_status_parts(state);
    }
    const auto chips = devices();
    // The device is located by pointer difference into devices(), so settings().device must point
    // into that same array. For example, chips[2] gives IDM_DEVICE_ALL + 3, and a null device
    // gives 全部.
    const UINT chosen = state.session.settings().device == nullptr
                            ? IDM_DEVICE_ALL
                            : IDM_DEVICE_ALL + 1 + static_cast<UINT>(state.session.settings().device - chips.data());
    // The range covers 全部 and every device. Family headings have ID 0, so they lie outside it.
    CheckMenuRadioItem(menu, IDM_DEVICE_ALL, IDM_DEVICE_ALL + static_cast<UINT>(chips.size()), chosen, MF_BYCOMMAND);
    CheckDlgButton(state.main, IDC_CASTS, state.session.settings().casts ? BST_CHECKED : BST_UNCHECKED);
    CheckMenuItem(menu, IDM_CASTS, MF_BYCOMMAND | (state.session.settings().casts ? MF_CHECKED : MF_UNCHECKED));
}

// The 库版本 submenu: one radio item per edition.
void fill_edition_menu(const AppState& state) {
    // The settings menu is taken as the third item on the menu bar, and its first item as the
    // edition submenu. If either is missing, nothing is added.
    HMENU settings_menu = GetSubMenu(GetMenu(state.main), 2);
    HMENU editions_menu = settings_menu != nullptr ? GetSubMenu(settings_menu, 0) : nullptr;
    if (editions_menu == nullptr) return;
    const auto all = editions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::wstring caption = widen(all[i].caption());
        MENUITEMINFOW item{sizeof item};
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE;
        item.fType = MFT_RADIOCHECK;
        item.wID = IDM_EDITION_FIRST + static_cast<UINT>(i);
        item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        // Each item is inserted at position i with ID IDM_EDITION_FIRST + i, which is the mapping
        // edition_at reverses in on_menu.
        InsertMenuItemW(editions_menu, static_cast<UINT>(i), TRUE, &item);
    }
}

// The 芯片 submenu, after 库版本: 全部, then the core's devices, each
// family's run under its name (a menu has no section headings: a separator
// and the name, greyed).
void add_device_menu(const AppState& state) {
    HMENU settings_menu = GetSubMenu(GetMenu(state.main), 2);
    if (settings_menu == nullptr) return;
    HMENU chips = CreatePopupMenu();
    // Each call appends at the end, so items appear in the order they are added.
    const auto add = [&](UINT id, std::string_view caption, UINT type, UINT item_state) {
        const std::wstring text = widen(caption);
        MENUITEMINFOW item{sizeof item};
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
        item.fType = type;
        item.fState = item_state;
        item.wID = id;
        item.dwTypeData = const_cast<wchar_t*>(text.c_str());
        InsertMenuItemW(chips, GetMenuItemCount(chips), TRUE, &item);
    };
    add(IDM_DEVICE_ALL, all_devices_caption, MFT_RADIOCHECK, MFS_ENABLED);
    const auto all = devices();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A separator and heading are added whenever the family differs from the previous
        // device's. A family whose devices are not adjacent gets a heading for each run.
        if (i == 0 || all[i].family != all[i - 1].family) {
            AppendMenuW(chips, MF_SEPARATOR, 0, nullptr);
            // Headings have ID 0 and are disabled, so they cannot be chosen and never take the
            // radio check.
            add(0, all[i].family, MFT_STRING, MFS_DISABLED);
        }
        // Device i gets IDM_DEVICE_ALL + 1 + i, one past 全部. on_menu and show_settings both undo
        // this offset.
        add(IDM_DEVICE_ALL + 1 + static_cast<UINT>(i), device_caption(&all[i]), MFT_RADIOCHECK, MFS_ENABLED);
    }
    const std::wstring caption = L"芯片(&D)";
    MENUITEMINFOW item{sizeof item};
    item.fMask = MIIM_SUBMENU | MIIM_STRING;
    item.hSubMenu = chips;
    item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    // Position 1 places the submenu directly after 库版本.
    InsertMenuItemW(settings_menu, 1, TRUE, &item);
}

// 编辑 > 恢复默认值 and 读入代码, after 清空; 后退 and 前进 at the end.
void add_reset_item(const AppState& state) {
    HMENU edit_menu = GetSubMenu(GetMenu(state.main), 1);
    if (edit_menu == nullptr) return;
    const struct { UINT id; const wchar_t* caption; } added[] = {
        {IDM_READ_IN, L"读入代码(&R)\tCtrl+Shift+V"}, {IDM_RESET_PANEL, reset_caption}};
    // Both items are inserted at i + 1, so the second pushes the first down. The result reads 清空,
    // 恢复默认值, 读入代码.
    for (int i = 0; i < GetMenuItemCount(edit_menu); ++i) {
        if (GetMenuItemID(edit_menu, i) != IDM_CLEAR) continue;
        for (const auto& one : added) {
            MENUITEMINFOW item{sizeof item};
            item.fMask = MIIM_ID | MIIM_STRING;
            item.wID = one.id;
            item.dwTypeData = const_cast<wchar_t*>(one.caption);
            InsertMenuItemW(edit_menu, i + 1, TRUE, &item);
        }
        // Only the first 清空 is used. Without one, nothing is inserted, but 后退 and 前进 are still
        // appended below.
        break;
    }
    AppendMenuW(edit_menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(edit_menu, MF_STRING, IDM_BACK, L"后退(&B)\tAlt+Left");
    AppendMenuW(edit_menu, MF_STRING, IDM_FORWARD, L"前进(&O)\tAlt+Right");
}

void prepare_settings(AppState& state) {
    // The handles must be stored before show_settings runs, because it writes to edition_box.
    state.edition_box = GetDlgItem(state.main, IDC_EDITION);
    state.casts_box = GetDlgItem(state.main, IDC_CASTS);
    // The box is filled in editions() order, so a box index and a menu offset name the same
    // edition.
    for (const Edition& edition : editions())
        SendMessageW(state.edition_box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(edition.caption()).c_str()));
    fill_edition_menu(state);
    add_device_menu(state);
    add_reset_item(state);
}

// The edition at `index` of the box and the menu, if there is one.
std::optional<Edition> edition_at(LRESULT index) {
    const auto all = editions();
    // CB_GETCURSEL returns -1 when nothing is selected, and an out-of-range menu offset is
    // rejected the same way.
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return std::nullopt;
    return all[static_cast<std::size_t>(index)];
}

// One of the session's settings actions, and what follows from it.
template <typename Change>
void change_settings(AppState& state, Change change) {
    // A copy, so settings_changed can compare the old values with whatever the change leaves.
    const Settings before = state.session.settings();
    change(state.session);
    settings_changed(state, before);
}

INT_PTR open_main_window(HWND window, AppState* state) {
    // The pointer is stored first, so messages sent during the setup below, such as WM_SIZE while
    // the status bar is created, already find the state.
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->main = window;
    claim_kept_state(*state);
    state->panel = nullptr;
    state->code_pane = GetDlgItem(window, IDC_CODE_PANE);
    state->tree = GetDlgItem(window, IDC_TREE);
    state->search = GetDlgItem(window, IDC_SEARCH);
    spare_unchanged_scroll_bars(state->tree);
    prepare_pane(state->code_pane);
    prepare_search(*state);
    state->dpi = window_dpi(window);
    set_icons(window, state->instance, state->dpi);
    state->panel_area = make_panel_area(state->instance, window, state->tree, IDC_PANEL_AREA);
    place_panel_area(*state);
    state->status = CreateWindowExW(0, STATUSCLASSNAMEW, tree_tip, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                                    0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_STATUS)),
                                    state->instance, nullptr);
    // The first part gets a placeholder width. -1 stretches the second part to the right edge.
    const int status_parts[] = {1, -1};  // what happened, the edition in use; widths set by arrange()
    SendMessageW(state->status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(status_parts));
    state->shortcuts = LoadAcceleratorsW(state->instance, MAKEINTRESOURCEW(IDR_SHORTCUTS));
    name_for_accessibility(state->tree, L"函数目录");
    name_for_accessibility(state->code_pane, L"代码窗格");
    name_for_accessibility(GetDlgItem(window, IDOK), L"复制全部代码");
    prepare_settings(*state);
    // The kept state must be restored before show_settings and follow_session, which read the
    // session it fills.
    restore_kept(*state);
    tell(*state);  // what of the kept state could not be read
    show_settings(*state);
    take_frame(*state);
    hook_shortcuts(*state);
    restore_geometry(*state);
    follow_session(*state);  // the tree, the open entry selected, its panel as the user left it
    draw_pane(*state, false);
    // Returning TRUE lets the dialog manager give the default focus.
    return TRUE;  // the dialog manager focuses the tree
}

void close_main_window(HWND window) {
    // The session is kept before the dialog ends. If no state was ever attached, the dialog just
    // ends.
    if (AppState* state = state_of(window)) keep_session(*state);
    EndDialog(window, 0);
}

void on_destroy(HWND window) {
    AppState* state = state_of(window);
    if (state == nullptr) return;
    // This also runs when the window is destroyed directly, without WM_CLOSE, as the measuring
    // program does; in that case nothing is kept.
    release_kept_state(*state);
    unhook_shortcuts(*state);
}

void reset_panel(AppState& state) {
    state.session.reset_panel();
    // Recording the new version stops settings_changed from later treating this panel as out of
    // date and rebuilding it.
    state.panel_drawn = state.session.panel_version();  // the panel it shows, drawn again
    draw_panel(state.panel);
    tell(state);
}

// F1: the core's help page, as every windowed front end shows it.
void show_usage(const AppState& state) {
    MessageBoxW(state.main, widen(help::text()).c_str(), widen(help::title).c_str(), MB_OK | MB_ICONINFORMATION);
}

// The menu's commands; the edition items follow the edition box's order.
bool on_menu(AppState& state, int command_id) {
    // Edition IDs run from IDM_EDITION_FIRST up to IDM_CASTS. An ID beyond the editions is still
    // consumed, but changes nothing.
    if (command_id >= IDM_EDITION_FIRST && command_id < IDM_CASTS) {
        if (const auto edition = edition_at(command_id - IDM_EDITION_FIRST))
            change_settings(state, [&](Session& session) { session.choose_edition(*edition); });
        return true;
    }
    const auto chips = devices();
    // The range is inclusive. 3100 gives index -1, which is a null device (全部); 3101 gives
    // chips[0].
    if (command_id >= IDM_DEVICE_ALL && command_id <= IDM_DEVICE_ALL + static_cast<int>(chips.size())) {
        const int index = command_id - IDM_DEVICE_ALL - 1;
        const Device* device = index < 0 ? nullptr : &chips[static_cast<std::size_t>(index)];
        change_settings(state, [&](Session& session) { session.choose_device(device); });
        return true;
    }
    switch (command_id) {
    case IDM_SAVE_CODE: save_code(state); break;
    case IDM_EXIT: PostMessageW(state.main, WM_CLOSE, 0, 0); break;
    case IDM_COPY_ALL: run_copy_all(state); break;
    case IDM_UNDO: undo(state); break;
    case IDM_REDO: redo(state); break;
    case IDM_CLEAR: clear_pane(state); break;
    case IDM_RESET_PANEL: reset_panel(state); break;
    case IDM_READ_IN: read_in_code(state); break;
    case IDM_FIND: focus_search(state); break;
    case IDM_BACK: travel(state, false); break;
    case IDM_FORWARD: travel(state, true); break;
    case IDM_CASTS: {
        // The toggle flips the session's value, not the menu's check mark.
        const bool casts = !state.session.settings().casts;
        change_settings(state, [&](Session& session) { session.choose_casts(casts); });
        break;
    }
    case IDM_USAGE: show_usage(state); break;
    case IDM_ABOUT:
        // An empty query and an empty entry show the About page when follow_session runs.
        state.session.set_query("");
        state.session.open("");
        follow_session(state);
        break;
    default: return false;
    }
    return true;
}

// Command 1 is the Copy button, or Return; Escape (2) does nothing.
// What the user types in the pane is the session's edit, reported once the
// user pauses or does anything else, and saved a moment later.
void on_command(HWND window, int command_id, int code) {
    AppState* state = state_of(window);
    if (state == nullptr) return;
    // Pane notifications never reach the general path below. Losing focus reports what was typed.
    if (command_id == IDC_CODE_PANE) {
        if (code == EN_CHANGE) on_pane_typed(*state);
        if (code == EN_KILLFOCUS) report_typing(*state);
        return;
    }
    report_typing(*state);  // before any other action
    if (command_id == IDOK) {
        run_copy_all(*state);
    } else if (command_id == IDC_EDITION && code == CBN_SELCHANGE) {
        if (const auto edition = edition_at(SendMessageW(state->edition_box, CB_GETCURSEL, 0, 0)))
            change_settings(*state, [&](Session& session) { session.choose_edition(*edition); });
    } else if (command_id == IDC_CASTS && code == BN_CLICKED) {
        // The box's new state is read back after the click.
        const bool casts = IsDlgButtonChecked(window, IDC_CASTS) == BST_CHECKED;
        change_settings(*state, [&](Session& session) { session.choose_casts(casts); });
    } else if (command_id == IDC_SEARCH && code == EN_CHANGE) {
        on_search_changed(*state);
    } else if (code == 0 || code == 1) {
        on_menu(*state, command_id);  // a menu item or its key
    }
}

// Undo and redo are offered when they can do something, 恢复默认值 when a function panel is open.
void on_menu_opening(const AppState& state, HMENU menu) {
    // This runs for every popup as it opens. The enable state is recomputed from the session each
    // time, so it never goes stale.
    EnableMenuItem(menu, IDM_UNDO, MF_BYCOMMAND | (state.session.can_undo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_REDO, MF_BYCOMMAND | (state.session.can_redo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_RESET_PANEL, MF_BYCOMMAND | (state.session.panel() != nullptr ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_BACK, MF_BYCOMMAND | (state.session.can_back() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_FORWARD, MF_BYCOMMAND | (state.session.can_forward() ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

AppState* state_of(HWND window) {
    // Returns null until open_main_window stores the pointer, which is why each handler checks for
    // null.
    return reinterpret_cast<AppState*>(GetWindowLongPtrW(window, DWLP_USER));
}

void tell(const AppState& state) {
    // An empty notice leaves the status bar's text as it was.
    if (!state.session.notice().empty()) show_status(state, widen(state.session.notice()));
}

void show_panel(AppState& state) {
    // The focus is captured before the swap, since replacing the panel can move it. It is given
    // back only to the tree or the results list.
    const HWND focus = GetFocus();
    state.panel = replace_panel(state.instance, state.panel_area, state.panel, state.session);
    state.panel_drawn = state.session.panel_version();
    if (state.panel == nullptr) return;
    if ((focus == state.tree || focus == state.results) && GetFocus() != focus) SetFocus(focus);
}

void settings_changed(AppState& state, const Settings& before) {
    show_settings(state);
    tell(state);
    const Settings& now = state.session.settings();
    // Nothing is rebuilt when the edition and device are unchanged and the session's row and panel
    // versions equal those drawn. A change to casts alone stops here.
    if (now.edition == before.edition && now.device == before.device && state.session.rows_version() == state.rows_drawn &&
        state.session.panel_version() == state.panel_drawn)
        return;
    const HWND focus = GetFocus();
    follow_session(state);  // the new tree, a search under way run again, the open panel in the new settings
    // IsWindow is checked because the rebuild may have destroyed the control that had the focus.
    if (focus != nullptr && IsWindow(focus) && GetFocus() != focus) SetFocus(focus);
}

void travel(AppState& state, bool forward) {
    // tell runs even when there is nowhere to go, so the session's notice still shows.
    if (forward ? state.session.forward() : state.session.back()) follow_session(state);
    tell(state);
}

INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        return open_main_window(window, reinterpret_cast<AppState*>(lparam));
    case WM_NOTIFY:
        if (AppState* state = state_of(window)) return on_notify(*state, reinterpret_cast<NMHDR*>(lparam));
        return FALSE;
    case WM_COMMAND:
        on_command(window, LOWORD(wparam), HIWORD(wparam));
        return 0;
    case WM_TIMER:
        // The typing timer is handled here, and every other timer goes to on_timer.
        if (AppState* state = state_of(window); state != nullptr && wparam == pane_typing_timer) report_typing(*state);
        else if (state != nullptr) on_timer(*state, wparam);
        return 0;
    case WM_APP_SHOW_FOCUS:
        if (AppState* state = state_of(window)) bring_into_view(state->panel_area, GetFocus());
        return 0;
    case WM_APP_PANEL_COPY:
        if (AppState* state = state_of(window)) copy_entry(*state, reinterpret_cast<HWND>(lparam));
        return 0;
    case WM_APP_PANEL_CHANGED:
        if (AppState* state = state_of(window)) tell(*state);
        return 0;
    case WM_SHOWWINDOW:
        // The window is maximized once, on its first show, by posting SC_MAXIMIZE. The flag is
        // cleared so later shows leave the size alone.
        if (AppState* state = state_of(window); state != nullptr && wparam && state->maximize_when_shown) {
            state->maximize_when_shown = false;
            PostMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        }
        return 0;
    case WM_SIZE:
        // The status bar does not exist yet during early WM_SIZE messages, so arranging waits for
        // it.
        if (AppState* state = state_of(window); state != nullptr && state->status != nullptr) arrange(*state);
        return 0;
    case WM_GETMINMAXINFO:
        if (AppState* state = state_of(window)) on_min_max(*state, *reinterpret_cast<MINMAXINFO*>(lparam));
        return 0;
    case WM_SETCURSOR:
        // The size cursor appears only when the split is under the main window's own client area.
        // DWLP_MSGRESULT tells the dialog manager the cursor has been set.
        if (AppState* state = state_of(window);
            state != nullptr && reinterpret_cast<HWND>(wparam) == window && LOWORD(lparam) == HTCLIENT &&
            over_split(*state)) {
            SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
            SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (AppState* state = state_of(window)) on_split_mouse(*state, message, lparam);
        return 0;
    case WM_CAPTURECHANGED:
        // Losing capture ends a split drag even without a button-up.
        if (AppState* state = state_of(window)) state->split_grab.reset();
        return 0;
    case WM_INITMENUPOPUP:
        if (AppState* state = state_of(window)) on_menu_opening(*state, reinterpret_cast<HMENU>(wparam));
        return 0;
    case WM_DPICHANGED:
        if (AppState* state = state_of(window))
            on_dpi_changed(*state, HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
        return 0;
    case WM_ENDSESSION:
        // A nonzero wparam means the session really ends. The state is kept here because WM_CLOSE
        // may never arrive.
        if (wparam && state_of(window) != nullptr) keep_session(*state_of(window));
        return 0;
    case WM_CLOSE:
        close_main_window(window);
        return 0;
    case WM_DESTROY:
        on_destroy(window);
        return 0;
    }
    // Returning 0 leaves other messages to the dialog manager's default handling.
    return 0;
}

int run_main_window(AppState& state) {
    // When another copy takes over, this copy returns without ever creating a window.
    if (hand_to_running_copy(state)) return 0;
    // DialogBoxParamW blocks until EndDialog is called in close_main_window.
    DialogBoxParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                    reinterpret_cast<LPARAM>(&state));
    return 0;
}

void apply_settings(AppState& state, const Settings& settings) {
    change_settings(state, [&](Session& session) { session.set_settings(settings); });
}

void show_status(const AppState& state, const std::wstring& text) {
    SendMessageW(state.status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring status_text(const AppState& state) {
    // The length comes from LOWORD. The buffer holds one more character for the terminator, which
    // resize then drops.
    const auto length = LOWORD(SendMessageW(state.status, SB_GETTEXTLENGTHW, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(state.status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

}  // namespace tavrelo::win
