#include "app/win/code_pane.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "app/win/text.h"
#include "catalogue/gbk.h"

namespace tavrelo::win {
namespace {

// The clipboard's CF_TEXT is in the Chinese (PRC) code page; CF_LOCALE says
// so, whatever the user's own locale.
constexpr LCID chinese_prc = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);

// A movable block of `block_bytes` bytes, zero-filled, starting with `bytes` bytes of `data`.
HGLOBAL make_block(const void* data, std::size_t bytes, std::size_t block_bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::max(block_bytes, bytes));
    if (block == nullptr) return nullptr;
    if (void* p = GlobalLock(block)) {
        std::memcpy(p, data, bytes);
        GlobalUnlock(block);
        return block;
    }
    GlobalFree(block);
    return nullptr;
}

// Hands the block to the clipboard; a block the clipboard did not take is freed.
bool give(UINT format, HGLOBAL block) {
    if (block == nullptr) return false;
    if (SetClipboardData(format, block) != nullptr) return true;
    GlobalFree(block);
    return false;
}

// Another program (a clipboard manager, a remote-desktop client, an editor in
// the middle of a paste) may hold the clipboard open; it usually lets go
// within milliseconds, so opening is tried for about a fifth of a second.
constexpr int open_attempts = 10;
constexpr DWORD open_retry_ms = 20;

bool open_clipboard(HWND owner) {
    for (int attempt = 1;; ++attempt) {
        if (OpenClipboard(owner)) return true;
        if (attempt == open_attempts) return false;
        Sleep(open_retry_ms);
    }
}

// A multi-line edit inside a dialog closes the dialog on Escape (it posts
// WM_CLOSE to its parent) and types Tab as a character. The pane declines
// both keys instead: the dialog manager turns Escape into command 2, which
// does nothing, and Tab (Shift+Tab) into a move to the next (previous) control.
//
// Text set from outside the keyboard (WM_SETTEXT from an automation or
// accessibility tool) sends a multi-line edit's parent no EN_CHANGE; the pane
// sends it, so the parent learns of every change it shows.
LRESULT CALLBACK pane_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    LRESULT code = DefSubclassProc(pane, message, wparam, lparam);
    if (message == WM_SETTEXT && code != FALSE)
        SendMessageW(GetParent(pane), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(pane), EN_CHANGE), reinterpret_cast<LPARAM>(pane));
    if (message == WM_GETDLGCODE && lparam != 0) {
        const MSG* msg = reinterpret_cast<const MSG*>(lparam);
        const bool key = msg->message == WM_KEYDOWN || msg->message == WM_CHAR;
        if (key && (msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB))
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return code;
}

}  // namespace

// True only when both formats are there. Whatever the clipboard did not take is freed.
bool put_on_clipboard(HWND owner, std::wstring_view text, std::string_view gbk, std::size_t gbk_block) {
    HGLOBAL unicode = make_block(text.data(), text.size() * sizeof(wchar_t), (text.size() + 1) * sizeof(wchar_t));
    HGLOBAL ansi = make_block(gbk.data(), gbk.size(), std::max(gbk_block, gbk.size() + 1));
    HGLOBAL locale = make_block(&chinese_prc, sizeof chinese_prc, sizeof chinese_prc);
    if (unicode == nullptr || ansi == nullptr || !open_clipboard(owner)) {
        for (HGLOBAL block : {unicode, ansi, locale})
            if (block != nullptr) GlobalFree(block);
        return false;
    }
    const bool emptied = EmptyClipboard() != FALSE;
    const bool has_unicode = give(CF_UNICODETEXT, unicode);
    const bool has_ansi = give(CF_TEXT, ansi);
    give(CF_LOCALE, locale);
    CloseClipboard();
    return emptied && has_unicode && has_ansi;
}

std::wstring window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string with_crlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

void prepare_pane(HWND code_pane) {
    SendMessageW(code_pane, EM_SETLIMITTEXT, 0, 0);  // 0: as much as the control can hold
    SetWindowSubclass(code_pane, pane_proc, 0, 0);
}

}  // namespace tavrelo::win
