#include "app/win/panel.h"

#include <algorithm>

#include "app/win/code_pane.h"
#include "app/win/panel_template.h"
#include "app/win/text.h"
#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

const Entry* entry_of(HWND panel) {
    return reinterpret_cast<const Entry*>(GetWindowLongPtrW(panel, DWLP_USER));
}

// A box narrower than its longest text drops a list wide enough to read it.
void widen_drop_list(HWND box, const ChoiceList& list) {
    HDC dc = GetDC(box);
    HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::wstring text = widen(list.display(i));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, size.cx);
    }
    SelectObject(dc, old_font);
    ReleaseDC(box, dc);
    const LONG margins = GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + 4;
    SendMessageW(box, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(widest + margins), 0);
}

// Fills every choice box (first item selected), checks each pair's default
// button and gives each text field its initial text and its 24-character limit.
// Answers 1 when the panel has an initialisation routine (every panel with a
// control, and the few without one that still run it), else 0. The panel
// keeps its own copy of the entry's view until it is destroyed.
INT_PTR open_panel(HWND panel, const Entry& opened) {
    const Entry* entry = new Entry(opened);
    SetWindowLongPtrW(panel, DWLP_USER, reinterpret_cast<LONG_PTR>(entry));
    for (const Record& r : entry->panel()) {
        switch (r.kind) {
        case RecordKind::radio:
            CheckDlgButton(panel, r.number[2], BST_CHECKED);
            break;
        case RecordKind::choice:
            for (std::size_t i = 0; i < r.list->size(); ++i)
                SendDlgItemMessageW(panel, r.number[0], CB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(widen(r.list->display(i)).c_str()));
            SendDlgItemMessageW(panel, r.number[0], CB_SETCURSEL, 0, 0);
            widen_drop_list(GetDlgItem(panel, r.number[0]), *r.list);
            break;
        case RecordKind::text_field:
            SendDlgItemMessageW(panel, r.number[0], EM_LIMITTEXT, text_field_limit, 0);
            SetDlgItemTextW(panel, r.number[0], widen(r.text[0]).c_str());
            break;
        default:
            break;
        }
    }
    return entry->has_initialiser();
}

// The panel's Copy: the snippet of the controls' current state goes to the
// clipboard and to the end of the main window's code pane.
void copy_snippet(HWND panel, int command_id) {
    const Entry* entry = entry_of(panel);
    if (command_id != IDOK || entry == nullptr) return;
    const std::string snippet = build_snippet(*entry, PanelControls(panel));
    const std::string gbk = to_gbk(snippet);
    deliver_snippet(panel, GetDlgItem(GetParent(panel), IDC_CODE_PANE), widen(snippet), gbk,
                    block_size(*entry, gbk.size()));
}

INT_PTR CALLBACK PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        return open_panel(panel, *reinterpret_cast<const Entry*>(lparam));
    case WM_COMMAND:
        copy_snippet(panel, LOWORD(wparam));
        return 0;
    case WM_NCDESTROY:
        delete entry_of(panel);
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

HWND create_panel(HINSTANCE instance, HWND parent, const Entry* entry) {
    if (entry == nullptr) return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_ABOUT), parent, AboutProc, 0);
    const std::vector<WORD> words = panel_template(layout_panel(*entry));
    return CreateDialogIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), parent, PanelProc,
                                      reinterpret_cast<LPARAM>(entry));
}

}  // namespace tavrelo::win
