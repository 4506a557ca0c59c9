#include "app/win/storage.h"

#include <shlobj.h>

#include "app/win/text.h"

namespace tavrelo::win {
namespace {

std::wstring pane_file(const Storage& storage) { return storage.folder + L"\\pane.txt"; }

constexpr wchar_t last_entry_value[] = L"LastEntry";
constexpr wchar_t left_value[] = L"WindowLeft";
constexpr wchar_t top_value[] = L"WindowTop";
constexpr wchar_t edition_value[] = L"Edition";  // "classic" or "2.3"
constexpr wchar_t casts_value[] = L"Casts";      // 1: casts on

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

}  // namespace

Storage user_storage() {
    wchar_t appdata[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appdata))) return {};
    return {std::wstring(appdata) + L"\\Tavrelo", L"Software\\Tavrelo"};
}

std::optional<std::wstring> load_pane(const Storage& storage) {
    if (!storage.enabled()) return std::nullopt;
    HANDLE file = CreateFileW(pane_file(storage).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    LARGE_INTEGER size{};
    bool whole = GetFileSizeEx(file, &size) && size.QuadPart < (64 << 20);
    if (whole) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        whole = bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                                  read == bytes.size());
    }
    CloseHandle(file);
    if (!whole) return std::nullopt;
    return widen(bytes);
}

bool save_pane(const Storage& storage, std::wstring_view text) {
    if (!storage.enabled()) return true;
    const int made = SHCreateDirectoryExW(nullptr, storage.folder.c_str(), nullptr);
    if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) return false;
    // Written beside the last copy and then put in its place, so a failed
    // write (a full disk) never leaves half a pane behind.
    const std::wstring target = pane_file(storage), fresh = target + L".new";
    HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string bytes = narrow(text);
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

Session load_session(const Storage& storage) {
    Session session;
    HKEY key = open_for_reading(storage);
    if (key == nullptr) return session;
    if (auto entry = read_string(key, last_entry_value)) session.last_entry = std::move(*entry);
    const auto left = read_dword(key, left_value), top = read_dword(key, top_value);
    if (left && top) session.position = POINT{static_cast<LONG>(*left), static_cast<LONG>(*top)};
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
    RegCloseKey(key);
    return settings;
}

bool save_settings(const Storage& storage, const Settings& settings) {
    if (!storage.enabled()) return true;
    HKEY key = open_for_writing(storage);
    if (key == nullptr) return false;
    const bool saved = write_string(key, edition_value, edition_name(settings.edition)) &&
                       write_dword(key, casts_value, settings.casts ? 1 : 0);
    RegCloseKey(key);
    return saved;
}

}  // namespace tavrelo::win
