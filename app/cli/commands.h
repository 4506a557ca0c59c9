// The parts of the command line, one file each.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "catalogue/session.h"
#include "catalogue/settings.h"

namespace tavrelo::cli {

// entries.cpp: MODULE:N or a function name in the settings' tree, forgiving
// case, as the session reads it; a Failure naming the nearest names, the
// valid range or the device that lacks it when nothing fits.
Entry find_entry(std::string_view reference, const Settings& settings);

// setting.cpp: the snippet command's settings, in order, or a Failure; a
// token the chosen chip lacks is said to be so.
void apply_settings(PanelState& state, const Entry& entry, const PanelView& view, const Settings& chosen,
                    std::span<const std::string_view> settings);
// What the panel writes as it stands but a compiler would refuse or change:
// empty text fields, numbers outside their parameter's type. One line of
// each such control's doubt, or "" when there is none.
std::string doubtful_values(const PanelState& state, const PanelView& view);
// "GPIO_Pin (choice box 1005)", "radio buttons 1002 and 1003"
std::string describe(const Control& control);
std::string control_kind(const Control& control);  // "choice box 1005"
// The prototype parameter a control fills; an empty one for a label.
const Parameter& parameter_of(const Control& control);

// show.cpp: one panel as a person reads it; with `layout`, also the ids,
// item numbers and the panel's layout in dialog units.
void show(std::ostream& out, const Entry& entry, const Settings& settings, bool layout);

// lsp/server.cpp: the lsp command, serving `in` to `out`; the exit status.
int serve_editor(std::istream& in, std::ostream& out, const Settings& settings);

// read.cpp: the first library call in the words (joined by spaces) as
// ENTRY and SETTINGs of the snippet command, each one shell word, or as
// JSON; what the reader finds wrong in that call goes to `warning`.
std::string read_call(std::span<const std::string_view> words, const Settings& settings, bool json,
                      std::string& warning);
// Each call in the files (standard input when none) with its place, label
// and arguments' meanings, and the findings; as text or JSON.
struct ExplainOutput {
    std::string text;
    int findings = 0;
};
ExplainOutput explain(std::span<const std::string_view> files, const Settings& settings, bool json);

// export_vscode.cpp: text as a VS Code snippet body holds it, outside and
// inside a choice placeholder.
std::string escaped_text(std::string_view text);
std::string escaped_choice(std::string_view text);
// An entry's default call with each control a placeholder offering what the
// panel offers, its default first (lines joined by "\n"): the snippet
// file's body, and what the language server inserts for a function name.
std::string snippet_body(const Entry& entry, const Settings& settings);

}  // namespace tavrelo::cli
