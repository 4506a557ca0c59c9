// What the user does to the code pane: Copy, Copy-all, undo and redo,
// 清空, 保存代码 and 读入代码. The pane's text and history are the
// session's; code_pane.h puts text on the clipboard.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/win/app_state.h"

namespace tavrelo::win {

// The pane as the session holds it, in CR LF; `changed`: saved a moment later.
void draw_pane(AppState& state, bool changed = true);

// Typing in the pane reaches the session (Session::edit_pane) once the user
// pauses, and before any other action: a report reads the whole pane, which
// at every key would slow typing in a large one.
inline constexpr UINT_PTR pane_typing_timer = 2;
void on_pane_typed(AppState& state);  // the pane's EN_CHANGE
void report_typing(AppState& state);  // now, if there is typing to report

// The clipboard's text, or nothing.
std::optional<std::wstring> clipboard_text(HWND owner);

// Copy-all, from the button, Return or the menu.
void run_copy_all(AppState& state);

// A panel's Copy: the snippet to the clipboard and to the end of the pane.
void copy_entry(AppState& state, HWND panel);

void undo(AppState& state);
void redo(AppState& state);
void clear_pane(AppState& state);

// 保存代码…: the pane's text to a file the user names.
void save_code(AppState& state);

// 读入代码: the code pane's selection when the pane has the focus and one, else the clipboard.
void read_in_code(AppState& state);

// Reads the library calls in `text` (code pasted, or 读入代码): the first
// call's panel opens with the values read, the focus on its first control,
// and the status bar says how many calls were read and what could not be.
// False, with the status bar saying so, when `text` holds no call.
bool read_code(AppState& state, std::wstring_view text);

}  // namespace tavrelo::win
