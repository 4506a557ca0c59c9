#include "app/web/interface.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/web/json_writer.h"
#include "catalogue/catalogue.h"
#include "catalogue/edition.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "catalogue/search.h"
#include "catalogue/settings.h"
#include "catalogue/snippet.h"

namespace tavrelo::web {
namespace {

const char* reason(PanelState::Result result) {
    using R = PanelState::Result;
    switch (result) {
    case R::ok: return "ok";
    case R::bad_setting: return "bad_setting";
    case R::unknown_id: return "unknown_id";
    case R::wrong_kind: return "wrong_kind";
    case R::no_such_item: return "no_such_item";
    case R::out_of_range: return "out_of_range";
    case R::too_long: return "too_long";
    case R::not_combinable: return "not_combinable";
    }
    return "";
}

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

// Unknown names and values are left at their defaults: an old page's saved
// settings never stop a newer core.
Settings page_settings_of(std::string_view text) {
    Settings settings;
    for (std::string_view line : lines_of(text)) {
        const auto equals = line.find('=');
        const auto name = line.substr(0, equals);
        const auto value = equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
        if (name == "edition") {
            if (const auto edition = edition_named(value)) settings.edition = *edition;
        } else if (name == "casts") {
            settings.casts = value == "1";
        }
    }
    return settings;
}

// The control settings applied in order; the ones that fail are kept with their reason.
std::vector<std::pair<std::string_view, PanelState::Result>> apply(PanelState& state, std::string_view settings) {
    std::vector<std::pair<std::string_view, PanelState::Result>> rejected;
    for (std::string_view setting : lines_of(settings))
        if (const auto result = state.apply(setting); result != PanelState::Result::ok)
            rejected.emplace_back(setting, result);
    return rejected;
}

void write_control(JsonWriter& json, const Control& control) {
    json.begin_object();
    if (const auto* pair = std::get_if<RadioPair>(&control)) {
        json.key("kind").value("radio");
        json.key("ids").begin_array().value(pair->ids[0]).value(pair->ids[1]).end_array();
        json.key("labels").begin_array().value(pair->captions[0]).value(pair->captions[1]).end_array();
        json.key("checked").value(pair->checked).key("on").value(pair->on);
    } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
        json.key("kind").value("choice").key("id").value(box->id).key("combinable").value(box->combinable);
        json.key("type");
        if (box->parameter.type.empty()) json.null(); else json.value(box->parameter.type);
        json.key("items").begin_array();
        for (std::size_t i = 0; i < box->list->size(); ++i)
            json.begin_array().value(box->list->display(i)).value(box->list->token(i)).end_array();
        json.end_array();
    } else if (const auto* field = std::get_if<TextField>(&control)) {
        json.key("kind").value("text").key("id").value(field->id).key("initial").value(field->initial);
    } else {
        json.key("kind").value("label").key("text").value(std::get<Label>(control).text);
    }
    json.end_object();
}

// What the page needs beyond the export: a choice box's default and whether it
// takes several items, by id.
void write_boxes(JsonWriter& json, const PanelView& view) {
    json.key("boxes").begin_object();
    for (const Group& group : view.groups)
        for (const Control& control : group.controls)
            if (const auto* box = std::get_if<ChoiceBox>(&control))
                json.key(std::to_string(box->id)).begin_object()
                    .key("default").value(box->default_index)
                    .key("combinable").value(box->combinable)
                    .key("type").value(box->parameter.type)
                    .end_object();
    json.end_object();
}

// The pieces below the prototype and the description (shown on top), in the
// order the panel shows them, each by its role.
void write_items(JsonWriter& json, const PanelView& view) {
    json.key("items").begin_array();
    for (const PanelPiece& piece : view.pieces) {
        using Role = PanelPiece::Role;
        if (piece.role == Role::prototype || piece.role == Role::description) continue;
        json.begin_object();
        switch (piece.role) {
        case Role::prototype:
        case Role::description: break;
        case Role::group: json.key("kind").value("group").key("group").value(piece.group); break;
        case Role::params_line: json.key("kind").value("params").key("text").value(piece.text); break;
        case Role::note: json.key("kind").value("note").key("text").value(piece.text); break;
        case Role::returns: json.key("kind").value("returns").key("text").value(piece.text); break;
        }
        json.end_object();
    }
    json.end_array();
}

void write_state(JsonWriter& json, const PanelView& view, const PanelState& state) {
    json.key("state").begin_object();
    for (const Group& group : view.groups)
        for (const Control& control : group.controls) {
            if (const auto* pair = std::get_if<RadioPair>(&control)) {
                for (int id : pair->ids) json.key(std::to_string(id)).value(state.is_checked(id));
            } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                json.key(std::to_string(box->id)).begin_object().key("picks").begin_array();
                for (int index : state.picks(box->id)) json.value(index);
                json.end_array().key("typed").value(state.text(box->id)).end_object();
            } else if (const auto* field = std::get_if<TextField>(&control)) {
                json.key(std::to_string(field->id)).value(state.text(field->id));
            }
        }
    json.end_object();
}

}  // namespace

std::string settings_json() {
    const Settings defaults;
    JsonWriter json;
    json.begin_object();
    json.key("edition").begin_object().key("value").value(edition_name(defaults.edition));
    json.key("values").begin_array().value(edition_name(Edition::classic)).value(edition_name(Edition::v23)).end_array();
    json.end_object();
    json.key("casts").begin_object().key("value").value(defaults.casts).end_object();
    json.end_object();
    return json.str();
}

std::string tree_json(std::string_view page_settings) {
    const Catalogue& c = catalogue();
    const Edition edition = page_settings_of(page_settings).edition;
    JsonWriter json;
    json.begin_object().key("title").value(c.title).key("library").value(edition_name(edition));
    json.key("about").begin_object().key("label").value(c.about.label).key("template").value(c.about.template_id);
    json.end_object();
    json.key("modules").begin_array();
    for (const Module* module : c.modules) {
        json.begin_object().key("module").value(module->name).key("label").value(module->label);
        json.key("entries").begin_array();
        for (const Entry& e : entries(*module, edition)) {
            json.begin_object()
                .key("position").value(e.position())
                .key("label").value(e.label())
                .key("function").value(e.function());
            if (!e.writes_snippet()) json.key("absent").value(true);
            json.end_object();
        }
        json.end_array().end_object();
    }
    json.end_array().end_object();
    return json.str();
}

std::string panel_json(std::string_view reference, std::string_view control_settings, std::string_view page_settings) {
    const Settings settings = page_settings_of(page_settings);
    const std::optional<Entry> found = find_entry(catalogue(), reference, settings.edition);
    if (!found) return "null";
    const Entry& entry = *found;
    const PanelView view = panel_view(entry, settings);
    PanelState state(entry, settings.edition);
    const auto rejected = apply(state, control_settings);

    JsonWriter json;
    json.begin_object();
    // The entry as the command-line tool exports it, field for field.
    json.key("module").value(entry.module().name).key("position").value(entry.position());
    json.key("label").value(entry.label()).key("function").value(entry.function());
    json.key("template");
    if (entry.template_id() == no_template) json.null(); else json.value(entry.template_id());
    json.key("description").value(view.description);
    json.key("prototype").value(view.prototype);
    json.key("returns").value(view.returns);
    json.key("no_params").value(entry.no_params());
    json.key("params_line");
    if (view.params_line.empty()) json.null(); else json.value(view.params_line);
    json.key("groups").begin_array();
    for (const Group& group : view.groups) {
        json.begin_object().key("caption").value(group.caption).key("controls").begin_array();
        for (const Control& control : group.controls) write_control(json, control);
        json.end_array().end_object();
    }
    json.end_array();
    json.key("notes").begin_array();
    for (std::string_view note : view.notes) json.value(note);
    json.end_array();
    json.key("reserved").value(entry.clipboard_block());
    json.key("snippet").value(build_snippet(entry, state, settings));
    // What the page needs besides.
    json.key("writes_snippet").value(entry.writes_snippet());
    json.key("params_text").value(view.params_line);
    write_boxes(json, view);
    write_items(json, view);
    write_state(json, view, state);
    json.key("limits").begin_object()
        .key("text").value(static_cast<int>(text_field_limit))
        .key("typed").value(static_cast<int>(typed_value_limit))
        .end_object();
    json.key("rejected").begin_array();
    for (const auto& [setting, result] : rejected)
        json.begin_object().key("setting").value(setting).key("reason").value(reason(result)).end_object();
    json.end_array();
    json.end_object();
    return json.str();
}

std::string snippet_json(std::string_view reference, std::string_view control_settings, std::string_view page_settings) {
    const Settings settings = page_settings_of(page_settings);
    JsonWriter json;
    json.begin_object();
    const std::optional<Entry> entry = find_entry(catalogue(), reference, settings.edition);
    if (!entry) {
        json.key("error").value("unknown_entry");
    } else if (!entry->writes_snippet()) {
        json.key("error").value("no_snippet");
    } else {
        PanelState state(*entry, settings.edition);
        const auto rejected = apply(state, control_settings);
        if (rejected.empty()) json.key("snippet").value(build_snippet(*entry, state, settings));
        else json.key("error").value(reason(rejected.front().second));
    }
    json.end_object();
    return json.str();
}

std::string search_json(std::string_view query, std::string_view page_settings) {
    JsonWriter json;
    json.begin_array();
    for (const SearchHit& hit : search(catalogue(), query, page_settings_of(page_settings)))
        json.begin_object()
            .key("module").value(hit.entry.module().name)
            .key("position").value(hit.entry.position())
            .key("label").value(hit.entry.label())
            .key("function").value(hit.entry.function())
            .end_object();
    json.end_array();
    return json.str();
}

}  // namespace tavrelo::web
