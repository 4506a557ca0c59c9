#include "app/win/tree_view.h"

#include <algorithm>
#include <string>

#include "app/win/keyboard.h"
#include "app/win/main_window.h"
#include "app/win/panel.h"
#include "app/win/text.h"
#include "app/win/tree.h"
#include "catalogue/edition.h"
#include "catalogue/main_window.h"

namespace tavrelo::win {
namespace {

// The search field's tooltip (how to use it). The trees show their own: an
// entry's library function.
HWND make_tips(HWND window, const AppState& state, HINSTANCE instance) {
    HWND tips = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
    SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, 400);
    static const std::wstring search_text = widen(main_window::search_tip);
    const struct { HWND control; const wchar_t* text; } tools[] = {{state.search, search_text.c_str()}};
    for (const auto& part : tools) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(part.control);
        tool.lpszText = const_cast<wchar_t*>(part.text);
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return tips;
}

// The colour behind a hit's matched characters.
constexpr COLORREF mark_colour = RGB(255, 226, 120);

// Draws a hit's label again over what the tree drew, its matched characters on the mark colour.
void draw_marks(const TreeBinding& binding, const NMTVCUSTOMDRAW& draw) {
    HWND tree = draw.nmcd.hdr.hwndFrom;
    RECT text{};
    *reinterpret_cast<HTREEITEM*>(&text) = binding.item;
    if (!SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&text))) return;
    wchar_t buffer[256] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = binding.item;
    item.pszText = buffer;
    item.cchTextMax = 256;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    const std::wstring label = buffer;
    HDC dc = draw.nmcd.hdc;
    HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tree, WM_GETFONT, 0, 0)));
    // The selection colours only while the tree has the focus: out of it, the
    // tree shows its selection in the button face's colours.
    const bool chosen = (draw.nmcd.uItemState & CDIS_SELECTED) != 0;
    const bool selected = chosen && GetFocus() == tree;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : chosen ? GetSysColor(COLOR_BTNTEXT) : draw.clrText);
    const int x0 = text.left + 2;  // the tree's own margin before an item's text
    const auto width_to = [&](int end) {
        SIZE size{};
        GetTextExtentPoint32W(dc, label.c_str(), end, &size);
        return size.cx;
    };
    for (const auto& [begin, end] : binding.marks) {
        if (begin >= end || end > static_cast<int>(label.size())) continue;
        RECT mark{x0 + width_to(begin), text.top + 1, x0 + width_to(end), text.bottom - 1};
        if (!selected) {
            HBRUSH brush = CreateSolidBrush(mark_colour);
            FillRect(dc, &mark, brush);
            DeleteObject(brush);
        }
        RECT line{x0 + width_to(begin), text.top, text.right, text.bottom};
        DrawTextW(dc, label.c_str() + begin, end - begin, &line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (selected) {  // on the selection colour, the matched characters are underlined
            RECT under{mark.left, text.bottom - 2, mark.right, text.bottom - 1};
            FillRect(dc, &under, GetSysColorBrush(COLOR_HIGHLIGHTTEXT));
        }
    }
    SelectObject(dc, old_font);
}

// Whether an item of the tree or the results is drawn otherwise than the
// tree draws it: grey, or with marks.
bool any_drawn_apart(const AppState& state, HWND tree) {
    const auto& bindings = tree == state.results ? state.hit_bindings : state.bindings;
    return std::any_of(bindings.begin(), bindings.end(), [](const TreeBinding& binding) {
        return !binding.marks.empty() || (binding.entry && !binding.entry->writes_snippet());
    });
}

}  // namespace

// The tooltips learn of the mouse here rather than by subclassing their
// controls: under Wine a subclassed tree inserts items some fifteen times
// slower, and the trees are filled at every key of a search. They are made
// when the mouse first comes over the field, which spares the start-up.
void relay_to_tips(AppState& state, const MSG& msg) {
    if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST || msg.hwnd != state.search) return;
    if (state.tips == nullptr) state.tips = make_tips(state.main, state, state.instance);
    SendMessageW(state.tips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// What the tooltips tell of the tree item or the several-pick box under the
// mouse, said in the status bar as well: Wine's tree view shows no tooltip
// for its items, and a tooltip is easily missed.
void show_hover_facts(AppState& state, const MSG& msg) {
    if (msg.message != WM_MOUSEMOVE) return;
    std::wstring facts;
    if (msg.hwnd == state.tree || (msg.hwnd == state.results && state.results != nullptr)) {
        TVHITTESTINFO hit{};
        hit.pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
        const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(msg.hwnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        const TreeBinding* binding = (hit.flags & TVHT_ONITEM) != 0 ? find_binding(state, item) : nullptr;
        if (binding != nullptr && binding->entry) facts = widen(function_tip(*binding->entry));
    } else if (state.panel != nullptr && IsChild(state.panel, msg.hwnd)) {
        const HWND box = is_class(msg.hwnd, L"ComboBox") ? msg.hwnd : GetParent(msg.hwnd);  // or its edit field
        facts = choice_tip(state.panel, GetDlgCtrlID(box));
    }
    if (facts == state.hover_facts) return;
    state.hover_facts = facts;
    if (!facts.empty()) show_status(state, facts);
}

// An entry's tip is its library function, with a word where the edition
// lacks it; the About item and module nodes have none.
void put_info_tip(const AppState& state, NMTVGETINFOTIPW& tip) {
    if (tip.pszText == nullptr || tip.cchTextMax <= 0) return;
    const TreeBinding* binding = find_binding(state, tip.hItem);
    const std::wstring text = binding != nullptr && binding->entry ? widen(function_tip(*binding->entry)) : L"";
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(tip.cchTextMax - 1));
    text.copy(tip.pszText, length);
    tip.pszText[length] = L'\0';
}

// Entries the chosen edition lacks are drawn grey, as their panels are; a
// search hit's matched characters are marked once the tree has drawn it.
// The items are asked for only when one of them needs it: each answer costs
// a little, and the tree as it opens has none.
LRESULT draw_item(const AppState& state, NMTVCUSTOMDRAW& draw) {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return any_drawn_apart(state, draw.nmcd.hdr.hwndFrom) ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    const TreeBinding* binding = find_binding(state, reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec));
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT) {
        if (binding != nullptr && !binding->marks.empty()) draw_marks(*binding, draw);
        return CDRF_DODEFAULT;
    }
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    const LRESULT after = binding != nullptr && !binding->marks.empty() ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
    if ((draw.nmcd.uItemState & CDIS_SELECTED) != 0) return after;
    if (binding != nullptr && binding->entry && !binding->entry->writes_snippet()) draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    return after;
}

}  // namespace tavrelo::win
