// Function panels and the About panel: modeless child dialogs of the main
// window's panel area. A function panel draws the session's open panel
// (catalogue/session.h) and turns what the user does to its controls into
// the session's actions; it keeps no value of its own.
#pragma once

#include <windows.h>

#include <string>

#include "catalogue/session.h"

namespace tavrelo::win {

// Sent to the main window: the panel's Copy was pressed.
inline constexpr UINT WM_APP_PANEL_COPY = WM_APP + 10;
// Sent to the main window after the user changed the panel: the session's
// notice, if any, goes to the status bar.
inline constexpr UINT WM_APP_PANEL_CHANGED = WM_APP + 11;

// The caption of the command that resets the open panel, in the menu and the
// panel's context menu.
inline constexpr wchar_t reset_caption[] = L"恢复默认值";

// Creates the panel of the session's open entry (the About panel when none is
// open) as a hidden child of `parent`, drawn as the session holds it; the
// session must outlive the panel. An entry that writes no snippet in its
// edition has its Copy disabled. Null if the panel cannot be made.
HWND create_panel(HINSTANCE instance, HWND parent, Session& session);

// Shows the panel of the session's open entry in the panel area `area`
// (panel_area.h) in place of `shown` (null: none), and returns it, or null
// if it cannot be made. The panel it replaces is hidden and kept: a later
// panel of the same shape takes over its windows, drawn afresh from the
// session, so it opens as a new one would.
HWND replace_panel(HINSTANCE instance, HWND area, HWND shown, Session& session);

// Draws every control again from the session (after 恢复默认值).
void draw_panel(HWND panel);

// An arrow key or wheel step (`delta` > 0: down) on `control`, when it is a
// closed choice box of `panel` or its edit field: the session's step, and
// the box drawn again. False, and nothing done, for any other control.
bool step_choice(HWND panel, HWND control, int delta);

// The tooltip of choice box `choice_id`: the tokens written when several
// items are picked; empty otherwise.
std::wstring choice_tip(HWND panel, int choice_id);

}  // namespace tavrelo::win
