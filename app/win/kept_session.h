// What the window keeps between runs (the session's kept pairs, the pane's
// file, the window's place) and the claim that keeps a second copy from
// starting on the same kept state.
#pragma once

#include <windows.h>

#include "app/win/app_state.h"

namespace tavrelo::win {

// What the last run left, into the session; what could not be read is the
// session's notice.
void restore_kept(AppState& state);

// Everything kept, saved now (the window closes, or the session ends).
void keep_session(AppState& state);

// The pane is saved a moment after it last changed.
void save_soon(const AppState& state);
void save_pane_once_told(AppState& state);
void on_timer(AppState& state, UINT_PTR timer);

// When another copy runs on `state`'s kept state: its window brought to the
// front, and true. Otherwise `state` claims the kept state, and false.
bool hand_to_running_copy(AppState& state);

// The window claims its kept state once made, and lets it go when destroyed.
void claim_kept_state(AppState& state);
void release_kept_state(AppState& state);

}  // namespace tavrelo::win
