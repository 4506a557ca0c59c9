// The search field above the tree, driven from the keyboard as a user would:
// typing filters the tree to the hits under their modules, Down goes into
// them, Return opens one, Escape brings the whole tree back.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <set>

#include "app/win/code_pane.h"
#include "app/win/panel.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/main_window.h"
#include "catalogue/search_results.h"

namespace tavrelo::win::test {
namespace {

// which picks the relation (root, caret, next, child); from is the item it is taken from, or null
// for root and caret.
HTREEITEM next(HWND tree, UINT which, HTREEITEM from = nullptr) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(from)));
}

HTREEITEM caret(HWND tree) { return next(tree, TVGN_CARET); }

// The colours an item's text is drawn in, the item scrolled into view and drawn.
std::set<COLORREF> colours_in(HWND tree, HTREEITEM item) {
    // Scrolling the item into view and forcing a paint with UpdateWindow means GetPixel reads
    // pixels that have really been drawn.
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    UpdateWindow(tree);
    // TVM_GETITEMRECT reads the item handle from the first bytes of the RECT on input; TRUE asks
    // for the rectangle around the text only.
    RECT r{};
    *reinterpret_cast<HTREEITEM*>(&r) = item;
    std::set<COLORREF> seen;
    // An item whose rectangle cannot be had gives an empty set, so any colour check on it fails.
    if (!SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r))) return seen;
    HDC dc = GetDC(tree);
    // Every pixel of the text rectangle is sampled; the set keeps each colour once, so count() on
    // it is 0 or 1.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) seen.insert(GetPixel(dc, x, y));
    ReleaseDC(tree, dc);
    return seen;
}

// Top-level items are counted by walking siblings from the root, with no descent into children.
int root_count(HWND tree) {
    int count = 0;
    for (HTREEITEM node = next(tree, TVGN_ROOT); node != nullptr; node = next(tree, TVGN_NEXT, node)) ++count;
    return count;
}

bool expanded(HWND tree, HTREEITEM item) {
    // The state mask limits the answer to the expanded bit.
    return (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

// The hits as the results show them in the tree's place, in their order:
// their functions, each leaf checked to read "label  function" under an
// expanded node of its module.
std::vector<std::string> shown_hits(Case& c, const MainWindow& w) {
    std::vector<std::string> functions;
    const HWND results = w.state.results;
    // The results have to stand in the tree's place: visible, with the ordinary tree hidden and
    // reported as the shown tree.
    CHECK(IsWindowVisible(results) && !IsWindowVisible(w.state.tree));
    CHECK_EQ(shown_tree(w.state), results);
    for (HTREEITEM node = next(results, TVGN_ROOT); node != nullptr; node = next(results, TVGN_NEXT, node)) {
        // A module node that is not expanded counts as a failure, and its leaves are not read.
        if (!CHECK(expanded(results, node))) continue;
        for (HTREEITEM leaf = next(results, TVGN_CHILD, node); leaf != nullptr; leaf = next(results, TVGN_NEXT, leaf)) {
            const TreeBinding* binding = find_binding(w.state, leaf);
            // A leaf with no binding, or one bound to no entry, is a failure and is left out of
            // the returned list.
            if (!CHECK(binding != nullptr && binding->entry)) continue;
            // Each leaf's text must be exactly the hit label, and its parent's text the label of
            // the module the entry belongs to.
            CHECK_EQ(item_text(results, leaf), widen(hit_label(*binding->entry)));
            CHECK_EQ(item_text(results, node), widen(binding->entry->module().label));
            functions.emplace_back(binding->entry->function());
        }
    }
    return functions;
}

// The functions the core finds for `query`, best first.
std::vector<std::string> core_hits(std::string_view query, const Settings& settings = {}) {
    std::vector<std::string> functions;
    // The module groups are flattened in their order, so the list can be compared element by
    // element with shown_hits.
    for (const ModuleHits& group : hits_by_module(search(catalogue(), query, settings)))
        for (const Entry& entry : group.entries) functions.emplace_back(entry.function());
    return functions;
}

std::string caret_function(const MainWindow& w) {
    const TreeBinding* binding = find_binding(w.state, caret(w.state.results));
    // "(none)" is returned when nothing is selected or the selected item is not an entry.
    return binding != nullptr && binding->entry ? std::string(binding->entry->function()) : "(none)";
}

std::string reference_of_hit(const std::string& function) {
    // The entry is looked up in the classic edition, and the reference is built as module name,
    // colon, position.
    const auto entry = tavrelo::find_entry(catalogue(), function, Edition::classic);
    return entry ? std::string(entry->module().name) + ":" + std::to_string(entry->position()) : "(none)";
}

bool focus_in(HWND control) {
    const HWND focus = GetFocus();
    // A child of the control counts as well, because focus given to a panel lands on one of its
    // controls.
    return focus != nullptr && (focus == control || IsChild(control, focus));
}

}  // namespace

WINDOW_SUITE(search) {
    runner.run("the field sits above the tree, with its hint and tooltip, outside the Tab round", [](Case& c) {
        MainWindow w;
        if (!CHECK(w.state.search != nullptr)) return;
        CHECK_EQ(GetDlgItem(w.window(), main_window::search_id), w.state.search);
        CHECK_EQ(class_name(w.state.search), std::wstring(L"Edit"));
        // Leaving the tab stop off keeps the field out of the Tab round; it is reached by its keys
        // instead.
        CHECK((GetWindowLongW(w.state.search, GWL_STYLE) & WS_TABSTOP) == 0);
        RECT field{}, tree{};
        GetWindowRect(w.state.search, &field);
        GetWindowRect(w.state.tree, &tree);
        // The field must lie wholly above the tree, with the same left and right edges.
        CHECK(field.bottom <= tree.top && field.left == tree.left && field.right == tree.right);
        PostMessageW(w.state.search, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));  // the tip is made when the mouse first comes
        pump(w.window());
        // The buffer's 200 characters match the length passed with TTM_GETTEXTW.
        wchar_t tip[200] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = w.window();
        // The tool is looked up by the main window as owner and the field's handle as its id,
        // which must match how it was registered.
        tool.uId = reinterpret_cast<UINT_PTR>(w.state.search);
        tool.lpszText = tip;
        SendMessageW(w.state.tips, TTM_GETTEXTW, 200, reinterpret_cast<LPARAM>(&tool));
        CHECK_EQ(std::wstring(tip), widen(main_window::search_tip));
    });

    runner.run("typing timebase in the tree lists TIM1 to TIM6_TimeBaseInit first; Return opens the first",
               [](Case& c) {
        MainWindow w;
        SetFocus(w.state.tree);
        const HWND before = w.panel();
        // Typing starts with the tree focused; the checks that follow show that the keys move into
        // the field.
        w.type(L"timebase");
        CHECK_EQ(GetFocus(), w.state.search);
        CHECK_EQ(window_text(w.state.search), std::wstring(L"timebase"));
        const std::vector<std::string> hits = shown_hits(c, w);
        // The tree must show the core's hits in the core's order, with nothing added or dropped.
        CHECK(hits == core_hits("timebase"));
        if (!CHECK(hits.size() >= 6)) return;
        // For n from 1 to 6 this checks hits[0] against "TIM1_TimeBaseInit" up to hits[5] against
        // "TIM6_TimeBaseInit".
        for (int n = 1; n <= 6; ++n) CHECK_EQ(hits[n - 1], "TIM" + std::to_string(n) + "_TimeBaseInit");
        CHECK(caret(w.state.results) == nullptr);  // typing opens nothing
        CHECK_EQ(w.panel(), before);

        w.press(VK_RETURN);
        CHECK_EQ(w.state.session.reference(), std::string("TIM1:2"));
        CHECK(w.panel() != nullptr && focus_in(w.panel()));  // ready to be filled in
        CHECK(w.pane().empty());                             // Return here opens, it does not Copy-all
        // Opening a hit does not end the search; the same hit list is shown afterwards.
        CHECK(w.state.session.searching());                            // the hits stay for another try
        CHECK(shown_hits(c, w) == hits);
        // The hit's label is wider than the hits' tree: brought into view, it
        // does not scroll the tree sideways, out of its lines and module names.
        CHECK_EQ(GetScrollPos(w.state.results, SB_HORZ), 0);
        // Escape brings the ordinary tree back, and that tree must not be scrolled sideways
        // either.
        w.press(VK_ESCAPE);
        CHECK_EQ(GetScrollPos(w.state.tree, SB_HORZ), 0);
    });

    runner.run("words, initials and Chinese: each query typed and Return opens the entry it means", [](Case& c) {
        const struct { const wchar_t* query; const char* opens; bool marked; } cases[] = {
            {L"tim4 timebase", "TIM4:2", true},  // two words, in any order of the name's parts
            {L"tim4tbi", "TIM4:2", true},        // the initials of the name's words
            {L"推挽", "GPIO:2", false},          // a value's Chinese text: nothing in the label to mark
        };
        for (const auto& one : cases) {
            MainWindow w;
            SetFocus(w.state.search);
            w.type(one.query);
            // The hit carries the characters the core marks as matched, for the tree to draw marked.
            const std::vector<SearchHit> hits = search(catalogue(), narrow(one.query), w.state.session.settings());
            if (!CHECK(!hits.empty() && !w.state.hit_bindings.empty())) continue;
            // The first binding that has an entry is taken, which skips the module nodes.
            const auto hit = std::find_if(w.state.hit_bindings.begin(), w.state.hit_bindings.end(),
                                          [](const TreeBinding& binding) { return binding.entry.has_value(); });
            const TreeBinding* first = hit != w.state.hit_bindings.end() ? find_binding(w.state, hit->item) : nullptr;
            const std::string label = hit_label(hits.front().entry);
            // The core's ranges count units of the narrow label; widening the prefix before each
            // end turns them into wide-character counts, the unit the tree's marks use. For a
            // plain ASCII label the numbers stay the same.
            std::vector<std::pair<int, int>> expected;
            for (const TextRange& range : label_ranges(hits.front()))
                expected.emplace_back(static_cast<int>(widen(label.substr(0, range.begin)).size()),
                                      static_cast<int>(widen(label.substr(0, range.end)).size()));
            // The case's marked flag says whether any range is expected; 推挽 matches a value, so
            // its label has nothing to mark.
            CHECK_EQ(!expected.empty(), one.marked);
            CHECK(first != nullptr && first->marks == expected);
            w.press(VK_RETURN);
            CHECK_EQ(w.state.session.reference(), std::string(one.opens));
        }
    });

    runner.run("Ctrl+F and F3 reach the field from anywhere; a token finds the entry that writes it", [](Case& c) {
        MainWindow w;
        // An entry is opened and the focus put in the code pane, so Ctrl+F is shown to work from
        // outside the tree.
        w.open(*catalogue().find("CLK:2"));
        SetFocus(w.state.code_pane);
        w.press_ctrl('F');
        CHECK_EQ(GetFocus(), w.state.search);
        w.type(L"GPIO_MODE_OUT_PP_LOW_FAST");
        CHECK(shown_hits(c, w) == std::vector<std::string>{"GPIO_Init"});
        // From the panel's OK button, F3 has to reach the field as well.
        SetFocus(GetDlgItem(w.panel(), IDOK));
        w.press(VK_F3);
        CHECK_EQ(GetFocus(), w.state.search);
        const auto selection = SendMessageW(w.state.search, EM_GETSEL, 0, 0);
        // EM_GETSEL returns the start in the low word and the end in the high word; 25 is the
        // length of GPIO_MODE_OUT_PP_LOW_FAST, so the whole text is selected.
        CHECK_EQ(HIWORD(selection) - LOWORD(selection), 25);  // all of it, to be typed over
        w.press(VK_RETURN);
        CHECK_EQ(w.state.session.reference(), std::string("GPIO:2"));
        CHECK(focus_in(w.panel()));
    });

    runner.run("Down goes into the hits and opens them; Up from the first goes back; Escape restores the tree",
               [](Case& c) {
        MainWindow w;
        // This top item is expanded before the search, so the test can show that Escape keeps it
        // expanded.
        SendMessageW(w.state.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(w.top_item(5)));  // open by hand
        w.open(*catalogue().find("CLK:2"));
        SetFocus(w.state.tree);
        w.type(L"gpio_");
        const std::vector<std::string> hits = shown_hits(c, w);
        if (!CHECK(hits.size() >= 3)) return;
        // Down from the field moves the focus into the results, selects the first hit, and opens
        // it as well.
        w.press(VK_DOWN);
        CHECK_EQ(GetFocus(), w.state.results);
        CHECK_EQ(caret_function(w), hits[0]);
        CHECK_EQ(w.state.session.reference(), reference_of_hit(hits[0]));
        w.press(VK_DOWN);
        CHECK_EQ(caret_function(w), hits[1]);
        CHECK_EQ(GetFocus(), w.state.results);
        // F6 leaves the focus in the results, since they are the tree on show.
        w.press(VK_F6);  // back to the tree the user sees: the results
        CHECK_EQ(GetFocus(), w.state.results);
        // The first Up goes from the second hit to the first, the second from the first back into
        // the field.
        w.press(VK_UP);
        w.press(VK_UP);
        CHECK_EQ(GetFocus(), w.state.search);
        // The entry opened last and the panel are noted, to check that Escape changes neither.
        const std::string opened = w.state.session.reference();
        const HWND panel = w.panel();

        w.press(VK_ESCAPE);
        CHECK(!w.state.session.searching());
        CHECK(window_text(w.state.search).empty());
        CHECK(IsWindowVisible(w.state.tree) && !IsWindowVisible(w.state.results));
        // The restored tree has one root more than there are modules.
        CHECK_EQ(root_count(w.state.tree), 1 + static_cast<int>(catalogue().modules.size()));
        CHECK_EQ(GetFocus(), w.state.tree);
        // The restored tree's selection is on the entry opened last.
        CHECK_EQ(caret(w.state.tree), w.item_of(*catalogue().find(opened)));
        CHECK_EQ(w.panel(), panel);  // the panel stays as the user left it
        // The item expanded by hand stays expanded; item 2 is expected to be expanded and item 3
        // not.
        CHECK(expanded(w.state.tree, w.top_item(5)));  // the tree as it was left, and the hit's module
        CHECK(expanded(w.state.tree, w.top_item(2)));
        CHECK(!expanded(w.state.tree, w.top_item(3)));
    });

    runner.run("emptying the field by hand brings the tree back and the typing goes on in the field", [](Case& c) {
        MainWindow w;
        SetFocus(w.state.tree);
        w.type(L"ad");
        CHECK(w.state.session.searching());
        // Two backspaces empty "ad", which ends the search.
        w.press(VK_BACK);
        w.press(VK_BACK);
        CHECK(!w.state.session.searching());
        CHECK(IsWindowVisible(w.state.tree) && !IsWindowVisible(w.state.results));
        CHECK_EQ(GetFocus(), w.state.search);
        w.type(L"  ");  // blank: still the whole tree
        CHECK(!w.state.session.searching());
    });

    runner.run("nothing found says so and opens nothing; a search goes on across an edition switch", [](Case& c) {
        MainWindow w;
        SetFocus(w.state.tree);
        const HWND before = w.panel();
        // An unmatched query gives a single root whose text names the query.
        w.type(L"zzqq");
        CHECK_EQ(root_count(w.state.results), 1);
        CHECK_EQ(item_text(w.state.results, next(w.state.results, TVGN_ROOT)), std::wstring(L"没有找到“zzqq”"));
        // Down and Return with only that row do nothing: no panel opens, and the focus stays in
        // the field.
        w.press(VK_DOWN);
        w.press(VK_RETURN);
        CHECK_EQ(w.panel(), before);
        CHECK_EQ(GetFocus(), w.state.search);

        // A channel only V2.3's list has.
        SendMessageW(w.state.search, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ADC1_CHANNEL_12"));
        // Under the starting edition this query also gives a single root.
        CHECK_EQ(root_count(w.state.results), 1);
        // Switching the edition while searching keeps the query and shows the hits the new edition
        // gives.
        apply_settings(w.state, {.edition = Edition::v23});
        CHECK(w.state.session.searching());
        CHECK_EQ(window_text(w.state.search), std::wstring(L"ADC1_CHANNEL_12"));
        CHECK(shown_hits(c, w) == core_hits("ADC1_CHANNEL_12", {.edition = Edition::v23}));
        CHECK(!shown_hits(c, w).empty());
    });

    runner.run("drawn apart: a hit's matched characters on their colour, an entry the edition lacks grey",
               [](Case& c) {
        MainWindow w;
        SetFocus(w.state.tree);
        w.type(L"timebase");
        // The first child of the first root is the first hit.
        const HTREEITEM hit = next(w.state.results, TVGN_CHILD, next(w.state.results, TVGN_ROOT));
        // RGB(255, 226, 120) is the colour the matched characters are drawn on.
        CHECK(colours_in(w.state.results, hit).count(RGB(255, 226, 120)) == 1);
        w.press(VK_ESCAPE);

        const COLORREF grey = GetSysColor(COLOR_GRAYTEXT), text = GetSysColor(COLOR_WINDOWTEXT);
        // The second root is taken, because the first root in this tree is not a module.
        const HTREEITEM first_module = next(w.state.tree, TVGN_NEXT, next(w.state.tree, TVGN_ROOT));
        CHECK(colours_in(w.state.tree, first_module).count(text) == 1);  // as the tree opens
        apply_settings(w.state, {.edition = Edition::v23});
        // Every module is filled, so that each entry has a tree item to draw and check.
        fill_all_modules(w.state);
        int grey_entries = 0;
        for (const TreeBinding& binding : w.state.bindings) {
            if (!binding.entry) continue;
            const std::set<COLORREF> seen = colours_in(w.state.tree, binding.item);
            // An entry that does not write a snippet under V2.3 must show grey and never the
            // normal text colour; every other entry, the reverse.
            const bool lacked = !binding.entry->writes_snippet();
            CHECK_EQ(seen.count(grey), lacked ? 1u : 0u);
            CHECK_EQ(seen.count(text), lacked ? 0u : 1u);
            grey_entries += lacked;
            if (lacked) {  // and its neighbour, which V2.3 has
                // The sibling just after a grey entry, if it is an entry that writes a snippet,
                // must be back in the normal text colour.
                const TreeBinding* after = find_binding(w.state, next(w.state.tree, TVGN_NEXT, binding.item));
                if (after != nullptr && after->entry && after->entry->writes_snippet())
                    CHECK(colours_in(w.state.tree, after->item).count(text) == 1);
            }
        }
        // At least one grey entry must turn up, or the loop would have checked nothing grey.
        CHECK(grey_entries > 0);
    });

    runner.run("a chosen hit stays readable once the results lose the focus: its name in the selection's own text colour",
               [](Case& c) {
        MainWindow w;
        SetFocus(w.state.tree);
        w.type(L"timebase");
        w.press(VK_DOWN);  // into the hits: the first is chosen
        const HTREEITEM hit = caret(w.state.results);
        CHECK_EQ(GetFocus(), w.state.results);
        // While the results have the focus, the selected hit is drawn in the highlight text
        // colour.
        const COLORREF on_selection = GetSysColor(COLOR_HIGHLIGHTTEXT), on_face = GetSysColor(COLOR_BTNTEXT);
        CHECK(colours_in(w.state.results, hit).count(on_selection) == 1);
        SetFocus(w.state.search);
        pump(w.window());
        const std::set<COLORREF> seen = colours_in(w.state.results, hit);
        CHECK(seen.count(on_selection) == 0);  // near-white on the pale face colour
        // Once the focus is gone, the name is drawn in the button-face text colour instead.
        CHECK(seen.count(on_face) == 1);
        CHECK(seen.count(RGB(255, 226, 120)) == 1);  // the matched characters marked again
    });

    runner.run("resting the mouse on an entry or a several-pick box says its tooltip's facts in the status bar",
               [](Case& c) {
        // The kept state is written to the registry before the window is created, so the window
        // starts with I2C:11 open and two interrupts picked in box 1004.
        TemporaryStorage place;
        {  // I2C_ITConfig left with two interrupts picked
            HKEY key = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, place.storage().registry_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &key, nullptr);
            const std::wstring state = L"entry=I2C:11\nvalues.I2C:11=classic\t1004=I2C_IT_ERR|I2C_IT_BUF\n";
            RegSetValueExW(key, L"State", 0, REG_SZ, reinterpret_cast<const BYTE*>(state.c_str()),
                           static_cast<DWORD>((state.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(key);
        }
        MainWindow w(place.storage());
        // A posted mouse move followed by a pump stands for the pointer coming to rest at that
        // point.
        const auto rest_on = [&](HWND window, POINT at) {
            PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            pump(w.window());
        };
        const Entry entry = *catalogue().find("GPIO:2");
        const HTREEITEM item = w.item_of(entry);
        SendMessageW(w.state.tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        RECT r{};
        *reinterpret_cast<HTREEITEM*>(&r) = item;
        SendMessageW(w.state.tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
        // The point is 3 pixels inside the left edge of the item's text, at its vertical middle.
        rest_on(w.state.tree, {r.left + 3, (r.top + r.bottom) / 2});
        CHECK_EQ(status_text(w.state), widen(function_tip(entry)));
        CHECK(status_text(w.state).find(L"GPIO_Init") != std::wstring::npos);

        const HWND box = GetDlgItem(w.panel(), 1004);
        const std::wstring tokens = choice_tip(w.panel(), 1004);
        // With two picks, the tooltip lists both tokens joined by " | ".
        CHECK_EQ(tokens, std::wstring(L"I2C_IT_ERR | I2C_IT_BUF"));
        // The box's first child window is its edit field; resting there has to give the box's
        // tokens too.
        rest_on(GetWindow(box, GW_CHILD), {4, 4});  // on its edit field
        CHECK_EQ(status_text(w.state), tokens);
        show_status(w.state, L"别的消息");
        // Another message is shown first; resting on the same box again must not overwrite it.
        rest_on(box, {2, 2});  // still on the box: said once
        CHECK_EQ(status_text(w.state), std::wstring(L"别的消息"));
        // Moving back to the tree entry brings its tip back into the status bar.
        rest_on(w.state.tree, {r.left + 3, (r.top + r.bottom) / 2});
        CHECK_EQ(status_text(w.state), widen(function_tip(entry)));
    });

    runner.run("the task in the user's words, English or Chinese: Return opens the function meant", [](Case& c) {
        const struct { const wchar_t* typed; const char* function; } tasks[] = {
            {L"invert pin", "GPIO_WriteReverse"},
            {L"看门狗 刷新", "IWDG_ReloadCounter"},
        };
        for (const auto& task : tasks) {
            MainWindow w;
            SetFocus(w.state.tree);
            w.type(task.typed);
            const HTREEITEM first = next(w.state.results, TVGN_CHILD, next(w.state.results, TVGN_ROOT));
            // The vocabulary word that carried the hit is shown beside it.
            CHECK(item_text(w.state.results, first).find(L"→") != std::wstring::npos);
            w.press(VK_RETURN);
            CHECK(status_text(w.state).find(L"→") != std::wstring::npos);  // and in the status bar once chosen
            CHECK(w.state.session.entry().has_value());
            // The function is compared only when an entry is open, so an empty session fails on
            // the check just before it, not here.
            if (w.state.session.entry()) CHECK_EQ(std::string(w.state.session.entry()->function()), std::string(task.function));
            CHECK(w.panel() != nullptr && IsChild(w.panel(), GetFocus()));
        }
    });

    runner.run("with a chip chosen, a function only other chips have is said to be not on this chip", [](Case& c) {
        MainWindow w;
        Settings chosen = w.state.session.settings();
        // The device is chosen by name; if no device has that name, the settings keep their
        // device.
        for (const Device& device : devices())
            if (device.name == std::string_view("STM8S003")) chosen.device = &device;
        apply_settings(w.state, chosen);
        SetFocus(w.state.tree);
        w.type(L"CAN_FilterInit");
        // The query's single root says the chosen chip has no CAN, rather than listing any hits.
        CHECK_EQ(item_text(w.state.results, next(w.state.results, TVGN_ROOT)), std::wstring(L"STM8S003 没有 CAN"));
    });

    runner.run("entries the edition lacks are marked in their tooltip", [](Case& c) {
        MainWindow w;
        apply_settings(w.state, {.edition = Edition::v23});
        fill_all_modules(w.state);
        int marked = 0;
        for (const TreeBinding& binding : w.state.bindings) {
            if (!binding.entry || binding.entry->writes_snippet()) continue;
            // The buffer is filled with '?' and c_str() stops at the first null, so the check
            // reads exactly what the handler wrote.
            std::wstring text(256, L'?');
            NMTVGETINFOTIPW ask{};
            // A TVN_GETINFOTIPW notification is built with the tree as sender and sent to the main
            // window, as the tree itself would send it.
            ask.hdr = {w.state.tree, static_cast<UINT_PTR>(main_window::tree_id), TVN_GETINFOTIPW};
            ask.pszText = text.data();
            ask.cchTextMax = 256;
            ask.hItem = binding.item;
            SendMessageW(w.window(), WM_NOTIFY, ask.hdr.idFrom, reinterpret_cast<LPARAM>(&ask));
            // The tip must be the function name, followed by the absent-function note in
            // full-width parentheses.
            CHECK_EQ(std::wstring(text.c_str()),
                     widen(binding.entry->function()) + L"（" + widen(absent_function_note) + L"）");
            ++marked;
        }
        CHECK(marked > 0);
    });
}

}  // namespace tavrelo::win::test
