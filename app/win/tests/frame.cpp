// The resizable main window: its parts as it is sized, the split, the panel
// area that scrolls, the kept geometry, the menus and the status bar; and
// every panel at the smallest size, its controls apart and its Copy reachable.
#include <windows.h>
#include <commctrl.h>

#include <set>
#include <string>
#include <vector>

#include "app/win/code_pane.h"
#include "app/win/panel_area.h"
#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/device.h"
#include "catalogue/help.h"
#include "catalogue/panel_state.h"
#include "catalogue/session.h"
#include "catalogue/snippet.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

// Turns the child's screen rectangle into the parent's client coordinates; MapWindowPoints treats
// the RECT as its two corner points.
RECT rect_in(HWND child, HWND parent) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Edges compare inclusively, so a rectangle equal to the outer one counts as inside.
bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// IntersectRect is nonzero only for a non-empty intersection, and a RECT's right and bottom lie
// just outside it, so rectangles that only touch, one's right at 100 and the other's left at 100,
// do not overlap.
bool overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != FALSE;
}

SIZE window_size(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

constexpr LONG caption_inset = 7;  // pixels from a group box's side to its caption

// How wide a group box's caption is drawn in its font, its widest line, in pixels.
LONG caption_extent(HWND box) {
    const std::wstring text = window_text(box);
    HDC dc = GetDC(box);
    // The box's own font is selected, since the DC's default font measures differently; the old
    // font goes back before the DC is released.
    HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    // Measures each piece between "\r\n" breaks: for "A\r\nBC" it measures "A" (0 to 1), then "BC"
    // (3 to 5, as find gives npos and min takes the size), and start 7 ends the loop. A trailing
    // break adds an empty line of width 0.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(L"\r\n", start), text.size());
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(end - start), &size);
        widest = std::max(widest, size.cx);
        start = end + 2;
    }
    SelectObject(dc, old_font);
    ReleaseDC(box, dc);
    return widest;
}

void size_window(const MainWindow& w, int width, int height) {
    // No SWP_NOSENDCHANGING here, unlike the shortfall case, so the window's least size still
    // applies.
    SetWindowPos(w.window(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    pump(w.window());
}

// The main window's parts: inside the client area above the status bar, none over another.
void check_parts(Case& c, const MainWindow& w, const std::string& where) {
    HWND main = w.window();
    RECT client{};
    GetClientRect(main, &client);
    // The client area is cut at the status bar's top, so a part reaching under the bar fails the
    // inside check.
    client.bottom = rect_in(w.state.status, main).top;
    // Part numbers in failure messages are places in this array, from 0 for the search box to 7
    // for the window's IDOK, the Copy-all.
    const HWND parts[] = {w.state.search,     w.state.tree,
                          w.state.panel_area, w.state.code_pane,
                          GetDlgItem(main, IDC_EDITION_LABEL), w.state.edition_box,
                          w.state.casts_box,  GetDlgItem(main, IDOK)};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const RECT r = rect_in(parts[i], main);
        c.check(inside(r, client), ("part inside the client area at " + where).c_str(), __FILE__, __LINE__,
                "part " + std::to_string(i));
        // Each pair is checked once, j starting past i.
        for (std::size_t j = i + 1; j < std::size(parts); ++j)
            c.check(!overlap(r, rect_in(parts[j], main)), ("parts apart at " + where).c_str(), __FILE__, __LINE__,
                    "parts " + std::to_string(i) + " and " + std::to_string(j));
    }
}

MINMAXINFO limits_of(HWND window) {
    MINMAXINFO limits{};
    // Sent directly with a zeroed structure, so only the fields the window procedure fills mean
    // anything; the tests read ptMinTrackSize.
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    return limits;
}

// The split dragged by `dy` pixels (up: negative), as the mouse does it.
void drag_split(const MainWindow& w, int dy) {
    const RECT tree = rect_in(w.state.tree, w.window()), pane = rect_in(w.state.code_pane, w.window());
    // The press lands in the gap between the tree's bottom and the pane's top: with the tree
    // ending at 400 and the pane starting at 408, y is 404. Rectangles are in main-window client
    // coordinates, which mouse messages carry.
    const int x = (tree.right + pane.right) / 2, y = (tree.bottom + pane.top) / 2;
    // Down, one move by dy, up, each sent directly in order, so the whole drag is handled before
    // pump runs.
    SendMessageW(w.window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(w.window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + dy));
    SendMessageW(w.window(), WM_LBUTTONUP, 0, MAKELPARAM(x, y + dy));
    pump(w.window());
}

// The panel's own Copy, as against the main window's IDOK, the Copy-all.
HWND panel_copy(const MainWindow& w) { return GetDlgItem(w.panel(), IDOK); }

// The text and title of the first message box shown over `owner`, which is then closed.
struct BoxSeen {
    HWND owner = nullptr;
    std::wstring title, text;
};
// A global because the timer callback has no place for user data; it is set only while a test
// waits on a box and null otherwise, which box_tick checks.
BoxSeen* box_seen = nullptr;

BOOL CALLBACK close_box(HWND window, LPARAM) {
    // "#32770" is the dialog class message boxes use; boxes owned by another window are skipped,
    // and returning TRUE keeps the enumeration going.
    if (class_name(window) != L"#32770" || GetWindow(window, GW_OWNER) != box_seen->owner) return TRUE;
    box_seen->title = window_text(window);
    // The longest Static child's text is kept as the message, so shorter statics in the box do not
    // replace it.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (class_name(child) == L"Static" && window_text(child).size() > box_seen->text.size())
            box_seen->text = window_text(child);
    // The posted IDOK closes the box through its own loop; FALSE stops the enumeration after this
    // first box.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK box_tick(HWND, UINT, UINT_PTR, DWORD) {
    // Runs from the message box's modal loop, which dispatches this thread timer while the caller
    // is still inside the call that opened the box.
    if (box_seen != nullptr) EnumThreadWindows(GetCurrentThreadId(), close_box, 0);
}

}  // namespace

WINDOW_SUITE(frame) {
    runner.run("from the smallest size to 1920x1080 and maximised: parts inside, apart, the tree and pane grow",
               [](Case& c) {
        MainWindow w;
        // The size right after creation; the next two checks require it to equal the least
        // tracking size.
        const SIZE least = window_size(w.window());
        const MINMAXINFO limits = limits_of(w.window());
        CHECK_EQ(limits.ptMinTrackSize.x, least.cx);  // the specified size is the least
        CHECK_EQ(limits.ptMinTrackSize.y, least.cy);
        check_parts(c, w, "the smallest size");
        const RECT tree_least = rect_in(w.state.tree, w.window()), pane_least = rect_in(w.state.code_pane, w.window());
        const RECT area_least = rect_in(w.state.panel_area, w.window());
        RECT client_least{};
        GetClientRect(w.window(), &client_least);
        const RECT copy_least = rect_in(GetDlgItem(w.window(), IDOK), w.window());

        size_window(w, 1920, 1080);
        check_parts(c, w, "1920x1080");
        const RECT tree = rect_in(w.state.tree, w.window()), pane = rect_in(w.state.code_pane, w.window());
        const RECT area = rect_in(w.state.panel_area, w.window());
        RECT client{};
        GetClientRect(w.window(), &client);
        // How much the client area grew; the tree and panel area take all the added height, the
        // panel area and code pane all the added width.
        const int taller = (client.bottom - client_least.bottom), wider = client.right - client_least.right;
        CHECK_EQ(tree.bottom - tree.top, tree_least.bottom - tree_least.top + taller);
        CHECK_EQ(area.bottom - area.top, area_least.bottom - area_least.top + taller);
        CHECK_EQ(area.right - area.left, area_least.right - area_least.left + wider);
        CHECK_EQ(pane.right - pane.left, pane_least.right - pane_least.left + wider);
        CHECK_EQ(pane.bottom - pane.top, pane_least.bottom - pane_least.top);  // the split keeps the pane's height
        const RECT copy = rect_in(GetDlgItem(w.window(), IDOK), w.window());
        CHECK_EQ(client.right - copy.right, client_least.right - copy_least.right);  // bottom right
        CHECK_EQ(client.bottom - copy.bottom, client_least.bottom - copy_least.bottom);
        // At this size the panel area needs no scroll bars.
        CHECK(!(GetWindowLongW(w.state.panel_area, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)));
        // The results, made at the first search, stand where the tree is and follow it.
        w.press_ctrl('F');
        w.type(L"gpio");
        CHECK(IsWindowVisible(w.state.results));
        const RECT results = rect_in(w.state.results, w.window());
        CHECK(EqualRect(&tree, &results));

        ShowWindow(w.window(), SW_MAXIMIZE);
        pump(w.window());
        check_parts(c, w, "maximised");
        ShowWindow(w.window(), SW_RESTORE);
        size_window(w, 100, 100);  // asked for less, given the least
        CHECK_EQ(window_size(w.window()).cx, least.cx);
        CHECK_EQ(window_size(w.window()).cy, least.cy);
        // Back at the least size the results list still covers exactly the tree's rectangle.
        const RECT results_least = rect_in(w.state.results, w.window());
        CHECK(EqualRect(&tree_least, &results_least));
    });

    runner.run("maximised and restored: the settings and Copy-all are drawn where they moved, unhovered", [](Case& c) {
        MainWindow w;
        // What the screen shows of a control: more than its background's one colour once drawn.
        const auto drawn = [&](int id) {
            const HWND control = GetDlgItem(w.window(), id);
            RECT r{};
            GetWindowRect(control, &r);
            HDC screen = GetDC(nullptr);
            std::set<COLORREF> seen;
            // Sampled 2 pixels in from each side, off the control's edge, straight from the
            // screen, so the window has to be painted and uncovered when this runs.
            for (int y = r.top + 2; y < r.bottom - 2; ++y)
                for (int x = r.left + 2; x < r.right - 2; ++x) seen.insert(GetPixel(screen, x, y));
            ReleaseDC(nullptr, screen);
            return seen.size() > 1;
        };
        for (const int show : {SW_MAXIMIZE, SW_RESTORE}) {
            ShowWindow(w.window(), show);
            pump(w.window());
            // Paints any invalid part now, before the screen is sampled.
            UpdateWindow(w.window());
            CHECK(drawn(IDC_EDITION));
            CHECK(drawn(IDC_CASTS));
            CHECK(drawn(IDOK));
        }
    });

    runner.run("the status bar's messages fit their part at the least size, the edition's words fit theirs",
               [](Case& c) {
        MainWindow w;
        const HWND status = w.state.status;
        // Measured in the status bar's own font; text plus 8 pixels must fit the width SB_GETRECT
        // gives the part.
        const auto fits = [&](int part, const std::wstring& text) {
            RECT r{};
            SendMessageW(status, SB_GETRECT, part, reinterpret_cast<LPARAM>(&r));
            HDC dc = GetDC(status);
            const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(status, WM_GETFONT, 0, 0)));
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            SelectObject(dc, old);
            ReleaseDC(status, dc);
            return c.check(size.cx + 8 <= r.right - r.left, "fits", __FILE__, __LINE__,
                           printable(text) + ": " + std::to_string(size.cx) + " px in " +
                               std::to_string(r.right - r.left));
        };
        // Each notice is shown through show_status and then measured against part 0, the messages
        // part.
        for (const std::string_view notice : {notices::pane_not_copied, notices::several_picks,
                                               notices::pane_changed_meanwhile}) {
            show_status(w.state, widen(notice));
            fits(0, widen(notice));
        }
        // Window texts and two long sample messages with call and parameter names, the widest that
        // part is expected to show.
        for (const std::wstring& text : {std::wstring(snippet_not_copied), std::wstring(tree_tip),
                                        std::wstring(L"复制失败：剪贴板没有接受；TIM1_EncoderInterfaceConfig 已加入代码窗格"),
                                        std::wstring(L"读入 3 个调用，已打开第一个：GPIO_Init；未能读入：GPIO_PIN_9 不是参数 GPIO_Pin 的取值")}) {
            show_status(w.state, text);
            fits(0, text);
        }
        Settings chosen = w.state.session.settings();
        chosen.device = &devices()[0];  // the edition's part names the chip too
        apply_settings(w.state, chosen);
        wchar_t edition[128] = {};
        // Part 1 is read back after the settings apply, so what is measured is what the bar shows.
        SendMessageW(status, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(edition));
        fits(1, edition);
    });

    runner.run("the split: the pane taller, the panel scrolls by wheel and to the focused Copy, which works",
               [](Case& c) {
        MainWindow w;
        size_window(w, 1024, 768);
        w.open(*catalogue().find("GPIO:2"));
        const RECT pane_before = rect_in(w.state.code_pane, w.window());
        const RECT area_before = rect_in(w.state.panel_area, w.window());
        // Moving the split up 300 pixels makes the pane 300 taller at its top and the panel area
        // 300 shorter, too short for this panel, so a vertical bar appears.
        drag_split(w, -300);
        const RECT pane = rect_in(w.state.code_pane, w.window()), area = rect_in(w.state.panel_area, w.window());
        CHECK_EQ(pane.top, pane_before.top - 300);
        CHECK_EQ(pane.bottom, pane_before.bottom);
        CHECK_EQ(area.bottom, area_before.bottom - 300);
        check_parts(c, w, "a dragged split");
        CHECK(GetWindowLongW(w.state.panel_area, GWL_STYLE) & WS_VSCROLL);

        // One wheel notch toward the user (negative delta) scrolls down; ten notches up are more
        // than the content needs, and the scroll stops at 0.
        SendMessageW(w.state.panel_area, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        CHECK(area_scroll(w.state.panel_area).y > 0);
        SendMessageW(w.state.panel_area, WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA), 0);
        CHECK_EQ(area_scroll(w.state.panel_area).y, 0);

        RECT view{};
        GetClientRect(w.state.panel_area, &view);
        CHECK(!inside(rect_in(panel_copy(w), w.state.panel_area), view));  // out of sight below
        SetFocus(panel_copy(w));
        w.press(VK_SHIFT);  // any key: the focus is brought into view after it
        CHECK(inside(rect_in(panel_copy(w), w.state.panel_area), view));
        // Return on the focused Copy runs it: the pane then holds the snippet for the panel's
        // default state, and the status bar names the call copied.
        w.press(VK_RETURN);
        CHECK_EQ(w.pane(), widen(build_snippet(*catalogue().find("GPIO:2"), PanelState(*catalogue().find("GPIO:2")))));
        CHECK_EQ(status_text(w.state), std::wstring(L"已复制：GPIO_Init(…)"));

        // A panel opened later starts at the top again.
        w.open(*catalogue().find("CLK:2"));
        CHECK_EQ(area_scroll(w.state.panel_area).y, 0);
    });

    runner.run("dragged below its least, as an X window manager may: the panel scrolls, nothing else is cut off",
               [](Case& c) {
        MainWindow w;
        w.open(*catalogue().find("GPIO:2"));
        const SIZE least = window_size(w.window());
        const std::pair<int, int> shortfalls[] = {{60, 0}, {0, 60}, {120, 120}, {300, 250}};  // in pixels
        for (const auto& [narrower, shorter] : shortfalls) {
            const std::string where = "least less " + std::to_string(narrower) + "x" + std::to_string(shorter);
            // What a window manager does: no WM_WINDOWPOSCHANGING, so no minimum applies.
            SetWindowPos(w.window(), nullptr, 0, 0, least.cx - narrower, least.cy - shorter,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
            pump(w.window());
            // If the window did not take the height, the later checks would measure the wrong
            // size, so the case stops here.
            if (!CHECK_EQ(window_size(w.window()).cy, least.cy - shorter)) return;
            check_parts(c, w, where);
            const LONG style = GetWindowLongW(w.state.panel_area, GWL_STYLE);
            // Narrower must give a horizontal bar and shorter a vertical one; {120, 120} needs
            // both.
            if (narrower > 0) c.check(style & WS_HSCROLL, "a horizontal bar", __FILE__, __LINE__, where);
            if (shorter > 0) c.check(style & WS_VSCROLL, "a vertical bar", __FILE__, __LINE__, where);
            RECT view{};
            GetClientRect(w.state.panel_area, &view);
            SetFocus(panel_copy(w));
            w.press(VK_SHIFT);  // the focused Copy brought into view
            c.check(inside(rect_in(panel_copy(w), w.state.panel_area), view), "panel Copy in view", __FILE__,
                    __LINE__, where);
        }
    });

    runner.run("moved to a monitor of another DPI: the window takes the size offered, its parts and icons scale",
               [](Case& c) {
        MainWindow w;
        RECT before{};
        GetWindowRect(w.window(), &before);
        const RECT tree_before = rect_in(w.state.tree, w.window());
        const int start = w.state.dpi;
        for (int dpi : {120, start}) {  // 125 %, within the screen whatever the start; then back
            // What the system offers: the size scaled to the new DPI.
            RECT offered{before.left, before.top, before.left + MulDiv(before.right - before.left, dpi, start),
                         before.top + MulDiv(before.bottom - before.top, dpi, start)};
            // Both words of wParam carry the new DPI. Worked through: from 96 DPI a width of 800
            // is offered as MulDiv(800, 120, 96) = 1000. before and start never change, so the
            // second pass offers the starting size again and brings the window back.
            SendMessageW(w.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&offered));
            pump(w.window());
            RECT now{};
            GetWindowRect(w.window(), &now);
            // The offered size, unless that is less than the new least (under Wine the frame and the
            // status bar keep their sizes, so the least is not exactly the old one scaled).
            const MINMAXINFO limits = limits_of(w.window());
            CHECK_EQ(now.right - now.left, std::max(offered.right - offered.left, limits.ptMinTrackSize.x));
            CHECK_EQ(now.bottom - now.top, std::max(offered.bottom - offered.top, limits.ptMinTrackSize.y));
            // The tree's left offset scales by the same ratio, 8 becoming 10 going from 96 to 120.
            CHECK_EQ(rect_in(w.state.tree, w.window()).left, MulDiv(tree_before.left, dpi, start));
            // The icons in that DPI's sizes: 32 and 16 at 96 DPI, scaled.
            CHECK_EQ(icon_width(w.window(), ICON_BIG), MulDiv(32, dpi, 96));
            // At 120 DPI the widths are 40 and 20.
            CHECK_EQ(icon_width(w.window(), ICON_SMALL), MulDiv(16, dpi, 96));
            check_parts(c, w, std::to_string(dpi) + " DPI");
        }
    });

    runner.run("kept: size, maximised and split come back; a place off every screen is centred and shrunk to fit",
               [](Case& c) {
        // The storage outlives the windows, so each window below restores what the one before it
        // kept.
        TemporaryStorage place;
        int pane_height = 0;
        SIZE kept{};
        {
            MainWindow w(place.storage());
            kept = window_size(w.window());
            // Grown by 100 by 40 from the least, so a restored size cannot be mistaken for the
            // default one.
            kept.cx += 100;
            kept.cy += 40;
            size_window(w, kept.cx, kept.cy);
            drag_split(w, -120);
            const RECT pane = rect_in(w.state.code_pane, w.window());
            pane_height = pane.bottom - pane.top;
            // Each block ends its window before the next opens, so the next constructor reads what
            // this one kept.
            w.close();
        }
        {
            MainWindow w(place.storage());
            CHECK_EQ(window_size(w.window()).cx, kept.cx);
            CHECK_EQ(window_size(w.window()).cy, kept.cy);
            const RECT pane = rect_in(w.state.code_pane, w.window());
            CHECK_EQ(pane.bottom - pane.top, pane_height);
            // Maximised when it closes, so the next window must come up zoomed.
            ShowWindow(w.window(), SW_MAXIMIZE);
            w.close();
        }
        {
            MainWindow w(place.storage());
            CHECK(IsZoomed(w.window()));
            ShowWindow(w.window(), SW_RESTORE);
            w.close();
        }
        // Written straight into the storage: a place off the monitor and a size larger than it.
        // The exact width and height checks hold when 3000 by 2000 exceeds the work area.
        save_kept(place.storage(), {{"window.left", "5000"}, {"window.top", "4000"}, {"window.width", "3000"},
                                    {"window.height", "2000"}});
        MainWindow w(place.storage());
        RECT r{};
        GetWindowRect(w.window(), &r);
        MONITORINFO info{sizeof info};
        GetMonitorInfoW(MonitorFromWindow(w.window(), MONITOR_DEFAULTTONEAREST), &info);
        CHECK(inside(r, info.rcWork));
        CHECK_EQ(r.right - r.left, info.rcWork.right - info.rcWork.left);
        CHECK_EQ(r.bottom - r.top, info.rcWork.bottom - info.rcWork.top);
        check_parts(c, w, "shrunk to the screen");
    });

    runner.run("menus: Copy-all, undo, redo, clear and the settings; the status bar says what happened", [](Case& c) {
        MainWindow w;
        const auto command = [&](int id) {
            // Sent as a menu sends it, with notify code 0 and no control handle.
            SendMessageW(w.window(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
            pump(w.window());
        };
        HMENU bar = GetMenu(w.window());
        CHECK_EQ(GetMenuItemCount(bar), 4);
        const wchar_t* const titles[] = {L"文件(&F)", L"编辑(&E)", L"设置(&S)", L"帮助(&H)"};
        for (int i = 0; i < 4; ++i) {
            wchar_t text[32] = {};
            GetMenuStringW(bar, static_cast<UINT>(i), text, 32, MF_BYPOSITION);
            CHECK_EQ(std::wstring(text), std::wstring(titles[i]));
        }
        // With the pane empty, Copy-all only reports that in the status bar.
        command(IDM_COPY_ALL);
        CHECK_EQ(status_text(w.state), std::wstring(L"代码窗格是空的"));
        std::wstring twelve;
        // Twelve lines, each ending in "\r\n", which the status message counts as 12.
        for (int i = 0; i < 12; ++i) twelve += L"CLK_DeInit();\r\n";
        w.set_pane(twelve);
        command(IDM_COPY_ALL);
        CHECK_EQ(status_text(w.state), std::wstring(L"已复制全部 12 行"));
        CHECK_EQ(clipboard_unicode().value_or(L"-"), twelve);
        command(IDM_UNDO);
        CHECK_EQ(w.pane(), twelve);
        command(IDM_REDO);
        CHECK(w.pane().empty());
        command(IDM_UNDO);
        command(IDM_CLEAR);
        CHECK(w.pane().empty());
        CHECK_EQ(clipboard_unicode().value_or(L"-"), twelve);  // 清空 leaves the clipboard alone
        command(IDM_UNDO);
        CHECK_EQ(w.pane(), twelve);

        const auto edition_shown = [&] {
            wchar_t text[64] = {};
            SendMessageW(w.state.status, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(text));
            return std::wstring(text);
        };
        CHECK_EQ(edition_shown(), std::wstring(L"库版本：经典"));
        // The second edition item; the status part, the choice box and the menu check mark all
        // follow the setting.
        command(IDM_EDITION_FIRST + 1);
        CHECK(w.state.session.settings().edition == Edition::v23);
        CHECK_EQ(edition_shown(), std::wstring(L"库版本：V2.3"));
        CHECK_EQ(SendMessageW(w.state.edition_box, CB_GETCURSEL, 0, 0), 1);
        CHECK(GetMenuState(bar, IDM_EDITION_FIRST + 1, MF_BYCOMMAND) & MF_CHECKED);
        command(IDM_CASTS);
        CHECK(w.state.session.settings().casts);
        CHECK_EQ(IsDlgButtonChecked(w.window(), IDC_CASTS), BST_CHECKED);
        SendMessageW(w.state.casts_box, BM_CLICK, 0, 0);  // the box, mirrored in the menu
        pump(w.window());
        // Clicking the box cleared the setting, and the menu's check mark went with it.
        CHECK(!(GetMenuState(bar, IDM_CASTS, MF_BYCOMMAND) & MF_CHECKED));
        command(IDM_EDITION_FIRST);
        CHECK(w.state.session.settings().edition == Edition::classic);

        BoxSeen seen{w.window(), {}, {}};
        box_seen = &seen;
        // Set before F1 because the message box is modal: press() does not return until the box
        // closes, and only this timer, dispatched by the box's own loop every 50 ms, closes it.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, box_tick);
        SetFocus(w.state.tree);
        w.press(VK_F1);
        // Killed and the pointer cleared once the box is gone, so no later box is touched.
        KillTimer(nullptr, timer);
        box_seen = nullptr;
        CHECK_EQ(seen.title, std::wstring(L"快捷键与用法"));
        CHECK_EQ(seen.text, widen(help::text()));  // the core's page, whole

        command(IDM_ABOUT);
        // The About command shows a panel with no reference.
        CHECK(w.panel() != nullptr && w.state.session.reference().empty());
        SetFocus(w.state.code_pane);
        // Ctrl+F also works from the code pane, moving the focus to the search box.
        w.press_ctrl('F');
        CHECK_EQ(GetFocus(), w.state.search);
    });

    runner.run("a choice box's drop-down draws each item's token beside its text", [](Case& c) {
        MainWindow w;
        w.open(*catalogue().find("GPIO:2"));
        // GPIO:2 is opened first; then the first catalogue entry whose panel has a choice box.
        const auto found = first_with(LayoutItem::Kind::choice);
        if (!CHECK(found.has_value())) return;
        w.open(found->entry);
        HWND box = w.control(found->item.id);
        CHECK(GetWindowLongW(box, GWL_STYLE) & CBS_OWNERDRAWFIXED);
        // The drop-down is wide enough for the widest text and its token.
        const ChoiceList& list = *found->item.list;
        HDC dc = GetDC(box);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
        LONG widest = 0;
        // Text and token are measured together as one string with no gap, so the check is a lower
        // bound on the dropped width.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::wstring both = widen(list.display(i)) + widen(list.token(i));
            SIZE size{};
            GetTextExtentPoint32W(dc, both.c_str(), static_cast<int>(both.size()), &size);
            widest = std::max(widest, size.cx);
        }
        SelectObject(dc, old);
        ReleaseDC(box, dc);
        CHECK(SendMessageW(box, CB_GETDROPPEDWIDTH, 0, 0) >= widest);
    });
}

// Every panel at the smallest size: its controls inside it and apart (a
// control over a group box lies within it), its Copy brought into view when
// focused, and writing the panel's default snippet.
WINDOW_SUITE(smallest_walk) {
    // One window, left at its creation size, the least, serves every module's case; each case
    // opens each entry of its module in turn.
    MainWindow w;
    for (const Module* module : catalogue().modules) {
        runner.run(std::string(module->name) + ": every panel's controls apart, its Copy reachable and working",
                   [&](Case& c) {
            for (Entry entry : *module) {
                const std::string name = std::string(module->name) + ":" + std::to_string(entry.position());
                w.open(entry);
                HWND panel = w.panel();
                if (!c.check(panel != nullptr, "panel opens", __FILE__, __LINE__, name)) continue;
                RECT frame{};
                GetClientRect(panel, &frame);
                std::vector<std::pair<RECT, bool>> controls;  // place, is a group box
                std::vector<std::string> names;
                for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                    // Other classes can have style bits that match BS_GROUPBOX, so the class must
                    // be Button as well.
                    const bool group = (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
                                       class_name(child) == L"Button";
                    const RECT r = rect_in(child, panel);
                    controls.emplace_back(r, group);
                    // Class, text and rectangle name each control in failure messages.
                    names.push_back(narrow(class_name(child)) + " " + narrow(window_text(child)) + " (" +
                                    std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
                                    std::to_string(r.right) + "," + std::to_string(r.bottom) + ")");
                    // Every line of a caption shows whole, with the frame's inset on both sides.
                    if (group)
                        c.check(caption_extent(child) + 2 * caption_inset <= r.right - r.left, "caption fits its box",
                                __FILE__, __LINE__, name + ": " + names.back() + " caption " +
                                std::to_string(caption_extent(child)) + " px");
                }
                for (std::size_t i = 0; i < controls.size(); ++i) {
                    c.check(inside(controls[i].first, frame), "control inside its panel", __FILE__, __LINE__, name);
                    for (std::size_t j = i + 1; j < controls.size(); ++j) {
                        const auto& [a, a_group] = controls[i];
                        const auto& [b, b_group] = controls[j];
                        if (!overlap(a, b)) continue;
                        // Overlap is allowed only when a group box wholly holds the other control
                        // or one group box wholly holds another; two ordinary controls
                        // overlapping, or a group box cut across, fail.
                        const bool fine = (a_group && !b_group && inside(b, a)) || (b_group && !a_group && inside(a, b)) ||
                                          (a_group && b_group && (inside(a, b) || inside(b, a)));
                        c.check(fine, "controls apart", __FILE__, __LINE__,
                                name + ": " + names[i] + " and " + names[j]);
                    }
                }
                HWND copy = panel_copy(w);
                // A panel with no Copy, or a disabled one, skips the view and snippet checks.
                if (copy == nullptr || !IsWindowEnabled(copy)) continue;
                // Emptied first, so after Return the pane holds only what this Copy wrote.
                w.set_pane(L"");
                SetFocus(copy);
                // Shift has no effect of its own; after any key the focused control is scrolled
                // into view.
                w.press(VK_SHIFT);
                RECT view{};
                GetClientRect(w.state.panel_area, &view);
                c.check(inside(rect_in(copy, w.state.panel_area), view), "Copy in view", __FILE__, __LINE__, name);
                w.press(VK_RETURN);
                c.check(w.pane() == widen(build_snippet(entry, PanelState(entry))), "Copy writes the default snippet",
                        __FILE__, __LINE__, name);
            }
        });
    }
}

}  // namespace tavrelo::win::test
