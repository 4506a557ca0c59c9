// The clipboard held open by another program: nothing the user collected is
// lost, the user is told, and both Copy buttons work again once it is free.
#include <windows.h>

#include "app/win/code_pane.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/gbk.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

// Looks up the catalogue entry keyed "CLK:" plus the position and dereferences the result
// unchecked, so the entry must exist.
Entry clk(int position) { return *catalogue().find("CLK:" + std::to_string(position)); }

// BM_CLICK on the IDOK button is the same path as a user's click. The pump that follows runs
// whatever that click posted, so the checks after it see the finished result.
void press_copy_all(const MainWindow& w) {
    SendMessageW(GetDlgItem(w.window(), IDOK), BM_CLICK, 0, 0);
    pump(w.window());
}

const std::wstring pane_not_copied_text = L"剪贴板被其他程序占用，代码未复制。";
const std::wstring snippet_not_copied_text = L"剪贴板被其他程序占用，代码已加入代码框，但未复制。";

// The first message box owned by `owner`: its text is read, then OK closes it.
struct BoxSeen {
    // Only the first box found has its title and text kept. `seen` counts every matching box over
    // all timer ticks, so a second box would show up as a count above one.
    HWND owner = nullptr;
    std::wstring title, text;
    int seen = 0;
};
// Global because neither the enumeration callback, which is given LPARAM 0, nor the timer
// procedure gets a pointer. It is set only while the box test runs.
BoxSeen* box_seen = nullptr;

// Skips every window that is not a dialog-class window owned by the watched owner. For the first
// match it records the title and the text of the last non-empty Static child. It then posts IDOK
// to close the box and returns FALSE, so one box is handled per tick.
BOOL CALLBACK close_box(HWND window, LPARAM) {
    wchar_t cls[16] = {};
    GetClassNameW(window, cls, 16);
    if (std::wstring(cls) != L"#32770" || GetWindow(window, GW_OWNER) != box_seen->owner) return TRUE;
    if (box_seen->seen++ == 0) {
        box_seen->title = window_text(window);
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t child_cls[16] = {};
            GetClassNameW(child, child_cls, 16);
            const std::wstring text = window_text(child);
            if (std::wstring(child_cls) == L"Static" && !text.empty()) box_seen->text = text;
        }
    }
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// A thread timer with no window is dispatched by any message loop on this thread, including a
// message box's modal loop. That is how boxes get closed while press_copy_all is still blocked.
void CALLBACK box_tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), close_box, 0); }

}  // namespace

WINDOW_SUITE(busy_clipboard) {
    runner.run("held clipboard: Copy-all keeps the pane, panel Copy appends, both say so; released, both work",
               [](Case& c) {
        MainWindow w;
        w.open(clk(2));
        const std::wstring mine = L"// 我的代码\r\nmain();\r\n";
        w.set_pane(mine);
        put_clipboard_marker(L"marker");
        ClipboardHolder holder;
        if (!CHECK(holder.holding())) return;

        // The held clipboard makes Copy-all keep the pane as it was. The panel's Copy still
        // appends its snippet to the pane, and each press adds its own notice.
        press_copy_all(w);
        CHECK_EQ(w.pane(), mine);
        CHECK(notices() == std::vector<std::wstring>{pane_not_copied_text});
        w.press_copy();
        CHECK_EQ(w.pane(), mine + L"CLK_HSECmd(DISABLE);\r\n");
        CHECK(notices() == (std::vector<std::wstring>{pane_not_copied_text, snippet_not_copied_text}));
        holder.release();
        // The marker left in place shows that neither press wrote to the clipboard while it was
        // held.
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"marker"));  // untouched while held

        // This click makes the snippet read ENABLE instead of DISABLE, so the copy below can be
        // told apart from the earlier one.
        w.click(1002);
        w.press_copy();
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"CLK_HSECmd(ENABLE);\r\n"));
        const std::wstring collected = w.pane();
        CHECK_EQ(collected.substr(0, mine.size()), mine);
        CHECK(collected.ends_with(L"CLK_HSECmd(ENABLE);\r\n"));
        // Once the clipboard is free, Copy-all puts the whole pane on the clipboard as Unicode and
        // as GBK text, then empties the pane.
        press_copy_all(w);
        CHECK_EQ(clipboard_unicode().value_or(L"-"), collected);
        CHECK_EQ(clipboard_ansi().value_or("-"), to_gbk(narrow(collected)));
        CHECK(w.pane().empty());
        CHECK_EQ(notices().size(), 2u);  // nothing more to say
    });

    runner.run("a clipboard held for a moment is waited for", [](Case& c) {
        MainWindow w;
        w.set_pane(L"CLK_DeInit();\r\n");
        // The 60 passed to the holder makes the hold a short one. Copy-all must still succeed with
        // no notice, so the copy has to outlast the hold.
        ClipboardHolder holder(60);
        if (!CHECK(holder.holding())) return;
        press_copy_all(w);
        CHECK(w.pane().empty());
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"CLK_DeInit();\r\n"));
        CHECK(notices().empty());
    });

    runner.run("outside the tests the notice is a warning box titled like the main window", [](Case& c) {
        MainWindow w;
        // set_notifier returns the notifier it replaces. That recorder is put back afterwards, so
        // later cases record notices again.
        const Notifier recorder = set_notifier(nullptr);  // the program's own box
        w.set_pane(L"CLK_DeInit();\r\n");
        BoxSeen seen{w.window()};
        box_seen = &seen;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, box_tick);
        {
            // The holder's scope ends with this block, so the clipboard is released before the
            // timer is killed.
            ClipboardHolder holder;
            if (CHECK(holder.holding())) press_copy_all(w);
        }
        KillTimer(nullptr, timer);
        box_seen = nullptr;
        set_notifier(recorder);
        CHECK_EQ(seen.seen, 1);
        CHECK_EQ(seen.title, window_text(w.window()));
        CHECK_EQ(seen.text, pane_not_copied_text);
        CHECK_EQ(w.pane(), std::wstring(L"CLK_DeInit();\r\n"));
        // Nothing is recorded, because the recorder was off while the box was shown.
        CHECK(notices().empty());
    });
}

}  // namespace tavrelo::win::test
