// Code read back into its panel: a call pasted into the search field, or
// read in (编辑 ▸ 读入代码, Ctrl+Shift+V) from the clipboard or the code
// pane's selection, opens its panel with the values read.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "app/win/code_pane.h"
#include "app/win/main_window.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

// What the open panel's Copy writes, through its button.
std::wstring copied_call(const MainWindow& w) {
    w.press_copy();
    return clipboard_unicode().value_or(L"<none>");
}

HTREEITEM selected(HWND tree) {
    // With TVGN_CARET and no start item, the tree returns its selected item, or null when nothing
    // is selected.
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

}  // namespace

WINDOW_SUITE(read_in) {
    runner.run("a call pasted into the search field opens its panel with its values, ready to copy", [](Case& c) {
        MainWindow w;
        const std::wstring call = L"GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);";
        // The call sits among a comment, leading spaces and a CRLF line end, so reading it has to
        // pass over the surrounding text.
        put_clipboard_marker(L"  /* the LED */\r\n  " + call + L"\r\n");
        SetFocus(w.state.search);
        // WM_PASTE is sent straight to the field; pump then runs whatever the window posts in
        // response before anything is checked.
        SendMessageW(w.state.search, WM_PASTE, 0, 0);
        pump(w.window());
        // A reference is the module name and the entry's position, "GPIO:2" here, the same form
        // reference_of_hit in search.cpp builds.
        CHECK_EQ(w.state.session.reference(), std::string("GPIO:2"));
        CHECK(window_text(w.state.search).empty());  // not searched for
        CHECK_EQ(selected(w.state.tree), w.item_of(*catalogue().find("GPIO:2")));
        CHECK(w.panel() != nullptr && IsChild(w.panel(), GetFocus()));
        // Only the first call.size() characters are compared, so text that Copy puts after the
        // call does not matter; a shorter copy fails.
        CHECK_EQ(copied_call(w).substr(0, call.size()), call);
    });

    runner.run("words pasted into the search field are searched for", [](Case& c) {
        MainWindow w;
        put_clipboard_marker(L"timebase");
        SetFocus(w.state.search);
        SendMessageW(w.state.search, WM_PASTE, 0, 0);
        pump(w.window());
        CHECK_EQ(window_text(w.state.search), std::wstring(L"timebase"));
        // The results tree being visible is the sign that a search ran instead of a read-in.
        CHECK(IsWindowVisible(w.state.results));
    });

    runner.run("Ctrl+Shift+V: several calls, the first opens and the status says how many were read", [](Case& c) {
        MainWindow w;
        // The first of the two calls is TIM4_TimeBaseInit, so TIM4:2 is expected to open.
        put_clipboard_marker(L"TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);\r\nTIM4_Cmd(ENABLE);\r\n");
        SetFocus(w.state.tree);
        w.press_ctrl_shift('V');
        CHECK_EQ(w.state.session.reference(), std::string("TIM4:2"));
        // Only a "2" anywhere in the status text is looked for, the count of calls read.
        CHECK(status_text(w.state).find(L"2") != std::wstring::npos);
        // 43 is exactly the length of the first call: 17 for the name, 1 for "(", 18 for the
        // prescaler, 2 for ", ", 3 for "124" and 2 for ");".
        CHECK_EQ(copied_call(w).substr(0, 43), std::wstring(L"TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);"));
    });

    runner.run("读入代码 on the code pane's selection: what could not be read is said, the rest is set", [](Case& c) {
        MainWindow w;
        w.set_pane(L"CLK_DeInit();\r\nGPIO_Init(GPIOC, GPIO_PIN_9, GPIO_MODE_IN_PU_NO_IT);\r\n");
        SetFocus(w.state.code_pane);
        // Offset 15 is "CLK_DeInit();" (13) plus CRLF (2), so the selection runs from the start of
        // the GPIO_Init line to the end.
        SendMessageW(w.state.code_pane, EM_SETSEL, 15, -1);  // the second line
        // Sent as a WM_COMMAND with the menu's id and no control handle, as the menu or its
        // accelerator sends it.
        SendMessageW(w.window(), WM_COMMAND, IDM_READ_IN, 0);
        pump(w.window());
        CHECK_EQ(w.state.session.reference(), std::string("GPIO:2"));
        // The status is expected to name GPIO_PIN_9, the value that could not be read.
        CHECK(status_text(w.state).find(L"GPIO_PIN_9") != std::wstring::npos);
        const std::wstring call = copied_call(w);
        // The values that were read are still set: the port at the start and the mode further on.
        CHECK(call.starts_with(L"GPIO_Init(GPIOC, "));
        CHECK(call.find(L"GPIO_MODE_IN_PU_NO_IT") != std::wstring::npos);
    });

    runner.run("no call in what is read in: said so, the open panel stays", [](Case& c) {
        MainWindow w;
        // A panel is opened first, so the test can show that a failed read-in leaves it open.
        w.open(*catalogue().find("CLK:1"));
        put_clipboard_marker(L"int main(void) { return 0; }");
        SetFocus(w.state.tree);
        w.press_ctrl_shift('V');
        CHECK_EQ(w.state.session.reference(), std::string("CLK:1"));
        // Any status text at all is enough here.
        CHECK(!status_text(w.state).empty());
    });
}

}  // namespace tavrelo::win::test
