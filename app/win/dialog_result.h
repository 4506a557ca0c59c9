// A dialog procedure's answer to a message that needs one.
#pragma once

#include <windows.h>

namespace tavrelo::win {

// Puts `result` in the dialog's DWLP_MSGRESULT. Under Wine setting it asks
// the window server and reading it does not, so an answer already there is
// not set again: the tree's custom drawing and the panels' erasing answer
// several times in each paint.
inline void answer(HWND dialog, LRESULT result) {
    if (GetWindowLongPtrW(dialog, DWLP_MSGRESULT) != result) SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
}

}  // namespace tavrelo::win
