#include "app/win/panel.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/win/accessible.h"
#include "app/win/code_pane.h"
#include "app/win/dialog_result.h"
#include "app/win/panel_area.h"
#include "app/win/panel_template.h"
#include "app/win/text.h"
#include "catalogue/layout.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

// What WM_INITDIALOG brings a function panel.
struct Opening {
    Session& session;
    const PanelLayout& layout;
};

// What a panel's template makes apart from its texts: each control's kind,
// id, place and style. Panels of one shape differ only in texts, lists and
// values, so one can take over another's windows.
using Shape = std::vector<int>;

Shape shape_of(const PanelLayout& layout) {
    Shape shape;
    shape.reserve(layout.items.size() * 9);
    for (const LayoutItem& item : layout.items)
        shape.insert(shape.end(), {static_cast<int>(item.kind), item.id, item.rect.x, item.rect.y, item.rect.width,
                                   item.rect.height, item.starts_group, item.combinable, item.line_break != 0});
    return shape;
}

// What a function panel keeps until it is destroyed: the session it draws,
// and what its controls are.
struct Bound {
    Session* session;
    Shape shape;
    std::unordered_map<int, const ChoiceList*> lists;  // the choice boxes' lists
    std::unordered_map<int, bool> combinable;
    std::vector<int> radios, fields;
    HWND tips = nullptr;   // made when a box first has a tip
    std::vector<int> tipped;  // the boxes that have one
    bool writing = false;  // the panel itself is writing a control: its notifications are not the user's
    // The panel's controls in the template's order, and by id, listed once:
    // under Wine each step from a window to its sibling, and each look-up by
    // id, asks the window server, and a switch would ask it some fifty times.
    std::vector<HWND> controls;
    std::unordered_map<int, HWND> by_id;
};

HWND control(const Bound& bound, int id) {
    const auto found = bound.by_id.find(id);
    return found != bound.by_id.end() ? found->second : nullptr;
}

void list_controls(HWND panel, Bound& bound) {
    for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        bound.controls.push_back(child);
        if (const int id = GetDlgCtrlID(child); id > 0) bound.by_id.emplace(id, child);
    }
}

// A choice list as the boxes show it: its texts in UTF-16, and the width of
// its drop-down, both made the first time a panel shows the list and kept for
// the program's life, so a panel switch neither converts nor measures again.
struct ShownList {
    std::vector<std::wstring> texts;
    std::vector<std::wstring> tokens;  // what each item writes; empty where that is its text
    std::size_t characters = 0;
    LONG drop_width = -1;  // pixels; -1 until measured
};

ShownList& shown(const ChoiceList& list) {
    static std::unordered_map<const ChoiceList*, ShownList> lists;
    ShownList& s = lists[&list];
    if (s.texts.size() != list.size()) {
        s.texts.clear();
        s.texts.reserve(list.size());
        s.tokens.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            s.texts.push_back(widen(list.display(i)));
            s.characters += s.texts.back().size() + 1;
            std::wstring token = widen(list.token(i));
            s.tokens.push_back(token != s.texts.back() ? std::move(token) : std::wstring());
        }
    }
    return s;
}

Bound* bound_of(HWND panel) { return reinterpret_cast<Bound*>(GetWindowLongPtrW(panel, DWLP_USER)); }

// Room between an item's text and its token, in the drop-down.
constexpr int token_gap = 12;
constexpr int item_margin = 2;

LONG text_width(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The widest item of the list in the box's font (its text and its token),
// plus the drop-down's margins.
LONG drop_width(HWND box, const ShownList& list) {
    HDC dc = GetDC(box);
    HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (std::size_t i = 0; i < list.texts.size(); ++i) {
        LONG width = text_width(dc, list.texts[i]) + 2 * item_margin;
        if (!list.tokens[i].empty()) width += token_gap + text_width(dc, list.tokens[i]);
        widest = std::max(widest, width);
    }
    SelectObject(dc, old_font);
    ReleaseDC(box, dc);
    return widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 4;
}

// Fills a box in one go (storage reserved once, its list not drawn until the
// end; the box itself is left drawing, so its edit field repaints once, given
// the default item), selects its default item and, when the box is narrower
// than its longest text, drops a list wide enough to read it.
void fill_box(HWND box, const ChoiceList& list, int default_index) {
    ShownList& texts = shown(list);
    COMBOBOXINFO parts{sizeof parts};
    HWND items = GetComboBoxInfo(box, &parts) ? parts.hwndList : nullptr;
    if (items != nullptr) SendMessageW(items, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box, CB_INITSTORAGE, texts.texts.size(), texts.characters * sizeof(wchar_t));
    for (const std::wstring& text : texts.texts)
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (items != nullptr) SendMessageW(items, WM_SETREDRAW, TRUE, 0);
    SendMessageW(box, CB_SETCURSEL, default_index, 0);
    if (texts.drop_width < 0) texts.drop_width = drop_width(box, texts);
    SendMessageW(box, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(texts.drop_width), 0);
}

// The "…" button starts where its box ends: the two are mapped from dialog
// units each on its own, and at some DPIs they overlap by a pixel.
void butt_picker(HWND panel, const Bound& bound, int box_id) {
    HWND box = control(bound, box_id), dots = control(bound, picker_id(box_id));
    if (box == nullptr || dots == nullptr) return;
    RECT b{}, d{};
    GetWindowRect(box, &b);
    GetWindowRect(dots, &d);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&b), 2);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&d), 2);
    if (d.left < b.right)
        SetWindowPos(dots, nullptr, b.right, d.top, d.right - b.right, d.bottom - d.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The main window shows what the session has to say about the user's change.
void changed(HWND panel) { SendMessageW(GetAncestor(panel, GA_ROOT), WM_APP_PANEL_CHANGED, 0, 0); }

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The tools of box `id`'s tooltip: the box and its edit field, which gets
// the mouse over most of it.
void set_tip(HWND panel, Bound& bound, int id, const std::wstring& text) {
    if (text.empty() && bound.tips == nullptr) return;
    if (bound.tips == nullptr) {
        bound.tips = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, panel, nullptr,
                                     reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(panel, GWLP_HINSTANCE)), nullptr);
        SendMessageW(bound.tips, TTM_SETMAXTIPWIDTH, 0, 600);
    }
    const bool known = contains(bound.tipped, id);
    if (text.empty() && !known) return;
    HWND box = control(bound, id);
    for (HWND tool_window : {box, GetWindow(box, GW_CHILD)}) {
        if (tool_window == nullptr) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = panel;
        tool.uId = reinterpret_cast<UINT_PTR>(tool_window);
        tool.lpszText = const_cast<wchar_t*>(text.c_str());
        const UINT message = text.empty() ? TTM_DELTOOLW : known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW;
        SendMessageW(bound.tips, message, 0, reinterpret_cast<LPARAM>(&tool));
    }
    if (text.empty()) bound.tipped.erase(std::find(bound.tipped.begin(), bound.tipped.end(), id));
    else if (!known) bound.tipped.push_back(id);
}

// A choice box shows what the session says it shows: its pick, its picks'
// texts joined, or the typed value; with several picks its tooltip gives
// the tokens written.
void draw_box(HWND panel, Bound& bound, int id) {
    const PanelState* values = bound.session->panel();
    HWND box = control(bound, id);
    if (values == nullptr || box == nullptr) return;
    const std::wstring shown = widen(values->shown_text(id));
    const std::vector<int> picks = values->picks(id);
    const int index = picks.size() == 1 ? picks.front() : -1;
    bound.writing = true;
    if (SendMessageW(box, CB_GETCURSEL, 0, 0) != index) SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (window_text(box) != shown) SetWindowTextW(box, shown.c_str());
    bound.writing = false;
    set_tip(panel, bound, id, picks.size() > 1 ? widen(values->tokens_tip(id)) : std::wstring());
}

void draw_all(HWND panel, Bound& bound) {
    const PanelState* values = bound.session->panel();
    if (values == nullptr) return;
    bound.writing = true;
    for (int id : bound.radios) {
        const WPARAM checked = values->is_checked(id) ? BST_CHECKED : BST_UNCHECKED;
        HWND radio = control(bound, id);
        if (static_cast<WPARAM>(SendMessageW(radio, BM_GETCHECK, 0, 0)) != checked)
            SendMessageW(radio, BM_SETCHECK, checked, 0);
    }
    for (int id : bound.fields) {
        const std::wstring text = widen(values->text(id));
        if (HWND field = control(bound, id); window_text(field) != text) SetWindowTextW(field, text.c_str());
    }
    bound.writing = false;
    for (const auto& [id, list] : bound.lists) draw_box(panel, bound, id);
}

// Sets every control to its default as laid out: each caption and fixed
// text, each pair's checked button, each box filled with its default item
// selected, each text field with its initial text and its 24-character
// limit; then draws what the session holds (a panel brought back as the user
// left it). A panel taken over from another entry of its shape gets the same:
// only what differs is written, and a box keeps its items when the list is
// the same.
void bind(HWND panel, Bound& bound, Session& session, const PanelLayout& layout) {
    bound.session = &session;
    bound.writing = true;  // a default set here is not the user's: it must not reach the session
    const auto lists = std::exchange(bound.lists, {});
    bound.radios.clear();
    bound.fields.clear();
    // The controls come in the template's order (the texts have no id to find them by).
    auto next = bound.controls.begin();
    for (const LayoutItem& item : layout.items) {
        if (next == bound.controls.end()) break;
        HWND window = *next++;
        if (item.combinable && next != bound.controls.end()) ++next;  // past its "…" button
        switch (item.kind) {
        case LayoutItem::Kind::radio:
            bound.radios.push_back(item.id);
            SendMessageW(window, BM_SETCHECK, item.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case LayoutItem::Kind::choice:
            // A box that keeps its list keeps its pick too, until the session's
            // differs (draw_box): one picked again repaints its edit field.
            if (const auto kept = lists.find(item.id); kept == lists.end() || kept->second != item.list) {
                SendMessageW(window, CB_RESETCONTENT, 0, 0);
                fill_box(window, *item.list, item.default_index);
            }
            SendMessageW(GetWindow(window, GW_CHILD), EM_EMPTYUNDOBUFFER, 0, 0);
            bound.lists[item.id] = item.list;
            if (item.combinable) bound.combinable[item.id] = true;
            continue;
        case LayoutItem::Kind::text_field:
            bound.fields.push_back(item.id);
            SendMessageW(window, EM_LIMITTEXT, text_field_limit, 0);
            // Its text set again would repaint it; the undo is emptied either way.
            if (const std::wstring text = widen(item.text); window_text(window) != text) SetWindowTextW(window, text.c_str());
            else SendMessageW(window, EM_EMPTYUNDOBUFFER, 0, 0);
            continue;
        default:
            break;
        }
        // Fixed texts, group captions, radio captions, the Copy button.
        if (const std::wstring text = control_text(item); window_text(window) != text) SetWindowTextW(window, text.c_str());
    }
    bound.writing = false;
    draw_all(panel, bound);
    EnableWindow(control(bound, IDOK), session.entry()->writes_snippet());
}

// A new panel's start-up: answers 1 when the panel has a start-up routine
// (every panel with a control, and a few without).
INT_PTR open_panel(HWND panel, const Opening& opening) {
    auto* bound = new Bound{&opening.session, shape_of(opening.layout)};
    SetWindowLongPtrW(panel, DWLP_USER, reinterpret_cast<LONG_PTR>(bound));
    list_controls(panel, *bound);
    bind(panel, *bound, opening.session, opening.layout);
    for (const auto& [box_id, yes] : bound->combinable) butt_picker(panel, *bound, box_id);  // the shape's places stay
    name_for_accessibility(control(*bound, IDOK), L"复制本函数调用");
    return opening.session.entry()->answers_start_up();
}

// Panels put away hidden, the most recent last. A panel of the same shape
// opened later takes one over: making a panel's windows, its font and its
// boxes' lists, and destroying them again, is what a switch costs beyond
// painting. A panel is made only when none of its shape is kept, so at most
// one of each shape is kept: an edition has under a hundred shapes, and a
// session that has met them all switches without making any. The bound
// holds when editions and chips bring shapes of their own.
constexpr std::size_t kept_panels = 128;

std::vector<HWND>& retired() {
    static std::vector<HWND> panels;
    return panels;
}

void forget(HWND panel) { std::erase(retired(), panel); }

// A kept panel of `shape` in `area`, no longer kept; null if there is none.
HWND take_retired(HWND area, const Shape& shape) {
    auto& panels = retired();
    for (auto at = panels.rbegin(); at != panels.rend(); ++at)
        if (GetParent(*at) == area && bound_of(*at)->shape == shape) {
            HWND panel = *at;
            panels.erase(std::next(at).base());
            return panel;
        }
    return nullptr;
}

bool holds_focus(HWND panel) {
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == panel || IsChild(panel, focus));
}

// Hides `panel`, now under `successor`. Where the successor covers it, the
// parts it uncovers are not drawn again: the successor is drawn anyway, and
// Wine would erase it twice. The focus leaves it as ShowWindow takes it away.
void put_away(HWND panel, HWND successor) {
    RECT gone{}, shown{}, both{};
    GetWindowRect(panel, &gone);
    if (successor != nullptr) GetWindowRect(successor, &shown);
    if (!UnionRect(&both, &gone, &shown) || !EqualRect(&both, &shown) || !IsWindowVisible(successor)) {
        ShowWindow(panel, SW_HIDE);
        return;
    }
    if (holds_focus(panel)) SetFocus(GetParent(panel));
    SetWindowPos(panel, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

// Hides a function panel and keeps it for later, the least recently used one
// given up when too many are kept; the About panel is not kept.
void retire(HWND panel, HWND successor) {
    put_away(panel, successor);
    if (bound_of(panel) == nullptr) {
        DestroyWindow(panel);
        return;
    }
    retired().push_back(panel);
    if (retired().size() > kept_panels) DestroyWindow(retired().front());  // forgotten as it goes
}

// A drop-down item: its text, then in grey the token it writes, so the user
// sees what will be written before choosing.
BOOL draw_choice_item(HWND panel, const DRAWITEMSTRUCT& item) {
    const Bound* bound = bound_of(panel);
    if (item.CtlType != ODT_COMBOBOX || bound == nullptr) return FALSE;
    const auto list = bound->lists.find(static_cast<int>(item.CtlID));
    if (list == bound->lists.end()) return FALSE;
    const ShownList& texts = shown(*list->second);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID < texts.texts.size()) {
        SetBkMode(dc, TRANSPARENT);
        RECT r = item.rcItem;
        r.left += item_margin;
        const std::wstring& text = texts.texts[item.itemID];
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        const std::wstring& token = texts.tokens[item.itemID];
        if (!token.empty()) {
            r.left += text_width(dc, text) + token_gap;
            SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT));
            DrawTextW(dc, token.c_str(), static_cast<int>(token.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &item.rcItem);
    return TRUE;
}

// The list that picks several items of a combinable box: a pop-up list box
// under the box, each item toggled with a click or the space bar. Return or
// leaving it keeps what is picked; Escape drops it. Picking nothing keeps
// the box's picks as they were.
struct Picker {
    HWND panel;
    int box_id;
    WNDPROC list_proc;
    bool closing = false;
};

// The picks chosen in the list, as the session's toggles: the new ones
// first, so that unpicking never meets the last pick before they are in.
void store_picks(HWND panel, int box_id, const std::vector<int>& chosen) {
    Bound* bound = bound_of(panel);
    if (bound == nullptr || bound->session->panel() == nullptr || chosen.empty()) return;
    const std::vector<int> now = bound->session->panel()->picks(box_id);
    for (int index : chosen)
        if (!contains(now, index)) bound->session->toggle_pick(box_id, index);
    for (int index : now)
        if (!contains(chosen, index)) bound->session->toggle_pick(box_id, index);
    draw_box(panel, *bound, box_id);
    changed(panel);
}

void close_picker(HWND list, bool keep, bool by_key) {
    auto* picker = reinterpret_cast<Picker*>(GetWindowLongPtrW(list, GWLP_USERDATA));
    if (picker == nullptr || picker->closing) return;
    picker->closing = true;
    if (keep) {
        const LRESULT count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
        std::vector<int> picks(count > 0 ? static_cast<std::size_t>(count) : 0);
        if (count > 0) SendMessageW(list, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(picks.data()));
        store_picks(picker->panel, picker->box_id, picks);
    }
    HWND box = GetDlgItem(picker->panel, picker->box_id);
    DestroyWindow(list);
    if (by_key) SetFocus(box);
}

LRESULT CALLBACK PickerProc(HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* picker = reinterpret_cast<Picker*>(GetWindowLongPtrW(list, GWLP_USERDATA));
    const WNDPROC base = picker->list_proc;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wparam == VK_RETURN || wparam == VK_ESCAPE) {
            close_picker(list, wparam == VK_RETURN, true);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        close_picker(list, true, false);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
        delete picker;
        return CallWindowProcW(base, list, message, wparam, lparam);
    }
    return CallWindowProcW(base, list, message, wparam, lparam);
}

void open_picker(HWND panel, int box_id) {
    Bound* bound = bound_of(panel);
    if (bound == nullptr || !bound->combinable.contains(box_id) || bound->session->panel() == nullptr) return;
    HWND box = GetDlgItem(panel, box_id);
    RECT r;
    GetWindowRect(box, &r);
    const ShownList& texts = shown(*bound->lists.at(box_id));
    const int width = std::max<int>(r.right - r.left, texts.drop_width);
    const int rows = std::min<int>(static_cast<int>(texts.texts.size()), 12);
    const int row_height = static_cast<int>(SendMessageW(box, CB_GETITEMHEIGHT, 0, 0));
    HWND list = CreateWindowExW(WS_EX_TOOLWINDOW, L"ListBox", nullptr,
                                WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_MULTIPLESEL | LBS_NOINTEGRALHEIGHT,
                                r.left, r.bottom, width, rows * row_height + 2 * GetSystemMetrics(SM_CYBORDER),
                                panel, nullptr, reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(panel, GWLP_HINSTANCE)),
                                nullptr);
    if (list == nullptr) return;
    SendMessageW(list, WM_SETFONT, SendMessageW(box, WM_GETFONT, 0, 0), FALSE);
    for (const std::wstring& text : texts.texts) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    const std::vector<int> picks = bound->session->panel()->picks(box_id);
    for (int pick : picks) SendMessageW(list, LB_SETSEL, TRUE, pick);
    if (!picks.empty()) SendMessageW(list, LB_SETCARETINDEX, static_cast<WPARAM>(picks.front()), FALSE);
    auto* picker = new Picker{panel, box_id, nullptr};
    SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picker));
    picker->list_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PickerProc)));
    ShowWindow(list, SW_SHOW);
    SetFocus(list);
}

// What the user did to a control, as the session's action. Typing in a
// box goes to the session as it is typed; the box shows what the session
// makes of it once the focus leaves.
void on_control(HWND panel, int id, int code, HWND control) {
    Bound* bound = bound_of(panel);
    if (bound == nullptr || bound->writing) return;
    Session& session = *bound->session;
    if (bound->lists.contains(id)) {
        if (code == CBN_SELCHANGE) {
            const auto index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
            if (index < 0) return;
            session.select(id, index);
        } else if (code == CBN_EDITCHANGE) {
            session.type(id, narrow(window_text(control)));
        } else if (code == CBN_KILLFOCUS) {
            draw_box(panel, *bound, id);
            return;
        } else {
            return;
        }
    } else if (contains(bound->fields, id) && code == EN_CHANGE) {
        const std::wstring typed = window_text(control);
        session.set_text(id, narrow(typed));
        // What the session keeps (control characters dropped) is what the field shows.
        if (session.panel() != nullptr) {
            const std::wstring kept = widen(session.panel()->text(id));
            if (kept != typed) {
                DWORD caret = 0;
                SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
                bound->writing = true;
                SetWindowTextW(control, kept.c_str());
                bound->writing = false;
                const auto at = static_cast<LPARAM>(std::min<std::size_t>(kept.size(), caret));
                SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(at), at);
            }
        }
    } else if (contains(bound->radios, id) && code == BN_CLICKED) {
        session.check(id);
        draw_all(panel, *bound);
    } else {
        return;
    }
    changed(panel);
}

// 恢复默认值 in the panel's context menu.
void offer_reset(HWND panel, LPARAM at) {
    Bound* bound = bound_of(panel);
    if (bound == nullptr) return;
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (point.x == -1 && point.y == -1) {  // from the keyboard: at the panel's top left
        point = {0, 0};
        ClientToScreen(panel, &point);
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, reset_caption);
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, panel, nullptr);
    DestroyMenu(menu);
    if (chosen != 1) return;
    bound->session->reset_panel();
    draw_all(panel, *bound);
    changed(panel);
}

bool is_group_box(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX; }

// A panel's background, in the dialog's own colour, filled where the DC may
// paint. Under Wine the theme's dialog procedure first looks up two window
// properties on the server, and each group box and radio button asks its
// panel for the background again as it paints. Asked by a control, the
// panel leaves out the other controls but group boxes: a group box drawn
// alone, its caption changed, would otherwise cover the boxes in it, which
// are not drawn again.
INT_PTR erase(HWND panel, HDC dc) {
    const int saved = SaveDC(dc);
    if (HWND asking = WindowFromDC(dc); asking != nullptr && asking != panel) {
        const auto leave_out = [&](HWND child) {
            if (child == asking || is_group_box(child) || !IsWindowVisible(child)) return;
            RECT c{};
            GetWindowRect(child, &c);
            MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&c), 2);
            ExcludeClipRect(dc, c.left, c.top, c.right, c.bottom);
        };
        if (const Bound* bound = bound_of(panel)) std::for_each(bound->controls.begin(), bound->controls.end(), leave_out);
        else
            for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                leave_out(child);
    }
    RECT r{};
    GetClipBox(dc, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    RestoreDC(dc, saved);
    answer(panel, TRUE);
    return TRUE;
}

// The texts' colours, as the dialog's default gives them. Answered here, the
// theme's dialog procedure under Wine does not look up the panel's texture
// property on the server for each text, button and group drawn.
INT_PTR static_colours(HDC dc) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

INT_PTR CALLBACK PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_ERASEBKGND:
        return erase(panel, reinterpret_cast<HDC>(wparam));
    case WM_CTLCOLORSTATIC:
        return static_colours(reinterpret_cast<HDC>(wparam));
    case WM_INITDIALOG:
        return open_panel(panel, *reinterpret_cast<const Opening*>(lparam));
    case WM_COMMAND:
        if (is_picker(LOWORD(wparam)) && HIWORD(wparam) == BN_CLICKED)
            open_picker(panel, LOWORD(wparam) - picker_id(0));
        else if (LOWORD(wparam) == IDOK && HIWORD(wparam) == BN_CLICKED && bound_of(panel) != nullptr)
            SendMessageW(GetAncestor(panel, GA_ROOT), WM_APP_PANEL_COPY, 0, reinterpret_cast<LPARAM>(panel));
        else
            on_control(panel, LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
        return 0;
    case WM_CONTEXTMENU:
        offer_reset(panel, lparam);
        return TRUE;
    case WM_DRAWITEM:
        return draw_choice_item(panel, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_NCDESTROY:
        forget(panel);
        delete bound_of(panel);
        return 0;
    }
    return 0;
}

// The About picture, read once as a DIB section and lent to each About
// panel: the program keeps it, so opening About again reads and converts nothing.
HBITMAP about_picture(HINSTANCE instance) {
    static const auto picture = static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_ABOUT), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return picture;
}

// The About panel only shows its picture; it takes no focus.
INT_PTR CALLBACK AboutProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_ERASEBKGND) return erase(panel, reinterpret_cast<HDC>(wparam));
    if (message == WM_INITDIALOG)
        SendDlgItemMessageW(panel, IDC_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(about_picture(reinterpret_cast<HINSTANCE>(lparam))));
    return FALSE;
}

HWND make_panel(HINSTANCE instance, HWND parent, Session& session, const PanelLayout& layout) {
    const std::vector<WORD> words = panel_template(layout);
    const Opening opening{session, layout};
    return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), parent, PanelProc,
                                      reinterpret_cast<LPARAM>(&opening));
}

}  // namespace

HWND create_panel(HINSTANCE instance, HWND parent, Session& session) {
    if (!session.entry())
        return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), parent, AboutProc,
                                  reinterpret_cast<LPARAM>(instance));
    return make_panel(instance, parent, session, layout_panel(panel_view(*session.entry(), session.settings())));
}

HWND replace_panel(HINSTANCE instance, HWND area, HWND shown, Session& session) {
    HWND panel = nullptr;
    if (session.entry()) {
        const PanelLayout layout = layout_panel(panel_view(*session.entry(), session.settings()));  // the device's lists
        const Shape shape = shape_of(layout);
        // The panel shown, when of the same shape, is bound afresh where it is,
        // only the controls that change repainting; not while it holds the
        // focus, which a panel put away gives up.
        if (Bound* bound = shown != nullptr ? bound_of(shown) : nullptr;
            bound != nullptr && bound->shape == shape && !holds_focus(shown)) {
            bind(shown, *bound, session, layout);
            hold_panel(area, shown);
            return shown;
        }
        panel = take_retired(area, shape);
        if (panel != nullptr) bind(panel, *bound_of(panel), session, layout);
        else panel = make_panel(instance, area, session, layout);
    } else {
        panel = create_panel(instance, area, session);
    }
    // Shown at (0, 0) over the panel it replaces, which then hides uncovering
    // nothing, so the area is not painted in between.
    if (panel != nullptr) hold_panel(area, panel);
    if (shown != nullptr) retire(shown, panel);
    return panel;
}

void draw_panel(HWND panel) {
    if (Bound* bound = panel != nullptr ? bound_of(panel) : nullptr) draw_all(panel, *bound);
}

bool step_choice(HWND panel, HWND control, int delta) {
    Bound* bound = panel != nullptr ? bound_of(panel) : nullptr;
    if (bound == nullptr || control == nullptr) return false;
    HWND box = GetParent(control) == panel ? control : GetParent(control);
    if (GetParent(box) != panel) return false;
    const int id = GetDlgCtrlID(box);
    if (!bound->lists.contains(id) || SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)) return false;
    bound->session->step(id, delta);
    draw_box(panel, *bound, id);
    changed(panel);
    return true;
}

std::wstring choice_tip(HWND panel, int choice_id) {
    const Bound* bound = panel != nullptr ? bound_of(panel) : nullptr;
    if (bound == nullptr || bound->tips == nullptr) return {};
    wchar_t text[512] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = panel;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(panel, choice_id));
    tool.lpszText = text;
    if (!SendMessageW(bound->tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return {};
    tool.lpszText = text;
    SendMessageW(bound->tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

}  // namespace tavrelo::win
