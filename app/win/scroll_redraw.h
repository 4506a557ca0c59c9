// Scroll bars drawn again only when they look different. Wine's tree view
// sets both of its scroll bars, to the values they already have, at every
// paint and asks for each to be redrawn; a themed scroll bar costs about 2 ms
// to draw under Wine, so a tree whose selection moved by one row took some
// 6 ms to repaint two rows. And a tree of 560 rows scrolled by one row mostly
// leaves its thumb where it was; where the thumb moved, the arrows did not,
// and under Wine only the part between them is drawn again.
#pragma once

#include <windows.h>

namespace tavrelo::win {

// From now on, a window scroll bar the common controls set is redrawn only
// when it looks other than before (its thumb, arrows or place changed), and
// under Wine with a theme, when only its thumb moved, only between its arrows: the
// common controls' calls to SetScrollInfo and SetScrollPos (their imports, in
// the module of `control`'s window class) go through that check, every other
// call as it is. Once per process; does nothing where the module does not
// import them by name.
void spare_unchanged_scroll_bars(HWND control);

}  // namespace tavrelo::win
