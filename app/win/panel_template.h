// An in-memory dialog template for a function panel, made from the core's
// layout of the entry: the frame, the fixed texts, the groups and controls,
// and the Copy button, all in dialog units.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "catalogue/layout.h"

namespace tavrelo::win {

// A combinable choice box gives up this many dialog units on its right to
// its "…" button, which opens the list for picking several items.
inline constexpr int picker_width = 12;
// The "…" button of combinable choice box `choice_id`.
constexpr int picker_id(int choice_id) { return choice_id + 20000; }
constexpr bool is_picker(int id) { return id > 20000 && id < 0xFFFF; }

// The text a captioned control shows: its caption or fixed text, a group
// box's caption on the lines the layout gives it.
std::wstring control_text(const LayoutItem& item);

// The words of a DLGTEMPLATE for CreateDialogIndirectParamW. Controls come
// without their defaults; the panel fills them when it opens.
std::vector<WORD> panel_template(const PanelLayout& layout);

}  // namespace tavrelo::win
