// Prints the session's behaviour cases (tests/session_cases.h) as JSON, so
// that the web page's test (session_test.py) drives the very cases the core's
// test runs, with the same expected results. Needs no library: the cases are
// data.
//
//     c++ -std=c++20 -Werror=switch -I. app/web/tests/session_cases_json.cpp && ./a.out > cases.json
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/web/key_names.h"
#include "tests/session_cases.h"

namespace {

using namespace tavrelo;
using namespace tavrelo::session_cases;

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A switch, so that a step added to the cases and not named here stops the
// build (-Werror=switch) instead of being run as another.
const char* name_of(Do what) {
    switch (what) {
    case Do::open: return "open";
    case Do::select: return "select";
    case Do::toggle_pick: return "toggle_pick";
    case Do::step: return "step";
    case Do::type: return "type";
    case Do::set_text: return "set_text";
    case Do::check: return "check";
    case Do::reset: return "reset";
    case Do::copy_entry: return "copy_entry";
    case Do::copy_entry_refused: return "copy_entry_refused";
    case Do::copy_all: return "copy_all";
    case Do::copy_all_refused: return "copy_all_refused";
    case Do::clear: return "clear";
    case Do::edit_pane: return "edit_pane";
    case Do::undo: return "undo";
    case Do::redo: return "redo";
    case Do::key: return "key";
    case Do::query: return "query";
    case Do::paste: return "paste";
    case Do::row: return "row";
    case Do::edition: return "edition";
    case Do::chip: return "chip";
    case Do::casts: return "casts";
    case Do::restart: return "restart";
    }
    // Reached only when `what` holds a value none of the cases above names.
    return "?";
}

// Indexes the tables by the enum's numeric value, so each table must list its names in the enum's
// order.
std::string name_of(Key key) { return std::string(web::key_names[static_cast<int>(key)]); }
std::string name_of(Focus focus) { return std::string(web::focus_names[static_cast<int>(focus)]); }

// An empty optional writes nothing, so an expectation a case leaves out has no key in the output
// at all. The comma is chosen by looking at the last character written: right after the object's
// opening brace, none goes in.
void member(std::string& out, const char* key, const std::optional<std::string_view>& value) {
    if (value) out += std::string(out.back() == '{' ? "" : ", ") + "\"" + key + "\": " + quoted(*value);
}

}  // namespace

int main() {
    std::string out = "{\"cases\": [\n";
    bool first_case = true;
    // The whole document is built in memory and written once at the end. Cases are separated by a
    // comma and a newline, so each case sits on its own line.
    for (const Case& c : cases()) {
        out += first_case ? "" : ",\n";
        first_case = false;
        out += "{\"name\": " + quoted(c.name) + ", \"steps\": [";
        bool first_step = true;
        for (const Step& step : c.steps) {
            out += first_step ? "" : ", ";
            first_step = false;
            // Every step carries all six fields, whatever its kind uses, so each step object has
            // the same keys.
            out += std::string("{\"do\": \"") + name_of(step.what) + "\", \"id\": " + std::to_string(step.id) +
                   ", \"index\": " + std::to_string(step.index) + ", \"text\": " + quoted(step.text) +
                   ", \"key\": \"" + name_of(step.key) + "\", \"focus\": \"" + name_of(step.focus) + "\"}";
        }
        out += "], \"expect\": {";
        const Expect& e = c.expect;
        member(out, "pane", e.pane);
        member(out, "clipboard", e.clipboard);
        member(out, "notice", e.notice);
        member(out, "snippet", e.snippet);
        member(out, "entry", e.entry);
        // The box number is written only when a shown text is expected. It goes just before
        // "shown" and uses the same brace check for its comma.
        if (e.shown) out += std::string(out.back() == '{' ? "" : ", ") + "\"box\": " + std::to_string(e.box);
        member(out, "shown", e.shown);
        member(out, "tip", e.tip);
        member(out, "top_row", e.top_row);
        member(out, "first_hit", e.first_hit);
        member(out, "selected", e.selected);
        // The enum is turned into its name through then_names, and that string_view becomes the
        // optional that member takes.
        if (e.then) member(out, "then", web::then_names[static_cast<int>(*e.then)]);
        member(out, "query", e.query);
        out += "}}";
    }
    out += "\n], \"damaged\": [\n";
    bool first_damaged = true;
    for (const DamagedCase& d : damaged_cases()) {
        out += first_damaged ? "" : ",\n";
        first_damaged = false;
        // A damaged case always writes all its fields, with pane_withheld as a JSON boolean rather
        // than a string.
        out += "{\"name\": " + quoted(d.name) + ", \"kept\": " + quoted(d.kept) + ", \"pane\": " + quoted(d.pane) +
               ", \"entry\": " + quoted(d.entry) + ", \"notice\": " + quoted(d.notice) +
               ", \"pane_withheld\": " + (d.pane_withheld ? "true" : "false") + "}";
    }
    out += "\n]}\n";
    // fputs adds no newline of its own; the text already ends with one.
    std::fputs(out.c_str(), stdout);
}
