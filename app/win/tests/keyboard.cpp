// Browsing with the keyboard, Undo of Copy-all, the icon, and what the
// program keeps between runs, driven as a user would.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/win/code_pane.h"
#include "app/win/storage.h"
#include "app/win/panel_area.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/layout.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

// The reference must exist in the catalogue, since the result of find is dereferenced without a
// check.
Entry entry_at(std::string_view reference) { return *catalogue().find(reference); }

// A child of the control also counts, for example the edit inside a combo box, which holds the
// focus for its parent.
bool focus_in(HWND control) {
    HWND focus = GetFocus();
    return focus != nullptr && (focus == control || IsChild(control, focus));
}

// The first control of the open panel, as laid out, that takes the focus:
// of a radio pair, the checked button.
HWND first_control(const MainWindow& w, const Entry& entry) {
    const std::vector<LayoutItem> items = layout_panel(entry).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& item = items[i];
        // Given items [text, radio unchecked, radio checked], the text is skipped and the
        // unchecked radio yields the next item's control. An unchecked radio that comes last falls
        // through and yields itself.
        if (item.kind == LayoutItem::Kind::radio && !item.checked && i + 1 < items.size()) return w.control(items[i + 1].id);
        if (item.kind != LayoutItem::Kind::text && item.kind != LayoutItem::Kind::group_box) return w.control(item.id);
    }
    // Reached when the panel holds only text and group boxes.
    return nullptr;
}

// The main window's Copy is its own IDOK. The panel's Copy is the panel's IDOK, so the same id is
// looked up in different parents.
HWND main_copy(const MainWindow& w) { return GetDlgItem(w.window(), IDOK); }

}  // namespace

WINDOW_SUITE(keyboard) {
    runner.run("arrow keys browse the tree: each entry's panel opens and the focus stays in the tree", [](Case& c) {
        MainWindow w;
        const Module& gpio = *catalogue().module("GPIO");
        // Returning early stops the walk to GPIO:10 when the module has too few entries.
        if (!CHECK(gpio.size() >= 10)) return;
        SetFocus(w.state.tree);
        w.select(w.top_item(0));
        // Starting from the first top item, two Downs and a Right, then a Down, must land on the
        // leaf GPIO:1, as the next check expects.
        for (UINT key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN}) w.press(key);
        CHECK_EQ(w.state.session.reference(), std::string("GPIO:1"));
        CHECK_EQ(GetFocus(), w.state.tree);
        for (int position = 2; position <= 10; ++position) {
            w.press(VK_DOWN);
            CHECK_EQ(w.state.session.reference(), "GPIO:" + std::to_string(position));
            CHECK_EQ(GetFocus(), w.state.tree);
        }
        const auto caret = reinterpret_cast<HTREEITEM>(SendMessageW(w.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        // The tree caret itself must have moved, not only the session's reference and panel.
        CHECK_EQ(caret, w.leaf(2, 10));
        CHECK(w.panel() != nullptr && IsWindowVisible(w.panel()));
        CHECK(GetDlgItem(w.panel(), IDOK) != nullptr);
        // CHECK_EQ on two bools uses plain ==, since equal keeps bool away from cmp_equal.
        CHECK_EQ(first_control(w, entry_at("GPIO:10")) != nullptr, true);
    });

    runner.run("the wheel scrolls the panel past its boxes without changing them; it steps only the focused box",
               [](Case& c) {
        MainWindow w;
        w.state.frame.pane_extra = 120;  // a shorter panel area: the panel scrolls
        // WM_SIZE makes the window lay itself out again with the changed frame value before the
        // panel opens.
        SendMessageW(w.window(), WM_SIZE, 0, 0);
        w.open(entry_at("CAN:3"));
        RECT area{};
        GetWindowRect(w.state.panel_area, &area);
        std::vector<HWND> boxes;  // the first two in view
        for (HWND child = GetWindow(w.panel(), GW_CHILD); child != nullptr && boxes.size() < 2;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            GetWindowRect(child, &r);
            // Only combo boxes whose top is at least 4 pixels above the area's bottom are kept.
            // The wheel is aimed at r.top + 4, so that point must lie inside the visible area.
            if (class_name(child) == L"ComboBox" && r.top + 4 < area.bottom) boxes.push_back(child);
        }
        CHECK(GetWindowLongW(w.state.panel_area, GWL_STYLE) & WS_VSCROLL);
        if (!CHECK(boxes.size() >= 2)) return;
        const auto wheel_on = [&](HWND target, int turn) {  // the pointer on `target`, the message to the focus
            RECT r{};
            GetWindowRect(target, &r);
            // GetWindowRect gives screen coordinates, which is what WM_MOUSEWHEEL carries. The
            // message is posted and then pumped so it goes through the message loop as real input
            // would, instead of going straight to a window procedure.
            PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, turn), MAKELPARAM(r.left + 4, r.top + 4));
            pump(w.window());
        };
        const std::wstring first = window_text(boxes[0]), second = window_text(boxes[1]);
        SetFocus(w.state.tree);
        // With the focus in the tree and the pointer over a box, the panel must scroll. Neither
        // the box's value nor the tree's selection may change.
        wheel_on(boxes[0], -WHEEL_DELTA);
        CHECK_EQ(window_text(boxes[0]), first);
        CHECK(area_scroll(w.state.panel_area).y > 0);
        CHECK_EQ(w.state.session.reference(), std::string("CAN:3"));  // nor did the tree move
        // Ten notches upward return the panel to its top, so the next step starts from the same
        // scroll position.
        SendMessageW(w.state.panel_area, WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA), 0);
        SetFocus(boxes[1]);
        // The focus is on the second box but the pointer is over the first, so neither box may
        // step.
        wheel_on(boxes[0], -WHEEL_DELTA);
        CHECK_EQ(window_text(boxes[0]), first);
        CHECK_EQ(window_text(boxes[1]), second);
        SendMessageW(w.state.panel_area, WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA), 0);
        // This time the pointer is over the focused box, so only now does its value change.
        wheel_on(boxes[1], -WHEEL_DELTA);
        CHECK(window_text(boxes[1]) != second);
    });

    runner.run("Tab walks tree, panel controls, panel Copy, code pane, main Copy, settings and round; Shift+Tab back",
               [](Case& c) {
        for (const char* reference : {"CLK:10", "GPIO:2", "CLK:2"}) {
            MainWindow w;
            const Entry entry = entry_at(reference);
            w.open(entry);
            SetFocus(w.state.tree);
            const std::wstring pane_text = L"// 代码\r\n";
            w.set_pane(pane_text);
            w.press(VK_TAB);
            CHECK(focus_in(first_control(w, entry)));
            HWND panel_copy = GetDlgItem(w.panel(), IDOK);
            // The cap of 40 presses, together with the check that the focus is still in the panel,
            // ends the loop if Tab never reaches the panel's Copy. The check below then fails
            // instead of the run hanging.
            for (int i = 0; i < 40 && focus_in(w.panel()) && GetFocus() != panel_copy; ++i) w.press(VK_TAB);
            CHECK_EQ(GetFocus(), panel_copy);
            w.press(VK_TAB);
            CHECK_EQ(GetFocus(), w.state.code_pane);
            w.press(VK_TAB);
            CHECK_EQ(GetFocus(), main_copy(w));
            w.press(VK_TAB);  // the settings, then round to the tree
            CHECK_EQ(GetFocus(), w.state.edition_box);
            w.press(VK_TAB);
            CHECK_EQ(GetFocus(), w.state.casts_box);
            w.press(VK_TAB);
            CHECK_EQ(GetFocus(), w.state.tree);
            // The second argument adds Shift, so the walk runs backwards through the same stops.
            w.press(VK_TAB, true);
            CHECK_EQ(GetFocus(), w.state.casts_box);
            w.press(VK_TAB, true);
            CHECK_EQ(GetFocus(), w.state.edition_box);
            w.press(VK_TAB, true);
            CHECK_EQ(GetFocus(), main_copy(w));
            w.press(VK_TAB, true);
            CHECK_EQ(GetFocus(), w.state.code_pane);
            w.press(VK_TAB, true);
            CHECK_EQ(GetFocus(), panel_copy);
            SetFocus(w.state.code_pane);
            // A tab character typed while the pane has the focus must leave the pane's text as it
            // was.
            w.type(L'\t');
            CHECK_EQ(w.pane(), pane_text);  // Tab never types into the pane
            CHECK_EQ(w.state.session.reference(), std::string(reference));
        }
    });

    runner.run("F6 brings the focus back to the tree from the panel, the pane and the Copy button", [](Case& c) {
        MainWindow w;
        const Entry entry = entry_at("CLK:10");
        w.open(entry);
        // Each of the four starting points gets the focus again before F6 is pressed, so each
        // press starts away from the tree.
        for (HWND start : {first_control(w, entry), GetDlgItem(w.panel(), IDOK), w.state.code_pane, main_copy(w)}) {
            SetFocus(start);
            w.press(VK_F6);
            CHECK_EQ(GetFocus(), w.state.tree);
        }
        // F6 moves only the focus. The entry that is open stays the same.
        CHECK_EQ(w.state.session.reference(), std::string("CLK:10"));
    });

    runner.run("Alt+Left and Alt+Right bring back each panel as it was left; the tree and 编辑's items follow",
               [](Case& c) {
        MainWindow w;
        // The second top-level menu is the one whose items are tested. offered sends
        // WM_INITMENUPOPUP, as opening the menu would, so the window updates the gray states
        // before they are read.
        HMENU edit_menu = GetSubMenu(GetMenu(w.window()), 1);
        const auto offered = [&](UINT id) {
            SendMessageW(w.window(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit_menu), 1);
            return (GetMenuState(edit_menu, id, MF_BYCOMMAND) & MF_GRAYED) == 0;
        };
        const Entry a = entry_at("CLK:10"), b = *catalogue().find("I2C_Init");
        w.open(a);
        // The clicked control must still be checked after going back, which the check at 453
        // confirms.
        w.click(1008);
        w.open(b);
        SetFocus(w.control(1005));
        w.type(L"400000");
        CHECK(offered(IDM_BACK));
        CHECK(!offered(IDM_FORWARD));

        w.press_alt(VK_LEFT);  // from a text field: the table's, not the field's
        // Going back restores entry a's panel with its control state and moves the tree caret to
        // a's item.
        CHECK_EQ(w.state.session.reference(), reference_of(a));
        CHECK_EQ(SendMessageW(w.control(1008), BM_GETCHECK, 0, 0), BST_CHECKED);
        CHECK_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(w.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), w.item_of(a));
        CHECK(offered(IDM_FORWARD));

        SetFocus(w.state.tree);
        w.press_alt(VK_RIGHT);
        CHECK_EQ(w.state.session.reference(), reference_of(b));
        // Going forward brings back b's field with the text typed before going back.
        CHECK_EQ(window_text(w.control(1005)), std::wstring(L"400000"));
        CHECK(!offered(IDM_FORWARD));
        w.press_alt(VK_RIGHT);  // at the end: the panel stays, the status bar says so
        CHECK_EQ(w.state.session.reference(), reference_of(b));
        CHECK_EQ(status_text(w.state), widen(notices::nothing_forward));

        // The menu command takes the same way back as Alt+Left.
        SendMessageW(w.window(), WM_COMMAND, IDM_BACK, 0);  // 编辑 › 后退
        CHECK_EQ(w.state.session.reference(), reference_of(a));
    });

    runner.run("the status bar tells the way back to the tree; the tree's own tooltips are left to its entries",
               [](Case& c) {
        MainWindow w;
        // A new window's status bar shows exactly this hint, which the case name describes as the
        // way back to the tree.
        CHECK_EQ(status_text(w.state), std::wstring(L"按F6键可从任何位置回到目录树"));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = w.window();
        tool.uId = reinterpret_cast<UINT_PTR>(w.state.tree);
        // TTM_GETTOOLINFOW returns false when no tool is registered for this window and id pair.
        // So the tips control holds no tool for the tree.
        CHECK(!SendMessageW(w.state.tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
    });

    runner.run("Return on a focused button presses that button; elsewhere it stays Copy-all", [](Case& c) {
        MainWindow w;
        const Entry entry = entry_at("CLK:2");
        w.open(entry);
        const std::wstring collected = L"// 我的代码\r\n";
        w.set_pane(collected);
        SetFocus(GetDlgItem(w.panel(), IDOK));
        w.press(VK_RETURN);
        // Return on the panel's Copy appends the snippet to the pane, while the clipboard receives
        // only the snippet.
        CHECK_EQ(w.pane(), collected + L"CLK_HSECmd(DISABLE);\r\n");
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"CLK_HSECmd(DISABLE);\r\n"));
        SetFocus(main_copy(w));
        w.press(VK_RETURN);
        CHECK(w.pane().empty());
        // Return on the main Copy puts the whole pane on the clipboard and empties the pane.
        CHECK_EQ(clipboard_unicode().value_or(L"-"), collected + L"CLK_HSECmd(DISABLE);\r\n");
        // A combinable box's "…" button opens its list.
        w.open(entry_at("GPIO:2"));
        HWND dots = nullptr;
        for (HWND child = GetWindow(w.panel(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (window_text(child) == L"\u2026") dots = child;
        if (!CHECK(dots != nullptr)) return;
        SetFocus(dots);
        w.press(VK_RETURN);
        HWND picker = GetFocus();
        CHECK(picker != nullptr && class_name(picker) == L"ListBox");
        // Escape closes the list so the case does not leave it open.
        w.press(VK_ESCAPE);
    });

    runner.run("Return in a text field empties the pane; Ctrl+Z there puts it back, until the pane is written to",
               [](Case& c) {
        MainWindow w;
        // first_with finds an entry whose layout has a text field. The case stops if there is
        // none.
        const auto found = first_with(LayoutItem::Kind::text_field);
        if (!CHECK(found.has_value())) return;
        w.open(found->entry);
        HWND field = w.control(found->item.id);
        const std::wstring collected = L"GPIO_DeInit(GPIOA);\r\n// 我的代码\r\n";
        w.set_pane(collected);
        SetFocus(field);
        // The field's text is kept so the check can confirm that Ctrl+Z restored the pane without
        // undoing anything in the field.
        const std::wstring typed = window_text(field);
        w.press(VK_RETURN);
        CHECK(w.pane().empty());
        CHECK_EQ(clipboard_unicode().value_or(L"-"), collected);
        w.press_ctrl('Z');
        CHECK_EQ(w.pane(), collected);
        CHECK_EQ(window_text(field), typed);
        w.press_ctrl('Z');  // once only: the pane is no longer empty
        CHECK_EQ(w.pane(), collected);

        w.press(VK_RETURN);
        w.press_copy();  // a snippet written to the pane: Ctrl+Z in the field is the field's again
        const std::wstring snippet = w.pane();
        CHECK(!snippet.empty() && snippet != collected);
        SetFocus(field);
        w.press_ctrl('Z');
        CHECK_EQ(w.pane(), snippet);
        SetFocus(w.state.tree);  // outside a field Ctrl+Z takes back the pane's last step, the snippet
        w.press_ctrl('Z');
        CHECK(w.pane().empty());
    });
}

WINDOW_SUITE(kept) {
    runner.run("the window carries the program's icon, big and small, in their system sizes", [](Case& c) {
        MainWindow w;
        // Both icon sizes are compared with the system metrics, not with fixed pixel counts.
        CHECK_EQ(icon_width(w.window(), ICON_BIG), GetSystemMetrics(SM_CXICON));
        CHECK_EQ(icon_width(w.window(), ICON_SMALL), GetSystemMetrics(SM_CXSMICON));
    });

    runner.run("kept in the user's application-data folder, whether APPDATA names it or only the shell does",
               [](Case& c) {
        wchar_t shell[MAX_PATH] = {};
        if (!CHECK(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, shell)))) return;
        const std::wstring expected = std::wstring(shell) + L"\\Tavrelo";
        // 32767 characters is the largest value an environment variable can hold. The string is
        // then cut to the length the call returns.
        std::wstring session(32767, L'\0');
        session.resize(GetEnvironmentVariableW(L"APPDATA", session.data(), 32767));
        CHECK(!session.empty());  // as Windows gives every logged-on session
        const std::wstring closed = session + L"\\";
        // The cases are: the session's own value, the same with a trailing backslash, the variable
        // removed (null), a relative path and a folder that does not exist. Each must yield the
        // shell's folder and the same registry key.
        const wchar_t* const cases[] = {session.c_str(), closed.c_str(), nullptr, L"relative\\folder",
                                        L"C:\\no such folder\\here"};
        for (const wchar_t* appdata : cases) {
            SetEnvironmentVariableW(L"APPDATA", appdata);
            const Storage storage = user_storage();
            CHECK_EQ(storage.folder, expected);
            CHECK_EQ(storage.registry_key, std::wstring(L"Software\\Tavrelo"));
        }
        // The session's value is put back so later cases and suites see the environment as it was.
        SetEnvironmentVariableW(L"APPDATA", session.c_str());
    });

    runner.run("the pane is saved into its folder, made with any folder above it that is missing", [](Case& c) {
        TemporaryStorage place;
        const std::wstring top = place.storage().folder;
        Storage nested = place.storage();
        // Two levels below the temporary folder are missing, so save_pane must create both.
        nested.folder = top + L"\\one\\two";
        CHECK(save_pane(nested, L"CLK_DeInit();\r\n"));
        CHECK_EQ(widen(read_pane_file(nested).bytes), std::wstring(L"CLK_DeInit();\r\n"));
        // The folders are removed deepest first, since RemoveDirectoryW removes only empty
        // folders.
        DeleteFileW((nested.folder + L"\\pane.txt").c_str());
        RemoveDirectoryW(nested.folder.c_str());
        RemoveDirectoryW((top + L"\\one").c_str());
    });

    runner.run("a restart shows the pane as it was left, the last entry's panel, the window where it was",
               [](Case& c) {
        TemporaryStorage place;
        const std::wstring collected = L"CLK_DeInit();\r\n// 我的代码：第二行\r\n";
        RECT moved{};
        {
            MainWindow w(place.storage());
            CHECK(w.pane().empty());
            w.open(entry_at("TIM4:3"));
            w.set_pane(collected);
            // SWP_NOSIZE and SWP_NOZORDER change only the position, so the restart check concerns
            // position alone.
            SetWindowPos(w.window(), nullptr, 37, 29, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            GetWindowRect(w.window(), &moved);
            w.close();
        }
        MainWindow again(place.storage());
        CHECK_EQ(again.pane(), collected);
        CHECK_EQ(again.state.session.reference(), std::string("TIM4:3"));
        CHECK(again.panel() != nullptr && IsWindowVisible(again.panel()));
        CHECK_EQ(SendMessageW(again.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0),
                 reinterpret_cast<LRESULT>(again.item_of(entry_at("TIM4:3"))));
        RECT now{};
        GetWindowRect(again.window(), &now);
        CHECK_EQ(now.left, moved.left);
        CHECK_EQ(now.top, moved.top);
        // A clean restart must raise no notice.
        CHECK(notices().empty());
    });

    runner.run("the pane is saved a moment after it changes, whole, in UTF-8", [](Case& c) {
        TemporaryStorage place;
        MainWindow w(place.storage());
        w.open(entry_at("CLK:2"));
        w.press_copy();
        // Sending the timer message directly makes the save happen now instead of after the pause.
        SendMessageW(w.window(), WM_TIMER, 1, 0);  // the moment has passed
        CHECK_EQ(widen(read_pane_file(place.storage()).bytes), std::wstring(L"CLK_HSECmd(DISABLE);\r\n"));
        w.set_pane(L"中文");
        SendMessageW(w.window(), WM_TIMER, 1, 0);
        HANDLE file = CreateFileW((place.storage().folder + L"\\pane.txt").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
        char bytes[16] = {};
        DWORD read = 0;
        ReadFile(file, bytes, sizeof bytes, &read, nullptr);
        CloseHandle(file);
        // The 16-byte buffer is larger than the expected bytes. The exact comparison therefore
        // also fails if the file holds a byte-order mark or leftover bytes from the longer earlier
        // content.
        CHECK_EQ(std::string(bytes, read), std::string("\xE4\xB8\xAD\xE6\x96\x87"));
    });

    runner.run("a pane that cannot be saved says so once, and the window still closes", [](Case& c) {
        TemporaryStorage place;
        // A file where the folder should be: nothing can be written there.
        HANDLE blocker = CreateFileW(place.storage().folder.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(blocker);
        Storage unwritable = place.storage();
        unwritable.folder += L"\\Tavrelo";
        {
            MainWindow w(unwritable);
            w.set_pane(L"CLK_DeInit();\r\n");
            SendMessageW(w.window(), WM_TIMER, 1, 0);
            // The first failed save yields exactly one notice, beginning with this text.
            CHECK(notices().size() == 1 && notices()[0].starts_with(L"无法保存代码窗格（"));
            w.set_pane(L"CLK_DeInit();\r\nCLK_DeInit();\r\n");
            SendMessageW(w.window(), WM_TIMER, 1, 0);
            w.close();
            // Neither the second failed save nor closing the window adds a notice, and closing
            // still hides the window.
            CHECK_EQ(notices().size(), 1u);
            CHECK(!IsWindowVisible(w.window()));
        }
        // The blocker is a file, so DeleteFileW removes it.
        DeleteFileW(place.storage().folder.c_str());
    });
}

}  // namespace tavrelo::win::test
