// The main window's size and its parts' places: the frame as the resource
// laid it out, the split the user drags, the DPI and the icons, the status
// bar's parts, and the place kept between runs.
#pragma once

#include <windows.h>

#include "app/win/app_state.h"

namespace tavrelo::win {

// The DPI of the monitor the window is on, and the program's icons at it.
int window_dpi(HWND window);
void set_icons(HWND window, HINSTANCE instance, int dpi);

// The parts as the resource placed them, at the specified size.
void take_frame(AppState& state);

// The panel area at the panel's place, as large as a panel with its border.
void place_panel_area(AppState& state);

// Every part placed for the client area as it is.
void arrange(AppState& state);

// The status bar's parts: the edition's as wide as its words.
void size_status_parts(const AppState& state);

// The window where the last run left it, or where the resource puts it.
void restore_geometry(AppState& state);

// The window's place and size, and the pane's height, into the session's kept pairs.
void keep_geometry(AppState& state);

// The split between the panel area and the code pane follows the mouse.
bool on_split_mouse(AppState& state, UINT message, LPARAM lparam);
bool over_split(const AppState& state);

void on_min_max(const AppState& state, MINMAXINFO& limits);
void on_dpi_changed(AppState& state, int dpi, const RECT& offered);

}  // namespace tavrelo::win
