// What the web page asks of the core, as JSON texts. The page holds one
// session (catalogue/session.h) in the core: every click and key becomes one
// of its actions, and the page draws what the answer says. Besides, the
// settings that exist, the tree and the search, which need no session. The
// functions build natively too.
//
// Page settings are "edition=NAME", "casts=1" and "device=NAME" ("all": every
// device), one per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrelo::web {

// {"edition": {"value", "values": [{"name", "caption"}]}, "casts": {"value"},
// "device": {"value", "values": [{"name", "caption", "family"}]}}: the
// settings that change what the panels and snippets say, with their defaults,
// the editions and devices as the core's tables list them (every device
// first, without a family).
std::string settings_json();

// {"title", "about": {"label"}, "modules": [{"module", "label", "entries":
// [{"reference", "position", "label", "function", "tip"}]}]}: the tree the
// settings offer ("reference" names the entry: "GPIO:2");
// an entry whose function the edition lacks says "absent": true.
std::string tree_json(std::string_view page_settings = {});

// The entries matching `query`, best first: {"hits": [{"reference", "module", "position",
// "label", "function", "label_runs", "function_runs", "why"}], "none": TEXT,
// "notice": TEXT}; the runs cut the label and the function name into parts
// alternately not matched and matched (to highlight); "why" names the
// vocabulary words that carried the hit ("翻转 → 取反", or ""); "none" is what
// to show for no hits (with a chip chosen, what the chip lacks: "STM8S003 没有 CAN"); "notice" says that a long query was cut (or "").
// No hits for a blank query.
std::string search_json(std::string_view query, std::string_view page_settings = {});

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
//   read_in     C text pasted: the first library call's panel opens with the
//               values read, the notice says what was read (reader.h)
//   take_pane   the same, a text the page did not show yet (another tab's):
//               the answer carries it as "pane"
// The answer: {"ok", "notice", "reference" ("" for About), "settings",
// "can_undo", "can_redo", "values": {"link": [SETTING...], "state": {...},
// "shown": {ID: TEXT}, "tips": {ID: TEXT}}, "snippet"}, with "clipboard"
// (the text to copy) after copy_entry and begin_copy_all, "refused" (the
// settings given to open that do not fit), "pane" when the
// action changed the pane, and "panel" (panel_json's shape) when the page
// must draw the panel anew, with "written_for" ("芯片：STM8S003") after an
// entry's panel when a device is chosen.
std::string session_act(std::string_view action, std::string_view argument);

// Restores the kept state (session_kept's "state") and the kept pane (none:
// no pane was kept, or it could not be read and must not be written over);
// answers as session_act.
std::string session_restore(std::string_view state, std::optional<std::string_view> pane);

// The kept state: {"state": TEXT (one KEY=VALUE a line, the pane left out),
// "pane": TEXT or null (null: the stored pane must be left as it is)}.
std::string session_kept();

// The action of a key where the focus is (catalogue/keys.h), by their names:
// key "enter", "escape", "up", "down", "f3", "f6", "printable", "ctrl_f",
// "ctrl_s", "ctrl_z", "ctrl_y", "wheel"; focus "search_field", "tree",
// "search_results", "first_search_result", "push_button", "field",
// "code_pane", "elsewhere", and for the wheel what is under the pointer,
// "unfocused_box", "open_list". The answer is the action's name ("none", ...).
std::string key_action(std::string_view key, std::string_view focus);

// {"title", "text"}: the help page (catalogue/help.h).
std::string help_json();

}  // namespace tavrelo::web
