// The main window, in dialog units, as the layout of every panel is: the
// tree on the left, panels to its right, the code pane below and the Copy-all
// button at the bottom right. The Windows program's resource draws exactly
// this (a window test holds the two together); the other front ends take
// the ids and the order of the parts from here.
#pragma once

#include "catalogue/layout.h"

namespace tavrelo::main_window {

inline constexpr int width = 446, height = 355;

inline constexpr int tree_id = 1000;       // navigation tree, caption "Tree1"
inline constexpr int code_pane_id = 1005;  // collected snippets
inline constexpr int copy_all_id = 1;      // the default button: copies the whole pane, then empties it

inline constexpr Rect tree{7, 7, 131, 233};
inline constexpr Rect code_pane{7, 251, 361, 97};
inline constexpr Rect copy_all{383, 320, 56, 28};
inline constexpr Rect panel{147, 7, PanelLayout::width, PanelLayout::height};  // where every panel goes

inline constexpr const char* copy_all_caption = "复制";

}  // namespace tavrelo::main_window
