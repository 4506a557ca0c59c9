// Scroll bars drawn again only when they change. Wine's tree view sets both
// of its scroll bars, to the values they already have, at every paint and
// asks for each to be redrawn; a themed scroll bar costs about 2 ms to draw
// under Wine, so a tree whose selection moves by one row took some 6 ms to
// repaint two rows. Windows' own controls do not ask for this.
#pragma once

#include <windows.h>

namespace tavrelo::win {

// From now on, a scroll bar the common controls set without changing it is
// not redrawn: the common controls' calls to SetScrollInfo and SetScrollPos
// (their imports, in the module of `control`'s window class) go through a
// check that passes every other call on as it is. Once per process; does
// nothing where the module does not import them by name.
void spare_unchanged_scroll_bars(HWND control);

}  // namespace tavrelo::win
