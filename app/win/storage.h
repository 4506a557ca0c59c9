// What the program keeps between runs: the code pane's text in a file under
// %APPDATA%\Tavrelo, and the small settings (the last opened entry, the
// window's position, the library edition and casts) under HKCU\Software\Tavrelo.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/settings.h"

namespace tavrelo::win {

struct Storage {
    std::wstring folder;        // holds pane.txt; empty: nothing is kept
    std::wstring registry_key;  // under HKEY_CURRENT_USER

    bool enabled() const { return !folder.empty(); }
};

// %APPDATA%\Tavrelo and Software\Tavrelo; no storage when %APPDATA% is unknown.
Storage user_storage();

struct Session {
    std::string last_entry;         // "CLK:10"; empty: none, or the About panel
    std::optional<POINT> position;  // the main window's top left corner, screen pixels
};

// The pane's text as last saved, or nothing when none was.
std::optional<std::wstring> load_pane(const Storage& storage);

// Saves the pane's text (UTF-8), replacing the last copy only once the new
// one is whole. False when it could not be written.
bool save_pane(const Storage& storage, std::wstring_view text);

Session load_session(const Storage& storage);
bool save_session(const Storage& storage, const Session& session);

// The edition and casts as last chosen; the defaults where none were, or
// where what is kept names no edition this program knows.
Settings load_settings(const Storage& storage);
bool save_settings(const Storage& storage, const Settings& settings);

}  // namespace tavrelo::win
