#include "app/win/panel_area.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tavrelo::win {
namespace {

constexpr wchar_t area_class[] = L"TavreloPanelArea";

// The area keeps the panels put away (panel.h) as hidden children too.
HWND held_panel(HWND area) {
    const auto panel = reinterpret_cast<HWND>(GetWindowLongPtrW(area, GWLP_USERDATA));
    return panel != nullptr && IsWindow(panel) && GetParent(panel) == area ? panel : nullptr;
}

SIZE panel_size(HWND area) {
    RECT r{};
    if (HWND panel = held_panel(area)) GetWindowRect(panel, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// Whether the panel's top left is at (x, y) of the area.
bool at(HWND area, HWND panel, int x, int y) {
    RECT r{};
    GetWindowRect(panel, &r);
    MapWindowPoints(nullptr, area, reinterpret_cast<POINT*>(&r), 1);
    return r.left == x && r.top == y;
}

int position(HWND area, int bar) {
    SCROLLINFO info{sizeof info, SIF_POS};
    GetScrollInfo(area, bar, &info);
    return info.nPos;
}

// Moves the panel so that (x, y) of it is at the area's top left, each
// clamped to what can be scrolled.
void scroll_to(HWND area, int x, int y) {
    for (auto [bar, value] : {std::pair{SB_HORZ, &x}, std::pair{SB_VERT, &y}}) {
        SCROLLINFO info{sizeof info, SIF_ALL};
        GetScrollInfo(area, bar, &info);
        const int last = info.nPage == 0 ? 0 : std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
        *value = std::clamp(*value, 0, last);
        info.fMask = SIF_POS;
        info.nPos = *value;
        SetScrollInfo(area, bar, &info, TRUE);
    }
    if (HWND panel = held_panel(area); panel != nullptr && !at(area, panel, -x, -y))
        SetWindowPos(panel, nullptr, -x, -y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Scroll bars for what does not fit. A bar takes room from the other
// direction, so each is decided with the other's room taken into account.
void fit_bars(HWND area) {
    const SIZE panel = panel_size(area);
    RECT frame{};
    GetWindowRect(area, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int bar_w = GetSystemMetrics(SM_CXVSCROLL), bar_h = GetSystemMetrics(SM_CYHSCROLL);
    bool horizontal = panel.cx > width, vertical = panel.cy > height;
    if (horizontal && !vertical) vertical = panel.cy > height - bar_h;
    if (vertical && !horizontal) horizontal = panel.cx > width - bar_w;
    const int view_w = width - (vertical ? bar_w : 0), view_h = height - (horizontal ? bar_h : 0);
    const int x = position(area, SB_HORZ), y = position(area, SB_VERT);
    for (auto [bar, size, view, shown] : {std::tuple{SB_HORZ, panel.cx, view_w, horizontal},
                                          std::tuple{SB_VERT, panel.cy, view_h, vertical}}) {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE};
        info.nMin = 0;
        info.nMax = shown ? size - 1 : 0;
        info.nPage = shown ? static_cast<UINT>(std::max(view, 1)) : 0;
        SetScrollInfo(area, bar, &info, FALSE);
        ShowScrollBar(area, bar, shown);
    }
    scroll_to(area, x, y);
}

int line_step(HWND area) {
    HWND panel = held_panel(area);
    RECT unit{0, 0, 0, 12};  // a line of controls, in dialog units
    if (panel != nullptr) MapDialogRect(panel, &unit);
    return std::max<int>(unit.bottom, 8);
}

void on_scroll(HWND area, int bar, int request) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(area, bar, &info);
    int pos = info.nPos;
    switch (request) {
    case SB_LINEUP: pos -= line_step(area); break;
    case SB_LINEDOWN: pos += line_step(area); break;
    case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
    }
    const POINT now = area_scroll(area);
    if (bar == SB_HORZ) scroll_to(area, pos, now.y);
    else scroll_to(area, now.x, pos);
}

// The wheel scrolls the panel up and down, or sideways with Shift; the
// controls pass it up here when they do not use it.
void on_wheel(HWND area, int delta, bool sideways) {
    const int lines = delta * 3 / WHEEL_DELTA;
    const POINT now = area_scroll(area);
    const int step = line_step(area) * lines;
    if (sideways) scroll_to(area, now.x - step, now.y);
    else scroll_to(area, now.x, now.y - step);
}

LRESULT CALLBACK AreaProc(HWND area, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SIZE:
        fit_bars(area);
        return 0;
    case WM_VSCROLL:
        on_scroll(area, SB_VERT, LOWORD(wparam));
        return 0;
    case WM_HSCROLL:
        on_scroll(area, SB_HORZ, LOWORD(wparam));
        return 0;
    case WM_MOUSEWHEEL:
        on_wheel(area, GET_WHEEL_DELTA_WPARAM(wparam), (GET_KEYSTATE_WPARAM(wparam) & MK_SHIFT) != 0);
        return 0;
    case WM_MOUSEHWHEEL:
        on_wheel(area, -GET_WHEEL_DELTA_WPARAM(wparam), true);
        return 0;
    }
    return DefWindowProcW(area, message, wparam, lparam);
}

}  // namespace

HWND make_panel_area(HINSTANCE instance, HWND main, HWND after, int id) {
    static const ATOM registered = [instance] {
        WNDCLASSW cls{};
        cls.lpfnWndProc = AreaProc;
        cls.hInstance = instance;
        cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        cls.lpszClassName = area_class;
        return RegisterClassW(&cls);
    }();
    (void)registered;
    HWND area = CreateWindowExW(WS_EX_CONTROLPARENT, area_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                0, 0, main, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SetWindowPos(area, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return area;
}

void hold_panel(HWND area, HWND panel) {
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{sizeof info, SIF_POS};
        info.nPos = 0;
        SetScrollInfo(area, bar, &info, FALSE);
    }
    // A panel held already is over every other (only this function raises
    // one), and one in place is not moved: under Wine a window placed where it
    // is costs some fifty requests to the window server.
    if (held_panel(area) != panel) {
        SetWindowLongPtrW(area, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(panel));
        SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);  // over the one it replaces
    }
    fit_bars(area);
}

void bring_into_view(HWND area, HWND control) {
    HWND panel = held_panel(area);
    if (panel == nullptr || control == nullptr || !IsChild(panel, control)) return;
    RECT r{}, view{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&r), 2);  // in the panel
    GetClientRect(area, &view);
    POINT at = area_scroll(area);
    const int view_w = view.right, view_h = view.bottom;
    if (r.right > at.x + view_w) at.x = r.right - view_w;
    if (r.left < at.x) at.x = r.left;
    if (r.bottom > at.y + view_h) at.y = r.bottom - view_h;
    if (r.top < at.y) at.y = r.top;
    const POINT now = area_scroll(area);
    if (at.x != now.x || at.y != now.y) scroll_to(area, at.x, at.y);
}

POINT area_scroll(HWND area) { return {position(area, SB_HORZ), position(area, SB_VERT)}; }

}  // namespace tavrelo::win
