// What the program keeps between runs: the code pane's text in a file under
// %APPDATA%\Tavrelo, and the rest of the session's kept pairs (settings, the
// open entry, every entry's values, the window's place) under
// HKCU\Software\Tavrelo.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/kept_state.h"
#include "catalogue/session.h"

namespace tavrelo::win {

struct Storage {
    std::wstring folder;        // holds pane.txt; empty: nothing is kept
    std::wstring registry_key;  // under HKEY_CURRENT_USER

    bool enabled() const { return !folder.empty(); }
};

// %APPDATA%\Tavrelo and Software\Tavrelo; no storage when %APPDATA% is unknown.
Storage user_storage();

// The largest pane kept, in UTF-8 bytes: one limit for saving and loading,
// so that whatever the program saves it can load again.
inline constexpr std::size_t pane_limit_bytes = kept_pane_limit;

// The pane's file as found at start, its bytes as they are: how they are
// shown and what the user is told is the session's (Session::load_pane).
PaneFile read_pane_file(const Storage& storage);

// Saves the pane's text (UTF-8), replacing the last copy only once the new
// one is whole. False when it could not be written or is over the limit,
// with why in `why` when given.
bool save_pane(const Storage& storage, std::wstring_view text, std::string* why = nullptr);

// Writes `text` to the file at `path` in UTF-8, replacing it; false when it could not.
bool write_text_file(const std::wstring& path, std::wstring_view text);

// The session's kept pairs (catalogue/session.h) but the pane, in kept_text's
// format in the one registry value "State": what load_kept returns, for
// Session::restore. Settings kept by an older version, one registry value
// each, are read into the same format when "State" is not there yet.
std::string load_kept(const Storage& storage);
bool save_kept(const Storage& storage, const KeptPairs& pairs);

}  // namespace tavrelo::win
