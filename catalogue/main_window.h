// The main window, in dialog units, as the layout of every panel is: the
// search field and under it the tree on the left, panels to their right,
// the code pane below and the Copy-all button at the bottom right. The
// Windows program's resource draws exactly this (a window test holds the two
// together); the other front ends take the ids and the order of the parts
// from here.
#pragma once

#include "catalogue/layout.h"

namespace tavrelo::main_window {

inline constexpr int width = 446, height = 355;

inline constexpr int tree_id = 1000;       // navigation tree, caption "Tree1"
inline constexpr int search_id = 1006;     // the search field above the tree
inline constexpr int code_pane_id = 1005;  // collected snippets
inline constexpr int copy_all_id = 1;      // the default button: copies the whole pane, then empties it

inline constexpr Rect search{7, 7, 131, 12};
inline constexpr Rect tree{7, 22, 131, 218};
inline constexpr Rect code_pane{7, 251, 361, 97};
inline constexpr Rect copy_all{383, 320, 56, 28};
inline constexpr Rect panel{147, 7, PanelLayout::width, PanelLayout::height};  // where every panel goes

inline constexpr const char* copy_all_caption = "复制";

// The search field's grey hint while it is empty, and its tooltip.
inline constexpr const char* search_cue = "搜索函数名、说明或参数…";
inline constexpr const char* search_tip =
    "输入函数名的任意部分、中文说明或参数值（Ctrl+F 或 F3）；↓ 进入结果，Return 打开，Esc 返回完整目录";

}  // namespace tavrelo::main_window
