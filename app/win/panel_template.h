// An in-memory dialog template for a function panel, made from the core's
// layout of the entry: the frame, the fixed texts, the groups and controls,
// and the Copy button, all in dialog units.
#pragma once

#include <windows.h>

#include <vector>

#include "catalogue/layout.h"

namespace tavrelo::win {

// The words of a DLGTEMPLATE for CreateDialogIndirectParamW. Controls come
// without their defaults; the panel fills them when it opens.
std::vector<WORD> panel_template(const PanelLayout& layout);

// Window class and styles of one laid-out item.
struct ControlStyle {
    WORD class_atom;  // 0x80 button, 0x81 edit, 0x82 static, 0x85 combo box
    DWORD style;
};
ControlStyle control_style(const LayoutItem& item);

}  // namespace tavrelo::win
