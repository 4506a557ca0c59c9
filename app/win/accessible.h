// Names that screen readers say for a control, without changing what the
// control shows: two buttons both captioned 复制 are told apart.
#pragma once

#include <windows.h>

namespace tavrelo::win {

// From now on, `control` tells assistive technology its name is `name`
// (a string that lives as long as the program); everything else about it
// stays the system's.
void name_for_accessibility(HWND control, const wchar_t* name);

}  // namespace tavrelo::win
