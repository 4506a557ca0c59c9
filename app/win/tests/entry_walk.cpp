// Every entry of the catalogue, through the real window: its panel against
// the core's declaration and layout, then its snippet on the clipboard, at
// the defaults and with every control changed.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "app/win/code_pane.h"
#include "app/win/entry_resources.h"
#include "app/win/panel_template.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"
#include "catalogue/snippet.h"

namespace tavrelo::win::test {
namespace {

// 24 characters, Chinese among them: the most a text field takes.
const std::string full_text = "参数_abcdefghijklmnopqrstu";

// The panel's controls, without the "…" buttons of combinable boxes.
std::vector<HWND> children(HWND panel) {
    std::vector<HWND> out;
    for (HWND w = GetWindow(panel, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
        if (!is_picker(GetDlgCtrlID(w) & 0xFFFF)) out.push_back(w);
    return out;
}

int picker_count(HWND panel) {
    int n = 0;
    for (HWND w = GetWindow(panel, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
        n += is_picker(GetDlgCtrlID(w) & 0xFFFF);
    return n;
}

const wchar_t* expected_class(LayoutItem::Kind kind) {
    switch (kind) {
    case LayoutItem::Kind::text: return L"Static";
    case LayoutItem::Kind::choice: return L"ComboBox";
    case LayoutItem::Kind::text_field: return L"Edit";
    default: return L"Button";
    }
}

void check_control(Case& c, HWND panel, HWND control, const LayoutItem& item) {
    CHECK_EQ(class_name(control), std::wstring(expected_class(item.kind)));
    CHECK_EQ(GetDlgCtrlID(control) & 0xFFFF, item.id != 0 ? item.id : 0xFFFF);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    switch (item.kind) {
    case LayoutItem::Kind::text:
        CHECK_EQ(style & (SS_TYPEMASK | SS_NOPREFIX), SS_LEFT | SS_NOPREFIX);  // an & shows as it is
        break;
    case LayoutItem::Kind::group_box:
        CHECK_EQ(style & BS_TYPEMASK, BS_GROUPBOX);
        break;
    case LayoutItem::Kind::radio:
        CHECK_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
        CHECK_EQ((style & WS_GROUP) != 0, item.starts_group);
        break;
    case LayoutItem::Kind::choice:
        CHECK_EQ(style & (CBS_DROPDOWN | CBS_DROPDOWNLIST | CBS_SORT), CBS_DROPDOWN);  // an edit field, unsorted
        break;
    case LayoutItem::Kind::text_field:
        CHECK(style & ES_AUTOHSCROLL);  // 24 characters fit, however narrow the field
        break;
    case LayoutItem::Kind::button:
        CHECK_EQ(style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        break;
    }

    // The dialog manager maps position and size each on their own. A
    // combinable box leaves the right end of its rectangle to its "…" button.
    const int width = item.combinable ? item.rect.width - picker_width : item.rect.width;
    RECT expected{item.rect.x, item.rect.y, width, item.rect.height};
    MapDialogRect(panel, &expected);
    RECT actual;
    GetWindowRect(control, &actual);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&actual), 2);
    CHECK_EQ(actual.left, expected.left);
    CHECK_EQ(actual.top, expected.top);
    CHECK_EQ(actual.right - actual.left, expected.right);
    if (item.kind != LayoutItem::Kind::choice)  // a closed box is shorter than its list
        CHECK_EQ(actual.bottom - actual.top, expected.bottom);

    if (item.kind == LayoutItem::Kind::choice) {
        HWND picker = GetDlgItem(panel, picker_id(item.id));
        CHECK_EQ(picker != nullptr, item.combinable);
        if (picker != nullptr) {
            RECT place{item.rect.x + width, item.rect.y, picker_width, 0}, at;
            MapDialogRect(panel, &place);
            GetWindowRect(picker, &at);
            MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&at), 2);
            CHECK_EQ(at.left, place.left);
            CHECK_EQ(at.top, place.top);
            CHECK_EQ(at.right - at.left, place.right);
            CHECK_EQ(class_name(picker), std::wstring(L"Button"));
        }
    }

    switch (item.kind) {
    case LayoutItem::Kind::choice: {
        const ChoiceList& list = *item.list;
        CHECK_EQ(SendMessageW(control, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            wchar_t shown[256] = {};
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) < 256)
                SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(shown));
            if (!CHECK_EQ(std::wstring(shown), widen(list.display(i)))) break;
        }
        CHECK_EQ(SendMessageW(control, CB_GETCURSEL, 0, 0), item.default_index);
        // A box narrower than its longest text drops a wider list.
        int widest = 0;
        for (std::size_t i = 0; i < list.size(); ++i) widest = std::max(widest, text_width(list.display(i)));
        const LRESULT dropped = SendMessageW(control, CB_GETDROPPEDWIDTH, 0, 0);
        CHECK(dropped >= actual.right - actual.left);
        if (widest > item.rect.width) CHECK(dropped > actual.right - actual.left);
        break;
    }
    case LayoutItem::Kind::text_field:
        CHECK_EQ(window_text(control), widen(item.text));
        CHECK_EQ(SendMessageW(control, EM_GETLIMITTEXT, 0, 0), 24);
        break;
    case LayoutItem::Kind::radio:
        CHECK_EQ(window_text(control), widen(item.text));
        CHECK_EQ(SendMessageW(control, BM_GETCHECK, 0, 0), item.checked ? BST_CHECKED : BST_UNCHECKED);
        break;
    case LayoutItem::Kind::group_box: {
        // A caption the layout wraps is drawn on its two lines, and reads as the caption.
        std::wstring caption = window_text(control);
        const auto line_break = caption.find(L"\r\n");
        CHECK_EQ(line_break != std::wstring::npos, item.line_break != 0);
        CHECK_EQ((style & BS_MULTILINE) != 0, item.line_break != 0);
        if (line_break != std::wstring::npos) caption.erase(line_break, 2);
        CHECK_EQ(caption, widen(item.text));
        break;
    }
    default:
        CHECK_EQ(window_text(control), widen(item.text));
        break;
    }
}

// Presses Copy and compares the clipboard (both formats, and the CF_TEXT
// block's size) and the end of the pane with the core's snippet for `state`.
void check_copy(Case& c, MainWindow& w, const Entry& entry, const PanelState& state) {
    const std::string expected = build_snippet(entry, state);
    const std::string gbk = to_gbk(expected);
    put_clipboard_marker(L"marker");
    w.set_pane(L"");
    w.press_copy();
    CHECK_EQ(clipboard_unicode().value_or(L"-"), widen(expected));
    CHECK_EQ(clipboard_ansi().value_or("-"), gbk);
    CHECK_EQ(clipboard_block_size(CF_TEXT), block_size(entry, gbk.size()));
    CHECK_EQ(w.pane(), widen(expected));
}

// Checks the button that is off in every pair, selects the last item of
// every choice box and fills every text field, in the window and in `state`.
void change_everything(MainWindow& w, const PanelLayout& layout, PanelState& state) {
    for (const LayoutItem& item : layout.items) {
        switch (item.kind) {
        case LayoutItem::Kind::radio:
            if (!item.checked) {
                w.click(item.id);
                state.check(item.id);
            }
            break;
        case LayoutItem::Kind::choice: {
            const int last = static_cast<int>(item.list->size()) - 1;
            w.choose(item.id, last);
            state.select(item.id, last);
            break;
        }
        case LayoutItem::Kind::text_field:
            SetWindowTextW(w.control(item.id), widen(full_text).c_str());
            state.set_text(item.id, full_text);
            break;
        default:
            break;
        }
    }
}

void check_radios(Case& c, const MainWindow& w, const PanelLayout& layout, const PanelState& state) {
    for (const LayoutItem& item : layout.items)
        if (item.kind == LayoutItem::Kind::radio)
            CHECK_EQ(IsDlgButtonChecked(w.panel(), item.id) == BST_CHECKED, state.is_checked(item.id));
}

void walk_entry(Case& c, MainWindow& w, const Entry& entry) {
    w.open(entry);
    HWND panel = w.panel();
    if (!CHECK(panel != nullptr && IsWindowVisible(panel))) return;
    RECT frame;
    GetWindowRect(panel, &frame);
    MapWindowPoints(nullptr, w.window(), reinterpret_cast<POINT*>(&frame), 2);
    CHECK_EQ(frame.left, w.state.panel_origin.x);
    CHECK_EQ(frame.top, w.state.panel_origin.y);
    RECT client, size{0, 0, PanelLayout::width, PanelLayout::height};
    GetClientRect(panel, &client);
    MapDialogRect(panel, &size);
    CHECK_EQ(client.right, size.right);
    CHECK_EQ(client.bottom, size.bottom);

    const PanelLayout layout = layout_panel(entry);
    const std::vector<HWND> controls = children(panel);
    if (!CHECK_EQ(controls.size(), layout.items.size())) return;
    CHECK_EQ(picker_count(panel), std::count_if(layout.items.begin(), layout.items.end(),
                                                [](const LayoutItem& item) { return item.combinable; }));
    for (std::size_t i = 0; i < controls.size(); ++i) check_control(c, panel, controls[i], layout.items[i]);

    PanelState state(entry);
    check_copy(c, w, entry, state);
    change_everything(w, layout, state);
    check_radios(c, w, layout, state);
    check_copy(c, w, entry, state);
}

}  // namespace

WINDOW_SUITE(entry_walk) {
    MainWindow w;
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module)
            runner.run(std::string(module->name) + ":" + std::to_string(entry.position()) + " " +
                           std::string(entry.function()),
                       [&](Case& c) { walk_entry(c, w, entry); });
}

}  // namespace tavrelo::win::test
