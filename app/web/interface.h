// What the web page asks of the core, as JSON texts: the settings that exist,
// the tree, one entry's panel with its controls' state, and the snippet for a
// set of control settings. The page renders these answers and derives
// nothing itself; the functions build natively too.
//
// Control settings are written as on the command line, one per line: "ID"
// checks radio button ID, "ID=N" (or "ID=TOKEN", "ID=A|B") picks items of
// choice box ID, "ID:=TEXT" types TEXT into choice box ID, "ID=TEXT" fills
// text field ID. Page settings are "edition=NAME" and "casts=1", one per line.
#pragma once

#include <string>
#include <string_view>

namespace tavrelo::web {

// {"edition": {"value", "values": [NAME...]}, "casts": {"value"}}: the
// settings that change what the panels and snippets say, with their defaults.
std::string settings_json();

// {"title", "about": {"label", "template"}, "modules": [{"module", "label",
// "entries": [{"position", "label", "function"}]}]} in the settings' edition;
// an entry whose function the edition lacks says "absent": true.
std::string tree_json(std::string_view page_settings = {});

// The entry's panel after the control settings, or null for an unknown
// reference. It holds the entry's fields as `tavrelo-cli export` writes them,
// and for the page "items" (the pieces below the description in display
// order), "state" (each control's value by id), "limits", and "rejected" (the
// settings that did not apply, with their reasons); "snippet" is the one the
// state writes.
std::string panel_json(std::string_view reference, std::string_view control_settings = {},
                       std::string_view page_settings = {});

// {"snippet": TEXT} (UTF-8, CR LF line ends) for the entry after the control
// settings, or {"error": REASON} when the entry or a setting is bad.
std::string snippet_json(std::string_view reference, std::string_view control_settings = {},
                         std::string_view page_settings = {});

// The entries matching `query`, best first: [{"module", "position", "label",
// "function"}]; empty for a blank query.
std::string search_json(std::string_view query, std::string_view page_settings = {});

}  // namespace tavrelo::web
