// A real main window, made from template 101 with the real dialog procedure,
// and the means to drive it as a user would: select tree items, click
// buttons, read the clipboard and the code pane.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/win/main_window.h"
#include "app/win/tree.h"
#include "app/win/notice.h"
#include "catalogue/catalogue.h"
#include "catalogue/layout.h"

namespace tavrelo::win::test {

class MainWindow {
public:
    // Created, shown, tree filled; notices recorded. With no storage nothing
    // is kept or restored, and nothing is selected.
    explicit MainWindow(Storage storage = {});
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND window() const { return state.main; }
    HWND panel() const { return state.panel; }

    HTREEITEM top_item(int index) const;             // 0 the About item, 1 to 24 the module nodes
    HTREEITEM leaf(int module_index, int position) const;  // module_index 1 to 24, position from 1
    HTREEITEM item_of(const Entry& entry) const;
    void select(HTREEITEM item);
    void open(const Entry& entry) { select(item_of(entry)); }

    HWND control(int id) const { return GetDlgItem(state.panel, id); }
    void click(int id) const;           // a button of the current panel
    void press_copy() const { click(IDOK); }
    // Item `index` chosen in choice box `id`'s list, as a user does.
    void choose(int id, int index) const;
    // `text` typed over choice box `id`'s edit field, as a user does.
    void type_into(int id, const std::wstring& text) const;
    std::wstring pane() const;
    void set_pane(const std::wstring& text) const;  // as the user would: all selected, then replaced
    void close() const;  // the close box: the window keeps what it keeps, and hides

    // A key pressed where the focus is, through the dialog loop (with Shift when asked).
    void press(UINT key, bool shift = false) const { press_holding(shift ? VK_SHIFT : 0, key); }
    void press_ctrl(UINT key) const { press_holding(VK_CONTROL, key); }
    void press_ctrl_shift(UINT key) const { press_holding(VK_CONTROL, key, true); }
    void press_alt(UINT key) const { press_holding(VK_MENU, key); }  // as WM_SYSKEYDOWN, as Windows sends it
    void type(wchar_t ch) const;  // a character typed where the focus is
    void type(std::wstring_view text) const;

    AppState state;

private:
    // modifier: VK_SHIFT, VK_CONTROL, VK_MENU or 0; with `and_shift`, Shift as well
    void press_holding(UINT modifier, UINT key, bool and_shift = false) const;
    Notifier shown_notices_;
};

// A storage place of its own under %TEMP% and HKCU\Software, removed at the end.
class TemporaryStorage {
public:
    TemporaryStorage();
    ~TemporaryStorage();
    TemporaryStorage(const TemporaryStorage&) = delete;
    TemporaryStorage& operator=(const TemporaryStorage&) = delete;
    const Storage& storage() const { return storage_; }

private:
    Storage storage_;
};

// What the program told the user since the last MainWindow opened, in order;
// while a MainWindow lives, notices are recorded here instead of shown.
std::vector<std::wstring>& notices();

// Another process holding the clipboard open (clipboard_holder.exe): from
// construction until release(), or for `hold_ms` milliseconds when given.
class ClipboardHolder {
public:
    explicit ClipboardHolder(DWORD hold_ms = 0);
    ~ClipboardHolder();
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    bool holding() const { return holding_; }  // the holder has the clipboard open
    void release();                            // closes it; returns once the holder has exited

private:
    HANDLE held_ = nullptr, release_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool holding_ = false;
};

// Lets the window system deliver what is queued, the way the dialog manager does.
void pump(HWND dialog);

// The clipboard's text in the two formats, or nothing when the format is absent.
std::optional<std::wstring> clipboard_unicode();
std::optional<std::string> clipboard_ansi();
std::size_t clipboard_block_size(UINT format);
std::optional<LCID> clipboard_locale();
void put_clipboard_marker(const std::wstring& text);  // puts text in both formats

std::wstring item_text(HWND tree, HTREEITEM item);
std::wstring class_name(HWND window);
int icon_width(HWND window, WPARAM which);  // of the window's ICON_BIG or ICON_SMALL; 0 without one

// The first entry of the catalogue that satisfies `wanted`.
template <typename Predicate>
std::optional<Entry> find_entry(Predicate wanted) {
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module)
            if (wanted(entry)) return entry;
    return std::nullopt;
}
// The first entry whose panel lays out an item of `kind`, and that item.
struct FoundItem {
    Entry entry;
    LayoutItem item;
};
std::optional<FoundItem> first_with(LayoutItem::Kind kind);

}  // namespace tavrelo::win::test
