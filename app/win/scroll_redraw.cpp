#include "app/win/scroll_redraw.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tavrelo::win {
namespace {

using SetInfo = int(WINAPI*)(HWND, int, LPCSCROLLINFO, BOOL);
using SetPos = int(WINAPI*)(HWND, int, int, BOOL);
SetInfo set_info = nullptr;  // what the common controls called before
SetPos set_pos = nullptr;

// How a window's scroll bar looks: where it is, its arrows, its thumb, and
// whether each part is shown, enabled or pressed. Empty when it cannot be read.
SCROLLBARINFO look(HWND window, int bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(window, bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &info)) info.cbSize = 0;
    return info;
}

bool same_look(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    return a.cbSize != 0 && b.cbSize != 0 && EqualRect(&a.rcScrollBar, &b.rcScrollBar) &&
           a.dxyLineButton == b.dxyLineButton && a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
           std::equal(std::begin(a.rgstate), std::end(a.rgstate), std::begin(b.rgstate));
}

// Whether only the thumb moved: the bar in its place, its arrows as they were,
// nothing pressed, the mouse elsewhere (a hot part is drawn otherwise).
bool only_thumb_moved(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
    constexpr DWORD pressed_or_hidden = STATE_SYSTEM_PRESSED | STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
    POINT mouse{};
    return a.cbSize != 0 && b.cbSize != 0 && EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.rgstate[0] == b.rgstate[0] &&
           a.rgstate[1] == b.rgstate[1] && a.rgstate[5] == b.rgstate[5] &&
           std::none_of(std::begin(b.rgstate), std::end(b.rgstate),
                        [](DWORD state) { return (state & pressed_or_hidden) != 0; }) &&
           GetCapture() == nullptr && GetCursorPos(&mouse) && !PtInRect(&b.rcScrollBar, mouse);
}

// Wine draws a themed scroll bar whole, its arrows too, for a thumb that
// moved; an arrow costs most, some 40 calls to the window server for the
// display's settings. Under Wine the part between the arrows is drawn here
// instead, with the same theme parts, in the same order and places as Wine's
// theme draws it (its tracks, thumb and gripper). Elsewhere, or unthemed, the
// system draws the bar.
bool under_wine() {
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

bool draw_between_arrows(HWND window, int bar, const SCROLLBARINFO& info) {
    const bool vertical = bar == SB_VERT;
    RECT whole = info.rcScrollBar, place{};
    GetWindowRect(window, &place);
    OffsetRect(&whole, -place.left, -place.top);  // in the window DC's terms
    const int length = vertical ? whole.bottom - whole.top : whole.right - whole.left;
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);  // Wine's arrow length, either way
    const int thumb_at = info.xyThumbTop, thumb_size = info.xyThumbBottom - info.xyThumbTop;
    if (!under_wine() || length <= 2 * arrow + 4 || !IsWindowEnabled(window) || thumb_size <= 0) return false;
    HTHEME theme = OpenThemeData(nullptr, L"SCROLLBAR");
    if (theme == nullptr) return false;
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_WINDOW);
    // A run of the bar from `from` to `to` pixels along it, its full width across.
    const auto run = [&](int from, int to) {
        RECT r = whole;
        (vertical ? r.top : r.left) = (vertical ? whole.top : whole.left) + from;
        (vertical ? r.bottom : r.right) = (vertical ? whole.top : whole.left) + to;
        return r;
    };
    RECT part = run(arrow, thumb_at);
    DrawThemeBackground(theme, dc, vertical ? SBP_UPPERTRACKVERT : SBP_UPPERTRACKHORZ, SCRBS_NORMAL, &part, nullptr);
    part = run(thumb_at, thumb_at + thumb_size);
    const int thumb = vertical ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ, gripper = vertical ? SBP_GRIPPERVERT : SBP_GRIPPERHORZ;
    DrawThemeBackground(theme, dc, thumb, SCRBS_NORMAL, &part, nullptr);
    SIZE grip{};
    MARGINS margins{};
    if (SUCCEEDED(GetThemePartSize(theme, dc, gripper, SCRBS_NORMAL, nullptr, TS_DRAW, &grip)) &&
        SUCCEEDED(GetThemeMargins(theme, dc, thumb, SCRBS_NORMAL, TMT_CONTENTMARGINS, &part, &margins)) &&
        (vertical ? grip.cy <= thumb_size - margins.cyTopHeight - margins.cyBottomHeight
                  : grip.cx <= thumb_size - margins.cxLeftWidth - margins.cxRightWidth))
        DrawThemeBackground(theme, dc, gripper, SCRBS_NORMAL, &part, nullptr);
    if (thumb_at + thumb_size < length - arrow) {
        part = run(thumb_at + thumb_size, length - arrow);
        DrawThemeBackground(theme, dc, vertical ? SBP_LOWERTRACKVERT : SBP_LOWERTRACKHORZ, SCRBS_NORMAL, &part, nullptr);
    }
    ReleaseDC(window, dc);
    CloseThemeData(theme);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, CHILDID_SELF);
    return true;
}

// A window scroll bar's change (`set` with a redraw or not) drawn only when
// the bar looks other than before: a position one row further in a long list
// mostly leaves the thumb on the same pixels, and a thumb that moved leaves
// the arrows as they were. Returns what the first call did.
template <typename Set>
int sparing(HWND window, int bar, BOOL redraw, Set set) {
    if (!redraw || (bar != SB_HORZ && bar != SB_VERT)) return set(redraw);
    const SCROLLBARINFO before = look(window, bar);
    const int result = set(FALSE);
    const SCROLLBARINFO after = look(window, bar);
    if (same_look(before, after) || (only_thumb_moved(before, after) && draw_between_arrows(window, bar, after)))
        return result;
    set(TRUE);  // setting the same again only draws
    return result;
}

int WINAPI set_info_sparing(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
    return sparing(window, bar, redraw, [&](BOOL draw) { return set_info(window, bar, info, draw); });
}

int WINAPI set_pos_sparing(HWND window, int bar, int pos, BOOL redraw) {
    return sparing(window, bar, redraw, [&](BOOL draw) { return set_pos(window, bar, pos, draw); });
}

template <typename Function>
void replace(IMAGE_THUNK_DATA& slot, Function& original, Function replacement) {
    DWORD was = 0;
    if (!VirtualProtect(&slot.u1.Function, sizeof slot.u1.Function, PAGE_READWRITE, &was)) return;
    original = reinterpret_cast<Function>(slot.u1.Function);
    slot.u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
    VirtualProtect(&slot.u1.Function, sizeof slot.u1.Function, was, &was);
}

// The module's imports from user32, found by name.
void reroute(HMODULE module) {
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE) return;
    const auto& nt = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos.e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (nt.Signature != IMAGE_NT_SIGNATURE || imports.VirtualAddress == 0) return;
    for (auto* from = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); from->Name != 0;
         ++from) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + from->Name), "user32.dll") != 0 ||
            from->OriginalFirstThunk == 0)
            continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + from->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            if (std::strcmp(name, "SetScrollInfo") == 0) replace<SetInfo>(*slots, set_info, set_info_sparing);
            if (std::strcmp(name, "SetScrollPos") == 0) replace<SetPos>(*slots, set_pos, set_pos_sparing);
        }
    }
}

}  // namespace

void spare_unchanged_scroll_bars(HWND control) {
    static bool done = false;
    if (done || control == nullptr) return;
    done = true;
    HMODULE module = nullptr;
    const auto procedure = reinterpret_cast<LPCWSTR>(GetClassLongPtrW(control, GCLP_WNDPROC));
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           procedure, &module) &&
        module != GetModuleHandleW(nullptr))
        reroute(module);
}

}  // namespace tavrelo::win
