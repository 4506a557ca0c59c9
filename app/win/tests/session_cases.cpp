// The core's behaviour cases (tests/session_cases.h), each step done through
// the real window as a user does it: the tree, the panel's boxes and fields,
// the "…" pick list, the buttons, the menu, the keys through the dialog
// loop, a restart on the same kept state. The same expected results as the
// core's own test.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "app/win/code_pane.h"
#include "app/win/panel.h"
#include "app/win/panel_template.h"
#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/layout.h"
#include "catalogue/panel_view.h"
#include "resources/resource.h"
#include "tests/session_cases.h"

namespace tavrelo::win::test {
namespace {

using session_cases::Do;

std::wstring crlf(std::string_view text) { return widen(with_crlf(text)); }

void empty_clipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

void command(const MainWindow& w, int id) {
    SendMessageW(w.window(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    pump(w.window());
}

void press_main_copy(const MainWindow& w) {
    SendMessageW(GetDlgItem(w.window(), IDOK), BM_CLICK, 0, 0);
    pump(w.window());
}

// A tick or untick in the box's "…" list: the space bar on the item, then
// Return, which keeps what is picked.
void toggle_in_list(const MainWindow& w, int box_id, int index) {
    SendMessageW(w.control(picker_id(box_id)), BM_CLICK, 0, 0);
    HWND list = GetFocus();
    SendMessageW(list, LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
    SendMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
    pump(w.window());
}

// Typed key by key into the box's edit field; then the focus leaves it.
void type_in_box(const MainWindow& w, int box_id, std::wstring_view text) {
    SetFocus(w.control(box_id));  // the edit field inside it takes the focus
    SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
    w.type(text);
    SetFocus(w.state.tree);
    pump(w.window());
}

// Where a key of a case lands: the panel's Copy is the push button, its
// first text field or choice box the field, box `id` the choice box.
HWND focus_for(const MainWindow& w, Focus focus, int id) {
    switch (focus) {
    case Focus::push_button: return w.control(IDOK);
    case Focus::choice_box: return w.control(id);
    case Focus::search_results:
    case Focus::first_search_result: return w.state.results;
    case Focus::field:
        for (const LayoutItem& item : layout_panel(panel_view(*w.state.session.entry(), w.state.session.settings())).items)
            if (item.kind == LayoutItem::Kind::text_field || item.kind == LayoutItem::Kind::choice) return w.control(item.id);
        return nullptr;
    case Focus::code_pane: return w.state.code_pane;
    case Focus::search_field: return w.state.search;
    default: return w.state.tree;
    }
}

// A key of the core's table, pressed through the dialog loop as a user presses it.
bool press_key(MainWindow& w, const session_cases::Step& step, HWND target) {
    static const struct { Key key; UINT vk; } plain[] = {
        {Key::enter, VK_RETURN}, {Key::escape, VK_ESCAPE}, {Key::up, VK_UP},       {Key::down, VK_DOWN},
        {Key::f3, VK_F3},        {Key::f6, VK_F6},         {Key::home, VK_HOME},   {Key::end, VK_END},
        {Key::page_up, VK_PRIOR}, {Key::page_down, VK_NEXT}, {Key::left, VK_LEFT}, {Key::right, VK_RIGHT}};
    for (const auto& one : plain)
        if (one.key == step.key) {
            w.press(one.vk);
            return true;
        }
    switch (step.key) {
    case Key::ctrl_z: w.press_ctrl('Z'); return true;
    case Key::ctrl_y: w.press_ctrl_shift('Z'); return true;
    case Key::ctrl_f: w.press_ctrl('F'); return true;
    case Key::alt_left: w.press_alt(VK_LEFT); return true;
    case Key::alt_right: w.press_alt(VK_RIGHT); return true;
    case Key::printable: w.type(widen(step.text)); return true;
    case Key::wheel: {  // the pointer on the box, `index` steps towards the user
        RECT box{};
        GetWindowRect(target, &box);
        PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA * step.index),
                     MAKELPARAM(box.left + 4, box.top + 4));
        pump(w.window());
        return true;
    }
    default: return false;
    }
}

// The index in the session's rows of the item the tree shown has selected, or -1.
int selected_row(const MainWindow& w) {
    const HWND tree = shown_tree(w.state);
    const auto caret = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    const auto& bindings = tree == w.state.results ? w.state.hit_bindings : w.state.bindings;
    for (std::size_t i = 0; caret != nullptr && i < bindings.size(); ++i)
        if (bindings[i].item == caret) return static_cast<int>(i);
    return -1;
}

// Where the focus is, as a case names it after its last key.
bool focus_as_said(const MainWindow& w, KeyOutcome::Then then, HWND last_target) {
    using Then = KeyOutcome::Then;
    const HWND focus = GetFocus();
    switch (then) {
    case Then::focus_search: return focus == w.state.search;
    case Then::focus_search_end: {
        DWORD begin = 0, end = 0;
        SendMessageW(w.state.search, EM_GETSEL, reinterpret_cast<WPARAM>(&begin), reinterpret_cast<LPARAM>(&end));
        return focus == w.state.search && begin == end && end == static_cast<DWORD>(GetWindowTextLengthW(w.state.search));
    }
    case Then::focus_rows: return focus == shown_tree(w.state);
    case Then::focus_panel: return w.panel() != nullptr && IsChild(w.panel(), focus);
    default: return focus == last_target || (focus != nullptr && GetParent(focus) == last_target);  // where it was
    }
}

void do_step(Case& c, std::unique_ptr<MainWindow>& window, const Storage& storage, const session_cases::Step& step,
             HWND& last_target) {
    MainWindow& w = *window;
    switch (step.what) {
    case Do::open: {
        const auto entry = entry_named(step.text, w.state.session.settings());
        if (!CHECK(entry.has_value())) return;
        w.select(w.top_item(0));  // a click elsewhere first: the click opens it anew
        w.open(*entry);
        break;
    }
    case Do::select: w.choose(step.id, step.index); break;
    case Do::toggle_pick: toggle_in_list(w, step.id, step.index); break;
    case Do::step:
        SetFocus(w.control(step.id));
        w.press(step.index > 0 ? VK_DOWN : VK_UP);
        break;
    case Do::type: type_in_box(w, step.id, widen(step.text)); break;
    case Do::set_text: {  // pasted, as control characters come
        HWND field = w.control(step.id);
        SetFocus(field);
        SendMessageW(field, EM_SETSEL, 0, -1);
        SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(widen(step.text).c_str()));
        pump(w.window());
        break;
    }
    case Do::check: w.click(step.id); break;
    case Do::reset: command(w, IDM_RESET_PANEL); break;
    case Do::copy_entry: w.press_copy(); break;
    case Do::copy_all: press_main_copy(w); break;
    case Do::copy_entry_refused:
    case Do::copy_all_refused: {
        ClipboardHolder holder;  // another program holds the clipboard open
        if (!CHECK(holder.holding())) return;
        if (step.what == Do::copy_all_refused) press_main_copy(w);
        else w.press_copy();
        break;
    }
    case Do::clear: command(w, IDM_CLEAR); break;
    case Do::edit_pane: w.set_pane(crlf(step.text)); break;
    case Do::undo:
    case Do::redo:
        SetFocus(w.state.code_pane);
        w.press_ctrl(step.what == Do::undo ? 'Z' : 'Y');
        break;
    case Do::key: {
        HWND target = focus_for(w, step.focus, step.id);
        if (!CHECK(target != nullptr)) return;
        if (GetFocus() != target && GetParent(GetFocus()) != target) SetFocus(target);
        last_target = target;
        if (!press_key(w, step, target)) c.check(false, "a key this test presses", __FILE__, __LINE__);
        break;
    }
    case Do::query:  // typed in the field
        SetFocus(w.state.search);
        last_target = w.state.search;
        SetWindowTextW(w.state.search, widen(step.text).c_str());
        pump(w.window());
        break;
    case Do::paste:
        put_clipboard_marker(widen(step.text));
        SetFocus(w.state.search);
        last_target = w.state.search;
        SendMessageW(w.state.search, WM_PASTE, 0, 0);
        pump(w.window());
        break;
    case Do::row: {  // the row's item clicked in the tree shown
        fill_all_modules(w.state);
        const auto& rows = w.state.session.rows();
        const auto& bindings = w.state.session.searching() ? w.state.hit_bindings : w.state.bindings;
        for (std::size_t i = 0; i < rows.size() && i < bindings.size(); ++i)
            if (rows[i].reference == step.text && (rows[i].kind != TreeRow::Kind::nothing_found)) {
                SendMessageW(shown_tree(w.state), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(bindings[i].item));
                break;
            }
        last_target = shown_tree(w.state);
        SetFocus(last_target);
        pump(w.window());
        break;
    }
    case Do::chip: {
        const auto all = devices();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (device_name(&all[i]) == step.text) command(w, IDM_DEVICE_ALL + 1 + static_cast<int>(i));
        if (step.text == device_name(nullptr)) command(w, IDM_DEVICE_ALL);
        break;
    }
    case Do::edition: {
        const auto all = editions();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (edition_name(all[i]) == step.text) command(w, IDM_EDITION_FIRST + static_cast<int>(i));
        break;
    }
    case Do::casts:
        if ((IsDlgButtonChecked(w.window(), IDC_CASTS) == BST_CHECKED) != (step.index == 1)) {
            SendMessageW(w.state.casts_box, BM_CLICK, 0, 0);
            pump(w.window());
        }
        break;
    case Do::restart:
        w.close();
        window.reset();
        window = std::make_unique<MainWindow>(storage);
        break;
    }
}

void check_expect(Case& c, MainWindow& w, const session_cases::Expect& e, HWND last_target) {
    if (e.pane) CHECK_EQ(w.pane(), crlf(*e.pane));
    if (e.clipboard) CHECK_EQ(clipboard_unicode().value_or(L""), crlf(*e.clipboard));
    if (e.notice && e.notice->empty()) CHECK_EQ(w.state.session.notice(), std::string());
    if (e.notice && !e.notice->empty()) CHECK_EQ(status_text(w.state), widen(*e.notice));
    if (e.entry) {
        CHECK_EQ(w.state.session.reference(), std::string(*e.entry));
        // The tree selects the open entry, unless the case says what it selects.
        const TreeBinding* selected = find_binding(
            w.state, reinterpret_cast<HTREEITEM>(SendMessageW(w.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0)));
        if (!w.state.session.searching() && !e.selected)
            CHECK(selected != nullptr && (selected->entry ? reference_of(*selected->entry) : std::string()) == *e.entry);
    }
    const HWND tree = shown_tree(w.state);
    if (e.top_row) CHECK_EQ(item_text(tree, reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))),
                            widen(*e.top_row));
    if (e.first_hit) {
        const auto first = std::find_if(w.state.hit_bindings.begin(), w.state.hit_bindings.end(),
                                        [](const TreeBinding& hit) { return hit.entry.has_value(); });
        CHECK(w.state.session.searching() && tree == w.state.results);
        CHECK_EQ(first != w.state.hit_bindings.end() ? reference_of(*first->entry) : std::string("(none)"),
                 std::string(*e.first_hit));
    }
    if (e.selected) {
        const int row = selected_row(w);
        CHECK_EQ(row < 0 ? std::string(session_cases::no_row)
                         : w.state.session.rows()[static_cast<std::size_t>(row)].reference,
                 std::string(*e.selected));
    }
    if (e.query) CHECK_EQ(window_text(w.state.search), widen(*e.query));
    if (e.then) c.check(focus_as_said(w, *e.then, last_target), "the focus where the key left it", __FILE__, __LINE__,
                        printable(class_name(GetFocus())));
    if (e.shown) CHECK_EQ(window_text(w.control(e.box)), widen(*e.shown));
    if (e.tip) {
        const std::wstring tip = choice_tip(w.panel(), e.box);
        c.check(tip.find(widen(*e.tip)) != std::wstring::npos, "the box's tooltip gives the tokens", __FILE__, __LINE__,
                printable(tip));
    }
    // Last, as it adds to the pane: what the panel's Copy puts on the clipboard.
    if (e.snippet) {
        empty_clipboard();
        w.press_copy();
        CHECK_EQ(clipboard_unicode().value_or(L""), widen(*e.snippet));
    }
}

// Chooses the first item of the pop-up menu that is open, once the menu's loop runs.
void CALLBACK choose_first_menu_item(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu == nullptr || !IsWindowVisible(menu)) return;
    KillTimer(nullptr, timer);
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
}

// The kept state as the registry holds it: one text, bytes as they come.
void put_kept_text(const Storage& storage, std::string_view kept) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, storage.registry_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    const std::wstring text = widen(kept);
    RegSetValueExW(key, L"State", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

}  // namespace

WINDOW_SUITE(session_cases) {
    for (const session_cases::Case& one : session_cases::cases()) {
        runner.run(std::string(one.name), [&](Case& c) {
            TemporaryStorage place;
            empty_clipboard();
            auto w = std::make_unique<MainWindow>(place.storage());
            HWND last_target = nullptr;
            for (const session_cases::Step& step : one.steps) do_step(c, w, place.storage(), step, last_target);
            check_expect(c, *w, one.expect, last_target);
        });
    }

    // What the cases leave to the Windows widgets: the panel's own context
    // menu, and the wheel.
    runner.run("the panel's context menu offers 恢复默认值, which resets the open panel", [](Case& c) {
        MainWindow w;
        w.open(*entry_named(session_cases::tim4_time_base, Settings{}));
        w.choose(1004, 7);
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, choose_first_menu_item);
        SendMessageW(w.panel(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w.panel()), MAKELPARAM(-1, -1));
        KillTimer(nullptr, timer);
        pump(w.window());
        CHECK_EQ(status_text(w.state), std::wstring(L"已恢复默认值"));
        CHECK_EQ(window_text(w.control(1004)), widen(w.state.session.panel()->shown_text(1004)));
        w.press_copy();
        CHECK_EQ(clipboard_unicode().value_or(L""), widen(session_cases::tim4_default));
    });

    runner.run("a wheel turn on a box with several picks changes nothing and says so; on one pick it moves", [](Case& c) {
        MainWindow w;
        w.open(*entry_named(session_cases::gpio_init, Settings{}));
        const auto wheel = [&](int turn) {
            SetFocus(w.control(1005));
            RECT box{};
            GetWindowRect(w.control(1005), &box);  // the pointer on the box
            PostMessageW(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(0, turn), MAKELPARAM(box.left + 4, box.top + 4));
            pump(w.window());
        };
        wheel(-WHEEL_DELTA);
        CHECK_EQ(window_text(w.control(1005)), std::wstring(L"GPIO_PIN_1"));
        for (int pin : {4, 5, 1}) toggle_in_list(w, 1005, pin);
        wheel(WHEEL_DELTA);
        CHECK_EQ(status_text(w.state), std::wstring(L"已选多项：方向键不改变选择，请在列表中增减"));
        CHECK_EQ(window_text(w.control(1005)), std::wstring(L"GPIO_PIN_4 | GPIO_PIN_5"));
        CHECK_EQ(choice_tip(w.panel(), 1005), std::wstring());  // the texts are the tokens
    });

    for (const session_cases::DamagedCase& damaged : session_cases::damaged_cases()) {
        runner.run("kept state: " + std::string(damaged.name), [&](Case& c) {
            TemporaryStorage place;
            put_kept_text(place.storage(), damaged.kept);
            {
                MainWindow w(place.storage());
                CHECK_EQ(w.pane(), crlf(damaged.pane));
                CHECK_EQ(w.state.session.reference(), std::string(damaged.entry));
                if (damaged.notice.empty()) CHECK_EQ(w.state.session.notice(), std::string());
                else CHECK_EQ(status_text(w.state), widen(damaged.notice));
                CHECK_EQ(w.state.session.pane_withheld(), damaged.pane_withheld);
                w.close();
            }
            // A pane that could not be read is never written over, not even with an empty one.
            if (damaged.pane_withheld) CHECK(read_pane_file(place.storage()).found == PaneFile::Found::none);
        });
    }
}

}  // namespace tavrelo::win::test
