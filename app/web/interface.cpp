/*
 * Answers the page's requests as JSON texts, built from the catalogue and from one session that
 * lives as long as the program. settings_json, tree_json, panel_json and help_json need only their
 * arguments and the catalogue; session_act and session_restore both go through act, which performs
 * one action on the session from page_session and then writes a common answer. Arguments that
 * carry several settings are split into lines by lines_of, and "ID=N" pairs are read by
 * id_and_number. The answer's rows, pane and panel are sent only when they changed, which act
 * finds by comparing with what it saw before the action or last sent.
 */
#include "app/web/interface.h"

#include "app/web/key_names.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/entry_json.h"
#include "catalogue/help.h"
#include "catalogue/keys.h"
#include "catalogue/navigation.h"
#include "catalogue/kept_state.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "catalogue/search.h"
#include "catalogue/session.h"
#include "catalogue/settings.h"

namespace tavrelo::web {
namespace {

// The views point into `text`, so they are valid only while that text lives. Empty lines are
// dropped and a last line without a newline is kept: "a\n\nb" gives {"a", "b"}. A '\r' before a
// newline stays part of its line.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (const auto line = text.substr(0, end); !line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Unknown names and values are left as they were: an old page's saved
// settings never stop a newer core.
Settings page_settings_of(std::string_view text, Settings settings = {}) {
    // The part before the first '=' is the name; a line with no '=' becomes a name with an empty
    // value. Settings the text does not name keep the values passed in, which is how act's
    // "settings" action changes only what the page sends.
    for (std::string_view line : lines_of(text)) {
        const auto equals = line.find('=');
        const auto name = line.substr(0, equals);
        const auto value = equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
        if (name == "edition") {
            if (const auto edition = edition_named(value)) settings.edition = *edition;
        } else if (name == "casts") {
            // Any value but "1", an empty one included, turns casts off.
            settings.casts = value == "1";
        } else if (name == "device") {
            if (const auto device = device_named(value)) settings.device = *device;
        }
    }
    return settings;
}

void write_settings(JsonWriter& json, const Settings& settings) {
    json.begin_object()
        .key("edition").value(edition_name(settings.edition))
        .key("casts").value(settings.casts)
        .key("device").value(device_name(settings.device))
        .end_object();
}

// "ID=N" as two numbers; false for anything else.
bool id_and_number(std::string_view text, int& id, int& number) {
    // With no '=' the text is refused before either side is read.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    // Takes an optional '-' and then one to nine digits. Nine digits at most keeps out * 10 +
    // digit within int (999999999 fits). "+5", "" and "12a" are refused, and "-0" gives 0. On a
    // refusal, `out` may already hold part of the number, so callers read id and number only when
    // the result is true.
    auto parse = [](std::string_view digits, int& out) {
        bool negative = !digits.empty() && digits.front() == '-';
        if (negative) digits.remove_prefix(1);
        if (digits.empty() || digits.size() > 9) return false;
        out = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        if (negative) out = -out;
        return true;
    };
    // Both sides must parse: "3=-1" gives id 3 and number -1, while "3=" is refused.
    return parse(text.substr(0, equals), id) && parse(text.substr(equals + 1), number);
}

// The open panel's values: each control's state, what each choice box shows
// closed and its tokens tooltip, and the settings that bring a fresh panel
// there (for the page's address).
void write_values(JsonWriter& json, const Session& session) {
    // The "link" array lists the panel's current settings, and "state" holds each control's value
    // keyed by its id. When no panel is open, every part is written empty.
    json.key("values").begin_object();
    const PanelState* panel = session.panel();
    json.key("link").begin_array();
    if (panel != nullptr)
        for (const std::string& setting : panel->settings()) json.value(setting);
    json.end_array();
    json.key("state").begin_object();
    // Box ids are gathered here because "shown" and "tips" can be written only after "state" is
    // closed, the writer being strictly sequential. When there is no panel the list stays empty,
    // so `panel` is never dereferenced below.
    std::vector<int> boxes;
    if (panel != nullptr) {
        const PanelView view = panel_view(panel->entry(), session.settings());
        for (const Group& group : view.groups)
            for (const Control& control : group.controls) {
                if (const auto* pair = std::get_if<RadioPair>(&control)) {
                    for (int id : pair->ids) json.key(std::to_string(id)).value(panel->is_checked(id));
                } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                    json.key(std::to_string(box->id)).begin_object().key("picks").begin_array();
                    for (int index : panel->picks(box->id)) json.value(index);
                    json.end_array().key("typed").value(panel->text(box->id)).end_object();
                    boxes.push_back(box->id);
                } else if (const auto* field = std::get_if<TextField>(&control)) {
                    json.key(std::to_string(field->id)).value(panel->text(field->id));
                }
            }
    }
    json.end_object();
    json.key("shown").begin_object();
    for (int id : boxes) json.key(std::to_string(id)).value(panel->shown_text(id));
    json.end_object();
    json.key("tips").begin_object();
    for (int id : boxes) json.key(std::to_string(id)).value(panel->tokens_tip(id));
    json.end_object();
    json.end_object();
}

// A text cut into runs, alternately not matched and matched, as the page marks them.
void write_runs(JsonWriter& json, std::string_view text, const std::vector<TextRange>& ranges) {
    json.begin_array();
    for (std::string_view run : split_at_ranges(text, ranges)) json.value(run);
    json.end_array();
}

// The tree's state: which rows are selected and expanded, and the query.
void write_tree(JsonWriter& json, const Session& session) {
    // "version" lets the page tell whether the rows it holds are still current. It is the same
    // counter act compares against to decide whether to send the rows.
    json.key("tree").begin_object()
        .key("version").value(static_cast<int>(session.rows_version()))
        .key("selected").value(session.selected_row())
        .key("searching").value(session.searching())
        .key("query").value(session.query());
    json.key("expanded").begin_array();
    const std::vector<TreeRow>& rows = session.rows();
    // The numbers are positions in session.rows(), the same order write_rows sends, so the page
    // can match each one to its row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == TreeRow::Kind::module && rows[i].expanded) json.value(static_cast<int>(i));
    json.end_array().end_object();
}

// The rows themselves; a hit's label and function name come cut into runs
// to mark, with the words that carried it.
void write_rows(JsonWriter& json, const Session& session) {
    // Indexed by row.kind's numeric value, so the order of this table decides which name the page
    // receives for each kind.
    static constexpr std::string_view kinds[] = {"about", "module", "entry", "none"};
    json.key("rows").begin_array();
    for (const TreeRow& row : session.rows()) {
        json.begin_object()
            .key("kind").value(kinds[static_cast<int>(row.kind)])
            .key("parent").value(row.parent)
            .key("reference").value(row.reference);
        // Rows that are not entries, and entry rows without an entry, carry only their text as the
        // label.
        if (row.kind != TreeRow::Kind::entry || !row.entry) {
            json.key("label").value(row.text).end_object();
            continue;
        }
        const Entry& e = *row.entry;
        json.key("label").value(e.label()).key("function").value(e.function()).key("tip").value(function_tip(e));
        if (row.greyed) json.key("greyed").value(true);
        if (session.searching()) {
            // The matched runs of "label  function", split into the label's and the function's.
            const std::size_t label_size = e.label().size(), function_at = label_size + 2;
            std::vector<TextRange> in_label, in_function;
            for (const TextRange& range : row.ranges) {
                if (range.begin < label_size) in_label.push_back({range.begin, std::min(range.end, label_size)});
                if (range.end > function_at)
                    in_function.push_back({std::max(range.begin, function_at) - function_at, range.end - function_at});
            }
            json.key("label_runs");
            write_runs(json, e.label(), in_label);
            json.key("function_runs");
            write_runs(json, e.function(), in_function);
            json.key("why").value(row.note);
        }
        json.end_object();
    }
    json.end_array();
}

// A linear search of `names`, returning the index of the first match cast to T, or `otherwise` for
// a name not in the table. The table's order must therefore follow T's values.
template <typename T, std::size_t N>
T named(const std::string_view (&names)[N], std::string_view name, T otherwise) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<T>(i);
    return otherwise;
}

// "key=NAME", "focus=NAME", and as the key needs "box=ID", "turn=1",
// "typed=TEXT", one a line: Session::press, its outcome in the answer.
KeyOutcome press(Session& session, std::string_view argument) {
    // Lines without '=' are skipped, and a name given twice keeps its last value. Anything not
    // given stays at Key::other, Focus::elsewhere and an empty detail.
    Key key = Key::other;
    Focus focus = Focus::elsewhere;
    KeyDetail detail;
    for (std::string_view line : lines_of(argument)) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, equals), value = line.substr(equals + 1);
        int number = 0, unused = 0;
        if (name == "key") key = named(key_names, value, Key::other);
        else if (name == "focus") focus = named(focus_names, value, Focus::elsewhere);
        else if (name == "typed") detail.typed = value;
        else if (id_and_number(std::string(value) + "=0", number, unused)) (name == "box" ? detail.box : detail.turn) = number;
    }
    return session.press(key, focus, detail);
}

// Created on first use and shared by every action for the rest of the program, so actions see each
// other's effects.
Session& page_session() {
    static Session session;
    return session;
}

}  // namespace

// Uses the default Settings to report each setting's default value.
std::string settings_json() {
    const Settings defaults;
    JsonWriter json;
    json.begin_object();
    json.key("edition").begin_object().key("value").value(edition_name(defaults.edition)).key("values").begin_array();
    for (const Edition& edition : editions())
        json.begin_object().key("name").value(edition.name()).key("caption").value(edition.caption()).end_object();
    json.end_array().end_object();
    json.key("casts").begin_object().key("value").value(defaults.casts).end_object();
    json.key("device").begin_object().key("value").value(device_name(defaults.device)).key("values").begin_array();
    // The "every device" choice comes first, has no family, and is not part of devices().
    json.begin_object().key("name").value(all_devices_name).key("caption").value(all_devices_caption).end_object();
    for (const Device& device : devices())
        json.begin_object()
            .key("name").value(device.name)
            .key("caption").value(device_caption(&device))
            .key("family").value(device.family)
            .end_object();
    json.end_array().end_object();
    json.key("pane_typing_pause_ms").value(pane_typing_pause_ms);
    json.end_object();
    return json.str();
}

std::string tree_json(std::string_view page_settings) {
    const Catalogue& c = catalogue();
    // The page settings are read over the defaults and passed through settled before the offered
    // modules and entries are chosen.
    const Settings settings = settled(page_settings_of(page_settings));
    JsonWriter json;
    json.begin_object().key("title").value(c.title);
    json.key("about").begin_object().key("label").value(c.about.label).end_object();
    json.key("modules").begin_array();
    for (const Module* module : offered_modules(c, settings)) {
        json.begin_object().key("module").value(module->name).key("label").value(module->label);
        json.key("entries").begin_array();
        for (const Entry& e : entries(*module, settings)) {
            json.begin_object()
                .key("reference").value(reference_of(e))
                .key("position").value(e.position())
                .key("label").value(e.label())
                .key("function").value(e.function())
                .key("tip").value(function_tip(e));
            // "absent" is written only when the entry writes no snippet. Otherwise the key is left
            // out rather than set to false.
            if (!e.writes_snippet()) json.key("absent").value(true);
            json.end_object();
        }
        json.end_array().end_object();
    }
    json.end_array().end_object();
    return json.str();
}


std::string panel_json(std::string_view reference, std::string_view control_settings, std::string_view page_settings) {
    // Only the edition is used to look the entry up. The whole parsed settings, without settled,
    // go to write_panel.
    const Settings settings = page_settings_of(page_settings);
    const std::optional<Entry> entry = entry_named(reference, settings.edition);
    // This is the JSON literal null, which is what the page expects for an unknown reference.
    if (!entry) return "null";
    PanelState state(*entry, settings.edition);
    // Settings are applied in order to a fresh panel. apply's result is not checked, so a setting
    // it rejects does not stop the ones after it.
    for (std::string_view setting : lines_of(control_settings)) state.apply(setting);
    JsonWriter json;
    write_panel(json, *entry, state, settings);
    return json.str();
}

namespace {

std::string act(std::string_view action, std::string_view argument, std::optional<std::string_view> pane,
                std::string_view unreadable = {}) {
    Session& session = page_session();
    // These snapshots are taken before the action so the answer can include "pane" and "panel"
    // only when the action changed them.
    const std::string pane_before = session.pane();
    const std::string reference_before = session.reference();
    const Settings settings_before = session.settings();
    bool ok = true;
    bool new_panel = false;
    std::optional<std::string> clipboard;
    std::vector<std::string> refused;  // an address's settings that do not fit
    std::optional<KeyOutcome> outcome;  // a key's: what is left to the widget
    using R = PanelState::Result;

    if (action == "restore") {
        std::string text(argument);
        // A kept pane is added as one more kept line, "pane=...", so that restore reads it
        // together with the state. Without a pane, the session is told instead that none was
        // loaded.
        if (pane) text += "\n" + kept_text({{"pane", std::string(*pane)}});
        else session.pane_not_loaded();
        session.restore(text);
        // This runs after restore, so the unreadable report is what the session is left with for
        // its pane.
        if (!unreadable.empty()) session.load_pane({PaneFile::Found::unreadable, {}, std::string(unreadable)});
        new_panel = true;
    } else if (action == "open") {
        // REFERENCE, then the settings to apply, one a line (an address):
        // one question to the core, the settings that do not fit listed.
        const auto lines = lines_of(argument);
        // The first line is the reference. For "GPIO:2\n3=1\n9=x", the entry GPIO:2 is opened and
        // then "3=1" and "9=x" are applied, with each one that does not give ok listed in
        // "refused". When there is no newline, the loop starts at lines.size() and applies
        // nothing.
        const auto newline = argument.find('\n');
        ok = session.open(argument.substr(0, newline));
        new_panel = ok;
        if (ok)
            for (std::size_t i = newline == std::string_view::npos ? lines.size() : 1; i < lines.size(); ++i)
                if (session.apply(lines[i]) != R::ok) refused.emplace_back(lines[i]);
    } else if (action == "resume") {
        ok = session.resume(argument);
        new_panel = ok;
    } else if (action == "apply") {
        ok = session.apply(argument) == R::ok;
    } else if (action == "type" || action == "set_text") {
        // "ID=TEXT": the session says what it doubts in a value written as typed.
        const auto equals = argument.find('=');
        int id = 0, unused = 0;
        // The id comes from before the first '=' and the text is everything after it, so "4=a=b"
        // types "a=b" into box 4. An id that is not a number fails without calling the session.
        ok = equals != std::string_view::npos && id_and_number(std::string(argument.substr(0, equals)) + "=0", id, unused) &&
             (action == "type" ? session.type(id, argument.substr(equals + 1))
                               : session.set_text(id, argument.substr(equals + 1))) == R::ok;
    } else if (action == "toggle" || action == "step") {
        int id = 0, number = 0;
        // toggle_pick returns a Result that must be ok, while step returns a plain success flag.
        ok = id_and_number(argument, id, number) &&
             (action == "toggle" ? session.toggle_pick(id, number) == R::ok : session.step(id, number));
    } else if (action == "settings") {
        // The page changes one setting at a time; each goes through the
        // session's own rules (a device brings its edition) and notice.
        const Settings now = session.settings(), wanted = page_settings_of(argument, now);
        if (!(wanted.edition == now.edition)) session.choose_edition(wanted.edition);
        if (wanted.device != now.device) session.choose_device(wanted.device);
        if (wanted.casts != now.casts) session.choose_casts(wanted.casts);
        new_panel = true;
    } else if (action == "reset") {
        session.reset_panel();
        new_panel = true;
    } else if (action == "copy_entry") {
        clipboard = session.copy_entry();
        ok = clipboard.has_value();
    } else if (action == "finish_copy_entry") {
        session.finish_copy_entry(argument == "1");
    } else if (action == "begin_copy_all") {
        clipboard = session.begin_copy_all();
        ok = clipboard.has_value();
    } else if (action == "finish_copy_all") {
        session.finish_copy_all(argument == "1");
    } else if (action == "clear") {
        session.clear_pane();
    } else if (action == "edit_pane" || action == "take_pane") {
        session.edit_pane(argument);
    } else if (action == "read_in") {
        ok = session.read_code(argument);
        new_panel = ok;
    } else if (action == "paste") {
        outcome = session.paste_into_search(argument);
    } else if (action == "query") {
        session.set_query(argument);
    } else if (action == "row" || action == "expand") {
        int row = 0, open = 0;
        // A "row" argument is a bare "N", so "=0" is added to reuse id_and_number. An "expand"
        // argument is "N=1" or "N=0", and any nonzero second number expands the row.
        ok = id_and_number(action == "row" ? std::string(argument) + "=0" : std::string(argument), row, open);
        if (ok && action == "row") ok = session.open_row(row);
        if (ok && action == "expand") session.expand_row(row, open != 0);
    } else if (action == "press") {
        outcome = press(session, argument);
    } else if (action == "pane_saved") {
        // "1", or why the pane could not be kept: the notice says it, once.
        session.pane_saved(argument == "1", argument);
    } else if (action == "undo") {
        ok = session.undo();
    } else if (action == "redo") {
        ok = session.redo();
    } else {
        // An unknown action still gets the full answer, with "ok" set to false.
        ok = false;
    }

    JsonWriter json;
    json.begin_object();
    json.key("ok").value(ok).key("notice").value(session.notice()).key("reference").value(session.reference());
    json.key("settings");
    write_settings(json, session.settings());
    json.key("can_undo").value(session.can_undo()).key("can_redo").value(session.can_redo());
    json.key("snippet").value(session.snippet());
    write_values(json, session);
    write_tree(json, session);
    // The rows when they were made anew (every answer of a new start has them).
    static unsigned rows_sent = 0;
    if (action == "restore" || session.rows_version() != rows_sent) {
        write_rows(json, session);
        rows_sent = session.rows_version();
    }
    // then_names is indexed by the outcome's enum value, like the kinds table above.
    if (outcome) json.key("then").value(then_names[static_cast<int>(outcome->then)]).key("then_row").value(outcome->row);
    if (clipboard) json.key("clipboard").value(*clipboard);
    if (!refused.empty()) {
        json.key("refused").begin_array();
        for (const std::string& setting : refused) json.value(setting);
        json.end_array();
    }
    // The page has the text the user typed; any other change it is told.
    if (action != "edit_pane" && session.pane() != pane_before) json.key("pane").value(session.pane());
    // "panel" is null when the session has none, for example at About.
    if (new_panel || session.reference() != reference_before || !(session.settings() == settings_before)) {
        json.key("panel");
        if (const PanelState* panel = session.panel()) {
            write_panel(json, panel->entry(), *panel, session.settings());
            // The chip the panel writes for, drawn under the description.
            if (const std::string chip = written_for(session.settings()); !chip.empty())
                json.key("written_for").value(chip);
        } else {
            json.null();
        }
    }
    json.end_object();
    return json.str();
}

}  // namespace

std::string session_act(std::string_view action, std::string_view argument) {
    // A restore reaching session_act becomes an empty action, which act answers with "ok": false.
    // A restore can only be done through session_restore, which passes the pane.
    if (action == "restore") return act("", "", std::nullopt);  // only through session_restore
    return act(action, argument, std::nullopt);
}

std::string session_restore(std::string_view state, std::optional<std::string_view> pane,
                            std::string_view unreadable) {
    return act("restore", state, pane, unreadable);
}

std::string session_kept() {
    KeptPairs pairs = page_session().kept();
    std::optional<std::string> pane;
    // The pane is taken out of the kept pairs so that "state" never carries it. Without a "pane"
    // pair, the pane stays empty and is sent as null.
    std::erase_if(pairs, [&](auto& pair) {
        if (pair.first != "pane") return false;
        pane = std::move(pair.second);
        return true;
    });
    // When the session says not to save the pane, null is sent so the page leaves its stored pane
    // as it is.
    if (!page_session().pane_to_save()) pane.reset();
    JsonWriter json;
    json.begin_object().key("state").value(kept_text(pairs)).key("pane");
    if (pane) json.value(*pane); else json.null();
    json.end_object();
    return json.str();
}

std::string help_json() {
    JsonWriter json;
    json.begin_object().key("title").value(help::title).key("text").value(help::text()).end_object();
    return json.str();
}

}  // namespace tavrelo::web
