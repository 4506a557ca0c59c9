#include "app/win/window_size.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/win/text.h"
#include "catalogue/main_window.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

// A function of user32 that older Windows lack, or null there.
template <typename Function>
Function user32_function(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// A system size (SM_CXICON …) at `dpi`: the system's own answer where it has
// one, else its size at the system DPI, scaled.
int system_size(int metric, int dpi) {
    static const auto for_dpi = user32_function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (for_dpi != nullptr) return for_dpi(metric, static_cast<UINT>(dpi));
    HDC screen = GetDC(nullptr);
    const int system_dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(GetSystemMetrics(metric), dpi, system_dpi > 0 ? system_dpi : 96);
}

// The program's icon at a size, kept for the run like a shared icon. Not
// loaded as one (LR_SHARED): that hands back whichever size came first.
HICON program_icon(HINSTANCE instance, int width, int height) {
    struct Loaded { int width, height; HICON icon; };
    static std::vector<Loaded> loaded;
    for (const Loaded& icon : loaded)
        if (icon.width == width && icon.height == height) return icon.icon;
    const auto icon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TAVRELO), IMAGE_ICON, width, height, 0));
    if (icon != nullptr) loaded.push_back({width, height, icon});
    return icon;
}

// The status bar's height and the window's frame around the client area.
SIZE frame_extra(const AppState& state) {
    RECT window{}, client{};
    GetWindowRect(state.main, &window);
    GetClientRect(state.main, &client);
    return {(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
}

int status_height(const AppState& state) {
    RECT r{};
    GetWindowRect(state.status, &r);
    return r.bottom - r.top;
}

// The window's size at the specified client area: its least, unless the screen is smaller.
SIZE specified_window(const AppState& state) {
    const SIZE extra = frame_extra(state);
    return {state.frame.specified.cx + extra.cx, state.frame.specified.cy + status_height(state) + extra.cy};
}

// A number the session keeps for the window ("left", "width", ...), if it reads as one.
std::optional<int> window_number(const AppState& state, std::string_view name) {
    const std::optional<std::string> value = state.session.window_value(name);
    int number = 0;
    if (!value || value->empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size()) return std::nullopt;
    return number;
}

}  // namespace

// The program's icon on the window's frame and on the task bar, each in its
// system size at the window's DPI.
void set_icons(HWND window, HINSTANCE instance, int dpi) {
    const struct { WPARAM which; int width, height; } sizes[] = {
        {ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
    for (const auto& size : sizes) {
        const HICON icon = program_icon(instance, system_size(size.width, dpi), system_size(size.height, dpi));
        SendMessageW(window, WM_SETICON, size.which, reinterpret_cast<LPARAM>(icon));
    }
}

// The DPI of the monitor the window is on (per monitor where the system
// tells it), else the system's.
int window_dpi(HWND window) {
    static const auto for_window = user32_function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (for_window != nullptr) {
        if (const UINT dpi = for_window(window); dpi > 0) return static_cast<int>(dpi);
    }
    HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

// The status bar's parts: the edition's as wide as its words and the grip,
// what happened the rest, so a message is cut only when the window is.
void size_status_parts(const AppState& state) {
    RECT client{};
    GetClientRect(state.status, &client);
    const auto length = LOWORD(SendMessageW(state.status, SB_GETTEXTLENGTHW, 1, 0));
    std::wstring edition(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(state.status, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(edition.data()));
    HDC dc = GetDC(state.status);
    const HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(state.status, WM_GETFONT, 0, 0)));
    SIZE words{};
    GetTextExtentPoint32W(dc, edition.c_str(), length, &words);
    SelectObject(dc, old_font);
    ReleaseDC(state.status, dc);
    const int margins = MulDiv(24, state.dpi, 96) + system_size(SM_CXVSCROLL, state.dpi);  // the borders and the grip
    const int parts[] = {std::max<int>(client.right / 3, client.right - words.cx - margins), -1};
    SendMessageW(state.status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
}

void arrange(AppState& state) {
    RECT client{};
    GetClientRect(state.main, &client);
    SendMessageW(state.status, WM_SIZE, 0, 0);
    const int height = std::max<LONG>(0, client.bottom - status_height(state));
    state.frame.arrange(client.right, height);
    RECT area{};
    GetWindowRect(state.panel_area, &area);
    MapWindowPoints(nullptr, state.main, reinterpret_cast<POINT*>(&area), 1);
    state.panel_origin = {area.left, area.top};
    size_status_parts(state);
}

void take_frame(AppState& state) {
    using Anchor = FramePart::Anchor;
    const struct { HWND window; Anchor anchor; } parts[] = {
        {state.search, Anchor::fixed},
        {state.tree, Anchor::tree},
        {state.panel_area, Anchor::panel_area},
        {state.code_pane, Anchor::code_pane},
        {GetDlgItem(state.main, IDC_EDITION_LABEL), Anchor::beside_pane},
        {state.edition_box, Anchor::beside_pane},
        {state.casts_box, Anchor::beside_pane},
        {GetDlgItem(state.main, IDOK), Anchor::bottom_right},
    };
    Frame& frame = state.frame;
    frame.parts.clear();
    for (const auto& part : parts) {
        RECT r{};
        GetWindowRect(part.window, &r);
        MapWindowPoints(nullptr, state.main, reinterpret_cast<POINT*>(&r), 2);
        frame.parts.push_back({part.window, r, part.anchor});
    }
    RECT client{};
    GetClientRect(state.main, &client);
    frame.specified = {client.right, client.bottom};
    frame.split_gap_top = frame.parts[1].specified.bottom;  // the tree's
    frame.split_gap_bottom = frame.parts[3].specified.top;  // the code pane's
}

void place_panel_area(AppState& state) {
    RECT area{main_window::panel.x, main_window::panel.y, main_window::panel.x + main_window::panel.width,
              main_window::panel.y + main_window::panel.height};
    MapDialogRect(state.main, &area);
    const int border = GetSystemMetrics(SM_CXBORDER), border_y = GetSystemMetrics(SM_CYBORDER);
    SetWindowPos(state.panel_area, nullptr, area.left, area.top, area.right - area.left + 2 * border,
                 area.bottom - area.top + 2 * border_y, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window where it was left, if it fits a monitor's work area there;
// else centred on the nearest monitor, shrunk to fit. Nothing kept: where
// the resource puts it, grown by the status bar below the specified area.
// One move for all of it: each costs start-up time.
void restore_geometry(AppState& state) {
    RECT wanted{};
    GetWindowRect(state.main, &wanted);
    const SIZE least = specified_window(state);
    wanted.right = wanted.left + least.cx;
    wanted.bottom = wanted.top + least.cy;
    const auto width = window_number(state, "width"), height = window_number(state, "height");
    // A size is checked against the screen below; here only against values no window has.
    if (width && height && *width > 0 && *height > 0 && *width < 100000 && *height < 100000)
        wanted.right = wanted.left + std::max<LONG>(*width, least.cx),
        wanted.bottom = wanted.top + std::max<LONG>(*height, least.cy);
    const auto left = window_number(state, "left"), top = window_number(state, "top");
    if (left && top) OffsetRect(&wanted, *left - wanted.left, *top - wanted.top);
    const int extra = window_number(state, "pane_extra").value_or(0);
    state.frame.pane_extra = extra > 0 && extra < 100000 ? MulDiv(extra, state.dpi, 96) : 0;
    const RECT fitted = fit_on_screen(wanted);
    RECT now{};
    GetWindowRect(state.main, &now);
    SetWindowPos(state.main, nullptr, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A new size arranged the parts already.
    if (fitted.right - fitted.left == now.right - now.left && fitted.bottom - fitted.top == now.bottom - now.top)
        arrange(state);
    // Maximised once first shown: the dialog manager shows the window when its
    // loop first idles, as a normal window.
    state.maximize_when_shown = window_number(state, "maximized").value_or(0) == 1;
}

bool on_split_mouse(AppState& state, UINT message, LPARAM lparam) {
    RECT client{};
    GetClientRect(state.main, &client);
    const int height = std::max<LONG>(0, client.bottom - status_height(state));
    const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    const RECT band = state.frame.split_band(client.right, height);
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!PtInRect(&band, at)) return false;
        state.split_grab = at.y - band.top;
        SetCapture(state.main);
        return true;
    case WM_MOUSEMOVE:
        if (!state.split_grab) return false;
        state.frame.drag_split(at.y - *state.split_grab, height);
        arrange(state);
        return true;
    case WM_LBUTTONUP:
        if (!state.split_grab) return false;
        state.split_grab.reset();
        ReleaseCapture();
        return true;
    }
    return false;
}

bool over_split(const AppState& state) {
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(state.main, &at);
    RECT client{};
    GetClientRect(state.main, &client);
    const RECT band = state.frame.split_band(client.right, std::max<LONG>(0, client.bottom - status_height(state)));
    return PtInRect(&band, at) != FALSE;
}

// Never smaller than specified, unless the screen is.
void on_min_max(const AppState& state, MINMAXINFO& limits) {
    if (state.main == nullptr || state.status == nullptr) return;
    const SIZE least = specified_window(state);
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromWindow(state.main, MONITOR_DEFAULTTONEAREST), &info);
    limits.ptMinTrackSize.x = std::min<LONG>(least.cx, info.rcWork.right - info.rcWork.left);
    limits.ptMinTrackSize.y = std::min<LONG>(least.cy, info.rcWork.bottom - info.rcWork.top);
}

// Moved to a monitor of another DPI: the system has scaled the fonts and the
// controls; the parts' places scale with them, and the window takes the size it is offered.
void on_dpi_changed(AppState& state, int dpi, const RECT& offered) {
    state.frame.rescale(state.dpi, dpi);
    state.dpi = dpi;
    set_icons(state.main, state.instance, dpi);
    SetWindowPos(state.main, nullptr, offered.left, offered.top, offered.right - offered.left,
                 offered.bottom - offered.top, SWP_NOZORDER | SWP_NOACTIVATE);
    arrange(state);
}

void keep_geometry(AppState& state) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(state.main, &placement);
    RECT frame = placement.rcNormalPosition;  // workspace coordinates: the same as the screen's without a task bar on top or left
    if (!IsIconic(state.main) && !IsZoomed(state.main)) GetWindowRect(state.main, &frame);
    const struct { const char* name; long value; } numbers[] = {
        {"left", frame.left},
        {"top", frame.top},
        {"width", frame.right - frame.left},
        {"height", frame.bottom - frame.top},
        {"maximized", IsZoomed(state.main) ? 1 : 0},
        {"pane_extra", MulDiv(state.frame.pane_extra, 96, state.dpi)},
    };
    for (const auto& number : numbers) state.session.set_window_value(number.name, std::to_string(number.value));
}

}  // namespace tavrelo::win
