#include "app/win/storage.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdint>

#include "app/win/text.h"
#include "catalogue/device.h"

namespace tavrelo::win {
namespace {

std::wstring pane_file(const Storage& storage) { return storage.folder + L"\\pane.txt"; }

constexpr wchar_t last_entry_value[] = L"LastEntry";
constexpr wchar_t left_value[] = L"WindowLeft";
constexpr wchar_t top_value[] = L"WindowTop";
constexpr wchar_t width_value[] = L"WindowWidth";
constexpr wchar_t height_value[] = L"WindowHeight";
constexpr wchar_t maximized_value[] = L"WindowMaximized";
constexpr wchar_t pane_extra_value[] = L"PaneExtra";
constexpr wchar_t edition_value[] = L"Edition";  // "classic" or "2.3"
constexpr wchar_t casts_value[] = L"Casts";      // 1: casts on
constexpr wchar_t device_value[] = L"Device";    // "STM8S003", or "all"

std::optional<std::string> read_string(HKEY key, const wchar_t* name) {
    wchar_t value[64] = {};
    DWORD size = sizeof value - sizeof(wchar_t), type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    return narrow(value);
}

bool write_string(HKEY key, const wchar_t* name, std::string_view value) {
    const std::wstring text = widen(value);
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

HKEY open_for_reading(const Storage& storage) {
    HKEY key = nullptr;
    if (!storage.enabled() ||
        RegOpenKeyExW(HKEY_CURRENT_USER, storage.registry_key.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY open_for_writing(const Storage& storage) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, storage.registry_key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

std::optional<DWORD> read_dword(HKEY key, const wchar_t* name) {
    DWORD value = 0, size = sizeof value, type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

bool write_dword(HKEY key, const wchar_t* name, DWORD value) {
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
           ERROR_SUCCESS;
}

// What the user is told about a kept pane that is not shown as it was saved.
constexpr wchar_t pane_too_large[] =
    L"保存的代码框文件超过64 MiB，无法读入。原文件保持不变，本次运行中代码框的内容不会保存。";
constexpr wchar_t pane_unreadable[] =
    L"保存的代码框文件无法读取。原文件保持不变，本次运行中代码框的内容不会保存。";
constexpr wchar_t pane_left_as_is[] = L"在修改代码框之前，原文件保持不变。";

// Bytes in a code page, or nothing when they are not valid in it.
std::optional<std::wstring> decode(UINT code_page, std::string_view bytes) {
    if (bytes.empty()) return std::wstring();
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), length);
    return text;
}

// The pane for the bytes of its file. Bytes that are not UTF-8 are read as
// GBK (what older editors wrote), or else with replacement characters; a NUL,
// which an edit control cannot hold, shows as the NUL symbol. Either way the
// user is told, and the file stays as it is until the pane changes.
KeptPane shown_pane(std::string_view bytes) {
    KeptPane pane{KeptPane::Found::whole, {}, {}};
    std::wstring reason;
    if (auto text = decode(CP_UTF8, bytes)) {
        pane.text = std::move(*text);
    } else if (auto gbk = decode(936, bytes)) {
        pane.text = std::move(*gbk);
        reason = L"保存的代码框文件不是UTF-8编码，已按GBK编码显示。";
    } else {
        pane.text = widen(bytes);
        reason = L"保存的代码框文件不是UTF-8编码，无法识别的字节显示为\uFFFD。";
    }
    if (pane.text.find(L'\0') != std::wstring::npos) {
        std::replace(pane.text.begin(), pane.text.end(), L'\0', L'\u2400');
        reason += L"保存的代码框文件含有空字符（NUL），显示为\u2400。";
    }
    if (!reason.empty()) {
        pane.found = KeptPane::Found::shown_as;
        pane.notice = reason + pane_left_as_is;
    }
    return pane;
}

}  // namespace

Storage user_storage() {
    wchar_t appdata[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appdata))) return {};
    return {std::wstring(appdata) + L"\\Tavrelo", L"Software\\Tavrelo"};
}

KeptPane load_pane(const Storage& storage) {
    if (!storage.enabled()) return {};
    HANDLE file = CreateFileW(pane_file(storage).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        return {KeptPane::Found::unreadable, {}, pane_unreadable};
    }
    std::string bytes;
    LARGE_INTEGER size{};
    const bool fits = GetFileSizeEx(file, &size) && static_cast<std::uint64_t>(size.QuadPart) <= pane_limit_bytes;
    bool whole = fits;
    if (fits) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        whole = bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                                  read == bytes.size());
    }
    CloseHandle(file);
    if (!fits) return {KeptPane::Found::unreadable, {}, pane_too_large};
    if (!whole) return {KeptPane::Found::unreadable, {}, pane_unreadable};
    return shown_pane(bytes);
}

bool save_pane(const Storage& storage, std::wstring_view text) {
    if (!storage.enabled()) return true;
    const int made = SHCreateDirectoryExW(nullptr, storage.folder.c_str(), nullptr);
    if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) return false;
    // Written beside the last copy and then put in its place, so a failed
    // write (a full disk) never leaves half a pane behind.
    const std::wstring target = pane_file(storage), fresh = target + L".new";
    const std::string bytes = narrow(text);
    if (bytes.size() > pane_limit_bytes) return false;  // it could not be loaded again
    HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                                   nullptr) &&
                                         written == bytes.size());
    CloseHandle(file);
    if (!whole || !MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(fresh.c_str());
        return false;
    }
    return true;
}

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

Session load_session(const Storage& storage) {
    Session session;
    HKEY key = open_for_reading(storage);
    if (key == nullptr) return session;
    if (auto entry = read_string(key, last_entry_value)) session.last_entry = std::move(*entry);
    const auto left = read_dword(key, left_value), top = read_dword(key, top_value);
    if (left && top) session.position = POINT{static_cast<LONG>(*left), static_cast<LONG>(*top)};
    // A size is checked against the screen where it is used; here only
    // against values no window has.
    const auto width = read_dword(key, width_value), height = read_dword(key, height_value);
    if (width && height && *width > 0 && *height > 0 && *width < 100000 && *height < 100000)
        session.size = SIZE{static_cast<LONG>(*width), static_cast<LONG>(*height)};
    session.maximized = read_dword(key, maximized_value).value_or(0) != 0;
    const DWORD extra = read_dword(key, pane_extra_value).value_or(0);
    session.pane_extra = extra < 100000 ? static_cast<int>(extra) : 0;
    RegCloseKey(key);
    return session;
}

bool save_session(const Storage& storage, const Session& session) {
    if (!storage.enabled()) return true;
    HKEY key = open_for_writing(storage);
    if (key == nullptr) return false;
    bool saved = write_string(key, last_entry_value, session.last_entry);
    if (session.position) {
        saved = write_dword(key, left_value, static_cast<DWORD>(session.position->x)) && saved;
        saved = write_dword(key, top_value, static_cast<DWORD>(session.position->y)) && saved;
    }
    if (session.size) {
        saved = write_dword(key, width_value, static_cast<DWORD>(session.size->cx)) && saved;
        saved = write_dword(key, height_value, static_cast<DWORD>(session.size->cy)) && saved;
    }
    saved = write_dword(key, maximized_value, session.maximized ? 1 : 0) && saved;
    saved = write_dword(key, pane_extra_value, static_cast<DWORD>(std::max(0, session.pane_extra))) && saved;
    RegCloseKey(key);
    return saved;
}

Settings load_settings(const Storage& storage) {
    Settings settings;
    HKEY key = open_for_reading(storage);
    if (key == nullptr) return settings;
    if (const auto name = read_string(key, edition_value))
        settings.edition = edition_named(*name).value_or(Edition::classic);
    settings.casts = read_dword(key, casts_value).value_or(0) != 0;
    if (const auto name = read_string(key, device_value)) settings.device = device_named(*name).value_or(nullptr);
    RegCloseKey(key);
    return settled(settings);  // a device brings its edition
}

bool save_settings(const Storage& storage, const Settings& settings) {
    if (!storage.enabled()) return true;
    HKEY key = open_for_writing(storage);
    if (key == nullptr) return false;
    const bool saved = write_string(key, edition_value, edition_name(settings.edition)) &&
                       write_dword(key, casts_value, settings.casts ? 1 : 0) &&
                       write_string(key, device_value, device_name(settings.device));
    RegCloseKey(key);
    return saved;
}

}  // namespace tavrelo::win
