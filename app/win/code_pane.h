// The clipboard and the code pane's edit control. What the pane holds and
// its history are the session's (catalogue/session.h); this file puts text
// on the clipboard and prepares the control.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrelo::win {

// What the user is told when the clipboard stays busy.
inline constexpr wchar_t snippet_not_copied[] = L"剪贴板被其他程序占用，代码已加入代码框，但未复制。";
inline constexpr wchar_t pane_not_copied[] = L"剪贴板被其他程序占用，代码未复制。";

// Puts the text on the clipboard in both formats, owned by `owner`: UTF-16
// and, in code page 936, `gbk` in a CF_TEXT block of `gbk_block` bytes
// (never less than the text and its NUL). Another program holding the
// clipboard is waited for a moment; false when it stays busy.
bool put_on_clipboard(HWND owner, std::wstring_view text, std::string_view gbk, std::size_t gbk_block);

// The session's pane text ("\n" line ends) as the edit control holds it (CR LF).
std::string with_crlf(std::string_view text);

// Lets the pane hold any amount of text, so that no delivered snippet is
// dropped, keeps Escape in the pane from closing the main window, and tells
// the parent (EN_CHANGE) of text set by WM_SETTEXT as of typing.
void prepare_pane(HWND code_pane);

std::wstring window_text(HWND window);

}  // namespace tavrelo::win
