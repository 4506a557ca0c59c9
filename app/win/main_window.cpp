#include "app/win/main_window.h"

#include <commdlg.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/win/accessible.h"
#include "app/win/code_pane.h"
#include "app/win/notice.h"
#include "app/win/panel.h"
#include "app/win/panel_area.h"
#include "app/win/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/help.h"
#include "catalogue/keys.h"
#include "catalogue/main_window.h"
#include "catalogue/reader.h"
#include "catalogue/search_results.h"
#include "catalogue/session.h"
#include "catalogue/snippet.h"
#include "resources/resource.h"

namespace tavrelo::win {
namespace {

// The pane is saved a moment after it last changed, and when the window closes.
constexpr UINT_PTR pane_save_timer = 1;
constexpr UINT pane_save_delay_ms = 2000;

constexpr UINT WM_APP_NOTICE = WM_APP + 1;      // tell the user what start-up found
constexpr UINT WM_APP_SHOW_FOCUS = WM_APP + 2;  // a key was handled: bring the focused control into view

constexpr UINT em_setcuebanner = 0x1501;  // ECM_FIRST + 1: the grey hint of an empty field

// The main window's shortcuts are seen in the dialog loop's message filter,
// before the focused control: the dialog manager passes function keys and
// Ctrl+Z to the control, which ignores them or undoes only its own typing.
AppState* shortcut_state = nullptr;
HHOOK shortcut_hook = nullptr;

AppState* state_of(HWND window) {
    return reinterpret_cast<AppState*>(GetWindowLongPtrW(window, DWLP_USER));
}

// Defined further down, beside their neighbours.
void run_copy_all(AppState& state);
void size_status_parts(const AppState& state);
void undo(AppState& state);
void redo(AppState& state);
void travel(AppState& state, bool forward);
void save_code(AppState& state);
bool is_push_button(HWND control);
void focus_on(const AppState& state, HWND control);
HTREEITEM first_result(const AppState& state);
HTREEITEM chosen_result(const AppState& state);

HWND make_tips(HWND window, const AppState& state, HINSTANCE instance);
bool is_class(HWND window, const wchar_t* name);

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

LRESULT CALLBACK shortcut_filter(int code, WPARAM wparam, LPARAM lparam) {
    if (code == MSGF_DIALOGBOX && shortcut_state != nullptr) {
        const MSG& msg = *reinterpret_cast<const MSG*>(lparam);
        relay_to_tips(*shortcut_state, msg);
        show_hover_facts(*shortcut_state, msg);
        if (take_shortcut(*shortcut_state, msg)) return TRUE;
        // Tab, arrows and the like may move the focus onto a control scrolled out of sight.
        if (msg.message == WM_KEYDOWN && shortcut_state->main != nullptr)
            PostMessageW(shortcut_state->main, WM_APP_SHOW_FOCUS, 0, 0);
    }
    return CallNextHookEx(shortcut_hook, code, wparam, lparam);
}

// `children`: whether the item shows its + before its children are there (-1: as they come).
HTREEITEM insert_item(HWND tree, HTREEITEM parent, std::string_view label, int children = -1) {
    const std::wstring text = widen(label);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | (children >= 0 ? TVIF_CHILDREN : 0);
    insert.item.cChildren = std::max(children, 0);
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

const SearchHit* hit_of(const std::vector<SearchHit>& hits, const Entry& entry) {
    for (const SearchHit& hit : hits)
        if (&hit.entry.module() == &entry.module() && hit.entry.position() == entry.position()) return &hit;
    return nullptr;
}

// The matched characters of a hit, in UTF-16 offsets into `label`.
std::vector<std::pair<int, int>> marks_of(const SearchHit& hit, const std::string& label) {
    std::vector<std::pair<int, int>> marks;
    const auto utf16_at = [&](std::size_t byte) {
        return static_cast<int>(widen(std::string_view(label).substr(0, std::min(byte, label.size()))).size());
    };
    for (const TextRange& range : label_ranges(hit)) marks.emplace_back(utf16_at(range.begin), utf16_at(range.end));
    return marks;
}

HTREEITEM tree_item(HWND tree, UINT which, HTREEITEM from = nullptr) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, which, reinterpret_cast<LPARAM>(from)));
}

// While it lives, a tree is filled or set out of sight and selection
// changes open no panel.
class QuietTree {
public:
    QuietTree(AppState& state, HWND tree) : state_(state), tree_(tree), was_(state.quiet_tree) {
        state_.quiet_tree = true;
        SendMessageW(tree_, WM_SETREDRAW, FALSE, 0);
    }
    ~QuietTree() {
        state_.quiet_tree = was_;
        SendMessageW(tree_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(tree_, nullptr, TRUE);
    }
    QuietTree(const QuietTree&) = delete;
    QuietTree& operator=(const QuietTree&) = delete;

private:
    AppState& state_;
    HWND tree_;
    bool was_;
};

// The edition box and the 库版本 menu list the core's editions, in its order.
void show_settings(const AppState& state) {
    const auto all = editions();
    const UINT last = IDM_EDITION_FIRST + static_cast<UINT>(all.size()) - 1;
    HMENU menu = GetMenu(state.main);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != state.session.settings().edition) continue;
        SendMessageW(state.edition_box, CB_SETCURSEL, i, 0);
        // The menu mirrors the boxes, and the status bar names the edition in use.
        CheckMenuRadioItem(menu, IDM_EDITION_FIRST, last, IDM_EDITION_FIRST + static_cast<UINT>(i), MF_BYCOMMAND);
        // The device, when one is chosen, beside it: what the panels write for.
        std::wstring edition = L"库版本：" + widen(all[i].caption());
        if (const std::string device = written_for(state.session.settings()); !device.empty()) edition += L"　" + widen(device);
        SendMessageW(state.status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(edition.c_str()));
        size_status_parts(state);
    }
    const auto chips = devices();
    const UINT chosen = state.session.settings().device == nullptr
                            ? IDM_DEVICE_ALL
                            : IDM_DEVICE_ALL + 1 + static_cast<UINT>(state.session.settings().device - chips.data());
    CheckMenuRadioItem(menu, IDM_DEVICE_ALL, IDM_DEVICE_ALL + static_cast<UINT>(chips.size()), chosen, MF_BYCOMMAND);
    CheckDlgButton(state.main, IDC_CASTS, state.session.settings().casts ? BST_CHECKED : BST_UNCHECKED);
    CheckMenuItem(menu, IDM_CASTS, MF_BYCOMMAND | (state.session.settings().casts ? MF_CHECKED : MF_UNCHECKED));
}

// The 库版本 submenu: one radio item per edition.
void fill_edition_menu(const AppState& state) {
    HMENU settings_menu = GetSubMenu(GetMenu(state.main), 2);
    HMENU editions_menu = settings_menu != nullptr ? GetSubMenu(settings_menu, 0) : nullptr;
    if (editions_menu == nullptr) return;
    const auto all = editions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::wstring caption = widen(all[i].caption());
        MENUITEMINFOW item{sizeof item};
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE;
        item.fType = MFT_RADIOCHECK;
        item.wID = IDM_EDITION_FIRST + static_cast<UINT>(i);
        item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        InsertMenuItemW(editions_menu, static_cast<UINT>(i), TRUE, &item);
    }
}

// The 芯片 submenu, after 库版本: 全部, then the core's devices, each
// family's run under its name (a menu has no section headings: a separator
// and the name, greyed).
void add_device_menu(const AppState& state) {
    HMENU settings_menu = GetSubMenu(GetMenu(state.main), 2);
    if (settings_menu == nullptr) return;
    HMENU chips = CreatePopupMenu();
    const auto add = [&](UINT id, std::string_view caption, UINT type, UINT item_state) {
        const std::wstring text = widen(caption);
        MENUITEMINFOW item{sizeof item};
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
        item.fType = type;
        item.fState = item_state;
        item.wID = id;
        item.dwTypeData = const_cast<wchar_t*>(text.c_str());
        InsertMenuItemW(chips, GetMenuItemCount(chips), TRUE, &item);
    };
    add(IDM_DEVICE_ALL, all_devices_caption, MFT_RADIOCHECK, MFS_ENABLED);
    const auto all = devices();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i == 0 || all[i].family != all[i - 1].family) {
            AppendMenuW(chips, MF_SEPARATOR, 0, nullptr);
            add(0, all[i].family, MFT_STRING, MFS_DISABLED);
        }
        add(IDM_DEVICE_ALL + 1 + static_cast<UINT>(i), device_caption(&all[i]), MFT_RADIOCHECK, MFS_ENABLED);
    }
    const std::wstring caption = L"芯片(&D)";
    MENUITEMINFOW item{sizeof item};
    item.fMask = MIIM_SUBMENU | MIIM_STRING;
    item.hSubMenu = chips;
    item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    InsertMenuItemW(settings_menu, 1, TRUE, &item);
}

// 编辑 > 恢复默认值 and 读入代码, after 清空; 后退 and 前进 at the end.
void add_reset_item(const AppState& state) {
    HMENU edit_menu = GetSubMenu(GetMenu(state.main), 1);
    if (edit_menu == nullptr) return;
    const struct { UINT id; const wchar_t* caption; } added[] = {
        {IDM_READ_IN, L"读入代码(&R)\tCtrl+Shift+V"}, {IDM_RESET_PANEL, reset_caption}};
    for (int i = 0; i < GetMenuItemCount(edit_menu); ++i) {
        if (GetMenuItemID(edit_menu, i) != IDM_CLEAR) continue;
        for (const auto& one : added) {
            MENUITEMINFOW item{sizeof item};
            item.fMask = MIIM_ID | MIIM_STRING;
            item.wID = one.id;
            item.dwTypeData = const_cast<wchar_t*>(one.caption);
            InsertMenuItemW(edit_menu, i + 1, TRUE, &item);
        }
        break;
    }
    AppendMenuW(edit_menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(edit_menu, MF_STRING, IDM_BACK, L"后退(&B)\tAlt+Left");
    AppendMenuW(edit_menu, MF_STRING, IDM_FORWARD, L"前进(&O)\tAlt+Right");
}

void prepare_settings(AppState& state) {
    state.edition_box = GetDlgItem(state.main, IDC_EDITION);
    state.casts_box = GetDlgItem(state.main, IDC_CASTS);
    for (const Edition& edition : editions())
        SendMessageW(state.edition_box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(edition.caption()).c_str()));
    fill_edition_menu(state);
    add_device_menu(state);
    add_reset_item(state);
}

// The edition at `index` of the box and the menu, if there is one.
std::optional<Edition> edition_at(LRESULT index) {
    const auto all = editions();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return std::nullopt;
    return all[static_cast<std::size_t>(index)];
}

// Selects the tree item bound to `reference` ("CLK:10"; empty: the About item),
// which opens its panel unless the tree is quiet; false when the tree has none.
bool select_entry(AppState& state, const std::string& reference) {
    if (!reference.empty())
        if (const auto entry = entry_named(reference, state.session.settings()))
            for (const AppState::ModuleNode& node : state.module_nodes)
                if (node.module == &entry->module()) fill_module(state, node.item);
    for (const TreeBinding& binding : state.bindings) {
        if (binding.entry ? reference_of(*binding.entry) == reference : reference.empty()) {
            SendMessageW(state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(binding.item));
            SendMessageW(state.tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(binding.item));
            return true;
        }
    }
    return false;
}

// What the session has to say about the last action, in the status bar.
void tell(const AppState& state) {
    if (!state.session.notice().empty()) show_status(state, widen(state.session.notice()));
}

// The pane is saved a moment after it last changed.
void save_soon(const AppState& state) {
    if (state.storage.enabled() && !state.pane_unreadable)
        SetTimer(state.main, pane_save_timer, pane_save_delay_ms, nullptr);
}

// The pane as the session holds it, in CR LF. An append goes at the very
// end, wherever the caret or the selection is, and leaves the caret there.
void draw_pane(AppState& state, bool changed = true) {
    const std::wstring text = widen(with_crlf(state.session.pane()));
    const std::wstring shown = window_text(state.code_pane);
    if (text == shown) return;
    state.drawing_pane = true;
    if (!shown.empty() && text.starts_with(shown)) {
        const auto end = static_cast<WPARAM>(shown.size());
        SendMessageW(state.code_pane, EM_SETSEL, end, static_cast<LPARAM>(end));
        SendMessageW(state.code_pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str() + shown.size()));
    } else {
        SetWindowTextW(state.code_pane, text.c_str());
    }
    state.drawing_pane = false;
    if (changed) save_soon(state);
}

// The session's open panel in place of the one shown. The focus stays where
// it was: browsing the tree with the arrow keys keeps it in the tree.
void show_panel(AppState& state) {
    const HWND focus = GetFocus();
    state.panel = replace_panel(state.instance, state.panel_area, state.panel, state.session);
    if (state.panel == nullptr) return;
    if ((focus == state.tree || focus == state.results) && GetFocus() != focus) SetFocus(focus);
}

// After the session took other settings: the boxes and the menu show them;
// another edition or device fills the tree again and draws the open panel
// in it, with the values it had.
void settings_changed(AppState& state, const Settings& before) {
    show_settings(state);
    tell(state);
    const Settings& now = state.session.settings();
    if (now.edition == before.edition && now.device == before.device) return;
    const HWND focus = GetFocus();
    const bool opened = state.panel != nullptr;
    fill_tree(state);
    if (opened) {
        {
            const QuietTree quiet(state, state.tree);
            select_entry(state, state.session.reference());
        }
        show_panel(state);
    }
    // A search under way goes on in the new edition's catalogue.
    if (state.searching) fill_results(state, window_text(state.search));
    if (focus != nullptr && IsWindow(focus) && GetFocus() != focus) SetFocus(focus);
}

// One of the session's settings actions, and what follows from it.
template <typename Change>
void change_settings(AppState& state, Change change) {
    const Settings before = state.session.settings();
    change(state.session);
    settings_changed(state, before);
}

// A function of user32 that older Windows lack, or null there.
template <typename Function>
Function user32_function(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// A system size (SM_CXICON …) at `dpi`: the system's own answer where it has
// one, else its size at the system DPI, scaled.
int system_size(int metric, int dpi) {
    static const auto for_dpi = user32_function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (for_dpi != nullptr) return for_dpi(metric, static_cast<UINT>(dpi));
    HDC screen = GetDC(nullptr);
    const int system_dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(GetSystemMetrics(metric), dpi, system_dpi > 0 ? system_dpi : 96);
}

// The program's icon at a size, kept for the run like a shared icon. Not
// loaded as one (LR_SHARED): that hands back whichever size came first.
HICON program_icon(HINSTANCE instance, int width, int height) {
    struct Loaded { int width, height; HICON icon; };
    static std::vector<Loaded> loaded;
    for (const Loaded& icon : loaded)
        if (icon.width == width && icon.height == height) return icon.icon;
    const auto icon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TAVRELO), IMAGE_ICON, width, height, 0));
    if (icon != nullptr) loaded.push_back({width, height, icon});
    return icon;
}

// The program's icon on the window's frame and on the task bar, each in its
// system size at the window's DPI.
void set_icons(HWND window, HINSTANCE instance, int dpi) {
    const struct { WPARAM which; int width, height; } sizes[] = {
        {ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
    for (const auto& size : sizes) {
        const HICON icon = program_icon(instance, system_size(size.width, dpi), system_size(size.height, dpi));
        SendMessageW(window, WM_SETICON, size.which, reinterpret_cast<LPARAM>(icon));
    }
}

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

// The results: a tree like the catalogue's, made at the first search in its
// place and next after it in the Tab order, hidden until then. The catalogue
// tree is never refilled while the user types, and Escape shows it again
// exactly as it was left: open nodes, scroll position, selection.
HWND make_results(HWND window, HWND tree, HINSTANCE instance) {
    RECT place{};
    GetWindowRect(tree, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    const auto style = static_cast<DWORD>(GetWindowLongW(tree, GWL_STYLE)) & ~WS_VISIBLE;
    HWND results = CreateWindowExW(static_cast<DWORD>(GetWindowLongW(tree, GWL_EXSTYLE)), WC_TREEVIEWW, L"", style,
                                   place.left, place.top, place.right - place.left, place.bottom - place.top, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_RESULTS)), instance, nullptr);
    SendMessageW(results, WM_SETFONT, SendMessageW(tree, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(results, tree, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return results;
}

// The results, made when first needed: most runs never search, and a
// second tree costs start-up time. They follow the tree as the window is sized.
HWND results_of(AppState& state) {
    if (state.results != nullptr) return state.results;
    state.results = make_results(state.main, state.tree, state.instance);
    name_for_accessibility(state.results, L"函数目录");
    for (const FramePart& part : state.frame.parts)
        if (part.window == state.tree) {
            state.frame.parts.push_back({state.results, part.specified, part.anchor});
            break;
        }
    return state.results;
}

// The clipboard's text, or nothing.
std::optional<std::wstring> clipboard_text(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

// Code pasted into the search field opens the panel of its first call;
// anything else is pasted as words to search for.
LRESULT CALLBACK search_proc(HWND field, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_PASTE) {
        AppState& state = *reinterpret_cast<AppState*>(data);
        if (const auto text = clipboard_text(state.main);
            text && !read_calls(catalogue(), narrow(*text), state.session.settings()).calls.empty()) {
            read_code(state, *text);
            return 0;
        }
    }
    return DefSubclassProc(field, message, wparam, lparam);
}

void prepare_search(AppState& state) {
    const std::wstring cue = widen(main_window::search_cue);
    SendMessageW(state.search, em_setcuebanner, FALSE, reinterpret_cast<LPARAM>(cue.c_str()));
    SendMessageW(state.search, EM_LIMITTEXT, 200, 0);
    SetWindowSubclass(state.search, search_proc, 0, reinterpret_cast<DWORD_PTR>(&state));
}

// 读入代码: the code pane's selection when the pane has the focus and one, else the clipboard.
void read_in_code(AppState& state) {
    if (GetFocus() == state.code_pane) {
        DWORD begin = 0, end = 0;
        SendMessageW(state.code_pane, EM_GETSEL, reinterpret_cast<WPARAM>(&begin), reinterpret_cast<LPARAM>(&end));
        if (end > begin) {
            read_code(state, std::wstring_view(window_text(state.code_pane)).substr(begin, end - begin));
            return;
        }
    }
    read_code(state, clipboard_text(state.main).value_or(std::wstring()));
}

// The pane's file is written only with what the user can see: never over a
// file that could not be read, nor over one shown with a difference (not
// UTF-8, NUL bytes) until the pane changes.
void save_pane_once_told(AppState& state) {
    KillTimer(state.main, pane_save_timer);
    if (state.pane_unreadable || state.session.pane_withheld()) return;
    if (save_pane(state.storage, widen(with_crlf(state.session.pane())))) return;
    if (state.told_unsaved) return;
    state.told_unsaved = true;
    notify(state.main, pane_not_saved);
}

// The DPI of the monitor the window is on (per monitor where the system
// tells it), else the system's.
int window_dpi(HWND window) {
    static const auto for_window = user32_function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (for_window != nullptr) {
        if (const UINT dpi = for_window(window); dpi > 0) return static_cast<int>(dpi);
    }
    HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

// The status bar's height and the window's frame around the client area.
SIZE frame_extra(const AppState& state) {
    RECT window{}, client{};
    GetWindowRect(state.main, &window);
    GetClientRect(state.main, &client);
    return {(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
}

int status_height(const AppState& state) {
    RECT r{};
    GetWindowRect(state.status, &r);
    return r.bottom - r.top;
}

// The window's size at the specified client area: its least, unless the screen is smaller.
SIZE specified_window(const AppState& state) {
    const SIZE extra = frame_extra(state);
    return {state.frame.specified.cx + extra.cx, state.frame.specified.cy + status_height(state) + extra.cy};
}

// The status bar's parts: the edition's as wide as its words and the grip,
// what happened the rest, so a message is cut only when the window is.
void size_status_parts(const AppState& state) {
    RECT client{};
    GetClientRect(state.status, &client);
    const auto length = LOWORD(SendMessageW(state.status, SB_GETTEXTLENGTHW, 1, 0));
    std::wstring edition(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(state.status, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(edition.data()));
    HDC dc = GetDC(state.status);
    const HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(state.status, WM_GETFONT, 0, 0)));
    SIZE words{};
    GetTextExtentPoint32W(dc, edition.c_str(), length, &words);
    SelectObject(dc, old_font);
    ReleaseDC(state.status, dc);
    const int margins = MulDiv(24, state.dpi, 96) + system_size(SM_CXVSCROLL, state.dpi);  // the borders and the grip
    const int parts[] = {std::max<int>(client.right / 3, client.right - words.cx - margins), -1};
    SendMessageW(state.status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
}

void arrange(AppState& state) {
    RECT client{};
    GetClientRect(state.main, &client);
    SendMessageW(state.status, WM_SIZE, 0, 0);
    const int height = std::max<LONG>(0, client.bottom - status_height(state));
    state.frame.arrange(client.right, height);
    RECT area{};
    GetWindowRect(state.panel_area, &area);
    MapWindowPoints(nullptr, state.main, reinterpret_cast<POINT*>(&area), 1);
    state.panel_origin = {area.left, area.top};
    size_status_parts(state);
}

// The parts as the resource placed them, at the specified size.
void take_frame(AppState& state) {
    using Anchor = FramePart::Anchor;
    const struct { HWND window; Anchor anchor; } parts[] = {
        {state.search, Anchor::fixed},
        {state.tree, Anchor::tree},
        {state.panel_area, Anchor::panel_area},
        {state.code_pane, Anchor::code_pane},
        {GetDlgItem(state.main, IDC_EDITION_LABEL), Anchor::beside_pane},
        {state.edition_box, Anchor::beside_pane},
        {state.casts_box, Anchor::beside_pane},
        {GetDlgItem(state.main, IDOK), Anchor::bottom_right},
    };
    Frame& frame = state.frame;
    frame.parts.clear();
    for (const auto& part : parts) {
        RECT r{};
        GetWindowRect(part.window, &r);
        MapWindowPoints(nullptr, state.main, reinterpret_cast<POINT*>(&r), 2);
        frame.parts.push_back({part.window, r, part.anchor});
    }
    RECT client{};
    GetClientRect(state.main, &client);
    frame.specified = {client.right, client.bottom};
    frame.split_gap_top = frame.parts[1].specified.bottom;  // the tree's
    frame.split_gap_bottom = frame.parts[3].specified.top;  // the code pane's
}

// The panel area at the panel's place, as large as a panel with its border.
void place_panel_area(AppState& state) {
    RECT area{main_window::panel.x, main_window::panel.y, main_window::panel.x + main_window::panel.width,
              main_window::panel.y + main_window::panel.height};
    MapDialogRect(state.main, &area);
    const int border = GetSystemMetrics(SM_CXBORDER), border_y = GetSystemMetrics(SM_CYBORDER);
    SetWindowPos(state.panel_area, nullptr, area.left, area.top, area.right - area.left + 2 * border,
                 area.bottom - area.top + 2 * border_y, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A number the session keeps for the window ("left", "width", ...), if it reads as one.
std::optional<int> window_number(const AppState& state, std::string_view name) {
    const std::optional<std::string> value = state.session.window_value(name);
    int number = 0;
    if (!value || value->empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size()) return std::nullopt;
    return number;
}

// The window where it was left, if it fits a monitor's work area there;
// else centred on the nearest monitor, shrunk to fit. Nothing kept: where
// the resource puts it, grown by the status bar below the specified area.
// One move for all of it: each costs start-up time.
void restore_geometry(AppState& state) {
    RECT wanted{};
    GetWindowRect(state.main, &wanted);
    const SIZE least = specified_window(state);
    wanted.right = wanted.left + least.cx;
    wanted.bottom = wanted.top + least.cy;
    const auto width = window_number(state, "width"), height = window_number(state, "height");
    // A size is checked against the screen below; here only against values no window has.
    if (width && height && *width > 0 && *height > 0 && *width < 100000 && *height < 100000)
        wanted.right = wanted.left + std::max<LONG>(*width, least.cx),
        wanted.bottom = wanted.top + std::max<LONG>(*height, least.cy);
    const auto left = window_number(state, "left"), top = window_number(state, "top");
    if (left && top) OffsetRect(&wanted, *left - wanted.left, *top - wanted.top);
    const int extra = window_number(state, "pane_extra").value_or(0);
    state.frame.pane_extra = extra > 0 && extra < 100000 ? MulDiv(extra, state.dpi, 96) : 0;
    const RECT fitted = fit_on_screen(wanted);
    RECT now{};
    GetWindowRect(state.main, &now);
    SetWindowPos(state.main, nullptr, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A new size arranged the parts already.
    if (fitted.right - fitted.left == now.right - now.left && fitted.bottom - fitted.top == now.bottom - now.top)
        arrange(state);
    // Maximised once first shown: the dialog manager shows the window when its
    // loop first idles, as a normal window.
    state.maximize_when_shown = window_number(state, "maximized").value_or(0) == 1;
}

// What the last run left, into the session: the kept pairs from the
// registry, the pane from its file. A pane file that cannot be shown as it
// is (unreadable, not UTF-8, NUL bytes) stays on disk as it is, and the user
// is told once the window is up.
void restore_kept(AppState& state) {
    std::string kept = load_kept(state.storage);
    const KeptPane pane = load_pane(state.storage);
    if (pane.found == KeptPane::Found::whole || pane.found == KeptPane::Found::shown_as) {
        // The registry's value may end without a line break (a hand edit, a
        // value cut short): the pane's pair starts a line of its own.
        if (!kept.empty() && kept.back() != '\n') kept += '\n';
        kept += kept_text({{"pane", narrow(pane.text)}});
    }
    state.session.restore(kept);
    if (pane.found == KeptPane::Found::shown_as || pane.found == KeptPane::Found::unreadable)
        state.session.pane_not_loaded();
    state.pane_unreadable = pane.found == KeptPane::Found::unreadable;
    if (!pane.notice.empty()) state.pending_notice = pane.notice;
    if (!state.pending_notice.empty()) PostMessageW(state.main, WM_APP_NOTICE, 0, 0);
}

// The open entry as the session brought it back: selected in the tree
// without opening it afresh, its panel as the user left it.
void show_open_entry(AppState& state) {
    if (!state.session.entry()) return;  // nothing was open, or About: the tree's own start
    {
        const QuietTree quiet(state, state.tree);
        select_entry(state, state.session.reference());
    }
    show_panel(state);
}

void keep_session(AppState& state) {
    save_pane_once_told(state);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(state.main, &placement);
    RECT frame = placement.rcNormalPosition;  // workspace coordinates: the same as the screen's without a task bar on top or left
    if (!IsIconic(state.main) && !IsZoomed(state.main)) GetWindowRect(state.main, &frame);
    const struct { const char* name; long value; } numbers[] = {
        {"left", frame.left},
        {"top", frame.top},
        {"width", frame.right - frame.left},
        {"height", frame.bottom - frame.top},
        {"maximized", IsZoomed(state.main) ? 1 : 0},
        {"pane_extra", MulDiv(state.frame.pane_extra, 96, state.dpi)},
    };
    for (const auto& number : numbers) state.session.set_window_value(number.name, std::to_string(number.value));
    save_kept(state.storage, state.session.kept());
}

// The name a copy's claim on a kept state goes by: its mutex and the
// property that marks its window (a backslash in a mutex name is a namespace).
std::wstring copy_name(const Storage& storage) {
    std::wstring name = L"Tavrelo/" + storage.registry_key;
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return name;
}

std::wstring copy_mutex(const Storage& storage) { return L"Local\\" + copy_name(storage); }

// The main window of the copy that holds `name`, if one is up.
HWND running_window(const std::wstring& name) {
    struct Search { const wchar_t* name; HWND found; } search{name.c_str(), nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(data);
            if (GetPropW(window, wanted.name) == nullptr) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The window claims its kept state, once made (a window made without
// run_main_window, as the tests make it, too).
void claim_kept_state(AppState& state) {
    if (!state.storage.enabled()) return;
    if (state.single_copy == nullptr) state.single_copy = CreateMutexW(nullptr, FALSE, copy_mutex(state.storage).c_str());
    SetPropW(state.main, copy_name(state.storage).c_str(), reinterpret_cast<HANDLE>(1));
}

void release_kept_state(AppState& state) {
    if (!state.storage.enabled()) return;
    RemovePropW(state.main, copy_name(state.storage).c_str());
    if (state.single_copy != nullptr) CloseHandle(state.single_copy);
    state.single_copy = nullptr;
}

INT_PTR open_main_window(HWND window, AppState* state) {
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
    state->main = window;
    claim_kept_state(*state);
    state->panel = nullptr;
    state->code_pane = GetDlgItem(window, IDC_CODE_PANE);
    state->tree = GetDlgItem(window, IDC_TREE);
    state->search = GetDlgItem(window, IDC_SEARCH);
    prepare_pane(state->code_pane);
    prepare_search(*state);
    state->dpi = window_dpi(window);
    set_icons(window, state->instance, state->dpi);
    state->panel_area = make_panel_area(state->instance, window, state->tree, IDC_PANEL_AREA);
    place_panel_area(*state);
    state->status = CreateWindowExW(0, STATUSCLASSNAMEW, tree_tip, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                                    0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_STATUS)),
                                    state->instance, nullptr);
    const int status_parts[] = {1, -1};  // what happened, the edition in use; widths set by arrange()
    SendMessageW(state->status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(status_parts));
    state->shortcuts = LoadAcceleratorsW(state->instance, MAKEINTRESOURCEW(IDR_SHORTCUTS));
    name_for_accessibility(state->tree, L"函数目录");
    name_for_accessibility(state->code_pane, L"代码窗格");
    name_for_accessibility(GetDlgItem(window, IDOK), L"复制全部代码");
    prepare_settings(*state);
    restore_kept(*state);
    tell(*state);  // what of the kept state could not be read
    show_settings(*state);
    take_frame(*state);
    fill_tree(*state);
    shortcut_state = state;
    shortcut_hook = SetWindowsHookExW(WH_MSGFILTER, shortcut_filter, nullptr, GetCurrentThreadId());
    restore_geometry(*state);
    show_open_entry(*state);
    draw_pane(*state, false);
    return TRUE;  // the dialog manager focuses the tree
}

void close_main_window(HWND window) {
    if (AppState* state = state_of(window)) keep_session(*state);
    EndDialog(window, 0);
}

void on_destroy(HWND window) {
    KillTimer(window, pane_save_timer);
    if (AppState* state = state_of(window)) release_kept_state(*state);
    if (shortcut_state != state_of(window)) return;
    UnhookWindowsHookEx(shortcut_hook);
    shortcut_hook = nullptr;
    shortcut_state = nullptr;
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

// TRUE with the answer in DWLP_MSGRESULT, for the notices that need one.
INT_PTR on_notify(HWND window, NMHDR* header) {
    AppState* state = state_of(window);
    if (state == nullptr || (header->hwndFrom != state->tree && header->hwndFrom != state->results)) return FALSE;
    if (header->code == TVN_SELCHANGEDW) {
        const HTREEITEM item = reinterpret_cast<const NMTREEVIEWW*>(header)->itemNew.hItem;
        if (!state->quiet_tree) switch_panel(*state, item);
        // A chosen hit's vocabulary word, where the tree may not show all of its line.
        if (const TreeBinding* hit = find_binding(*state, item); hit != nullptr && !hit->note.empty())
            show_status(*state, hit->note);
    } else if (header->code == TVN_ITEMEXPANDINGW) {
        const auto* expanding = reinterpret_cast<const NMTREEVIEWW*>(header);
        if (header->hwndFrom == state->tree && (expanding->action & TVE_EXPAND) != 0)
            fill_module(*state, expanding->itemNew.hItem);
    } else if (header->code == TVN_GETINFOTIPW) {
        put_info_tip(*state, *reinterpret_cast<NMTVGETINFOTIPW*>(header));
    } else if (header->code == NM_CUSTOMDRAW) {
        SetWindowLongPtrW(window, DWLP_MSGRESULT, draw_item(*state, *reinterpret_cast<NMTVCUSTOMDRAW*>(header)));
        return TRUE;
    }
    return FALSE;
}

// What is typed in the search field shows its hits in the tree's place;
// emptied by hand, the tree comes back and the typing goes on in the field.
void on_search_changed(AppState& state) {
    if (state.quiet_search) return;
    const std::wstring text = window_text(state.search);
    if (trimmed_query(narrow(text)).empty()) {
        if (state.searching) clear_search(state, false);
        return;
    }
    fill_results(state, text);
}

HTREEITEM first_result(const AppState& state) {
    return tree_item(state.results, TVGN_CHILD, tree_item(state.results, TVGN_ROOT));
}

// The highlighted hit, or the first when none is.
HTREEITEM chosen_result(const AppState& state) {
    const HTREEITEM caret = tree_item(state.results, TVGN_CARET);
    const TreeBinding* binding = find_binding(state, caret);
    return binding != nullptr && binding->entry ? caret : first_result(state);
}

bool is_push_button(HWND control) {
    const auto code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0 && IsWindowEnabled(control);
}

void focus_on(const AppState& state, HWND control) {
    SendMessageW(state.main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

// A key message in the core's words; Key::other for any key the table does
// not know, which stays the control's own.
Key key_of(const MSG& msg) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (msg.message == WM_CHAR)
        return !ctrl && !alt && msg.wParam > L' ' && msg.wParam != 0x7F ? Key::printable : Key::other;
    const bool plain = !ctrl && !alt && !shift;
    if (msg.message == WM_SYSKEYDOWN) {  // Alt held: only Alt+Left and Alt+Right are the table's
        if (ctrl || shift) return Key::other;
        return msg.wParam == VK_LEFT ? Key::alt_left : msg.wParam == VK_RIGHT ? Key::alt_right : Key::other;
    }
    if (msg.message != WM_KEYDOWN) return Key::other;
    switch (msg.wParam) {
    case VK_RETURN: return ctrl || alt ? Key::other : Key::enter;
    case VK_ESCAPE: return plain ? Key::escape : Key::other;
    case VK_UP: return plain ? Key::up : Key::other;
    case VK_DOWN: return plain ? Key::down : Key::other;
    case VK_F3: return plain ? Key::f3 : Key::other;
    case VK_F6: return plain ? Key::f6 : Key::other;
    default: break;
    }
    if (!ctrl || alt) return Key::other;
    switch (msg.wParam) {
    case 'F': return shift ? Key::other : Key::ctrl_f;
    case 'S': return shift ? Key::other : Key::ctrl_s;
    case 'Z': return shift ? Key::ctrl_y : Key::ctrl_z;
    case 'Y': return shift ? Key::other : Key::ctrl_y;
    default: return Key::other;
    }
}

bool is_class(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return lstrcmpiW(found, name) == 0;
}

// Where the focus is, in the core's words.
Focus focus_of(const AppState& state, HWND focus) {
    if (focus == state.search) return Focus::search_field;
    if (focus == state.tree) return Focus::tree;
    if (focus != nullptr && focus == state.results)
        return tree_item(state.results, TVGN_CARET) == first_result(state) ? Focus::first_search_result
                                                                            : Focus::search_results;
    if (focus == state.code_pane) return Focus::code_pane;
    if (is_push_button(focus)) return Focus::push_button;
    if (is_class(focus, L"Edit") || is_class(focus, L"ComboBox")) return Focus::field;
    return Focus::elsewhere;
}

// A choice box with its list dropped down keeps its keys: Return and Escape
// close the list, the arrows move in it.
bool in_dropped_box(HWND focus) {
    for (HWND window : {focus, GetParent(focus)})
        if (window != nullptr && is_class(window, L"ComboBox") && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0))
            return true;
    return false;
}

// An arrow key on a closed choice box of the panel is the session's step,
// which ignores it while several items are picked.
bool step_key(AppState& state, const MSG& msg, Key key) {
    if (key != Key::down && key != Key::up) return false;
    return step_choice(state.panel, msg.hwnd, key == Key::down ? 1 : -1);
}

// The wheel over the panel, by the key table's rule for what is under the
// pointer: it steps only the box with the focus, scrolls the panel anywhere
// else on it, and is an open list's own. Elsewhere it is the control's.
bool wheel_over_panel(AppState& state, const MSG& msg) {
    const POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    const HWND under = WindowFromPoint(at);
    if (under == nullptr || (under != state.panel_area && !IsChild(state.panel_area, under))) {
        // Sent to a focused box of the panel while the pointer is elsewhere: the window under the pointer's.
        if (state.panel == nullptr || !IsChild(state.panel, msg.hwnd)) return false;
        if (under != nullptr && IsChild(state.main, under)) SendMessageW(under, WM_MOUSEWHEEL, msg.wParam, msg.lParam);
        return true;
    }
    const HWND box = is_class(under, L"ComboBox") ? under : is_class(GetParent(under), L"ComboBox") ? GetParent(under) : nullptr;
    const HWND focus = GetFocus();
    Focus where = Focus::elsewhere;
    if (in_dropped_box(under)) where = Focus::open_list;
    else if (box != nullptr) where = focus == box || GetParent(focus) == box ? Focus::field : Focus::unfocused_box;
    const int turn = GET_WHEEL_DELTA_WPARAM(msg.wParam);
    switch (action_for(Key::wheel, where)) {
    case Action::step_box: step_choice(state.panel, box, turn < 0 ? 1 : turn > 0 ? -1 : 0); return true;
    case Action::scroll_panel: SendMessageW(state.panel_area, WM_MOUSEWHEEL, msg.wParam, msg.lParam); return true;
    default: return false;
    }
}

// Does what the key table says; false leaves the key to the control.
bool do_action(AppState& state, const MSG& msg, Action action) {
    switch (action) {
    case Action::none: return false;
    case Action::press_button: SendMessageW(msg.hwnd, BM_CLICK, 0, 0); break;
    case Action::copy_all: run_copy_all(state); break;
    case Action::open_hit:
        if (state.searching) open_result(state, chosen_result(state));
        break;
    case Action::into_hits: {
        const HTREEITEM target = state.searching ? chosen_result(state) : nullptr;
        if (target == nullptr) return false;
        SendMessageW(state.results, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(target));
        focus_on(state, state.results);  // arrows in the hits open panels, as in the tree
        break;
    }
    case Action::back_to_search:
    case Action::focus_search: focus_search(state); break;
    case Action::clear_search: clear_search(state); break;
    case Action::type_into_search: {
        focus_on(state, state.search);
        const auto end = GetWindowTextLengthW(state.search);
        SendMessageW(state.search, EM_SETSEL, end, end);
        SendMessageW(state.search, WM_CHAR, msg.wParam, msg.lParam);
        break;
    }
    case Action::focus_tree: focus_on(state, shown_tree(state)); break;
    case Action::undo_copy_all:
        if (!state.session.copy_all_undoable()) return false;  // the field's own Undo
        undo(state);
        break;
    case Action::undo: undo(state); break;
    case Action::redo: redo(state); break;
    case Action::save_code: save_code(state); break;
    case Action::back: travel(state, false); break;
    case Action::forward: travel(state, true); break;
    case Action::step_box:
    case Action::scroll_panel: return false;  // the wheel's, in wheel_over_panel
    }
    return true;
}

// Copy-all, from the button, Return or the menu: nothing happens on an empty
// pane (the clipboard keeps what an earlier Copy-all put there); a pane whose
// text the clipboard refused stays.
void run_copy_all(AppState& state) {
    if (const std::optional<std::string> text = state.session.begin_copy_all()) {
        const std::string copied = with_crlf(*text);
        const std::string gbk = to_gbk(copied);
        // The CF_TEXT block is the text's length plus 3 bytes, the size Copy-all
        // has always given it, so the block other programs read keeps its size.
        const bool took = put_on_clipboard(state.main, widen(copied), gbk, gbk.size() + 3);
        state.session.finish_copy_all(took);
        if (!took) notify(state.main, pane_not_copied);
    }
    draw_pane(state);
    tell(state);
}

// A panel's Copy: the snippet to the clipboard and to the end of the pane;
// when the clipboard stays busy, the pane still gets it.
void copy_entry(AppState& state, HWND panel) {
    if (const std::optional<std::string> snippet = state.session.copy_entry()) {
        const std::string gbk = to_gbk(*snippet);
        const bool took = put_on_clipboard(panel, widen(*snippet), gbk, block_size(*state.session.entry(), gbk.size()));
        state.session.finish_copy_entry(took);
        draw_pane(state);
        if (!took) notify(panel, snippet_not_copied);
    }
    tell(state);
}

void undo(AppState& state) {
    state.session.undo();
    draw_pane(state);
    tell(state);
}

void redo(AppState& state) {
    state.session.redo();
    draw_pane(state);
    tell(state);
}

// 清空: the pane emptied without touching the clipboard; 撤销 puts it back.
void clear_pane(AppState& state) {
    state.session.clear_pane();
    draw_pane(state);
    tell(state);
}

// Back or forward to an entry opened before, its panel as the user left it;
// the tree selects it without opening it afresh.
void travel(AppState& state, bool forward) {
    if (forward ? state.session.forward() : state.session.back()) {
        {
            const QuietTree quiet(state, state.tree);
            select_entry(state, state.session.reference());
        }
        show_panel(state);
    }
    tell(state);
}

void reset_panel(AppState& state) {
    state.session.reset_panel();
    draw_panel(state.panel);
    tell(state);
}

// 保存代码…: the pane's text to a file the user names, in UTF-8.
void save_code(AppState& state) {
    wchar_t path[MAX_PATH] = L"code.c";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = state.main;
    dialog.lpstrFilter = L"C 源文件 (*.c)\0*.c\0文本文件 (*.txt)\0*.txt\0所有文件 (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"c";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // The file dialogs' library is loaded when first used: it costs start-up time.
    using SaveDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const auto ask = reinterpret_cast<SaveDialog>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"comdlg32.dll"), "GetSaveFileNameW")));
    if (ask == nullptr || !ask(&dialog)) return;
    const bool saved = write_text_file(path, window_text(state.code_pane));
    show_status(state, (saved ? L"代码已保存到 " : L"无法保存到 ") + std::wstring(path));
}

// F1: the core's help page, as every windowed front end shows it.
void show_usage(const AppState& state) {
    MessageBoxW(state.main, widen(help::text()).c_str(), widen(help::title).c_str(), MB_OK | MB_ICONINFORMATION);
}

// The menu's commands; the edition items follow the edition box's order.
bool on_menu(AppState& state, int command_id) {
    if (command_id >= IDM_EDITION_FIRST && command_id < IDM_CASTS) {
        if (const auto edition = edition_at(command_id - IDM_EDITION_FIRST))
            change_settings(state, [&](Session& session) { session.choose_edition(*edition); });
        return true;
    }
    const auto chips = devices();
    if (command_id >= IDM_DEVICE_ALL && command_id <= IDM_DEVICE_ALL + static_cast<int>(chips.size())) {
        const int index = command_id - IDM_DEVICE_ALL - 1;
        const Device* device = index < 0 ? nullptr : &chips[static_cast<std::size_t>(index)];
        change_settings(state, [&](Session& session) { session.choose_device(device); });
        return true;
    }
    switch (command_id) {
    case IDM_SAVE_CODE: save_code(state); break;
    case IDM_EXIT: PostMessageW(state.main, WM_CLOSE, 0, 0); break;
    case IDM_COPY_ALL: run_copy_all(state); break;
    case IDM_UNDO: undo(state); break;
    case IDM_REDO: redo(state); break;
    case IDM_CLEAR: clear_pane(state); break;
    case IDM_RESET_PANEL: reset_panel(state); break;
    case IDM_READ_IN: read_in_code(state); break;
    case IDM_FIND: focus_search(state); break;
    case IDM_BACK: travel(state, false); break;
    case IDM_FORWARD: travel(state, true); break;
    case IDM_CASTS: {
        const bool casts = !state.session.settings().casts;
        change_settings(state, [&](Session& session) { session.choose_casts(casts); });
        break;
    }
    case IDM_USAGE: show_usage(state); break;
    case IDM_ABOUT:
        clear_search(state, false);
        select_entry(state, "");
        break;
    default: return false;
    }
    return true;
}

// Command 1 is the Copy button, or Return; Escape (2) does nothing.
// What the user types in the pane is the session's edit, saved a moment later.
void on_command(HWND window, int command_id, int code) {
    AppState* state = state_of(window);
    if (state == nullptr) return;
    if (command_id == IDOK) {
        run_copy_all(*state);
    } else if (command_id == IDC_EDITION && code == CBN_SELCHANGE) {
        if (const auto edition = edition_at(SendMessageW(state->edition_box, CB_GETCURSEL, 0, 0)))
            change_settings(*state, [&](Session& session) { session.choose_edition(*edition); });
    } else if (command_id == IDC_CASTS && code == BN_CLICKED) {
        const bool casts = IsDlgButtonChecked(window, IDC_CASTS) == BST_CHECKED;
        change_settings(*state, [&](Session& session) { session.choose_casts(casts); });
    } else if (command_id == IDC_SEARCH && code == EN_CHANGE) {
        on_search_changed(*state);
    } else if (command_id == IDC_CODE_PANE && code == EN_CHANGE) {
        if (state->drawing_pane) return;
        state->session.edit_pane(narrow(window_text(state->code_pane)));
        save_soon(*state);
    } else if (code == 0 || code == 1) {
        on_menu(*state, command_id);  // a menu item or its key
    }
}

// Undo and redo are offered when they can do something, 恢复默认值 when a function panel is open.
void on_menu_opening(const AppState& state, HMENU menu) {
    EnableMenuItem(menu, IDM_UNDO, MF_BYCOMMAND | (state.session.can_undo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_REDO, MF_BYCOMMAND | (state.session.can_redo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_RESET_PANEL, MF_BYCOMMAND | (state.session.panel() != nullptr ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_BACK, MF_BYCOMMAND | (state.session.can_back() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, IDM_FORWARD, MF_BYCOMMAND | (state.session.can_forward() ? MF_ENABLED : MF_GRAYED));
}

// The split between the panel area and the code pane follows the mouse.
bool on_split_mouse(AppState& state, UINT message, LPARAM lparam) {
    RECT client{};
    GetClientRect(state.main, &client);
    const int height = std::max<LONG>(0, client.bottom - status_height(state));
    const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    const RECT band = state.frame.split_band(client.right, height);
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!PtInRect(&band, at)) return false;
        state.split_grab = at.y - band.top;
        SetCapture(state.main);
        return true;
    case WM_MOUSEMOVE:
        if (!state.split_grab) return false;
        state.frame.drag_split(at.y - *state.split_grab, height);
        arrange(state);
        return true;
    case WM_LBUTTONUP:
        if (!state.split_grab) return false;
        state.split_grab.reset();
        ReleaseCapture();
        return true;
    }
    return false;
}

bool over_split(const AppState& state) {
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(state.main, &at);
    RECT client{};
    GetClientRect(state.main, &client);
    const RECT band = state.frame.split_band(client.right, std::max<LONG>(0, client.bottom - status_height(state)));
    return PtInRect(&band, at) != FALSE;
}

// Never smaller than specified, unless the screen is.
void on_min_max(const AppState& state, MINMAXINFO& limits) {
    if (state.main == nullptr || state.status == nullptr) return;
    const SIZE least = specified_window(state);
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromWindow(state.main, MONITOR_DEFAULTTONEAREST), &info);
    limits.ptMinTrackSize.x = std::min<LONG>(least.cx, info.rcWork.right - info.rcWork.left);
    limits.ptMinTrackSize.y = std::min<LONG>(least.cy, info.rcWork.bottom - info.rcWork.top);
}

// Moved to a monitor of another DPI: the system has scaled the fonts and the
// controls; the parts' places scale with them, and the window takes the size it is offered.
void on_dpi_changed(AppState& state, int dpi, const RECT& offered) {
    state.frame.rescale(state.dpi, dpi);
    state.dpi = dpi;
    set_icons(state.main, state.instance, dpi);
    SetWindowPos(state.main, nullptr, offered.left, offered.top, offered.right - offered.left,
                 offered.bottom - offered.top, SWP_NOZORDER | SWP_NOACTIVATE);
    arrange(state);
}

void on_timer(HWND window, UINT_PTR timer) {
    AppState* state = state_of(window);
    if (state != nullptr && timer == pane_save_timer) save_pane_once_told(*state);
}

}  // namespace

INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        return open_main_window(window, reinterpret_cast<AppState*>(lparam));
    case WM_NOTIFY:
        return on_notify(window, reinterpret_cast<NMHDR*>(lparam));
    case WM_COMMAND:
        on_command(window, LOWORD(wparam), HIWORD(wparam));
        return 0;
    case WM_TIMER:
        on_timer(window, wparam);
        return 0;
    case WM_APP_NOTICE:
        if (AppState* state = state_of(window); state != nullptr && !state->pending_notice.empty())
            notify(window, std::exchange(state->pending_notice, {}));
        return 0;
    case WM_APP_SHOW_FOCUS:
        if (AppState* state = state_of(window)) bring_into_view(state->panel_area, GetFocus());
        return 0;
    case WM_APP_PANEL_COPY:
        if (AppState* state = state_of(window)) copy_entry(*state, reinterpret_cast<HWND>(lparam));
        return 0;
    case WM_APP_PANEL_CHANGED:
        if (AppState* state = state_of(window)) tell(*state);
        return 0;
    case WM_SHOWWINDOW:
        if (AppState* state = state_of(window); state != nullptr && wparam && state->maximize_when_shown) {
            state->maximize_when_shown = false;
            PostMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        }
        return 0;
    case WM_SIZE:
        if (AppState* state = state_of(window); state != nullptr && state->status != nullptr) arrange(*state);
        return 0;
    case WM_GETMINMAXINFO:
        if (AppState* state = state_of(window)) on_min_max(*state, *reinterpret_cast<MINMAXINFO*>(lparam));
        return 0;
    case WM_SETCURSOR:
        if (AppState* state = state_of(window);
            state != nullptr && reinterpret_cast<HWND>(wparam) == window && LOWORD(lparam) == HTCLIENT &&
            over_split(*state)) {
            SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
            SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (AppState* state = state_of(window)) on_split_mouse(*state, message, lparam);
        return 0;
    case WM_CAPTURECHANGED:
        if (AppState* state = state_of(window)) state->split_grab.reset();
        return 0;
    case WM_INITMENUPOPUP:
        if (AppState* state = state_of(window)) on_menu_opening(*state, reinterpret_cast<HMENU>(wparam));
        return 0;
    case WM_DPICHANGED:
        if (AppState* state = state_of(window))
            on_dpi_changed(*state, HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
        return 0;
    case WM_ENDSESSION:
        if (wparam && state_of(window) != nullptr) keep_session(*state_of(window));
        return 0;
    case WM_CLOSE:
        close_main_window(window);
        return 0;
    case WM_DESTROY:
        on_destroy(window);
        return 0;
    }
    return 0;
}

int run_main_window(AppState& state) {
    if (hand_to_running_copy(state)) return 0;
    DialogBoxParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                    reinterpret_cast<LPARAM>(&state));
    return 0;
}

void fill_tree(AppState& state) {
    const QuietTree quiet(state, state.tree);
    SendMessageW(state.tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    state.bindings.clear();
    const Catalogue& catalogue = tavrelo::catalogue();
    state.bindings.reserve(1 + static_cast<std::size_t>(entry_count(catalogue, state.session.settings().edition)));
    state.bindings.push_back({insert_item(state.tree, TVI_ROOT, catalogue.about.label), std::nullopt});
    state.module_nodes.clear();
    for (const Module* module : offered_modules(catalogue, state.session.settings())) {
        // The + shows before the entries are there.
        const HTREEITEM node =
            insert_item(state.tree, TVI_ROOT, module->label, entries(*module, state.session.settings()).empty() ? 0 : 1);
        state.module_nodes.push_back({node, module, false});
    }
}

bool fill_module(AppState& state, HTREEITEM node) {
    // The bindings keep the tree's order: this module's go after those of the filled modules before it.
    std::size_t at = 1;
    for (AppState::ModuleNode& module_node : state.module_nodes) {
        if (module_node.item != node) {
            if (module_node.filled) at += entries(*module_node.module, state.session.settings()).size();
            continue;
        }
        if (module_node.filled) return false;
        module_node.filled = true;
        std::vector<TreeBinding> added;
        for (const Entry& entry : entries(*module_node.module, state.session.settings()))
            added.push_back({insert_item(state.tree, node, entry.label()), entry});
        state.bindings.insert(state.bindings.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        return true;
    }
    return false;
}

void fill_all_modules(AppState& state) {
    const QuietTree quiet(state, state.tree);
    for (const AppState::ModuleNode& node : state.module_nodes) fill_module(state, node.item);
}

void fill_results(AppState& state, const std::wstring& query) {
    results_of(state);
    {
        const QuietTree quiet(state, state.results);
        state.hit_bindings.clear();
        SendMessageW(state.results, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        const std::string wanted = narrow(query);
        const std::vector<SearchHit> hits = search(catalogue(), wanted, state.session.settings());
        for (const ModuleHits& group : hits_by_module(hits)) {
            const HTREEITEM node = insert_item(state.results, TVI_ROOT, group.module->label);
            for (const Entry& entry : group.entries) {
                const SearchHit* hit = hit_of(hits, entry);
                const std::string label = hit_label(entry);
                // The vocabulary word that carried it after the label, where the marks do not reach.
                const std::string note = hit != nullptr ? vocabulary_note(*hit) : std::string();
                const std::string shown = note.empty() ? label : label + "  （" + note + "）";
                state.hit_bindings.push_back({insert_item(state.results, node, shown), entry,
                                              hit != nullptr ? marks_of(*hit, label) : std::vector<std::pair<int, int>>{},
                                              widen(note)});
            }
            SendMessageW(state.results, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
        }
        if (state.hit_bindings.empty())  // or what the chosen chip lacks
            insert_item(state.results, TVI_ROOT, no_hits_text(catalogue(), wanted, state.session.settings()));
        if (const std::string cut = query_notice(wanted); !cut.empty()) show_status(state, widen(cut));
        if (const HTREEITEM top = tree_item(state.results, TVGN_ROOT))
            SendMessageW(state.results, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(top));
    }
    if (state.searching) return;
    state.searching = true;
    const bool tree_focused = GetFocus() == state.tree;
    ShowWindow(state.results, SW_SHOW);
    ShowWindow(state.tree, SW_HIDE);
    if (tree_focused) focus_on(state, state.results);
}

bool hand_to_running_copy(AppState& state) {
    if (!state.storage.enabled()) return false;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, copy_mutex(state.storage).c_str());
    if (mutex != nullptr && GetLastError() != ERROR_ALREADY_EXISTS) {
        state.single_copy = mutex;
        return false;
    }
    if (mutex != nullptr) CloseHandle(mutex);
    // The other copy may be starting still: its window is waited for a moment.
    const std::wstring name = copy_name(state.storage);
    for (int attempt = 0; attempt < 150; ++attempt) {
        if (const HWND other = running_window(name)) {
            if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
            else if (!IsWindowVisible(other)) ShowWindow(other, SW_SHOW);
            SetForegroundWindow(other);
            return true;
        }
        Sleep(20);
    }
    return false;  // a copy that never shows its window does not keep this one from starting
}

bool read_code(AppState& state, std::wstring_view text) {
    const Settings before = state.session.settings();
    if (!read_in(state.session, narrow(text))) {
        tell(state);
        return false;
    }
    settings_changed(state, before);  // the settings the calls were read in
    clear_search(state, false);
    {
        const QuietTree quiet(state, state.tree);
        select_entry(state, state.session.reference());
    }
    show_panel(state);
    // Ready to change: the focus on the panel's first control.
    const HWND first = GetNextDlgTabItem(state.main, state.tree, FALSE);
    if (first != nullptr && IsChild(state.panel, first)) focus_on(state, first);
    tell(state);
    return true;
}

HWND shown_tree(const AppState& state) { return state.searching ? state.results : state.tree; }

void focus_search(AppState& state) {
    focus_on(state, state.search);  // the dialog manager selects the field's text
}

void clear_search(AppState& state, bool to_tree) {
    const HWND focused = GetFocus();
    const bool had_focus = to_tree && (focused == state.search || focused == state.results);
    if (GetWindowTextLengthW(state.search) != 0) {
        state.quiet_search = true;
        SetWindowTextW(state.search, L"");
        state.quiet_search = false;
    }
    if (!state.searching) return;
    state.searching = false;
    {
        const QuietTree quiet(state, state.tree);  // the open panel stays as the user left it
        const TreeBinding* selected = find_binding(state, tree_item(state.tree, TVGN_CARET));
        const std::string selected_reference = selected != nullptr && selected->entry ? reference_of(*selected->entry) : "";
        if (state.panel != nullptr && (selected == nullptr || selected_reference != state.session.reference()))
            select_entry(state, state.session.reference());
    }
    ShowWindow(state.tree, SW_SHOW);
    ShowWindow(state.results, SW_HIDE);
    if (had_focus || focused == state.results) focus_on(state, state.tree);
    const QuietTree quiet(state, state.results);
    state.hit_bindings.clear();
    SendMessageW(state.results, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

void open_result(AppState& state, HTREEITEM item) {
    const TreeBinding* binding = find_binding(state, item);
    if (binding == nullptr || !binding->entry) return;
    if (tree_item(state.results, TVGN_CARET) != item)
        SendMessageW(state.results, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));  // opens the panel
    else if (state.panel == nullptr || state.session.reference() != reference_of(*binding->entry))
        switch_panel(state, item);
    if (state.panel == nullptr) return;
    // The control Tab reaches from the tree is the panel's first.
    const HWND first = GetNextDlgTabItem(state.main, state.results, FALSE);
    if (first != nullptr && IsChild(state.panel, first)) focus_on(state, first);
}

void apply_settings(AppState& state, const Settings& settings) {
    change_settings(state, [&](Session& session) { session.set_settings(settings); });
}

const TreeBinding* find_binding(const AppState& state, HTREEITEM item) {
    if (item == nullptr) return nullptr;
    for (const auto* bindings : {&state.bindings, &state.hit_bindings})
        for (const TreeBinding& binding : *bindings)
            if (binding.item == item) return &binding;
    return nullptr;
}

void switch_panel(AppState& state, HTREEITEM item) {
    const TreeBinding* binding = find_binding(state, item);
    if (binding == nullptr) return;
    state.session.open(binding->entry ? reference_of(*binding->entry) : std::string());
    show_panel(state);
}

bool take_shortcut(AppState& state, const MSG& msg) {
    if (state.main == nullptr || (msg.hwnd != state.main && !IsChild(state.main, msg.hwnd))) return false;
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN && msg.message != WM_CHAR &&
        msg.message != WM_MOUSEWHEEL)
        return false;
    if (msg.message == WM_MOUSEWHEEL) return wheel_over_panel(state, msg);
    if (in_dropped_box(msg.hwnd)) return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == 'V' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) < 0 &&
        GetKeyState(VK_MENU) >= 0) {
        read_in_code(state);  // 读入代码, wherever the focus is
        return true;
    }
    const Key key = key_of(msg);
    if (msg.message == WM_SYSKEYDOWN && key == Key::other) return false;  // the menu bar's Alt keys
    if (step_key(state, msg, key)) return true;
    // A key the table knows is never also the menu's: Ctrl+Y in a field is the field's.
    if (key != Key::other) return do_action(state, msg, action_for(key, focus_of(state, msg.hwnd)));
    return state.shortcuts != nullptr && TranslateAcceleratorW(state.main, state.shortcuts, const_cast<MSG*>(&msg));
}

void show_status(const AppState& state, const std::wstring& text) {
    SendMessageW(state.status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring status_text(const AppState& state) {
    const auto length = LOWORD(SendMessageW(state.status, SB_GETTEXTLENGTHW, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(state.status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

}  // namespace tavrelo::win
