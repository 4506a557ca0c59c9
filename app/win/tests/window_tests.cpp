// The main window, the panel switch, snippet delivery and Copy-all, driven
// through the real dialogs.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "app/win/code_pane.h"
#include "app/win/panel.h"
#include "app/win/panel_template.h"
#include "app/win/storage.h"
#include "app/win/tests/fixture.h"
#include "app/win/tests/harness.h"
#include "app/win/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/main_window.h"
#include "catalogue/panel_state.h"
#include "catalogue/snippet.h"
#include "resources/resource.h"

namespace tavrelo::win::test {
namespace {

namespace window_parts = tavrelo::main_window;  // the core's description of the main window

// Builds the catalogue key from the position, so clk(9) looks up "CLK:9". The result of find is
// dereferenced directly, so the position must exist in the catalogue.
Entry clk(int position) { return *catalogue().find("CLK:" + std::to_string(position)); }

// Builds the snippet from a freshly made PanelState, so it matches what Copy should deliver when
// no control on the panel was touched. It is widened to UTF-16 so it can be compared with the pane
// and the Unicode clipboard text.
std::wstring default_snippet(const Entry& entry) { return widen(build_snippet(entry, PanelState(entry))); }

// Takes the child's screen rectangle and maps it into the parent's client coordinates. Passing 2
// to MapWindowPoints treats the RECT as its two corner points.
RECT client_rect_in(HWND child, HWND parent) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Converts a rectangle in dialog units to pixels for this dialog's font. The rectangle is passed
// as corners (x+w, y+h), so the mapped right and bottom are pixel edges, not sizes.
RECT dialog_units(HWND dialog, int x, int y, int w, int h) {
    RECT r{x, y, x + w, y + h};
    MapDialogRect(dialog, &r);
    return r;
}

// Counts only direct children, by walking the first child's sibling chain. Grandchildren, such as
// a panel's own controls, are not counted.
int child_count(HWND window) {
    int n = 0;
    for (HWND w = GetWindow(window, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) ++n;
    return n;
}

// Runs the main window modally, as the program does, and plays `steps` one
// per timer tick from inside its message loop; then closes it with the close
// box. Returns what the modal run returned, or -1 if the close did not end it.
struct ModalRun {
    // The actions to play, one per timer tick, each given the live AppState.
    std::vector<std::function<void(AppState&)>> steps;
    AppState state;
    // Index of the next step to play.
    std::size_t next = 0;
    // Counts the ticks since the steps ran out. On its first such tick the window is sent the
    // close box; from then on it measures how long the close is taking.
    int ticks_after_close = 0;
};
// The timer is a thread timer with no window, so its callback receives no user data. run_modal
// publishes the current run here and clears it afterwards.
ModalRun* modal_run = nullptr;

// Does nothing until run_main_window has stored the main window's handle. After the last step, the
// tick that finds ticks_after_close at 0 posts SC_CLOSE and moves the count to 1. Every later tick
// adds one more, and when the count reaches 41 (about 1.6 s at 40 ms) the dialog is forced to end
// with -1.
void CALLBACK modal_tick(HWND, UINT, UINT_PTR, DWORD) {
    ModalRun& run = *modal_run;
    if (run.state.main == nullptr) return;
    if (run.next < run.steps.size()) {
        run.steps[run.next++](run.state);
    } else if (run.ticks_after_close++ == 0) {
        PostMessageW(run.state.main, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (run.ticks_after_close > 40) {
        EndDialog(run.state.main, -1);  // the close box did not end it
    }
}

// The timer is set with a null window, so the modal dialog's own message loop dispatches its
// ticks. That lets the steps run inside the program's real loop rather than a test pump.
int run_modal(ModalRun& run) {
    modal_run = &run;
    run.state.instance = GetModuleHandleW(nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 40, modal_tick);
    // The result is 0 only when the main window returned 0 and the forced EndDialog branch in
    // modal_tick was never reached.
    const int result = run_main_window(run.state) == 0 && run.ticks_after_close <= 40 ? 0 : -1;
    KillTimer(nullptr, timer);
    modal_run = nullptr;
    return result;
}

// What `window` shows, frame and scroll bars included, as 32-bit pixels.
std::vector<DWORD> window_pixels(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // GetWindowDC covers the whole window, non-client area included, so the frame and scroll bars
    // are captured too.
    HDC shown = GetWindowDC(window), copy = CreateCompatibleDC(shown);
    HBITMAP bitmap = CreateCompatibleBitmap(shown, width, height);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, shown, 0, 0, SRCCOPY);
    // The bitmap is deselected before GetDIBits reads it, because GetDIBits must not be called on
    // a bitmap that is selected into a device context.
    SelectObject(copy, old);
    BITMAPINFO info{};
    // A negative height asks for a top-down DIB, so rows come out in screen order. At 32 bits per
    // pixel, each pixel fills exactly one DWORD of the vector.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB};
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, shown);
    return pixels;
}

// The key messages are posted rather than sent, so they pass through the message loop's dialog-key
// handling just as real keystrokes do. The key-up lParam keeps a repeat count of 1 and sets bits
// 30 and 31, the previous-state and transition flags.
void post_key(HWND window, UINT key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 1 | (3u << 30));
}

}  // namespace

WINDOW_SUITE(main_window) {
    runner.run("main window opens at the template's size above its status bar, resizable, with title and controls",
               [](Case& c) {
        MainWindow w;
        wchar_t title[64] = {};
        GetWindowTextW(w.window(), title, 64);
        CHECK_EQ(std::wstring(title), widen(catalogue().title));
        RECT client;
        GetClientRect(w.window(), &client);
        // This is the template's client size in pixels. The window's client area must match it in
        // width.
        const RECT expected = dialog_units(w.window(), 0, 0, window_parts::width, window_parts::height);
        RECT status{};
        GetWindowRect(w.state.status, &status);
        CHECK_EQ(client.right, expected.right);
        // The client area is the template height plus the status bar's height, so the status bar
        // sits below the template area rather than over it.
        CHECK_EQ(client.bottom, expected.bottom + (status.bottom - status.top));
        CHECK_EQ(client_rect_in(w.state.status, w.window()).top, expected.bottom);
        const LONG style = GetWindowLongW(w.window(), GWL_STYLE);
        const LONG wanted = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
        CHECK((style & wanted) == wanted);

        // The resource draws the main window as the core describes it.
        const struct { int id; Rect rect; } parts[] = {{window_parts::search_id, window_parts::search},
                                                       {window_parts::tree_id, window_parts::tree},
                                                       {window_parts::code_pane_id, window_parts::code_pane},
                                                       {window_parts::copy_all_id, window_parts::copy_all}};
        for (const auto& part : parts) {
            HWND control = GetDlgItem(w.window(), part.id);
            if (!CHECK(control != nullptr)) continue;
            // The dialog manager maps position and size each on their own.
            RECT want{part.rect.x, part.rect.y, part.rect.width, part.rect.height};
            MapDialogRect(w.window(), &want);
            const RECT got = client_rect_in(control, w.window());
            CHECK_EQ(got.left, want.left);
            CHECK_EQ(got.top, want.top);
            CHECK_EQ(got.right - got.left, want.right);
            CHECK_EQ(got.bottom - got.top, want.bottom);
        }
        // The handles that AppState keeps must be the dialog's own items, not separately created
        // windows.
        CHECK_EQ(GetDlgItem(w.window(), window_parts::tree_id), w.state.tree);
        CHECK_EQ(GetDlgItem(w.window(), window_parts::code_pane_id), w.state.code_pane);

        CHECK_EQ(class_name(w.state.tree), std::wstring(WC_TREEVIEWW));
        const LONG tree_style = GetWindowLongW(w.state.tree, GWL_STYLE);
        CHECK((tree_style & (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT)) ==
              (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT));
        CHECK_EQ(class_name(w.state.code_pane), std::wstring(L"Edit"));
        const LONG pane_style = GetWindowLongW(w.state.code_pane, GWL_STYLE);
        CHECK(pane_style & ES_MULTILINE);
        // The pane is editable, and ES_WANTRETURN is off. That leaves Return to the dialog, which
        // routes it to the default button.
        CHECK((pane_style & (ES_WANTRETURN | ES_READONLY)) == 0);
        CHECK(w.pane().empty());
        HWND copy = GetDlgItem(w.window(), IDOK);
        CHECK_EQ(window_text(copy), widen(window_parts::copy_all_caption));
        // Copy-all is the default push button, so Return pressed anywhere in the dialog runs it.
        CHECK_EQ(GetWindowLongW(copy, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    });

    runner.run("start-up: the tree has the focus, and a panel only if the tree selected its first item", [](Case& c) {
        MainWindow w;
        CHECK_EQ(GetFocus(), w.state.tree);
        // A tree view that gets the focus with nothing selected selects its
        // first item and reports it; the About panel then shows.
        const auto caret = reinterpret_cast<HTREEITEM>(SendMessageW(w.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        if (caret == nullptr) {
            // Without a caret item, no panel may have been created.
            CHECK_EQ(w.panel(), static_cast<HWND>(nullptr));
        } else {
            CHECK_EQ(caret, w.top_item(0));
            // The panel shown is the About panel, which has no IDOK button.
            CHECK(w.panel() != nullptr && GetDlgItem(w.panel(), IDOK) == nullptr);
        }
    });

    // Wine counts every program as DPI-aware, so only the common controls tell the manifest is in.
    runner.run("the common controls are version 6, from the manifest", [](Case& c) {
        // At most 512 module handles fit here. If the process loads more, bytes reports the full
        // size, but only the handles that fit are checked below.
        HMODULE modules[512];
        DWORD bytes = 0;
        K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes);
        std::wstring found;
        for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
            wchar_t path[MAX_PATH] = {};
            GetModuleFileNameW(modules[i], path, MAX_PATH);
            // A path holding this side-by-side folder fragment counts as the version-6 library.
            // The last match found is kept.
            if (std::wstring(path).find(L"common-controls_6595b64144ccf1df_6.") != std::wstring::npos) found = path;
        }
        c.check(!found.empty(), "comctl32 6 is loaded", __FILE__, __LINE__);
    });

    // The tree's scroll bars are redrawn only when they look different (scroll_redraw.h):
    // what the tree shows as the selection walks and scrolls must be what a
    // full redraw of it shows.
    runner.run("the tree as the selection moves and scrolls it looks as the tree drawn afresh", [](Case& c) {
        // A long tree's thumb moves by less than a pixel a row, some rows; a
        // short tree's thumb is long enough to show its gripper.
        for (const int expanded : {24, 2}) {
            MainWindow w;
            // Module nodes are expanded one by one from top item 1. Two expanded modules give a
            // short tree; twenty-four give a long one.
            for (int module = 1; module <= expanded; ++module)
                SendMessageW(w.state.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(w.top_item(module)));
            // Selecting the first leaf of module 1 gives the baseline picture at the top of the
            // tree.
            w.select(w.leaf(1, 1));
            const std::vector<DWORD> at_top = window_pixels(w.state.tree);
            // RDW_FRAME with RDW_ERASE and RDW_UPDATENOW repaints the non-client scroll bars as
            // well as the rows. The result is the reference that each captured picture must equal.
            const auto redrawn = [&w] {
                RedrawWindow(w.state.tree, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
                return window_pixels(w.state.tree);
            };
            // Far jumps, then one row at a time past the bottom edge.
            std::vector<HTREEITEM> steps;
            if (expanded == 24) steps = {w.leaf(24, 2), w.leaf(24, 1), w.leaf(12, 3), w.leaf(12, 4)};
            // These are start indices into bindings. Only bindings with an entry are leaf rows, so
            // About and module rows are skipped when the steps are gathered.
            const std::size_t first = expanded == 24 ? 100 : 3;
            for (std::size_t row = first; row < first + 40; ++row)
                if (w.state.bindings[row].entry) steps.push_back(w.state.bindings[row].item);
            for (HTREEITEM step : steps) {
                w.select(step);
                const std::vector<DWORD> shown = window_pixels(w.state.tree);
                // Checking against the baseline shows that the selection change really reached the
                // screen, not just that both pictures are stale.
                CHECK(shown != at_top);
                CHECK(shown == redrawn());
            }
        }
    });

    runner.run("a module's entries enter the tree when its node is first expanded, once, in the tree's order",
               [](Case& c) {
        MainWindow w;
        const Catalogue& cat = catalogue();
        // fill_tree rebuilds the tree with modules collapsed and their entries not yet inserted.
        // The panel recorded next must survive the expansions.
        fill_tree(w.state);
        const HWND panel = w.state.panel;
        // One About item plus twenty-four module nodes, and no entries yet.
        CHECK_EQ(SendMessageW(w.state.tree, TVM_GETCOUNT, 0, 0), 1 + 24);
        TVITEMW node{};
        node.mask = TVIF_CHILDREN;
        node.hItem = w.top_item(2);
        SendMessageW(w.state.tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&node));
        CHECK_EQ(node.cChildren, 1);  // the + shows before the entries are there
        // offered_modules is zero-based, so index 1 is tree module 2 and index 0 is module 1.
        // Their entry counts give the number of rows expected after both are expanded.
        const int second = static_cast<int>(entries(*offered_modules(cat, w.state.session.settings())[1], w.state.session.settings()).size());
        const int first = static_cast<int>(entries(*offered_modules(cat, w.state.session.settings())[0], w.state.session.settings()).size());
        // Module 2 is expanded twice, and the second time must add nothing. Module 1 is expanded
        // last, yet its rows must still come before module 2's.
        for (int module : {2, 2, 1}) {
            SendMessageW(w.state.tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(w.top_item(module)));
            SendMessageW(w.state.tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(w.top_item(module)));
        }
        CHECK_EQ(SendMessageW(w.state.tree, TVM_GETCOUNT, 0, 0), 1 + 24 + first + second);
        // Every tree item has a binding with its item set, so the binding count matches the tree
        // count.
        const auto inserted = std::count_if(w.state.bindings.begin(), w.state.bindings.end(),
                                            [](const TreeBinding& binding) { return binding.item != nullptr; });
        CHECK_EQ(static_cast<int>(inserted), 1 + 24 + first + second);
        // Binding 0 is About and binding 1 is module 1, so binding 2 must be module 1's first
        // entry. This holds even though module 2 was expanded first, so bindings follow tree
        // order, not insertion order.
        CHECK(w.state.bindings[2].item != nullptr && w.state.bindings[2].entry &&
              w.state.bindings[2].entry->module().name == offered_modules(cat, w.state.session.settings())[0]->name);
        CHECK_EQ(w.state.panel, panel);  // expanding opens nothing
    });

    runner.run("tree holds About, then the modules in order with their entries, collapsed, nothing selected",
               [](Case& c) {
        MainWindow w;
        const Catalogue& cat = catalogue();
        // The first pass checks the tree as MainWindow built it. The second pass rebuilds it with
        // fill_tree and must find no duplicates.
        for (int fill = 0; fill < 2; ++fill) {  // filling again leaves one copy of each item
            if (fill == 1) fill_tree(w.state);
            fill_all_modules(w.state);
            CHECK_EQ(SendMessageW(w.state.tree, TVM_GETCOUNT, 0, 0), 1 + 24 + cat.entry_count());
            CHECK_EQ(item_text(w.state.tree, w.top_item(0)), widen(cat.about.label));
            // There is no top-level item after the twenty-fourth module.
            CHECK_EQ(w.top_item(25), static_cast<HTREEITEM>(nullptr));
            for (int m = 1; m <= 24; ++m) {
                const Module& module = *cat.modules[static_cast<std::size_t>(m - 1)];
                HTREEITEM node = w.top_item(m);
                CHECK_EQ(item_text(w.state.tree, node), widen(module.label));
                const auto state = SendMessageW(w.state.tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node),
                                                TVIS_EXPANDED);
                CHECK_EQ(state & TVIS_EXPANDED, 0);
                for (Entry e : module) CHECK_EQ(item_text(w.state.tree, w.leaf(m, e.position())), widen(e.label()));
                // The item one past the module's size must not exist, so no stray leaves follow
                // the real ones.
                CHECK_EQ(w.leaf(m, module.size() + 1), static_cast<HTREEITEM>(nullptr));
            }
            // After a refill, nothing is selected, so the caret item is null.
            if (fill == 1) CHECK_EQ(SendMessageW(w.state.tree, TVM_GETNEXTITEM, TVGN_CARET, 0), 0);
        }
        // A module node has no binding with an entry; find_binding returns null for it.
        CHECK_EQ(find_binding(w.state, w.top_item(1)), static_cast<const TreeBinding*>(nullptr));
        const TreeBinding* ninth = find_binding(w.state, w.leaf(1, 9));
        CHECK(ninth != nullptr && ninth->entry && ninth->entry->function() == "CLK_PeripheralClockConfig");
    });

    runner.run("an entry's tooltip in the tree names its library function; About and module nodes have none",
               [](Case& c) {
        MainWindow w;
        CHECK(GetWindowLongW(w.state.tree, GWL_STYLE) & TVS_INFOTIP);
        // What the tree asks its parent before it shows an item's tip.
        const auto tip = [&w](HTREEITEM item, int room = 256) {
            std::wstring text(static_cast<std::size_t>(room), L'?');
            NMTVGETINFOTIPW ask{};
            ask.hdr = {w.state.tree, static_cast<UINT_PTR>(window_parts::tree_id), TVN_GETINFOTIPW};
            ask.pszText = text.data();
            ask.cchTextMax = room;
            ask.hItem = item;
            SendMessageW(w.window(), WM_NOTIFY, ask.hdr.idFrom, reinterpret_cast<LPARAM>(&ask));
            return std::wstring(text.c_str());
        };
        CHECK_EQ(tip(w.top_item(0)), std::wstring());
        CHECK_EQ(tip(w.top_item(3)), std::wstring());
        CHECK_EQ(tip(w.leaf(1, 9)), std::wstring(L"CLK_PeripheralClockConfig"));
        // With room 4, three characters plus the terminator fit, so the function name is cut to
        // "CLK".
        CHECK_EQ(tip(w.leaf(1, 9), 4), std::wstring(L"CLK"));  // cut to the room the tree gives
        int entries = 0;
        for (const Module* module : catalogue().modules)
            for (Entry e : *module) {
                ++entries;
                // Only a mismatch reaches CHECK_EQ, which then reports both strings. Matching
                // entries add no extra checks.
                if (tip(w.item_of(e)) != widen(e.function())) CHECK_EQ(tip(w.item_of(e)), widen(e.function()));
            }
        // Confirms the walk visited exactly the catalogue's entry count, so no entry was skipped.
        CHECK_EQ(entries, catalogue().entry_count());
    });
}

WINDOW_SUITE(panel_switch) {
    runner.run("module nodes change nothing, the empty area or the current panel", [](Case& c) {
        MainWindow w;
        // This is whatever start-up left, either the About panel or no panel at all.
        const HWND at_start = w.panel();
        const int children = child_count(w.window());
        w.select(w.top_item(1));
        CHECK_EQ(w.panel(), at_start);
        CHECK_EQ(child_count(w.window()), children);
        w.open(clk(2));
        HWND panel = w.panel();
        // Changes a control on the CLK:2 panel, so the next step can show that a module node
        // leaves that state alone.
        w.click(1002);
        w.select(w.top_item(2));
        CHECK_EQ(w.panel(), panel);
        CHECK(IsWindowVisible(panel));
        CHECK_EQ(IsDlgButtonChecked(panel, 1002), BST_CHECKED);
        // search, tree, pane, Copy, two settings, a label, the panel area, the status bar; the
        // results tree comes with the first search
        CHECK_EQ(child_count(w.window()), 9);
        CHECK(w.state.results == nullptr);
        // The panel area holds exactly one child, the panel itself.
        CHECK_EQ(child_count(w.state.panel_area), 1);  // the panel
    });

    runner.run("About panel: the picture at the panel origin, right of the tree", [](Case& c) {
        MainWindow w;
        w.select(w.top_item(0));
        HWND panel = w.panel();
        if (!CHECK(panel != nullptr)) return;
        CHECK(IsWindowVisible(panel));
        CHECK_EQ(GetParent(panel), w.state.panel_area);
        const RECT r = client_rect_in(panel, w.window());
        CHECK_EQ(r.left, w.state.panel_origin.x);
        CHECK_EQ(r.top, w.state.panel_origin.y);
        // The panel origin from the core's description, converted from dialog units to pixels.
        const RECT origin = dialog_units(w.window(), window_parts::panel.x, window_parts::panel.y, 0, 0);
        CHECK_EQ(r.left, origin.left);
        CHECK_EQ(r.top, origin.top);
        CHECK(r.left > client_rect_in(w.state.tree, w.window()).right);
        CHECK_EQ(GetDlgItem(panel, IDOK), static_cast<HWND>(nullptr));  // no Copy, no snippet
        HWND picture = GetWindow(panel, GW_CHILD);
        BITMAP bitmap{};
        const auto image = reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
        CHECK(image != nullptr && GetObjectW(image, sizeof bitmap, &bitmap) == sizeof bitmap);
        // The loaded image has the picture's own size, 434 by 348, and is not scaled to the panel.
        CHECK_EQ(bitmap.bmWidth, 434);
        CHECK_EQ(bitmap.bmHeight, 348);
        // On screen, the picture's own colours.
        UpdateWindow(w.window());
        HDC screen = GetDC(picture);
        HDC memory = CreateCompatibleDC(screen);
        const HGDIOBJ old = SelectObject(memory, image);
        // Compares sample pixels on screen with the same points in the bitmap selected into a
        // memory DC. Equal values mean the picture is drawn unscaled and without remapped colours.
        for (const POINT at : {POINT{3, 3}, POINT{150, 100}, POINT{280, 200}, POINT{60, 220}})
            CHECK_EQ(GetPixel(screen, at.x, at.y), GetPixel(memory, at.x, at.y));
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(picture, screen);
        CHECK_EQ(GetFocus(), w.state.tree);  // the About panel takes no focus
        // Another panel and back: the picture, kept by the program, is still whole.
        w.open(clk(1));
        w.select(w.top_item(0));
        const HWND again = GetWindow(w.panel(), GW_CHILD);
        // Returning to About shows the very same HBITMAP handle. The second GetObjectW below
        // proves the bitmap is still valid after the other panel was shown.
        CHECK_EQ(reinterpret_cast<HBITMAP>(SendMessageW(again, STM_GETIMAGE, IMAGE_BITMAP, 0)), image);
        CHECK(GetObjectW(image, sizeof bitmap, &bitmap) == sizeof bitmap && bitmap.bmWidth == 434);
    });

    runner.run("the About picture is 434 x 348 in 256 colours", [](Case& c) {
        // LR_CREATEDIBSECTION makes GetObjectW fill a full DIBSECTION, so the header's bit count
        // can be read. A count of 8 means 256 colours.
        const auto bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ABOUT),
                                                            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        DIBSECTION dib{};
        CHECK(bitmap != nullptr && GetObjectW(bitmap, sizeof dib, &dib) == sizeof dib);
        CHECK_EQ(dib.dsBmih.biWidth, 434);
        CHECK_EQ(dib.dsBmih.biHeight, 348);
        CHECK_EQ(dib.dsBmih.biBitCount, 8);
        DeleteObject(bitmap);
    });

    runner.run("A -> B -> A shows A with its defaults again", [](Case& c) {
        MainWindow w;
        w.open(clk(10));
        // Moves four controls off their defaults. Reopening the entry must undo all of these
        // changes.
        w.click(1008);
        w.choose(1004, 2);
        w.click(1011);
        w.click(1006);
        HWND first = w.panel();
        w.open(clk(9));
        CHECK(!IsWindowVisible(first));  // one panel shown
        w.open(clk(10));
        for (int id : {1007, 1010, 1005}) CHECK_EQ(IsDlgButtonChecked(w.panel(), id), BST_CHECKED);
        for (int id : {1008, 1011, 1006}) CHECK_EQ(IsDlgButtonChecked(w.panel(), id), BST_UNCHECKED);
        CHECK_EQ(SendMessageW(w.control(1004), CB_GETCURSEL, 0, 0), 0);
        // Three items means the reused combo box was not filled a second time on top of its old
        // list.
        CHECK_EQ(SendMessageW(w.control(1004), CB_GETCOUNT, 0, 0), 3);  // filled once, not twice

        const auto field = first_with(LayoutItem::Kind::text_field);
        if (!CHECK(field.has_value())) return;
        w.open(field->entry);
        // Text typed into a field of a panel that is then left must not carry over. The reopened
        // field shows the layout's text, and Copy gives the default snippet.
        SetWindowTextW(w.control(field->item.id), L"typed");
        w.open(clk(2));
        w.open(field->entry);
        CHECK_EQ(window_text(w.control(field->item.id)), widen(field->item.text));
        w.press_copy();
        CHECK_EQ(clipboard_unicode().value_or(L"-"), default_snippet(field->entry));
    });

    runner.run("a panel kept from an entry of the same shape opens the next one afresh: texts, lists, no tip",
               [](Case& c) {
        // Two entries laid out alike whose first combinable boxes hold different lists.
        auto alike = [](const PanelLayout& a, const PanelLayout& b) {
            return std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(),
                              [](const LayoutItem& x, const LayoutItem& y) {
                                  return x.kind == y.kind && x.id == y.id && x.rect.x == y.rect.x &&
                                         x.rect.y == y.rect.y && x.rect.width == y.rect.width &&
                                         x.rect.height == y.rect.height && x.combinable == y.combinable &&
                                         x.starts_group == y.starts_group && !x.line_break == !y.line_break;
                              });
        };
        // Returns the first combinable item whose list has more than two entries, so at least two
        // picks besides the default are possible.
        auto first_combinable = [](const PanelLayout& layout) -> const LayoutItem* {
            for (const LayoutItem& item : layout.items)
                if (item.combinable && item.list->size() > 2) return &item;
            return nullptr;
        };
        std::vector<Entry> candidates;
        for (const Module* module : catalogue().modules)
            for (Entry entry : *module)
                if (first_combinable(layout_panel(entry)) != nullptr) candidates.push_back(entry);
        std::optional<Entry> a, b;
        for (std::size_t i = 0; i < candidates.size() && !b; ++i)
            for (std::size_t j = i + 1; j < candidates.size() && !b; ++j) {
                const PanelLayout x = layout_panel(candidates[i]), y = layout_panel(candidates[j]);
                // Two entries with the same shape but different lists in that box. Reusing the
                // panel then forces the box to be refilled.
                if (alike(x, y) && first_combinable(x)->list != first_combinable(y)->list) {
                    a = candidates[i];
                    b = candidates[j];
                }
            }
        if (!CHECK(a && b)) return;
        const PanelLayout second = layout_panel(*b);
        const LayoutItem& box = *first_combinable(second);
        MainWindow w;
        w.open(*a);
        HWND kept = w.panel();
        const PanelLayout first = layout_panel(*a);
        const LayoutItem& picked = *first_combinable(first);
        // Picks the two indices after the default, wrapping around. With default 0 and three
        // items, indices 1 and 2 are picked. box.id is from the second layout, and alike
        // guarantees it matches the first.
        for (int more : {1, 2})  // two besides the default
            w.state.session.toggle_pick(box.id, (picked.default_index + more) % static_cast<int>(picked.list->size()));
        // Redraws the panel so that the multiple picks produce a tip on the box. That tip must be
        // cleared when the next entry takes over the panel.
        draw_panel(kept);
        CHECK(!choice_tip(kept, box.id).empty());
        w.open(clk(2));
        w.open(*b);
        // The same panel window is reused for the other entry of the same shape, not created anew.
        CHECK_EQ(w.panel(), kept);  // its windows taken over
        CHECK(IsWindowVisible(kept));
        CHECK(choice_tip(kept, box.id).empty());
        CHECK_EQ(SendMessageW(w.control(box.id), CB_GETCOUNT, 0, 0), static_cast<LRESULT>(box.list->size()));
        CHECK_EQ(window_text(w.control(box.id)), widen(box.list->display(box.default_index)));
        // Walks the panel's children alongside the layout items. A combinable item owns one extra
        // sibling window, which is skipped. Choice and text-field texts depend on the list and the
        // field, so they are not compared here.
        for (HWND control = GetWindow(kept, GW_CHILD); const LayoutItem& item : second.items) {
            if (item.kind != LayoutItem::Kind::choice && item.kind != LayoutItem::Kind::text_field)
                CHECK_EQ(window_text(control), control_text(item));
            control = GetWindow(control, GW_HWNDNEXT);
            if (item.combinable) control = GetWindow(control, GW_HWNDNEXT);
        }
        w.press_copy();
        CHECK_EQ(clipboard_unicode().value_or(L"-"), default_snippet(*b));
    });

    // The panel left is hidden without drawing what it uncovers when the new
    // one covers it: what the area shows after each switch must be what a full
    // redraw shows, in a window too small for the panel and scrolled as well.
    runner.run("after each switch the panel area looks as the area drawn afresh", [](Case& c) {
        MainWindow w;
        const auto redrawn = [&w] {
            RedrawWindow(w.state.panel_area, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return window_pixels(w.state.panel_area);
        };
        // Switches to About through the session and follow_session instead of the tree, then pumps
        // until the change is painted.
        const auto about = [&w] {
            w.state.session.open("");
            follow_session(w.state);
            pump(w.window());
        };
        for (const bool small : {false, true}) {
            if (small) {
                // A 420 x 360 window is too small for the panels, so the panel area gets scroll
                // bars. That covers switching while the area is scrolled.
                SetWindowPos(w.window(), nullptr, 0, 0, 420, 360, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                pump(w.window());
            }
            const std::vector<std::function<void()>> steps{
                [&] { w.open(clk(2)); }, [&] { w.open(clk(10)); }, about, [&] { w.open(clk(10)); },
                [&] { w.open(clk(3)); }, [&] {
                    // Scrolls the area fully down and right before the switch, so the new panel
                    // must draw correctly from a scrolled origin.
                    SendMessageW(w.state.panel_area, WM_VSCROLL, SB_BOTTOM, 0);
                    SendMessageW(w.state.panel_area, WM_HSCROLL, SB_BOTTOM, 0);
                    w.open(clk(2));
                }, about};
            for (const auto& step : steps) {
                step();
                const std::vector<DWORD> shown = window_pixels(w.state.panel_area);
                CHECK(shown == redrawn());
            }
        }
        // Every entry in turn: a neighbour of the same shape is drawn in the
        // panel shown, only what changes repainted.
        for (const Module* module : catalogue().modules)
            for (Entry entry : *module) {
                w.open(entry);
                const std::vector<DWORD> shown = window_pixels(w.state.panel_area);
                // A mismatch breaks out of the current module only; the walk carries on with the
                // next module.
                if (!CHECK(shown == redrawn())) break;
            }
    });

    // A kept panel is given up only when too many are kept: once every entry
    // has been opened, a second walk neither makes nor destroys a panel.
    runner.run("after a walk over every entry, a second walk opens each panel in windows already made", [](Case& c) {
        MainWindow w;
        // Handles are sorted, so comparing the two walks ignores the order of the panel area's
        // children.
        const auto panels = [&w] {
            std::vector<HWND> children;
            for (HWND child = GetWindow(w.state.panel_area, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                children.push_back(child);
            std::sort(children.begin(), children.end());
            return children;
        };
        const auto walk = [&w] {
            for (const TreeBinding& binding : w.state.bindings)
                if (binding.entry) SendMessageW(w.state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(binding.item));
            pump(w.window());
        };
        walk();
        const std::vector<HWND> first = panels();
        walk();
        CHECK_EQ(panels().size(), first.size());
        CHECK(panels() == first);
        // More than forty-eight distinct panels show that kept panels are not capped at a few
        // dozen.
        CHECK(first.size() > 48);  // more shapes than a few dozen: each keeps its panel
    });

    runner.run("a choice box with no selection writes what is typed in it, or its first item", [](Case& c) {
        MainWindow w;
        w.open(clk(9));
        // A text typed into the box is written as it stands. An empty box falls back to the list's
        // first item.
        const struct { const wchar_t* typed; const wchar_t* snippet; } cases[] = {
            {L"my own text", L"CLK_PeripheralClockConfig(my own text, ENABLE);\r\n"},
            {L"", L"CLK_PeripheralClockConfig(CLK_PERIPHERAL_I2C, ENABLE);\r\n"},
        };
        for (const auto& typed : cases) {
            w.type_into(1004, typed.typed);
            w.press_copy();
            CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(typed.snippet));
        }
    });

    runner.run("text fields take at most 24 typed characters", [](Case& c) {
        MainWindow w;
        const auto found = first_with(LayoutItem::Kind::text_field);
        if (!CHECK(found.has_value())) return;
        w.open(found->entry);
        HWND field = w.control(found->item.id);
        // The field's limit is 24 characters.
        CHECK_EQ(SendMessageW(field, EM_GETLIMITTEXT, 0, 0), 24);
        SetWindowTextW(field, L"");
        // Thirty characters are sent: ten Chinese ones and twenty letters. Only the first 24 are
        // kept, that is the ten Chinese characters and the letters a to n.
        for (wchar_t ch : std::wstring(L"一二三四五六七八九十abcdefghijklmnopqrst")) SendMessageW(field, WM_CHAR, ch, 1);
        CHECK_EQ(window_text(field), std::wstring(L"一二三四五六七八九十abcdefghijklmn"));
    });

    runner.run("commands other than Copy deliver nothing", [](Case& c) {
        MainWindow w;
        w.open(clk(2));
        put_clipboard_marker(L"marker");
        // Sends IDCANCEL and clicks on four panel controls, none of which may touch the clipboard
        // or the pane.
        for (int id : {IDCANCEL, 1002, 1003, 1004, 1005})
            SendMessageW(w.panel(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        // IDCANCEL sent to the main window must not close it, as IsWindowVisible checks below.
        SendMessageW(w.window(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        pump(w.window());
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"marker"));
        CHECK(w.pane().empty());
        CHECK(IsWindowVisible(w.window()));
    });
}

WINDOW_SUITE(delivery) {
    runner.run("two deliveries: the pane holds both in order, the clipboard the second", [](Case& c) {
        MainWindow w;
        w.open(clk(2));
        w.press_copy();
        w.click(1002);
        w.press_copy();
        // Each delivery appends to the pane, while the clipboard holds only the latest snippet.
        CHECK_EQ(w.pane(), std::wstring(L"CLK_HSECmd(DISABLE);\r\nCLK_HSECmd(ENABLE);\r\n"));
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"CLK_HSECmd(ENABLE);\r\n"));
        CHECK_EQ(clipboard_ansi().value_or("-"), std::string("CLK_HSECmd(ENABLE);\r\n"));
        CHECK_EQ(clipboard_block_size(CF_TEXT), 23u);  // the entry's reserved size
    });

    runner.run("delivery appends at the very end, wherever the caret or selection is", [](Case& c) {
        MainWindow w;
        w.open(clk(1));
        w.set_pane(L"// 我的代码\r\nmain();");
        // Places a selection in the middle of the text. A delivery must neither replace it nor
        // insert at it.
        SendMessageW(w.state.code_pane, EM_SETSEL, 3, 6);
        w.press_copy();
        SendMessageW(w.state.code_pane, EM_SETSEL, 0, 0);
        w.press_copy();
        // "main();" had no line break at its end, so one is added before the first snippet. The
        // second snippet follows directly after the first one's "\r\n".
        CHECK_EQ(w.pane(), std::wstring(L"// 我的代码\r\nmain();\r\nCLK_DeInit();\r\nCLK_DeInit();\r\n"));
    });

    runner.run("Chinese reaches both formats: UTF-16 and code page 936", [](Case& c) {
        MainWindow w;
        const auto found = first_with(LayoutItem::Kind::text_field);
        if (!CHECK(found.has_value())) return;
        const Entry* entry = &found->entry;
        const int id = found->item.id;
        w.open(*entry);
        SetWindowTextW(w.control(id), L"中文");
        w.press_copy();
        // The expected snippet is built from the entry's state with the field's text set, the same
        // way the panel produces it.
        PanelState state(*entry);
        state.set_text(id, "中文");
        const std::string expected = build_snippet(*entry, state);
        CHECK_EQ(clipboard_unicode().value_or(L"-"), widen(expected));
        const std::string ansi = clipboard_ansi().value_or("-");
        // The ANSI clipboard text is the GBK conversion of the snippet.
        CHECK_EQ(ansi, to_gbk(expected));
        CHECK(ansi.find("\xD6\xD0\xCE\xC4") != std::string::npos);  // 中文 in GBK
        // A locale is stored with the clipboard text, and it must be this value.
        CHECK_EQ(clipboard_locale().value_or(0), 0x0804u);
        CHECK_EQ(w.pane(), widen(expected));
    });

    runner.run("the pane takes snippets beyond the edit control's default limit", [](Case& c) {
        MainWindow w;
        w.open(clk(10));
        // 40000 characters is past the edit control's default text limit. The delivery must still
        // append after it.
        const std::wstring filler(40000, L'x');
        w.set_pane(filler);
        w.press_copy();
        CHECK_EQ(w.pane(), filler + L"\r\n" + default_snippet(clk(10)));  // the call on a line of its own
    });
}

WINDOW_SUITE(copy_all) {
    runner.run("Copy-all on an empty pane changes nothing: a second one keeps the first's text and its Undo",
               [](Case& c) {
        MainWindow w;
        put_clipboard_marker(L"marker");
        // A click on Copy-all with an empty pane leaves the clipboard marker in place.
        SendMessageW(GetDlgItem(w.window(), IDOK), BM_CLICK, 0, 0);
        pump(w.window());
        CHECK_EQ(clipboard_unicode().value_or(L"-"), std::wstring(L"marker"));
        CHECK(w.pane().empty());

        const std::wstring collected = L"CLK_DeInit();\r\n";
        w.set_pane(collected);
        // The first press copies the pane and empties it. The second press finds the pane empty
        // and must change neither the clipboard nor the pane's Undo record.
        for (int press = 1; press <= 2; ++press) {
            SendMessageW(GetDlgItem(w.window(), IDOK), BM_CLICK, 0, 0);
            pump(w.window());
            CHECK_EQ(clipboard_unicode().value_or(L"-"), collected);
            // The CF_TEXT block is three bytes larger than the text. For these 15 characters, that
            // is 18 bytes.
            CHECK_EQ(clipboard_block_size(CF_TEXT), collected.size() + 3);
            CHECK(w.pane().empty());
        }
        SetFocus(w.state.code_pane);
        // Ctrl+Z brings back the text, so emptying the pane was an undoable edit, and the second
        // empty press did not replace that Undo record.
        w.press_ctrl('Z');
        CHECK_EQ(w.pane(), collected);
    });

    runner.run("Copy-all copies a pane of more than 10239 bytes whole, then empties it; Ctrl+Z restores it",
               [](Case& c) {
        MainWindow w;
        std::wstring text;
        // 800 lines with Chinese text give well over 10239 bytes once converted to GBK. The next
        // check makes sure of that.
        for (int i = 0; i < 800; ++i) text += L"//返回值：第" + std::to_wstring(i) + L"行\r\nu8 u8_value;\r\n";
        w.set_pane(text);
        const std::string gbk = to_gbk(narrow(text));
        CHECK(gbk.size() > 10239);
        SendMessageW(GetDlgItem(w.window(), IDOK), BM_CLICK, 0, 0);
        pump(w.window());
        CHECK_EQ(clipboard_unicode().value_or(L"-"), text);
        CHECK_EQ(clipboard_ansi().value_or("-"), gbk);
        CHECK(w.pane().empty());
        SetFocus(w.state.code_pane);
        w.press_ctrl('Z');
        CHECK_EQ(w.pane(), text);
    });

    runner.run("a window kept maximised opens maximised in the program's own loop", [](Case& c) {
        TemporaryStorage place;
        // Saves the maximised flag where the program keeps its settings. The run below reads it
        // through run.state.storage.
        save_kept(place.storage(), {{"window.maximized", "1"}});
        ModalRun run;
        run.state.storage = place.storage();
        bool zoomed = false;
        // The first step does nothing, so the window has been through one tick of its own loop
        // before the second step reads its zoom state.
        run.steps = {[](AppState&) {}, [&](AppState& s) { zoomed = IsZoomed(s.main) != FALSE; }};
        CHECK_EQ(run_modal(run), 0);
        CHECK(zoomed);
    });

    runner.run("Return runs Copy-all instead of starting a line; Escape does nothing; the close box ends",
               [](Case& c) {
        ModalRun run;
        std::wstring pane_after_return, clipboard_after_return, pane_before_return;
        bool open_after_escape = false;
        run.steps = {
            [&](AppState& s) {
                HWND pane = s.code_pane;
                SendMessageW(pane, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"CLK_DeInit();\r\n"));
                SetFocus(pane);
                // Puts the caret inside the text. A Return handled by the edit control would split
                // the line there.
                SendMessageW(pane, EM_SETSEL, 3, 3);
                pane_before_return = window_text(pane);
                post_key(pane, VK_RETURN);
            },
            [&](AppState& s) {
                // The pane is empty and the clipboard holds its former text, so Return ran
                // Copy-all instead of adding a line.
                pane_after_return = window_text(s.code_pane);
                clipboard_after_return = clipboard_unicode().value_or(L"-");
                SendMessageW(s.code_pane, EM_SETSEL, 0, -1);
                // Replaces all of the pane with "kept". The Escape presses that follow must
                // neither clear this text nor close the window.
                SendMessageW(s.code_pane, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"kept"));
                SetFocus(s.tree);
                post_key(s.tree, VK_ESCAPE);
            },
            [&](AppState& s) {
                SetFocus(s.code_pane);
                post_key(s.code_pane, VK_ESCAPE);
            },
            [&](AppState& s) {
                // Recorded while the loop is still running: the window is alive, visible, and
                // still shows "kept".
                open_after_escape = IsWindow(s.main) && IsWindowVisible(s.main) && window_text(s.code_pane) == L"kept";
            },
        };
        // A result of 0 means the close box posted by modal_tick ended the run without the forced
        // EndDialog.
        CHECK_EQ(run_modal(run), 0);
        CHECK_EQ(pane_before_return, std::wstring(L"CLK_DeInit();\r\n"));
        CHECK_EQ(pane_after_return, std::wstring());
        CHECK_EQ(clipboard_after_return, std::wstring(L"CLK_DeInit();\r\n"));
        CHECK(open_after_escape);
        // After the run, the main window has been destroyed.
        CHECK(!IsWindow(run.state.main));
    });
}

}  // namespace tavrelo::win::test
