// How the trees are drawn (grey entries, a hit's matched characters) and
// what they tell of the item under the mouse.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "app/win/app_state.h"

namespace tavrelo::win {

// The search field's tooltip learns of the mouse from the dialog loop.
void relay_to_tips(AppState& state, const MSG& msg);

// What the item or box under the mouse is, in the status bar.
void show_hover_facts(AppState& state, const MSG& msg);

// TVN_GETINFOTIP: an entry's library function.
void put_info_tip(const AppState& state, NMTVGETINFOTIPW& tip);

// NM_CUSTOMDRAW of a tree: the answer for DWLP_MSGRESULT.
LRESULT draw_item(const AppState& state, NMTVCUSTOMDRAW& draw);

}  // namespace tavrelo::win
