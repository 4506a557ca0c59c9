// The library edition, the casts and the device, chosen on the main window:
// the tree and the open panel follow the edition and the device, snippets
// follow all three, and all are kept between runs.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "app/win/code_pane.h"
#include "app/win/panel_template.h"
#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"
#include "catalogue/session.h"
#include "catalogue/snippet.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

// Expects `function` to exist in `edition`: the result of find_entry is dereferenced with no
// check, so a name missing from that edition cannot be passed here.
Entry named(std::string_view function, Edition edition) { return *find_entry(catalogue(), function, edition); }

// The edition chosen in the box, as a user does.
void choose_edition(const MainWindow& w, Edition edition) {
    // V2.3 is item 1 of the box and every other edition maps to item 0. CB_SETCURSEL on its own
    // sends no notification, so the next line sends the CBN_SELCHANGE command that a user's pick
    // would have produced.
    SendMessageW(w.state.edition_box, CB_SETCURSEL, edition == Edition::v23 ? 1 : 0, 0);
    SendMessageW(w.window(), WM_COMMAND, MAKEWPARAM(IDC_EDITION, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(w.state.edition_box));
    // The window gets to run what the change queued before the caller inspects the tree, the panel
    // or the status bar.
    pump(w.window());
}

void click_casts(const MainWindow& w) {
    // BM_CLICK toggles the box as a mouse click does and makes it send its click notification to
    // the parent, so the window's own handler updates the session.
    SendMessageW(w.state.casts_box, BM_CLICK, 0, 0);
    pump(w.window());
}

// The panel's controls a user sets: choice boxes, text fields and radio pairs (one each).
int control_count(const PanelLayout& layout) {
    // A radio pair counts once because only the radio that starts a group is counted. For example,
    // two choices, one text field and one radio pair give 4.
    int count = 0;
    for (const LayoutItem& item : layout.items)
        if (item.kind == LayoutItem::Kind::choice || item.kind == LayoutItem::Kind::text_field ||
            (item.kind == LayoutItem::Kind::radio && item.starts_group))
            ++count;
    return count;
}

// The same count from the open panel's windows.
int shown_control_count(HWND panel) {
    int count = 0;
    // Walks only the panel's direct children (GW_CHILD, then GW_HWNDNEXT). The edit window inside
    // a combo box is that box's child, so each ComboBox is counted once.
    for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = class_name(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // Mirrors control_count: ComboBox stands for choice, Edit for text_field, and an auto
        // radio button with WS_GROUP for a radio that starts a group. The two counts agree only if
        // the panel sets WS_GROUP on the first radio of each pair alone.
        if (kind == L"ComboBox" || kind == L"Edit" ||
            (kind == L"Button" && (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && (style & WS_GROUP)))
            ++count;
    }
    return count;
}

std::wstring menu_text(HMENU menu, int position) {
    wchar_t text[128] = {};
    // Reads by position into a 128-character buffer, so a longer caption comes back cut short, and
    // the caller compares against that shorter text.
    GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    return text;
}

// The 设置 > 芯片 item captioned `caption`, chosen as a user does; false when the menu has none.
bool choose_device(const MainWindow& w, std::wstring_view caption) {
    // The settings menu is the third top-level menu. Its chip submenu is then found by full
    // caption, including the accelerator's ampersand, and the loop stops at the first match.
    HMENU settings_menu = GetSubMenu(GetMenu(w.window()), 2);
    HMENU chips = nullptr;
    for (int i = 0; i < GetMenuItemCount(settings_menu) && chips == nullptr; ++i)
        if (menu_text(settings_menu, i) == L"芯片(&D)") chips = GetSubMenu(settings_menu, i);
    for (int i = 0; chips != nullptr && i < GetMenuItemCount(chips); ++i) {
        if (menu_text(chips, i) != caption) continue;
        // The command uses the item's ID and notification code 0, as a menu click does, so the
        // window handles it like a user's choice. Only the first item whose caption matches is
        // chosen.
        SendMessageW(w.window(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(chips, i), 0), 0);
        pump(w.window());
        return true;
    }
    // Also reached when the settings menu has no item captioned 芯片(&D).
    return false;
}

// The checked item of 设置 > 芯片.
std::wstring checked_device(const MainWindow& w) {
    HMENU settings_menu = GetSubMenu(GetMenu(w.window()), 2);
    // Unlike choose_device, this takes the chip submenu at position 1 of the settings menu rather
    // than searching by caption. The result is empty when no item is checked.
    HMENU chips = GetSubMenu(settings_menu, 1);
    for (int i = 0; chips != nullptr && i < GetMenuItemCount(chips); ++i)
        if (GetMenuState(chips, i, MF_BYPOSITION) & MF_CHECKED) return menu_text(chips, i);
    return {};
}

// The module nodes' labels, top to bottom.
std::vector<std::wstring> module_nodes(const MainWindow& w) {
    std::vector<std::wstring> labels;
    // Starts at index 1 and stops at the first null item top_item returns.
    for (int i = 1; HTREEITEM item = w.top_item(i); ++i) labels.push_back(item_text(w.state.tree, item));
    return labels;
}

bool has(const std::vector<std::wstring>& texts, std::wstring_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whether the tree has the node of the module named `name` ("CAN").
bool has_module(const MainWindow& w, std::string_view name) {
    // `name` must be a module in the catalogue, since its label is read through the returned
    // pointer without a check. The match is on the widened label, not on the name.
    return has(module_nodes(w), widen(catalogue().module(name)->label));
}

// Every item of every choice box of the open panel.
std::vector<std::wstring> box_items(HWND panel) {
    std::vector<std::wstring> items;
    for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (class_name(child) != L"ComboBox") continue;
        // Items from every box are appended to one list, so the caller cannot tell which box an
        // item came from.
        const auto count = SendMessageW(child, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXTLEN leaves out the terminating null. A std::wstring of that length still
            // keeps a slot for the null at data()[size()], so CB_GETLBTEXT's terminator fits.
            std::wstring text(static_cast<std::size_t>(SendMessageW(child, CB_GETLBTEXTLEN, i, 0)), L'\0');
            SendMessageW(child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            items.push_back(text);
        }
    }
    return items;
}

std::wstring status_part(const MainWindow& w, int part) {
    wchar_t text[256] = {};
    // Reads the text of status bar part `part`; the tests use part 0 for notices and part 1 for
    // the edition and device summary.
    SendMessageW(w.state.status, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text));
    return text;
}

// The settings kept in `storage`, as the next run reads them.
Settings kept_settings(const Storage& storage) {
    Session session;
    // Goes through a fresh Session and what load_kept reads from storage, the same path a new run
    // takes. The check therefore covers what was written, not the live session.
    session.restore(load_kept(storage));
    return session.settings();
}

std::wstring default_snippet(const Entry& entry, const Settings& settings) {
    // Builds the snippet from a freshly made PanelState for the entry in settings.edition, that
    // is, with the panel's defaults. Comparing the pane with it shows that no control was changed.
    return widen(build_snippet(entry, PanelState(entry, settings.edition), settings));
}

}  // namespace

WINDOW_SUITE(settings) {
    runner.run("the boxes show the defaults: 经典 and no casts; the tree holds the classic entries", [](Case& c) {
        MainWindow w;
        CHECK_EQ(window_text(GetDlgItem(w.window(), IDC_EDITION_LABEL)), std::wstring(L"库版本"));
        CHECK_EQ(window_text(w.state.edition_box), std::wstring(L"经典"));
        CHECK_EQ(SendMessageW(w.state.edition_box, CB_GETCOUNT, 0, 0), 2);
        CHECK_EQ(window_text(w.state.casts_box), std::wstring(L"参数加类型转换"));
        CHECK_EQ(IsDlgButtonChecked(w.window(), IDC_CASTS), BST_UNCHECKED);
        // Ties the shown defaults to a value-initialized Settings.
        CHECK(w.state.session.settings() == Settings{});
        fill_all_modules(w.state);
        // The expected node total is 1 + 24 plus the edition's entry count. The same formula is
        // used for V2.3 below, so between editions only the entry count changes.
        CHECK_EQ(SendMessageW(w.state.tree, TVM_GETCOUNT, 0, 0), 1 + 24 + entry_count(catalogue(), Edition::classic));
    });

    runner.run("switching the edition refills the tree and opens the panel again in the new edition; the pane stays",
               [](Case& c) {
        MainWindow w;
        const Entry classic = named("UART3_Init", Edition::classic);
        const Entry v23 = named("UART3_Init", Edition::v23);
        // UART3_Init has 6 controls in classic and 5 in V2.3, so the shown count tells which
        // edition's panel is open after a switch.
        CHECK_EQ(control_count(layout_panel(classic)), 6);
        CHECK_EQ(control_count(layout_panel(v23)), 5);
        w.open(classic);
        CHECK_EQ(shown_control_count(w.panel()), 6);
        const std::wstring collected = L"// 我的代码\r\n";
        w.set_pane(collected);
        // Focus is put on the box before the switch, so the later check proves that refilling the
        // tree and reopening the panel did not take it.
        SetFocus(w.state.edition_box);
        choose_edition(w, Edition::v23);
        CHECK(w.state.session.settings().edition == Edition::v23);
        fill_all_modules(w.state);
        CHECK_EQ(SendMessageW(w.state.tree, TVM_GETCOUNT, 0, 0), 1 + 24 + entry_count(catalogue(), Edition::v23));
        CHECK(w.panel() != nullptr && IsWindowVisible(w.panel()));
        CHECK_EQ(shown_control_count(w.panel()), 5);
        // The reference has the form module name, a colon, then the entry's position, as in the
        // "TIM4:2" written to the registry in the last case.
        CHECK_EQ(w.state.session.reference(), std::string(v23.module().name) + ":" + std::to_string(v23.position()));
        CHECK_EQ(SendMessageW(w.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0),
                 reinterpret_cast<LRESULT>(w.item_of(v23)));
        CHECK_EQ(GetFocus(), w.state.edition_box);  // the focus stays with the box
        CHECK_EQ(w.pane(), collected);
        w.press_copy();
        // Copy appends to what the pane holds: the collected text stays, and the V2.3 default
        // snippet follows it.
        CHECK_EQ(w.pane(), collected + default_snippet(v23, {Edition::v23, false}));

        choose_edition(w, Edition::classic);
        CHECK_EQ(shown_control_count(w.panel()), 6);
        fill_all_modules(w.state);
        CHECK_EQ(SendMessageW(w.state.tree, TVM_GETCOUNT, 0, 0), 1 + 24 + entry_count(catalogue(), Edition::classic));
    });

    runner.run("a V2.3 panel writes V2.3's tokens: I2C_CheckEvent's master start event, at its classic place",
               [](Case& c) {
        // The item the classic panel writes as I2C_EVENT_MASTER_START_SENT.
        int index = -1, box = 0;
        {
            MainWindow w;
            const Entry entry = named("I2C_CheckEvent", Edition::classic);
            w.open(entry);
            for (const LayoutItem& item : layout_panel(entry).items)
                if (item.kind == LayoutItem::Kind::choice && box == 0) box = item.id;
            if (!CHECK(box != 0)) return;
            const auto count = SendMessageW(w.control(box), CB_GETCOUNT, 0, 0);
            // Each item is tried in order, with the pane cleared before each copy, until the
            // snippet contains the classic start-sent token.
            for (int i = 0; i < count && index < 0; ++i) {
                w.choose(box, i);
                w.set_pane(L"");
                w.press_copy();
                if (w.pane().find(L"(I2C_EVENT_MASTER_START_SENT)") != std::wstring::npos) index = i;
            }
            if (!CHECK(index >= 0)) return;
        }
        MainWindow w;
        choose_edition(w, Edition::v23);
        const Entry entry = named("I2C_CheckEvent", Edition::v23);
        w.open(entry);
        w.press_copy();
        // Before any choice is made, the V2.3 panel writes exactly its defaults.
        CHECK_EQ(w.pane(), default_snippet(entry, {Edition::v23, false}));
        w.choose(box, index);
        w.set_pane(L"");
        w.press_copy();
        const std::wstring written = w.pane();
        c.check(written.find(L"(I2C_EVENT_MASTER_MODE_SELECT)") != std::wstring::npos, "the V2.3 token", __FILE__,
                __LINE__, printable(written));
        // Copy also sets the clipboard. value_or(L"-") makes an empty clipboard fail this check
        // instead of matching.
        CHECK_EQ(clipboard_unicode().value_or(L"-"), written);
    });

    runner.run("an entry V2.3 lacks shows its panel with Copy disabled, and writes nothing", [](Case& c) {
        MainWindow w;
        choose_edition(w, Edition::v23);
        std::optional<Entry> absent;
        // Takes the first entry, across all modules, that V2.3 lists but that writes no snippet.
        // If there is none, `absent` stays empty and the case stops.
        for (const Module* module : catalogue().modules)
            for (const Entry& e : entries(*module, Edition::v23))
                if (!absent && !e.writes_snippet()) absent = e;
        if (!CHECK(absent.has_value())) return;
        w.open(*absent);
        HWND copy = GetDlgItem(w.panel(), IDOK);
        CHECK(copy != nullptr && !IsWindowEnabled(copy));
        // IDOK is sent straight to the panel, past the disabled button. The pane staying empty
        // shows the panel itself refuses, not just the button.
        SendMessageW(w.panel(), WM_COMMAND, IDOK, 0);
        CHECK(w.pane().empty());
        // The edition switch reopens the same entry, now as a classic panel.
        choose_edition(w, Edition::classic);  // the classic panel of the same entry copies again
        CHECK(IsWindowEnabled(GetDlgItem(w.panel(), IDOK)));
    });

    runner.run("casts: GPIO_Init with one pin casts the pin; unticking writes it bare again", [](Case& c) {
        MainWindow w;
        w.open(named("GPIO_Init", Edition::classic));
        click_casts(w);
        CHECK(w.state.session.settings().casts);
        w.press_copy();
        // A single pin is cast bare. The several-pin output later shows a bracketed OR expression
        // being cast instead.
        CHECK_EQ(w.pane(), std::wstring(L"GPIO_Init(GPIOA, (GPIO_Pin_TypeDef)GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n"));
        click_casts(w);
        CHECK(!w.state.session.settings().casts);
        w.set_pane(L"");
        w.press_copy();
        CHECK_EQ(w.pane(), std::wstring(L"GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n"));
    });

    runner.run("GPIO_Init: several pins picked with the keyboard, casts over them, a pin typed", [](Case& c) {
        MainWindow w;
        w.open(named("GPIO_Init", Edition::classic));
        HWND box = w.control(1005);
        // Keys are sent straight to the window with no WM_KEYUP, so they reach that window's
        // handler and nothing else.
        const auto press = [](HWND window, UINT key) { SendMessageW(window, WM_KEYDOWN, key, 0); };
        const auto open_list = [&]() {
            // Clicking the picker button opens the list and gives it focus. open_list reads the
            // list from GetFocus and checks that it is a ListBox.
            SendMessageW(GetDlgItem(w.panel(), picker_id(1005)), BM_CLICK, 0, 0);
            HWND list = GetFocus();
            CHECK_EQ(class_name(list), std::wstring(L"ListBox"));
            return list;
        };
        // Space drops GPIO_PIN_0, then picks GPIO_PIN_4 and GPIO_PIN_5.
        HWND list = open_list();
        CHECK_EQ(SendMessageW(list, LB_GETSEL, 0, 0), 1);  // the current pick comes checked
        // Trace: item 0 (the current pick) starts checked, and Space unchecks it. Four Downs reach
        // item 4, where Space checks it; one more Down reaches item 5, where Space checks it.
        // Return then writes "GPIO_PIN_4 | GPIO_PIN_5".
        press(list, VK_SPACE);
        for (int i = 0; i < 4; ++i) press(list, VK_DOWN);
        press(list, VK_SPACE);
        press(list, VK_DOWN);
        press(list, VK_SPACE);
        press(list, VK_RETURN);
        CHECK(!IsWindow(list));
        CHECK(GetFocus() == box || IsChild(box, GetFocus()));  // back in the box's edit field
        CHECK_EQ(window_text(box), std::wstring(L"GPIO_PIN_4 | GPIO_PIN_5"));
        w.press_copy();
        CHECK_EQ(w.pane(), std::wstring(L"GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n"));

        // Unpicking everything keeps the picks; Escape drops what was changed.
        list = open_list();
        CHECK_EQ(SendMessageW(list, LB_GETSELCOUNT, 0, 0), 2);
        // Index -1 clears every item. The Return that follows with nothing picked leaves the
        // earlier two picks in place, as the copy after Escape shows.
        SendMessageW(list, LB_SETSEL, FALSE, -1);
        press(list, VK_RETURN);
        list = open_list();
        press(list, VK_SPACE);
        // The Space just before toggled the caret item. Escape closes the list without applying
        // that change.
        press(list, VK_ESCAPE);
        CHECK(!IsWindow(list));
        // With casts on, the OR of several pins is wrapped in parentheses before the cast. The
        // second click turns casts off again, so the copies after it are bare.
        click_casts(w);
        w.set_pane(L"");
        w.press_copy();
        CHECK_EQ(w.pane(),
                 std::wstring(L"GPIO_Init(GPIOA, (GPIO_Pin_TypeDef)(GPIO_PIN_4 | GPIO_PIN_5), GPIO_MODE_IN_FL_NO_IT);\r\n"));
        click_casts(w);

        // Typing over the picks writes the text typed.
        HWND edit = GetWindow(box, GW_CHILD);
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        for (wchar_t ch : std::wstring(L"LED_PIN")) SendMessageW(edit, WM_CHAR, ch, 0);
        w.set_pane(L"");
        w.press_copy();
        CHECK_EQ(w.pane(), std::wstring(L"GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);\r\n"));

        // One item picked in the box itself is one pin again.
        w.choose(1005, 3);
        w.set_pane(L"");
        w.press_copy();
        CHECK_EQ(w.pane(), std::wstring(L"GPIO_Init(GPIOA, GPIO_PIN_3, GPIO_MODE_IN_FL_NO_IT);\r\n"));
    });

    runner.run("a device offers only what it has: tree, lists and search follow it, 全部 brings all back; it is kept",
               [](Case& c) {
        // Both windows in this case share place's storage, so the second one reads what the first
        // one kept.
        TemporaryStorage place;
        const Device* s003 = *device_named("STM8S003");
        // Modules the test expects STM8S003 to lack and 全部 to show.
        const std::string_view absent_modules[] = {"CAN", "UART3", "TIM3", "ADC2"};
        {
            MainWindow w(place.storage());
            CHECK_EQ(checked_device(w), std::wstring(L"全部"));
            for (std::string_view module : absent_modules) CHECK(has_module(w, module));
            w.open(named("CAN_Init", Edition::classic));
            CHECK(w.panel() != nullptr);

            // A device lacking the open entry's module: V2.3 with a notice, the About panel.
            if (!CHECK(choose_device(w, L"STM8S003"))) return;
            CHECK(w.state.session.settings().device == s003);
            CHECK(w.state.session.settings().edition == Edition::v23);
            CHECK_EQ(checked_device(w), std::wstring(L"STM8S003"));
            CHECK_EQ(window_text(w.state.edition_box), std::wstring(L"V2.3"));
            // The edition the device brings, and the About panel in place of the entry it lacks.
            CHECK(status_part(w, 0).starts_with(widen(with_device(Settings{}, s003).notice)));
            CHECK(status_part(w, 0).ends_with(L"STM8S003 中没有 CAN_Init，已打开关于页面"));
            CHECK_EQ(status_part(w, 1), std::wstring(L"库版本：V2.3　芯片：STM8S003"));
            for (std::string_view module : absent_modules) CHECK(!has_module(w, module));
            CHECK(has_module(w, "UART1") && has_module(w, "ITC"));
            CHECK(w.state.session.reference().empty());  // the About panel
            CHECK(w.panel() != nullptr);
            SetWindowTextW(w.state.search, L"CAN_Init");
            pump(w.window());
            // No search hit may point to a CAN entry; hits without an entry are allowed.
            for (const TreeBinding& hit : w.state.hit_bindings) CHECK(!hit.entry || hit.entry->module().name != "CAN");
            SetWindowTextW(w.state.search, L"");
            pump(w.window());

            // The lists leave out the device's missing tokens; the open panel follows 全部.
            const Settings device_settings = w.state.session.settings();
            // The lookup passes the current settings, device included, so the entry is found as
            // this device offers it.
            const auto itc = find_entry(catalogue(), "ITC_SetSoftwarePriority", device_settings);
            if (!CHECK(itc.has_value())) return;
            w.open(*itc);
            auto items = box_items(w.panel());
            CHECK(has(items, L"ITC_IRQ_PORTA") && !has(items, L"ITC_IRQ_PORTF") && !has(items, L"ITC_IRQ_UART3_RX"));
            // Back on 全部 the device is cleared but the edition stays V2.3. The status then shows
            // only the edition, and the same ITC entry stays open, now listing every item.
            if (!CHECK(choose_device(w, L"全部"))) return;
            CHECK(w.state.session.settings().device == nullptr);
            CHECK_EQ(status_part(w, 1), std::wstring(L"库版本：V2.3"));
            for (std::string_view module : absent_modules) CHECK(has_module(w, module));
            CHECK_EQ(w.state.session.reference(), reference_of(*itc));
            items = box_items(w.panel());
            CHECK(has(items, L"ITC_IRQ_PORTF") && has(items, L"ITC_IRQ_UART3_RX"));

            // Kept: the device and the entry open with it.
            choose_device(w, L"STM8S003");
            w.open(*itc);
            // Kept settings are read only after this window closes, at the end of the block.
            w.close();
        }
        CHECK(kept_settings(place.storage()).device == s003);
        MainWindow again(place.storage());
        CHECK(again.state.session.settings().device == s003 && again.state.session.settings().edition == Edition::v23);
        CHECK_EQ(checked_device(again), std::wstring(L"STM8S003"));
        CHECK(!has_module(again, "CAN"));
        CHECK(again.panel() != nullptr && !has(box_items(again.panel()), L"ITC_IRQ_PORTF"));
        // Classic has no device facts: the device goes back to 全部, and says so.
        choose_edition(again, Edition::classic);
        CHECK(again.state.session.settings().device == nullptr);
        CHECK_EQ(checked_device(again), std::wstring(L"全部"));
        CHECK(!status_part(again, 0).empty());
        CHECK(has_module(again, "CAN"));
    });

    runner.run("both settings survive a restart, with the last entry opened in the kept edition", [](Case& c) {
        TemporaryStorage place;
        {
            MainWindow w(place.storage());
            choose_edition(w, Edition::v23);
            click_casts(w);
            w.open(named("I2C_CheckEvent", Edition::v23));
            w.close();
        }
        // The extra parentheses keep the comma inside Settings{...} from splitting the macro's
        // argument.
        CHECK((kept_settings(place.storage()) == Settings{Edition::v23, true}));
        {
            MainWindow again(place.storage());
            CHECK((again.state.session.settings() == Settings{Edition::v23, true}));
            CHECK_EQ(window_text(again.state.edition_box), std::wstring(L"V2.3"));
            CHECK_EQ(IsDlgButtonChecked(again.window(), IDC_CASTS), BST_CHECKED);
            CHECK_EQ(SendMessageW(again.state.tree, TVM_GETCOUNT, 0, 0),
                     1 + 24 + entry_count(catalogue(), Edition::v23));
            again.press_copy();
            // The restart reopens the last entry in V2.3 and copies with casts on.
            CHECK_EQ(again.pane(), default_snippet(named("I2C_CheckEvent", Edition::v23), {Edition::v23, true}));
            choose_edition(again, Edition::classic);
            click_casts(again);
            again.close();
        }
        // Switching the edition back and unticking casts leaves exactly the default Settings kept.
        CHECK(kept_settings(place.storage()) == Settings{});
        MainWindow third(place.storage());
        CHECK_EQ(window_text(third.state.edition_box), std::wstring(L"经典"));
        CHECK_EQ(IsDlgButtonChecked(third.window(), IDC_CASTS), BST_UNCHECKED);
    });

    runner.run("settings an older version kept, one registry value each, are read once and then kept anew",
               [](Case& c) {
        TemporaryStorage place;
        HKEY key = nullptr;
        // Writes the old layout straight under the storage's key: the edition text "2.3", the last
        // entry as text, and casts as DWORD 1.
        RegCreateKeyExW(HKEY_CURRENT_USER, place.storage().registry_key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr);
        const auto put_text = [&](const wchar_t* name, const wchar_t* text) {
            // The byte size includes the terminating null, as REG_SZ data needs.
            RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                           static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
        };
        put_text(L"Edition", L"2.3");
        put_text(L"LastEntry", L"TIM4:2");
        const DWORD one = 1;
        RegSetValueExW(key, L"Casts", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
        {
            MainWindow w(place.storage());
            CHECK((w.state.session.settings() == Settings{Edition::v23, true}));
            CHECK_EQ(w.state.session.reference(), std::string("TIM4:2"));
            CHECK(w.panel() != nullptr);
            w.close();
        }
        // After one run the per-value Edition entry is gone, yet the settings still read back as
        // V2.3 with casts. The key handle was kept open for this query.
        CHECK(RegQueryValueExW(key, L"Edition", nullptr, nullptr, nullptr, nullptr) == ERROR_FILE_NOT_FOUND);
        RegCloseKey(key);
        CHECK((kept_settings(place.storage()) == Settings{Edition::v23, true}));
    });
}

}  // namespace tavrelo::win::test
