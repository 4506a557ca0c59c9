#include "app/win/panel.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "app/win/accessible.h"
#include "app/win/code_pane.h"
#include "app/win/panel_template.h"
#include "app/win/text.h"
#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

// What WM_INITDIALOG brings a function panel.
struct Opening {
    const Entry& entry;
    const PanelLayout& layout;
    const Settings& settings;
};

// What a function panel keeps until it is destroyed: its entry, the main
// window's settings, and the items picked together in its combinable boxes
// (a box picked one item at a time has no entry here: its selection is its pick).
struct Bound {
    Entry entry;
    const Settings* settings;
    std::unordered_map<int, std::vector<int>> several;
    std::unordered_map<int, const ChoiceList*> lists;  // the boxes' lists
    std::unordered_map<int, bool> combinable;
    bool writing = false;  // the panel itself is writing a box's text
};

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

// Fills a box in one go (storage reserved once, no drawing until the end),
// selects its default item and, when the box is narrower than its longest
// text, drops a list wide enough to read it.
void fill_box(HWND box, const ChoiceList& list, int default_index) {
    ShownList& texts = shown(list);
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box, CB_INITSTORAGE, texts.texts.size(), texts.characters * sizeof(wchar_t));
    for (const std::wstring& text : texts.texts)
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(box, CB_SETCURSEL, default_index, 0);
    if (texts.drop_width < 0) texts.drop_width = drop_width(box, texts);
    SendMessageW(box, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(texts.drop_width), 0);
    SendMessageW(box, WM_SETREDRAW, TRUE, 0);
}

// The "…" button starts where its box ends: the two are mapped from dialog
// units each on its own, and at some DPIs they overlap by a pixel.
void butt_picker(HWND panel, int box_id) {
    HWND box = GetDlgItem(panel, box_id), dots = GetDlgItem(panel, picker_id(box_id));
    if (box == nullptr || dots == nullptr) return;
    RECT b{}, d{};
    GetWindowRect(box, &b);
    GetWindowRect(dots, &d);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&b), 2);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&d), 2);
    if (d.left < b.right)
        SetWindowPos(dots, nullptr, b.right, d.top, d.right - b.right, d.bottom - d.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Sets every control to its default as laid out: each pair's checked button,
// each box filled with its default item selected, each text field with its
// initial text and its 24-character limit. Answers 1 when the panel has a
// start-up routine (every panel with a control, and a few without). The
// panel keeps its own copy of the entry's view until it is destroyed.
INT_PTR open_panel(HWND panel, const Opening& opening) {
    Bound* bound = new Bound{opening.entry, &opening.settings, {}, {}, {}};
    SetWindowLongPtrW(panel, DWLP_USER, reinterpret_cast<LONG_PTR>(bound));
    for (const LayoutItem& item : opening.layout.items) {
        switch (item.kind) {
        case LayoutItem::Kind::radio:
            if (item.checked) CheckDlgButton(panel, item.id, BST_CHECKED);
            break;
        case LayoutItem::Kind::choice:
            fill_box(GetDlgItem(panel, item.id), *item.list, item.default_index);
            bound->lists[item.id] = item.list;
            if (item.combinable) {
                bound->combinable[item.id] = true;
                butt_picker(panel, item.id);
            }
            break;
        case LayoutItem::Kind::text_field:
            SendDlgItemMessageW(panel, item.id, EM_LIMITTEXT, text_field_limit, 0);
            SetDlgItemTextW(panel, item.id, widen(item.text).c_str());
            break;
        default:
            break;
        }
    }
    if (!opening.entry.writes_snippet()) EnableWindow(GetDlgItem(panel, IDOK), FALSE);
    name_for_accessibility(GetDlgItem(panel, IDOK), L"复制本函数调用");
    return opening.entry.answers_start_up();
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

// The panel's Copy: the snippet of the controls' current state goes to the
// clipboard and to the end of the main window's code pane.
void copy_snippet(HWND panel, int command_id) {
    const Bound* bound = bound_of(panel);
    if (command_id != IDOK || bound == nullptr || !bound->entry.writes_snippet()) return;
    const std::string snippet = build_snippet(bound->entry, PanelControls(panel), *bound->settings);
    const std::string gbk = to_gbk(snippet);
    HWND main = GetAncestor(panel, GA_ROOT);
    const bool copied = deliver_snippet(panel, GetDlgItem(main, IDC_CODE_PANE), widen(snippet), gbk,
                                        block_size(bound->entry, gbk.size()));
    SendMessageW(main, WM_APP_SNIPPET_DELIVERED, copied, reinterpret_cast<LPARAM>(&bound->entry));
}

// The list that picks several items of a combinable box: a pop-up list box
// under the box, each item toggled with a click or the space bar. Return or
// leaving it keeps what is picked; Escape drops it. Picking nothing keeps
// the box's previous picks, so the last pick cannot be removed.
struct Picker {
    HWND panel;
    int box_id;
    WNDPROC list_proc;
    bool closing = false;
};

void store_picks(HWND panel, int box_id, const std::vector<int>& picks) {
    Bound* bound = bound_of(panel);
    if (bound == nullptr || picks.empty()) return;
    HWND box = GetDlgItem(panel, box_id);
    bound->writing = true;
    if (picks.size() == 1) {
        bound->several.erase(box_id);
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(picks.front()), 0);
    } else {
        bound->several[box_id] = picks;
        const ChoiceList& list = *bound->lists.at(box_id);
        std::string joined;
        for (int pick : picks) {
            if (!joined.empty()) joined += " | ";
            list.append_token(joined, static_cast<std::size_t>(pick));
        }
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetWindowTextW(box, widen(joined).c_str());
    }
    bound->writing = false;
}

void close_picker(HWND list, bool keep, bool by_key) {
    auto* picker = reinterpret_cast<Picker*>(GetWindowLongPtrW(list, GWLP_USERDATA));
    if (picker == nullptr || picker->closing) return;
    picker->closing = true;
    if (keep) {
        const LRESULT count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
        std::vector<int> picks(count > 0 ? static_cast<std::size_t>(count) : 0);
        if (count > 0) SendMessageW(list, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(picks.data()));
        std::sort(picks.begin(), picks.end());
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
    if (bound == nullptr || !bound->combinable.contains(box_id)) return;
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
    const std::vector<int> picks = PanelControls(panel).picks(box_id);
    for (int pick : picks) SendMessageW(list, LB_SETSEL, TRUE, pick);
    if (!picks.empty()) SendMessageW(list, LB_SETCARETINDEX, static_cast<WPARAM>(picks.front()), FALSE);
    auto* picker = new Picker{panel, box_id, nullptr};
    SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picker));
    picker->list_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PickerProc)));
    ShowWindow(list, SW_SHOW);
    SetFocus(list);
}

// A box picked one item, or typed into, by the user holds no several picks.
void box_changed(HWND panel, int box_id, int code) {
    Bound* bound = bound_of(panel);
    if (bound == nullptr || bound->writing) return;
    if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) bound->several.erase(box_id);
}

INT_PTR CALLBACK PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        return open_panel(panel, *reinterpret_cast<const Opening*>(lparam));
    case WM_COMMAND:
        if (is_picker(LOWORD(wparam)) && HIWORD(wparam) == BN_CLICKED)
            open_picker(panel, LOWORD(wparam) - picker_id(0));
        else if (HIWORD(wparam) == CBN_SELCHANGE || HIWORD(wparam) == CBN_EDITCHANGE)
            box_changed(panel, LOWORD(wparam), HIWORD(wparam));
        else
            copy_snippet(panel, LOWORD(wparam));
        return 0;
    case WM_DRAWITEM:
        return draw_choice_item(panel, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_NCDESTROY:
        delete bound_of(panel);
        return 0;
    }
    return 0;
}

// The About panel only shows its picture.
INT_PTR CALLBACK AboutProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

}  // namespace

int PanelControls::selected_index(int choice_id) const {
    return static_cast<int>(SendDlgItemMessageW(panel_, choice_id, CB_GETCURSEL, 0, 0));
}

bool PanelControls::is_checked(int button_id) const {
    return IsDlgButtonChecked(panel_, button_id) == BST_CHECKED;
}

std::string PanelControls::text(int field_id) const {
    return narrow(window_text(GetDlgItem(panel_, field_id)));
}

std::vector<int> PanelControls::picks(int choice_id) const {
    if (const Bound* bound = bound_of(panel_); bound != nullptr) {
        const auto found = bound->several.find(choice_id);
        if (found != bound->several.end()) return found->second;
        // Text typed over the selected item replaces it.
        const int index = selected_index(choice_id);
        const auto list = bound->lists.find(choice_id);
        if (index >= 0 && list != bound->lists.end() &&
            window_text(GetDlgItem(panel_, choice_id)) != shown(*list->second).texts[static_cast<std::size_t>(index)])
            return {};
    }
    return ControlQueries::picks(choice_id);
}

HWND create_panel(HINSTANCE instance, HWND parent, const Entry* entry, const Settings& settings) {
    if (entry == nullptr) return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), parent, AboutProc, 0);
    const PanelLayout layout = layout_panel(panel_view(*entry, settings));  // the device's lists
    const std::vector<WORD> words = panel_template(layout);
    const Opening opening{*entry, layout, settings};
    return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), parent, PanelProc,
                                      reinterpret_cast<LPARAM>(&opening));
}

}  // namespace tavrelo::win
