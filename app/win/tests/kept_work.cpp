// Work the user can see is never lost to what the program did not see: a
// kept state written by hand, a second copy of the program, text put into
// the pane by another program.
#include <windows.h>

#include <string>
#include <vector>

#include "app/win/main_window.h"
#include "app/win/pane_actions.h"
#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

Entry entry_at(std::string_view reference) { return *catalogue().find(reference); }

void write_state(const Storage& storage, const std::wstring& value) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, storage.registry_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExW(key, L"State", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

// The second copy's dialog, ended if it is ever made, so a failing case cannot hang the run.
AppState* second_copy = nullptr;
void CALLBACK end_second_copy(HWND, UINT, UINT_PTR, DWORD) {
    if (second_copy != nullptr && second_copy->main != nullptr) EndDialog(second_copy->main, 0);
}

// Starts a copy on `storage` as wWinMain does; whether it made a window of its own.
bool second_start_made_window(const Storage& storage) {
    AppState second;
    second.instance = GetModuleHandleW(nullptr);
    second.storage = storage;
    second_copy = &second;
    const UINT_PTR guard = SetTimer(nullptr, 0, 300, end_second_copy);
    run_main_window(second);
    KillTimer(nullptr, guard);
    second_copy = nullptr;
    return second.main != nullptr;
}

}  // namespace

WINDOW_SUITE(kept_work) {
    // Each as a user or a tool leaves the registry value: the pane file beside it stays the pane.
    const struct { const char* name; std::wstring state; } hand_edited[] = {
        {"no closing line break", L"casts=1"},
        {"cut short in a value", L"casts=1\nentry=GPIO:"},
        {"CR line ends", L"casts=1\rentry=GPIO:1\r"},
        {"CR LF line ends, none closing", L"casts=1\r\nwindow.left=40"},
        {"a re-import's stray bytes", L"casts=1\nedition=\u00C3\u00A5"},
    };
    for (const auto& kept : hand_edited) {
        runner.run(std::string("a kept state with ") + kept.name + ": the pane shows its file and the file stays",
                   [&](Case& c) {
            TemporaryStorage place;
            const std::wstring code = L"GPIO_DeInit(GPIOB);\r\n// 我的代码\r\n";
            CHECK(save_pane(place.storage(), code));
            write_state(place.storage(), kept.state);
            {
                MainWindow w(place.storage());
                CHECK_EQ(w.pane(), code);
                SendMessageW(w.window(), WM_TIMER, 1, 0);  // a save moment passes
                w.close();
            }
            CHECK_EQ(widen(read_pane_file(place.storage()).bytes), code);
        });
    }

    runner.run("a second start on the same kept state brings the running window to the front, and no other",
               [](Case& c) {
        TemporaryStorage place;
        MainWindow w(place.storage());
        w.set_pane(L"CLK_DeInit();\r\n");
        ShowWindow(w.window(), SW_MINIMIZE);
        pump(w.window());
        CHECK(!second_start_made_window(place.storage()));
        pump(w.window());
        CHECK(!IsIconic(w.window()));
        CHECK_EQ(GetForegroundWindow(), w.window());
        CHECK_EQ(w.pane(), std::wstring(L"CLK_DeInit();\r\n"));

        TemporaryStorage elsewhere;  // another kept state is another user's: that copy starts
        CHECK(second_start_made_window(elsewhere.storage()));
    });

    runner.run("a copy started after the running one closed starts as usual", [](Case& c) {
        TemporaryStorage place;
        { MainWindow w(place.storage()); }
        CHECK(second_start_made_window(place.storage()));
    });

    runner.run("text set into the pane by another program is what Copy-all and a panel's Copy work on",
               [](Case& c) {
        MainWindow w;
        SendMessageW(w.state.code_pane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"xyz();\r\n"));
        pump(w.window());
        SendMessageW(w.window(), WM_TIMER, pane_typing_timer, 0);  // the typing pause passes
        CHECK_EQ(w.state.session.pane(), std::string("xyz();\n"));
        w.open(entry_at("CLK:1"));
        w.press_copy();
        CHECK_EQ(w.pane(), std::wstring(L"xyz();\r\nCLK_DeInit();\r\n"));
        SendMessageW(w.state.code_pane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc();"));
        SendMessageW(w.window(), WM_COMMAND, IDOK, 0);  // Copy-all
        pump(w.window());
        CHECK_EQ(clipboard_unicode().value_or(L"<none>"), std::wstring(L"abc();"));
        CHECK(w.pane().empty());
    });
}

}  // namespace tavrelo::win::test
