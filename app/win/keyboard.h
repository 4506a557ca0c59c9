// The main window's keys and the mouse wheel: seen in the dialog loop's
// message filter, before the focused control, and done by the core's key
// table (catalogue/keys.h).
#pragma once

#include <windows.h>

#include "app/win/app_state.h"

namespace tavrelo::win {

// The message filter on while the window lives.
void hook_shortcuts(AppState& state);
void unhook_shortcuts(const AppState& state);

// A key the core's key table (catalogue/keys.h) gives an action, wherever
// the focus is, done here; and an arrow key on a closed choice box, the
// session's step. True when `msg` was one of them and has been handled.
bool take_shortcut(AppState& state, const MSG& msg);

// Moves the focus to `control` as the dialog manager does (a field's text selected).
void focus_on(const AppState& state, HWND control);

bool is_class(HWND window, const wchar_t* name);

}  // namespace tavrelo::win
