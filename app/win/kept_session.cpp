#include "app/win/kept_session.h"

#include <algorithm>
#include <string>

#include "app/win/code_pane.h"
#include "app/win/main_window.h"
#include "app/win/notice.h"
#include "app/win/pane_actions.h"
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
    if (state.storage.enabled() && state.session.pane_to_save())
        SetTimer(state.main, pane_save_timer, pane_save_delay_ms, nullptr);
}

// The session says when the pane's file may be written (never over one it
// could not read, nor over one shown otherwise than saved until the pane
// changes) and when a failure is told; a box tells it, as the save happens
// out of the user's sight.
void save_pane_once_told(AppState& state) {
    report_typing(state);
    KillTimer(state.main, pane_save_timer);
    if (!state.storage.enabled() || !state.session.pane_to_save()) return;
    std::string why;
    const bool saved = save_pane(state.storage, widen(with_crlf(state.session.pane())), &why);
    if (state.session.pane_saved(saved, why)) notify(state.main, widen(state.session.notice()));
}

// What the last run left, into the session: the kept pairs from the
// registry, then the pane's file, shown and told as the session decides.
void restore_kept(AppState& state) {
    state.session.restore(load_kept(state.storage));
    state.session.load_pane(read_pane_file(state.storage));
}

void keep_session(AppState& state) {
    report_typing(state);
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
