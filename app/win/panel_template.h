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

}  // namespace tavrelo::win
