#include "app/win/kept_session.h"

#include <algorithm>
#include <string>

#include "app/win/code_pane.h"
#include "app/win/main_window.h"
#include "app/win/notice.h"
#include "app/win/storage.h"
#include "app/win/text.h"
#include "app/win/tree.h"
#include "app/win/window_size.h"
#include "catalogue/kept_state.h"

namespace tavrelo::win {
namespace {

// The pane is saved a moment after it last changed, and when the window closes.
constexpr UINT_PTR pane_save_timer = 1;
constexpr UINT pane_save_delay_ms = 2000;

// The name a copy's claim on a kept state goes by: its mutex and the
// property that marks its window (a backslash in a mutex name is a namespace).
std::wstring copy_name(const Storage& storage) {
    std::wstring name = L"Tavrelo/" + storage.registry_key;
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return name;
}

std::wstring copy_mutex(const Storage& storage) { return L"Local\\" + copy_name(storage); }

// The main window of the copy that holds `name`, if one is up.
HWND running_window(const std::wstring& name) {
    struct Search { const wchar_t* name; HWND found; } search{name.c_str(), nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(data);
            if (GetPropW(window, wanted.name) == nullptr) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

void save_soon(const AppState& state) {
    if (state.storage.enabled() && !state.pane_unreadable)
        SetTimer(state.main, pane_save_timer, pane_save_delay_ms, nullptr);
}

// The pane's file is written only with what the user can see: never over a
// file that could not be read, nor over one shown with a difference (not
// UTF-8, NUL bytes) until the pane changes.
void save_pane_once_told(AppState& state) {
    KillTimer(state.main, pane_save_timer);
    if (state.pane_unreadable || state.session.pane_withheld()) return;
    if (save_pane(state.storage, widen(with_crlf(state.session.pane())))) return;
    if (state.told_unsaved) return;
    state.told_unsaved = true;
    notify(state.main, pane_not_saved);
}

// What the last run left, into the session: the kept pairs from the
// registry, the pane from its file. A pane file that cannot be shown as it
// is (unreadable, not UTF-8, NUL bytes) stays on disk as it is, and the user
// is told once the window is up.
void restore_kept(AppState& state) {
    std::string kept = load_kept(state.storage);
    const KeptPane pane = load_pane(state.storage);
    if (pane.found == KeptPane::Found::whole || pane.found == KeptPane::Found::shown_as) {
        // The registry's value may end without a line break (a hand edit, a
        // value cut short): the pane's pair starts a line of its own.
        if (!kept.empty() && kept.back() != '\n') kept += '\n';
        kept += kept_text({{"pane", narrow(pane.text)}});
    }
    state.session.restore(kept);
    if (pane.found == KeptPane::Found::shown_as || pane.found == KeptPane::Found::unreadable)
        state.session.pane_not_loaded();
    state.pane_unreadable = pane.found == KeptPane::Found::unreadable;
    if (!pane.notice.empty()) state.pending_notice = pane.notice;
    if (!state.pending_notice.empty()) PostMessageW(state.main, WM_APP_NOTICE, 0, 0);
}

// The open entry as the session brought it back: selected in the tree
// without opening it afresh, its panel as the user left it.
void show_open_entry(AppState& state) {
    if (!state.session.entry()) return;  // nothing was open, or About: the tree's own start
    {
        const QuietTree quiet(state, state.tree);
        select_entry(state, state.session.reference());
    }
    show_panel(state);
}

void keep_session(AppState& state) {
    save_pane_once_told(state);
    keep_geometry(state);
    save_kept(state.storage, state.session.kept());
}

// The window claims its kept state, once made (a window made without
// run_main_window, as the tests make it, too).
void claim_kept_state(AppState& state) {
    if (!state.storage.enabled()) return;
    if (state.single_copy == nullptr) state.single_copy = CreateMutexW(nullptr, FALSE, copy_mutex(state.storage).c_str());
    SetPropW(state.main, copy_name(state.storage).c_str(), reinterpret_cast<HANDLE>(1));
}

void release_kept_state(AppState& state) {
    KillTimer(state.main, pane_save_timer);
    if (!state.storage.enabled()) return;
    RemovePropW(state.main, copy_name(state.storage).c_str());
    if (state.single_copy != nullptr) CloseHandle(state.single_copy);
    state.single_copy = nullptr;
}

void on_timer(AppState& state, UINT_PTR timer) {
    if (timer == pane_save_timer) save_pane_once_told(state);
}

bool hand_to_running_copy(AppState& state) {
    if (!state.storage.enabled()) return false;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, copy_mutex(state.storage).c_str());
    if (mutex != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {
        state.single_copy = mutex;
        return false;
    }
    if (mutex != nullptr) CloseHandle(mutex);
    // The other copy may be starting still: its window is waited for a moment.
    const std::wstring name = copy_name(state.storage);
    for (int attempt = 0; attempt < 150; ++attempt) {
        if (const HWND other = running_window(name)) {
            if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
            else if (!IsWindowVisible(other)) ShowWindow(other, SW_SHOW);
            SetForegroundWindow(other);
            return true;
        }
        Sleep(20);
    }
    return false;  // a copy that never shows its window does not keep this one from starting
}

}  // namespace tavrelo::win
