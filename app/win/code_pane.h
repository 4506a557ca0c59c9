// The clipboard and the code pane: snippet delivery (a panel's Copy) and
// Copy-all (the main window's Copy and Return).
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrelo::win {

// Puts one snippet on the clipboard, owned by `panel`, then appends it at the
// very end of the code pane, whatever the caret or selection. `gbk` is the
// snippet in code page 936; `gbk_block` is the CF_TEXT block's size in bytes,
// never less than the text and its NUL.
void deliver_snippet(HWND panel, HWND code_pane, std::wstring_view snippet, std::string_view gbk,
                     std::size_t gbk_block);

// Puts the code pane's whole text on the clipboard, owned by `main_window`,
// then empties the pane (the emptying cannot be undone).
void copy_all(HWND main_window, HWND code_pane);

// Lets the pane hold any amount of text, so that no delivered snippet is
// dropped, and keeps Escape in the pane from closing the main window.
void prepare_pane(HWND code_pane);

std::wstring window_text(HWND window);

}  // namespace tavrelo::win
