#include "app/win/panel.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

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

// What a function panel keeps until it is destroyed: its entry and the
// main window's settings.
struct Bound {
    Entry entry;
    const Settings* settings;
};

// A choice list as the boxes show it: its texts in UTF-16, and the width of
// its drop-down, both made the first time a panel shows the list and kept for
// the program's life, so a panel switch neither converts nor measures again.
struct ShownList {
    std::vector<std::wstring> texts;
    std::size_t characters = 0;
    LONG drop_width = -1;  // pixels; -1 until measured
};

ShownList& shown(const ChoiceList& list) {
    static std::unordered_map<const ChoiceList*, ShownList> lists;
    ShownList& s = lists[&list];
    if (s.texts.size() != list.size()) {
        s.texts.clear();
        s.texts.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            s.texts.push_back(widen(list.display(i)));
            s.characters += s.texts.back().size() + 1;
        }
    }
    return s;
}

const Bound* bound_of(HWND panel) {
    return reinterpret_cast<const Bound*>(GetWindowLongPtrW(panel, DWLP_USER));
}

// The widest text of the list in the box's font, plus the drop-down's margins.
LONG drop_width(HWND box, const ShownList& list) {
    HDC dc = GetDC(box);
    HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (const std::wstring& text : list.texts) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, size.cx);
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

// Sets every control to its default as laid out: each pair's checked button,
// each box filled with its default item selected, each text field with its
// initial text and its 24-character limit. Answers 1 when the panel has a
// start-up routine (every panel with a control, and a few without). The
// panel keeps its own copy of the entry's view until it is destroyed.
INT_PTR open_panel(HWND panel, const Opening& opening) {
    SetWindowLongPtrW(panel, DWLP_USER, reinterpret_cast<LONG_PTR>(new Bound{opening.entry, &opening.settings}));
    for (const LayoutItem& item : opening.layout.items) {
        switch (item.kind) {
        case LayoutItem::Kind::radio:
            if (item.checked) CheckDlgButton(panel, item.id, BST_CHECKED);
            break;
        case LayoutItem::Kind::choice:
            fill_box(GetDlgItem(panel, item.id), *item.list, item.default_index);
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
    return opening.entry.answers_start_up();
}

// The panel's Copy: the snippet of the controls' current state goes to the
// clipboard and to the end of the main window's code pane.
void copy_snippet(HWND panel, int command_id) {
    const Bound* bound = bound_of(panel);
    if (command_id != IDOK || bound == nullptr || !bound->entry.writes_snippet()) return;
    const std::string snippet = build_snippet(bound->entry, PanelControls(panel), *bound->settings);
    const std::string gbk = to_gbk(snippet);
    deliver_snippet(panel, GetDlgItem(GetParent(panel), IDC_CODE_PANE), widen(snippet), gbk,
                    block_size(bound->entry, gbk.size()));
}

INT_PTR CALLBACK PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        return open_panel(panel, *reinterpret_cast<const Opening*>(lparam));
    case WM_COMMAND:
        copy_snippet(panel, LOWORD(wparam));
        return 0;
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

HWND create_panel(HINSTANCE instance, HWND parent, const Entry* entry, const Settings& settings) {
    if (entry == nullptr) return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), parent, AboutProc, 0);
    const PanelLayout layout = layout_panel(*entry);
    const std::vector<WORD> words = panel_template(layout);
    const Opening opening{*entry, layout, settings};
    return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), parent, PanelProc,
                                      reinterpret_cast<LPARAM>(&opening));
}

}  // namespace tavrelo::win
