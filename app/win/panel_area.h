// The panel area: the child window right of the tree that holds the open
// panel at its top left. When the window is too small for the panel, the area
// scrolls it, with scroll bars, the mouse wheel, and by bringing the focused
// control into view.
#pragma once

#include <windows.h>

namespace tavrelo::win {

// Makes the area as a child of `main` with id `id`, placed after `after` in
// the Tab order, so Tab walks from there into the panel.
HWND make_panel_area(HINSTANCE instance, HWND main, HWND after, int id);

// Holds `panel` (a child of the area) at the area's top left, shown over any
// other, scrolled back to the start, with scroll bars for whatever does not fit.
void hold_panel(HWND area, HWND panel);

// Scrolls so that `control`, a control of the held panel, is wholly in view
// (its top left first when it cannot be); anything else changes nothing.
void bring_into_view(HWND area, HWND control);

// The scroll position, in pixels.
POINT area_scroll(HWND area);

}  // namespace tavrelo::win
