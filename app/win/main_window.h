// The main window: navigation tree, code pane, Copy button, and the current
// panel right of the tree. This file holds the dialog procedure, the menus
// and the settings boxes; the window's other concerns have files of their
// own (see app_state.h).
#pragma once

#include <windows.h>

#include <string>

#include "app/win/app_state.h"
#include "catalogue/settings.h"

namespace tavrelo::win {

// 编辑 > 恢复默认值, made at run time.
inline constexpr int IDM_RESET_PANEL = 3016;

// 编辑 > 读入代码 (Ctrl+Shift+V), made at run time: the calls in the code
// pane's selection, or else on the clipboard, read into their panel.
inline constexpr int IDM_READ_IN = 3017;

// 编辑 > 后退 (Alt+Left) and 前进 (Alt+Right), made at run time: the entries
// opened before or after, each panel as it was left.
inline constexpr int IDM_BACK = 3018;
inline constexpr int IDM_FORWARD = 3019;

// 设置 > 芯片, made at run time: 全部, then one item per device of the core's
// devices(), in its order.
inline constexpr int IDM_DEVICE_ALL = 3100;

inline constexpr UINT WM_APP_SHOW_FOCUS = WM_APP + 2;  // a key was handled: bring the focused control into view

// The status bar's first words: the shortcut that brings the focus back to the tree.
inline constexpr wchar_t tree_tip[] = L"按F6键可从任何位置回到目录树";

// Says `text` in the status bar's first part.
void show_status(const AppState& state, const std::wstring& text);
std::wstring status_text(const AppState& state);  // what the status bar's first part says

// What the session has to say about the last action, in the status bar.
void tell(const AppState& state);

// Runs the main window as a modal dialog until it is closed; returns 0. When
// another copy runs on the same kept state, brings its window to the front
// instead and returns at once: two copies would each save the pane they
// hold, and the last to close would drop the other's work.
int run_main_window(AppState& state);

// The main window's dialog procedure; WM_INITDIALOG's parameter is the AppState.
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The AppState of the main window `window`, or null before WM_INITDIALOG.
AppState* state_of(HWND window);

// The session's open panel in place of the one shown. The focus stays where
// it was: browsing the tree with the arrow keys keeps it in the tree.
void show_panel(AppState& state);

// Takes `settings` as the user's choice: shown in the boxes and, for another
// edition or device, the tree filled again and the open panel drawn again in
// that edition with the values it had (the About item where the edition
// lacks its entry). The code pane keeps its text; what the session has to
// say goes to the status bar.
void apply_settings(AppState& state, const Settings& settings);

// After the session took other settings (`before` were the ones it had):
// the boxes and the menu show them; another edition or device fills the
// tree again and draws the open panel in it, with the values it had.
void settings_changed(AppState& state, const Settings& before);

// Back or forward to an entry opened before, its panel as the user left it;
// the tree selects it without opening it afresh.
void travel(AppState& state, bool forward);

}  // namespace tavrelo::win
