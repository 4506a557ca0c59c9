#include "app/win/pane_actions.h"

#include <commdlg.h>

#include <string>

#include "app/win/code_pane.h"
#include "app/win/entry_resources.h"
#include "app/win/keyboard.h"
#include "app/win/kept_session.h"
#include "app/win/main_window.h"
#include "app/win/notice.h"
#include "app/win/storage.h"
#include "app/win/text.h"
#include "app/win/tree.h"
#include "catalogue/gbk.h"
#include "catalogue/snippet.h"

namespace tavrelo::win {
// The pane as the session holds it, in CR LF, drawn when it differs from
// what was drawn last (typing is reported before any action that draws).
// An append goes at the very end, wherever the caret or the selection is,
// and leaves the caret there.
void draw_pane(AppState& state, bool changed) {
    const std::string& pane = state.session.pane();
    if (pane == state.pane_drawn) return;
    state.drawing_pane = true;
    if (!state.pane_drawn.empty() && pane.starts_with(state.pane_drawn)) {
        const auto end = static_cast<WPARAM>(GetWindowTextLengthW(state.code_pane));
        const std::wstring added = widen(with_crlf(std::string_view(pane).substr(state.pane_drawn.size())));
        SendMessageW(state.code_pane, EM_SETSEL, end, static_cast<LPARAM>(end));
        SendMessageW(state.code_pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    } else {
        SetWindowTextW(state.code_pane, widen(with_crlf(pane)).c_str());
    }
    state.drawing_pane = false;
    state.pane_drawn = pane;
    if (changed) save_soon(state);
}

void on_pane_typed(AppState& state) {
    if (state.drawing_pane) return;
    state.typing_unreported = true;
    SetTimer(state.main, pane_typing_timer, static_cast<UINT>(pane_typing_pause_ms), nullptr);
}

void report_typing(AppState& state) {
    if (!state.typing_unreported) return;
    state.typing_unreported = false;
    KillTimer(state.main, pane_typing_timer);
    state.session.edit_pane(narrow(window_text(state.code_pane)));
    state.pane_drawn = state.session.pane();
    save_soon(state);
}

std::optional<std::wstring> clipboard_text(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

void read_in_code(AppState& state) {
    if (GetFocus() == state.code_pane) {
        DWORD begin = 0, end = 0;
        SendMessageW(state.code_pane, EM_GETSEL, reinterpret_cast<WPARAM>(&begin), reinterpret_cast<LPARAM>(&end));
        if (end > begin) {
            read_code(state, std::wstring_view(window_text(state.code_pane)).substr(begin, end - begin));
            return;
        }
    }
    read_code(state, clipboard_text(state.main).value_or(std::wstring()));
}

// Copy-all, from the button, Return or the menu: nothing happens on an empty
// pane (the clipboard keeps what an earlier Copy-all put there); a pane whose
// text the clipboard refused stays.
void run_copy_all(AppState& state) {
    if (const std::optional<std::string> text = state.session.begin_copy_all()) {
        const std::string copied = with_crlf(*text);
        const std::string gbk = to_gbk(copied);
        // The CF_TEXT block is the text's length plus 3 bytes, the size Copy-all
        // has always given it, so the block other programs read keeps its size.
        const bool took = put_on_clipboard(state.main, widen(copied), gbk, gbk.size() + 3);
        state.session.finish_copy_all(took);
        if (!took) notify(state.main, pane_not_copied);
    }
    draw_pane(state);
    tell(state);
}

// A panel's Copy: the snippet to the clipboard and to the end of the pane;
// when the clipboard stays busy, the pane still gets it.
void copy_entry(AppState& state, HWND panel) {
    report_typing(state);
    if (const std::optional<std::string> snippet = state.session.copy_entry()) {
        const std::string gbk = to_gbk(*snippet);
        const bool took = put_on_clipboard(panel, widen(*snippet), gbk, block_size(*state.session.entry(), gbk.size()));
        state.session.finish_copy_entry(took);
        draw_pane(state);
        if (!took) notify(panel, snippet_not_copied);
    }
    tell(state);
}

void undo(AppState& state) {
    state.session.undo();
    draw_pane(state);
    tell(state);
}

void redo(AppState& state) {
    state.session.redo();
    draw_pane(state);
    tell(state);
}

// 清空: the pane emptied without touching the clipboard; 撤销 puts it back.
void clear_pane(AppState& state) {
    state.session.clear_pane();
    draw_pane(state);
    tell(state);
}

// 保存代码…: the pane's text to a file the user names, in UTF-8.
void save_code(AppState& state) {
    wchar_t path[MAX_PATH] = L"code.c";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = state.main;
    dialog.lpstrFilter = L"C 源文件 (*.c)\0*.c\0文本文件 (*.txt)\0*.txt\0所有文件 (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"c";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // The file dialogs' library is loaded when first used: it costs start-up time.
    using SaveDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const auto ask = reinterpret_cast<SaveDialog>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"comdlg32.dll"), "GetSaveFileNameW")));
    if (ask == nullptr || !ask(&dialog)) return;
    const bool saved = write_text_file(path, window_text(state.code_pane));
    show_status(state, (saved ? L"代码已保存到 " : L"无法保存到 ") + std::wstring(path));
}

bool read_code(AppState& state, std::wstring_view text) {
    report_typing(state);
    const Settings before = state.session.settings();
    const bool read = state.session.read_code(narrow(text));
    settings_changed(state, before);  // the settings the calls were read in, the tree back, the entry selected
    // Ready to change: the focus on the panel's first control.
    if (read) follow_outcome(state, {KeyOutcome::Then::focus_panel});
    return read;
}

}  // namespace tavrelo::win
