/*
 * Builds the real main dialog for tests and drives it the way input would: each action sends or
 * posts the messages a user's action produces, then calls pump so its effects have landed before
 * the test looks. MainWindow redirects the program's notices into the notices() list while it
 * lives and puts the previous notifier back when destroyed. TemporaryStorage gives each instance
 * its own temp folder and HKCU key name, built from the process id and a counter, and removes them
 * at the end. The clipboard helpers open the clipboard only briefly to read or write, while
 * ClipboardHolder starts a separate helper process that keeps it open until told to let go.
 */
#include "app/win/tests/fixture.h"

#include <cstring>

#include "app/win/code_pane.h"
#include "resources/resource.h"

namespace tavrelo::win::test {

namespace {

// The notifier installed while a MainWindow lives: each message is appended to notices() instead
// of being shown, and the window handle is ignored.
void record_notice(HWND, std::wstring_view message) { notices().emplace_back(message); }

}  // namespace

std::vector<std::wstring>& notices() {
    // A function-local static, so the list exists from first use for the whole run; each
    // MainWindow clears it on construction, so it holds only that window's notices.
    static std::vector<std::wstring> given;
    return given;
}

// The member initializer runs before the body, so notices are captured from the first message of
// dialog creation on; the notifier that was in place is kept in shown_notices_ for the destructor.
MainWindow::MainWindow(Storage storage) : shown_notices_(set_notifier(record_notice)) {
    notices().clear();
    state.instance = GetModuleHandleW(nullptr);
    state.storage = std::move(storage);
    // &state is the creation parameter, which is how MainDialogProc reaches this AppState; the
    // returned handle is not kept, and the window is reached afterwards through state.main.
    CreateDialogParamW(state.instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, MainDialogProc,
                       reinterpret_cast<LPARAM>(&state));
    ShowWindow(state.main, SW_SHOW);
    pump(state.main);
    fill_all_modules(state);  // the tests find entries by their places in the tree
}

MainWindow::~MainWindow() {
    DestroyWindow(state.main);
    // The window is gone by now, so the queue is drained with no dialog to hand messages to; the
    // old notifier goes back only after that, so notices raised during teardown are still
    // recorded.
    pump(nullptr);
    set_notifier(shown_notices_);
}

HTREEITEM MainWindow::top_item(int index) const {
    // TVGN_ROOT gives the first top-level item and each TVGN_NEXT its next sibling; an index past
    // the last item ends at nullptr, which is what is returned.
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(state.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (int i = 0; i < index && item != nullptr; ++i)
        item = reinterpret_cast<HTREEITEM>(SendMessageW(state.tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                        reinterpret_cast<LPARAM>(item)));
    return item;
}

HTREEITEM MainWindow::leaf(int module_index, int position) const {
    fill_all_modules(const_cast<AppState&>(state));  // a refilled tree holds module nodes alone
    // TVGN_CHILD gives position 1, so the loop steps position - 1 times: position 3 takes two
    // TVGN_NEXT steps. A position past the last child gives nullptr.
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(state.tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                         reinterpret_cast<LPARAM>(top_item(module_index))));
    for (int i = 1; i < position && item != nullptr; ++i)
        item = reinterpret_cast<HTREEITEM>(SendMessageW(state.tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                        reinterpret_cast<LPARAM>(item)));
    return item;
}

// By the tree's own bindings: with a device chosen, modules and entries are
// missing from the tree, so places no longer follow the catalogue's.
HTREEITEM MainWindow::item_of(const Entry& entry) const {
    fill_all_modules(const_cast<AppState&>(state));
    // Matches by the module's address and the entry's position, so any Entry value naming the same
    // place finds its item; nullptr when no binding holds it.
    for (const TreeBinding& binding : state.bindings)
        if (binding.entry && &binding.entry->module() == &entry.module() && binding.entry->position() == entry.position())
            return binding.item;
    return nullptr;
}

void MainWindow::select(HTREEITEM item) {
    // TVGN_CARET selects the item as a click would, so the tree sends the same selection-change
    // notification; pump lets the window handle it before this returns.
    SendMessageW(state.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    pump(state.main);
}

void MainWindow::click(int id) const {
    SendMessageW(control(id), BM_CLICK, 0, 0);
    pump(state.main);
}

void MainWindow::choose(int id, int index) const {
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would raise is
    // sent by hand to the panel, which owns the box.
    SendMessageW(control(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(state.panel, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control(id)));
    pump(state.main);
}

void MainWindow::type_into(int id, const std::wstring& text) const {
    // SetWindowTextW raises no CBN_EDITCHANGE either, so that notification is sent to the panel in
    // the form the box itself would send.
    SetWindowTextW(control(id), text.c_str());
    SendMessageW(state.panel, WM_COMMAND, MAKEWPARAM(id, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(control(id)));
    pump(state.main);
}

std::wstring MainWindow::pane() const { return window_text(state.code_pane); }

void MainWindow::set_pane(const std::wstring& text) const {
    // The range 0 to -1 selects the whole text; EM_REPLACESEL with TRUE records the replacement so
    // it can be undone.
    SendMessageW(state.code_pane, EM_SETSEL, 0, -1);
    SendMessageW(state.code_pane, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void MainWindow::close() const {
    // The close box's system command rather than WM_CLOSE, so the window handles it as it handles
    // a click on the close box.
    SendMessageW(state.main, WM_SYSCOMMAND, SC_CLOSE, 0);
    pump(state.main);
}

void MainWindow::press_holding(UINT modifier, UINT key, bool and_shift) const {
    // GetKeyState reports the thread's keyboard state while the posted keys are handled, so the
    // modifiers are written into it first and the saved copy is put back only after pump has
    // delivered them.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE was[256];
    std::memcpy(was, keys, sizeof keys);
    for (UINT held : {VK_SHIFT, VK_CONTROL, VK_MENU})
        keys[held] = held == modifier || (held == VK_SHIFT && and_shift) ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND focus = GetFocus();
    // With Alt held the keys come as system keys, their context bit set.
    const bool alt = modifier == VK_MENU;
    const LPARAM context = alt ? 1 << 29 : 0;
    // Posted rather than sent, so they pass through pump and IsDialogMessageW as real keys do.
    // Both carry repeat count 1; the up message also sets bits 30 and 31, key previously down and
    // being released.
    PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | context);
    PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, 1 | context | (3u << 30));
    pump(state.main);
    SetKeyboardState(was);
}

void MainWindow::type(wchar_t ch) const {
    // Posted to whichever window has the focus at this moment, with repeat count 1, and delivered
    // through the dialog loop.
    PostMessageW(GetFocus(), WM_CHAR, ch, 1);
    pump(state.main);
}

void MainWindow::type(std::wstring_view text) const {
    for (wchar_t ch : text) type(ch);  // each to wherever the focus is by then
}

TemporaryStorage::TemporaryStorage() {
    // made counts instances in this process and the process id separates concurrent runs, so each
    // instance gets a fresh name: the second one here ends in -2.
    static int made = 0;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring tag = L"tavrelo-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
    // One tag names both the folder under the temp path and the key under HKCU\Software.
    storage_ = {std::wstring(temp) + tag, L"Software\\" + tag};
}

TemporaryStorage::~TemporaryStorage() {
    // Only these two files are deleted before the folder; RemoveDirectoryW removes an empty folder
    // only, so anything else left there keeps the folder in place.
    for (const wchar_t* name : {L"\\pane.txt", L"\\pane.txt.new"}) DeleteFileW((storage_.folder + name).c_str());
    RemoveDirectoryW(storage_.folder.c_str());
    RegDeleteTreeW(HKEY_CURRENT_USER, storage_.registry_key.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, storage_.registry_key.c_str());
}

void pump(HWND dialog) {
    MSG msg;
    // PeekMessageW with PM_REMOVE returns at once on an empty queue, so pump handles only what is
    // already queued and does not wait for later messages.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // As the modal dialog loop does: the message filter first, then the dialog manager.
        if (CallMsgFilterW(&msg, MSGF_DIALOGBOX)) continue;
        // With dialog null, as after destruction, every message goes straight to translation and
        // dispatch.
        if (dialog != nullptr && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

namespace {

// Calls `read` with the locked data of `format`, if the clipboard has it.
template <typename Read>
bool read_clipboard(UINT format, Read read) {
    // Opening fails while another process holds the clipboard; that gives false, the same as an
    // absent format.
    if (!OpenClipboard(nullptr)) return false;
    bool found = false;
    // found becomes true only when the handle exists and locks; once opened, the clipboard is
    // closed on every path.
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* p = GlobalLock(data)) {
            read(p, GlobalSize(data));
            GlobalUnlock(data);
            found = true;
        }
    }
    CloseClipboard();
    return found;
}

}  // namespace

std::optional<std::wstring> clipboard_unicode() {
    std::wstring text;
    // Copies up to the first null character; the block size is not used.
    if (!read_clipboard(CF_UNICODETEXT, [&](const void* p, std::size_t) { text = static_cast<const wchar_t*>(p); }))
        return std::nullopt;
    return text;
}

std::optional<std::string> clipboard_ansi() {
    std::string text;
    if (!read_clipboard(CF_TEXT, [&](const void* p, std::size_t) { text = static_cast<const char*>(p); }))
        return std::nullopt;
    return text;
}

std::size_t clipboard_block_size(UINT format) {
    std::size_t size = 0;
    // 0 when the clipboard could not be opened or lacks the format; otherwise GlobalSize's figure
    // for the block.
    read_clipboard(format, [&](const void*, std::size_t bytes) { size = bytes; });
    return size;
}

std::optional<LCID> clipboard_locale() {
    LCID lcid = 0;
    if (!read_clipboard(CF_LOCALE, [&](const void* p, std::size_t) { std::memcpy(&lcid, p, sizeof lcid); }))
        return std::nullopt;
    return lcid;
}

void put_clipboard_marker(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return;
    // EmptyClipboard drops every format already present and makes this process the owner, which
    // SetClipboardData needs. Once set, each block belongs to the system, so neither is freed
    // here.
    EmptyClipboard();
    // One more character for the terminating null.
    HGLOBAL unicode = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(unicode), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(unicode);
    SetClipboardData(CF_UNICODETEXT, unicode);
    // Each wide character becomes one char by conversion, which keeps the text unchanged for
    // ASCII.
    const std::string ascii(text.begin(), text.end());
    HGLOBAL ansi = GlobalAlloc(GMEM_MOVEABLE, ascii.size() + 1);
    std::memcpy(GlobalLock(ansi), ascii.c_str(), ascii.size() + 1);
    GlobalUnlock(ansi);
    SetClipboardData(CF_TEXT, ansi);
    CloseClipboard();
}

ClipboardHolder::ClipboardHolder(DWORD hold_ms) {
    // Process id and tick count make the event names distinct; both names go to the helper on its
    // command line, so the two processes open the same manual-reset events.
    const std::wstring tag = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());
    const std::wstring held_name = L"tavrelo-clipboard-held-" + tag, release_name = L"tavrelo-clipboard-release-" + tag;
    held_ = CreateEventW(nullptr, TRUE, FALSE, held_name.c_str());
    release_ = CreateEventW(nullptr, TRUE, FALSE, release_name.c_str());
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe = path;
    // The helper is looked for in the folder of this test executable.
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"clipboard_holder.exe";
    std::wstring command = L"\"" + exe + L"\" " + held_name + L" " + release_name;
    if (hold_ms != 0) command += L" " + std::to_wstring(hold_ms);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // On failure process_ stays zeroed and holding_ false, and release() then only clears
    // holding_.
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        return;
    const HANDLE either[] = {held_, process_.hProcess};
    // Waits up to 10 seconds for whichever comes first, the held event or the helper's exit;
    // holding_ is true only when the held event came first, so a helper that exited or never
    // signalled leaves it false.
    holding_ = WaitForMultipleObjects(2, either, FALSE, 10000) == WAIT_OBJECT_0;
}

void ClipboardHolder::release() {
    // Zeroing process_ after the handles are closed makes a second call, such as the destructor's
    // after an explicit release(), skip this block.
    if (process_.hProcess != nullptr) {
        // The release event tells the helper to let go; the wait of up to 10 seconds is for its
        // exit.
        SetEvent(release_);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
    }
    holding_ = false;
}

ClipboardHolder::~ClipboardHolder() {
    release();
    CloseHandle(held_);
    CloseHandle(release_);
}

std::wstring item_text(HWND tree, HTREEITEM item) {
    // Item text longer than 255 characters comes back cut to the buffer.
    wchar_t buffer[256] = {};
    TVITEMW tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = 256;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    return buffer;
}

std::wstring class_name(HWND window) {
    wchar_t buffer[64] = {};
    GetClassNameW(window, buffer, 64);
    return buffer;
}

int icon_width(HWND window, WPARAM which) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
    ICONINFO info{};
    // No icon, or GetIconInfo failing, gives 0.
    if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    // A monochrome icon has no colour bitmap, so its mask supplies the width. GetIconInfo makes
    // both bitmaps for the caller, so both are deleted here.
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

std::optional<FoundItem> first_with(LayoutItem::Kind kind) {
    // Searches in catalogue order, module by module and entry by entry, returning the first item
    // of that kind with its entry, or nullopt when no panel lays one out.
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module)
            for (const LayoutItem& item : layout_panel(entry).items)
                if (item.kind == kind) return FoundItem{entry, item};
    return std::nullopt;
}

}  // namespace tavrelo::win::test
