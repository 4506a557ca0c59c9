// The clipboard and the code pane: snippet delivery (a panel's Copy) and
// Copy-all (the main window's Copy and Return).
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrelo::win {

// What the user is told when the clipboard stays busy.
inline constexpr wchar_t snippet_not_copied[] = L"剪贴板被其他程序占用，代码已加入代码框，但未复制。";
inline constexpr wchar_t pane_not_copied[] = L"剪贴板被其他程序占用，代码未复制。";

// Puts one snippet on the clipboard, owned by `panel`, then appends it at the
// very end of the code pane, whatever the caret or selection. `gbk` is the
// snippet in code page 936; `gbk_block` is the CF_TEXT block's size in bytes,
// never less than the text and its NUL. When the clipboard stays busy the
// snippet still reaches the pane, and the user is told; returns false then.
bool deliver_snippet(HWND panel, HWND code_pane, std::wstring_view snippet, std::string_view gbk,
                     std::size_t gbk_block);

enum class CopyAll {
    copied,  // on the clipboard, the pane emptied
    empty,   // an empty pane: nothing changed, the clipboard keeps what it had
    busy,    // the clipboard stayed busy: the pane keeps its text, and the user was told
};

// Puts the code pane's whole text on the clipboard, owned by `main_window`,
// then empties the pane.
CopyAll copy_all(HWND main_window, HWND code_pane);

// Lets the pane hold any amount of text, so that no delivered snippet is
// dropped, and keeps Escape in the pane from closing the main window.
void prepare_pane(HWND code_pane);

std::wstring window_text(HWND window);

}  // namespace tavrelo::win
