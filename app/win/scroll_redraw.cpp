#include "app/win/scroll_redraw.h"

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

// A window scroll bar's change (`set` with a redraw or not) drawn only when
// the bar looks other than before: a position one row further in a long list
// mostly leaves the thumb on the same pixels. Returns what the first call did.
template <typename Set>
int sparing(HWND window, int bar, BOOL redraw, Set set) {
    if (!redraw || (bar != SB_HORZ && bar != SB_VERT)) return set(redraw);
    const SCROLLBARINFO before = look(window, bar);
    const int result = set(FALSE);
    if (!same_look(before, look(window, bar))) set(TRUE);  // setting the same again only draws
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
