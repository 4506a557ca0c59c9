/*
 * Finds where the program's state is kept and moves that state in and out: the code pane's UTF-8
 * text goes to a file, and every other kept pair goes to one registry string under
 * HKEY_CURRENT_USER. The folder comes from the APPDATA variable when it names an existing folder
 * by full path; otherwise shell32 is loaded to ask for it, and an empty answer turns storage off.
 * While storage is off, reads give empty results and saves report success without writing. A pane
 * is written to a ".new" file and then moved over the old one. Kept pairs fall back to per-setting
 * registry values when "State" is missing, and those values are deleted once "State" is written.
 * Failures are reported in the system's own words.
 */
#include "app/win/storage.h"

#include <shlobj.h>  // CSIDL_APPDATA; shell32 itself is loaded only when asked

#include <algorithm>
#include <cstdint>

#include "app/win/text.h"

namespace tavrelo::win {
namespace {

// The user's roaming application-data folder. Windows gives each logged-on
// session its path as APPDATA: read there, start-up need not load the shell
// and the dozen libraries under it; the shell is asked only when APPDATA is
// missing or is not a folder's full path.
std::wstring appdata_folder() {
    wchar_t folder[MAX_PATH] = {};
    // The result is 0 when APPDATA is missing, and the size needed when the buffer is too small,
    // so `length < MAX_PATH` also rejects a cut-off path.
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
    // Accepts a drive path such as "C:\Users\a\AppData\Roaming" or a "\\"-prefixed network path. A
    // relative or unexpanded value goes to the shell instead.
    const bool full_path = length >= 3 && length < MAX_PATH &&
                           ((folder[1] == L':' && folder[2] == L'\\') || (folder[0] == L'\\' && folder[1] == L'\\'));
    const DWORD attributes = full_path ? GetFileAttributesW(folder) : INVALID_FILE_ATTRIBUTES;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        std::wstring path(folder, length);
        // Keeps a drive root such as "C:\" whole; "D:\data\" becomes "D:\data".
        if (path.size() > 3 && path.back() == L'\\') path.pop_back();  // as the shell gives it: no closing backslash
        return path;
    }
    using GetFolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    // Resolved at run time, so shell32 is loaded only on this path.
    const HMODULE shell = LoadLibraryW(L"shell32.dll");
    const auto get_folder_path =
        shell != nullptr ? reinterpret_cast<GetFolderPath>(reinterpret_cast<void*>(GetProcAddress(shell, "SHGetFolderPathW")))
                         : nullptr;
    folder[0] = L'\0';
    // An empty result tells user_storage to turn storage off.
    if (get_folder_path == nullptr || FAILED(get_folder_path(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return {};
    return folder;
}

// Makes `folder` and any folder above it that is missing.
bool make_folder(const std::wstring& folder) {
    // Only a missing parent leads to recursion. For "C:\a\b\c" when only "C:\a" exists, "c" fails
    // with ERROR_PATH_NOT_FOUND, "C:\a\b" is made, and "c" is tried again. An existing folder
    // counts as success.
    if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
    if (GetLastError() != ERROR_PATH_NOT_FOUND) return false;
    const std::size_t parent = folder.find_last_of(L'\\');
    // Stops at a path with no backslash, or one whose only backslash is first, since no parent can
    // be made from it.
    if (parent == std::wstring::npos || parent == 0 || !make_folder(folder.substr(0, parent))) return false;
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

std::wstring pane_file(const Storage& storage) { return storage.folder + L"\\pane.txt"; }

// The single registry value that holds every kept pair but the pane.
constexpr wchar_t state_value[] = L"State";

// What an older version kept, one value each; read when "State" is not there.
constexpr struct {
    const wchar_t* name;
    const char* key;  // the session's key
    bool number;      // a REG_DWORD
} legacy_values[] = {
    {L"LastEntry", "entry", false},           {L"Edition", "edition", false},
    {L"Device", "device", false},             {L"Casts", "casts", true},
    {L"WindowLeft", "window.left", true},     {L"WindowTop", "window.top", true},
    {L"WindowWidth", "window.width", true},   {L"WindowHeight", "window.height", true},
    {L"WindowMaximized", "window.maximized", true}, {L"PaneExtra", "window.pane_extra", true},
};

// The whole value, embedded NULs included; a terminating NUL is dropped.
std::optional<std::string> read_string(HKEY key, const wchar_t* name) {
    DWORD size = 0, type = 0;
    // The first call only learns the type and the size in bytes. Anything but REG_SZ counts as
    // absent.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    // One wide character more than the reported bytes hold, so an odd byte count still fits.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    // Trims to the bytes the second call reports. For "ab" stored with its NUL: 6 bytes, a buffer
    // of 4 characters, resized to 3, then the NUL is dropped, leaving "ab". If the value grew
    // between the calls, the second query fails and the result is nullopt.
    value.resize(size / sizeof(wchar_t));
    if (!value.empty() && value.back() == L'\0') value.pop_back();
    return narrow(value);
}

// The byte count includes the terminating NUL: "ab" is written as 6 bytes.
bool write_string(HKEY key, const wchar_t* name, std::string_view value) {
    const std::wstring text = widen(value);
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// Disabled storage, or a key that is not there, gives null, which load_kept turns into an empty
// result.
HKEY open_for_reading(const Storage& storage) {
    HKEY key = nullptr;
    if (!storage.enabled() ||
        RegOpenKeyExW(HKEY_CURRENT_USER, storage.registry_key.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// Creates the key when missing. It does not check `enabled()`; save_kept does that before calling
// it.
HKEY open_for_writing(const Storage& storage) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, storage.registry_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// Only a REG_DWORD that fits in 4 bytes is read; any other type or size gives nullopt.
std::optional<DWORD> read_dword(HKEY key, const wchar_t* name) {
    DWORD value = 0, size = sizeof value, type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

// The system's words for `error`, for a notice.
std::string system_words(DWORD error) {
    // FORMAT_MESSAGE_ALLOCATE_BUFFER has the system allocate `text`, which LocalFree releases.
    // When no message is found, `text` stays null, the length is 0, and the numeric fallback is
    // used.
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words(text != nullptr ? text : L"", length);
    if (text != nullptr) LocalFree(text);
    // Strips trailing line breaks, spaces and periods: "Access is denied.\r\n" becomes "Access is
    // denied".
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ' || words.back() == L'.'))
        words.pop_back();
    return words.empty() ? "错误 " + std::to_string(error) : narrow(words);
}

}  // namespace

// An empty folder leaves the default Storage, which is disabled.
Storage user_storage() {
    const std::wstring appdata = appdata_folder();
    if (appdata.empty()) return {};
    return {appdata + L"\\Tavrelo", L"Software\\Tavrelo"};
}

PaneFile read_pane_file(const Storage& storage) {
    if (!storage.enabled()) return {};
    HANDLE file = CreateFileW(pane_file(storage).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A missing file or folder means nothing was kept, so the default PaneFile is returned.
        // Any other error makes the file unreadable, with the reason attached.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        return {PaneFile::Found::unreadable, {}, system_words(error)};
    }
    // A file over the limit is read no further than one byte past it.
    PaneFile pane{PaneFile::Found::bytes};
    LARGE_INTEGER size{};
    bool whole = GetFileSizeEx(file, &size) != FALSE;
    if (whole) {
        // The extra byte lets the caller tell a file over the limit from one exactly at it.
        pane.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size.QuadPart, kept_pane_limit + 1)));
        DWORD read = 0;
        // An empty file skips ReadFile. A short read counts as a failure.
        whole = pane.bytes.empty() ||
                (ReadFile(file, pane.bytes.data(), static_cast<DWORD>(pane.bytes.size()), &read, nullptr) &&
                 read == pane.bytes.size());
    }
    // Read before CloseHandle, which could change it; it is used only when the read failed.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!whole) return {PaneFile::Found::unreadable, {}, system_words(error)};
    return pane;
}

bool save_pane(const Storage& storage, std::wstring_view text, std::string* why) {
    const auto failed = [&](DWORD error) {
        if (why != nullptr) *why = system_words(error);
        return false;
    };
    // With storage off there is nothing to keep, and that counts as saved.
    if (!storage.enabled()) return true;
    if (!make_folder(storage.folder)) return failed(GetLastError());
    // Written beside the last copy and then put in its place, so a failed
    // write (a full disk) never leaves half a pane behind.
    const std::wstring target = pane_file(storage), fresh = target + L".new";
    const std::string bytes = narrow(text);
    // The limit counts UTF-8 bytes after conversion, not characters.
    if (bytes.size() > pane_limit_bytes) {  // it could not be loaded again
        // Shifting by 20 divides by 1,048,576, so the message states the limit in whole MiB,
        // rounded down.
        if (why != nullptr) *why = "超过 " + std::to_string(pane_limit_bytes >> 20) + " MiB";
        return false;
    }
    // CREATE_ALWAYS empties any ".new" left by an earlier failed run.
    HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failed(GetLastError());
    DWORD written = 0;
    const bool whole = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                                   nullptr) &&
                                         written == bytes.size());
    // Taken before CloseHandle so the write's own error is the one reported.
    const DWORD write_error = whole ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    // The move is tried only after a whole write. On either failure the ".new" file is removed and
    // the last good pane stays. The error reported is the move's when the write succeeded.
    if (!whole || !MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = whole ? GetLastError() : write_error;
        DeleteFileW(fresh.c_str());
        return failed(error);
    }
    return true;
}

// Writes in place, with no temporary file. Empty text leaves an empty file. A failed CloseHandle
// also makes the result false.
bool write_text_file(const std::wstring& path, std::wstring_view text) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string bytes = narrow(text);
    DWORD written = 0;
    const bool whole = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                                   nullptr) &&
                                         written == bytes.size());
    return CloseHandle(file) && whole;
}

// An existing "State" wins. Otherwise the older values are gathered into the same text: empty
// strings are skipped, and numbers are read as signed, so 0xFFFFFFF6 becomes "-10".
std::string load_kept(const Storage& storage) {
    HKEY key = open_for_reading(storage);
    if (key == nullptr) return {};
    std::optional<std::string> kept = read_string(key, state_value);
    if (!kept) {
        KeptPairs pairs;
        for (const auto& legacy : legacy_values) {
            if (!legacy.number) {
                if (auto text = read_string(key, legacy.name); text && !text->empty()) pairs.emplace_back(legacy.key, *text);
            } else if (const auto number = read_dword(key, legacy.name)) {
                // Positions left of or above the main monitor were kept as DWORDs.
                pairs.emplace_back(legacy.key, std::to_string(static_cast<std::int32_t>(*number)));
            }
        }
        kept = kept_text(pairs);
    }
    RegCloseKey(key);
    return *kept;
}

// Drops "pane", writes every other pair into "State", and deletes the older values only after that
// write succeeds. A failed save therefore leaves them to be read again. Deleting a value that is
// absent has no effect on the result.
bool save_kept(const Storage& storage, const KeptPairs& pairs) {
    if (!storage.enabled()) return true;
    HKEY key = open_for_writing(storage);
    if (key == nullptr) return false;
    KeptPairs without_pane;
    for (const auto& pair : pairs)
        if (pair.first != "pane") without_pane.push_back(pair);  // the pane has its own file
    bool saved = write_string(key, state_value, kept_text(without_pane));
    if (saved)
        for (const auto& legacy : legacy_values) RegDeleteValueW(key, legacy.name);
    RegCloseKey(key);
    return saved;
}

}  // namespace tavrelo::win
