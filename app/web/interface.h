// What the web page asks of the core, as JSON texts. The page holds one
// session (catalogue/session.h) in the core: every click and key becomes one
// of its actions, and the page draws what the answer says, the tree's rows
// and the search's hits included. Besides, the settings that exist and the
// tree for given settings (for the build and the export check), which need
// no session. The functions build natively too.
//
// Page settings are "edition=NAME", "casts=1" and "device=NAME" ("all": every
// device), one per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrelo::web {

// {"edition": {"value", "values": [{"name", "caption"}]}, "casts": {"value"},
// "device": {"value", "values": [{"name", "caption", "family"}]},
// "pane_typing_pause_ms"}: the settings that change what the panels and
// snippets say, with their defaults, the editions and devices as the core's
// tables list them (every device first, without a family); and how long a
// pause in typing the pane is before the page reports it (Session).
std::string settings_json();

// {"title", "about": {"label"}, "modules": [{"module", "label", "entries":
// [{"reference", "position", "label", "function", "tip"}]}]}: the tree the
// settings offer ("reference" names the entry: "GPIO:2");
// an entry whose function the edition lacks says "absent": true.
std::string tree_json(std::string_view page_settings = {});

// The entry's panel after the control settings (one a line, as the command
// line writes them), or null for an unknown reference: the export's fields
// and what the page draws besides (catalogue/entry_json.h).
std::string panel_json(std::string_view reference, std::string_view control_settings = {},
                       std::string_view page_settings = {});

// One action on the page's session, by name, with its argument:
//   open        REFERENCE, then settings to apply one a line: a fresh panel
//   resume      REFERENCE: the panel as it was left
//   apply       SETTING ("ID", "ID=N", "ID=A|B", "ID:=TEXT", "ID=TEXT")
//   type        "ID=TEXT": a value typed into box ID (an item's spelling picks it)
//   set_text    "ID=TEXT": the text of field ID; both say in the notice what
//               they doubt in a value written as typed
//   toggle      "ID=N": pick or unpick item N of a combinable box
//   step        "ID=1" or "ID=-1": an arrow key on box ID
//   settings    the page settings; each one changed is chosen as the
//               session chooses it (a device brings its edition)
//   reset, copy_entry, begin_copy_all, clear, undo, redo
//   finish_copy_entry, finish_copy_all   "1" when the clipboard took the text
//   edit_pane   the pane's whole text as the user left it
//   read_in     C text read in (读入代码): the first library call's panel
//               opens with the values read, the notice says what was read,
//               a search gives way to the tree (Session::read_code)
//   paste       text pasted into the search field (Session::paste_into_search):
//               "then" says whether it was read in or is the field's own paste
//   query       the search field's text
//   row         N: the user selects row N (a click)
//   expand      "N=1" or "N=0": module row N expanded or collapsed
//   press       a key where the focus is, one NAME=VALUE a line: "key"
//               and "focus" (key_names.h), "box" (the focused box's id),
//               "turn" (the wheel: 1 towards the user, -1 away), "typed"
//               (the printable character); "then" says what is left to the
//               widget, "then_row" the row it concerns
//   pane_saved  "1" when the pane was kept, else why not: told once, and
//               again only after a later success
//   take_pane   the same, a text the page did not show yet (another tab's):
//               the answer carries it as "pane"
// The answer: {"ok", "notice", "reference" ("" for About), "settings",
// "can_undo", "can_redo", "values": {"link": [SETTING...], "state": {...},
// "shown": {ID: TEXT}, "tips": {ID: TEXT}}, "snippet", "tree": {"version",
// "selected" (a row, -1 for none), "searching", "query", "expanded": [ROW...]}},
// with "rows" when they were made anew since the last answer: [{"kind"
// ("about", "module", "entry", "none"), "parent" (a row, -1 at the top),
// "reference", "label", and for an entry "function", "tip", "greyed" (the
// edition lacks it), and for a hit "label_runs", "function_runs" (runs
// alternately not matched and matched) and "why" (the vocabulary words that
// carried it)}]; with "then" and "then_row" after press and paste; "clipboard"
// (the text to copy) after copy_entry and begin_copy_all, "refused" (the
// settings given to open that do not fit), "pane" when the
// action changed the pane, and "panel" (panel_json's shape) when the page
// must draw the panel anew, with "written_for" ("芯片：STM8S003") after an
// entry's panel when a device is chosen.
std::string session_act(std::string_view action, std::string_view argument);

// Restores the kept state (session_kept's "state") and the kept pane (none:
// no pane was kept, or it could not be read and must not be written over,
// `unreadable` then saying why); answers as session_act.
std::string session_restore(std::string_view state, std::optional<std::string_view> pane,
                            std::string_view unreadable = {});

// The kept state: {"state": TEXT (one KEY=VALUE a line, the pane left out),
// "pane": TEXT or null (null: the stored pane must be left as it is, as
// Session::pane_to_save says)}.
std::string session_kept();

// {"title", "text"}: the help page (catalogue/help.h).
std::string help_json();

}  // namespace tavrelo::web
