// What the web page asks of the core, as JSON texts: the tree, one entry's
// panel with its controls' state, and the snippet for a set of settings.
// The page renders these answers and derives nothing itself; the same
// functions build natively, so their answers can be checked without a browser.
//
// Settings are written as on the command line, one per line: "ID" checks
// radio button ID, "ID=N" selects item N of choice box ID, "ID=TEXT" fills
// text field ID.
#pragma once

#include <string>
#include <string_view>

namespace tavrelo::web {

// {"title", "about": {"label", "template"}, "modules": [{"module", "label", "entries": [{"position", "label", "function"}]}]}
std::string tree_json();

// The entry's panel after the settings, or null for an unknown reference.
// Besides the entry's fields it holds "items" (the panel's pieces in display
// order), "state" (each control's value by id), "snippet" for that state and
// "rejected" (the settings that did not apply, each with its reason).
std::string panel_json(std::string_view reference, std::string_view settings = {});

// {"snippet": TEXT} (UTF-8, CR LF line ends) for the entry after the
// settings, or {"error": REASON} when the entry or a setting is bad.
std::string snippet_json(std::string_view reference, std::string_view settings = {});

}  // namespace tavrelo::web
