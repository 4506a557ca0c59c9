#include "app/web/interface.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/web/json_writer.h"
#include "catalogue/catalogue.h"
#include "catalogue/panel_state.h"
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
    case R::not_a_number: return "not_a_number";
    case R::out_of_range: return "out_of_range";
    case R::too_long: return "too_long";
    }
    return "";
}

std::vector<std::string_view> lines_of(std::string_view settings) {
    std::vector<std::string_view> lines;
    while (!settings.empty()) {
        const auto end = settings.find('\n');
        const auto line = settings.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        settings.remove_prefix(end + 1);
    }
    return lines;
}

// The settings applied in order; the ones that fail are kept with their reason.
std::vector<std::pair<std::string_view, PanelState::Result>> apply(PanelState& state, std::string_view settings) {
    std::vector<std::pair<std::string_view, PanelState::Result>> rejected;
    for (std::string_view setting : lines_of(settings))
        if (const auto result = state.apply(setting); result != PanelState::Result::ok)
            rejected.emplace_back(setting, result);
    return rejected;
}

bool is_control(RecordKind kind) {
    return kind == RecordKind::radio || kind == RecordKind::choice || kind == RecordKind::text_field ||
           kind == RecordKind::label;
}

void write_control(JsonWriter& json, const Record& r) {
    json.begin_object();
    switch (r.kind) {
    case RecordKind::radio: {
        const RadioPair pair = radio_pair_of(r);
        json.key("kind").value("radio");
        json.key("ids").begin_array().value(pair.ids[0]).value(pair.ids[1]).end_array();
        json.key("labels").begin_array().value(pair.captions[0]).value(pair.captions[1]).end_array();
        json.key("checked").value(pair.checked).key("on").value(pair.on);
        break;
    }
    case RecordKind::choice:
        json.key("kind").value("choice").key("id").value(r.number[0]).key("items").begin_array();
        for (std::size_t i = 0; i < r.list->size(); ++i)
            json.begin_array().value(r.list->display(i)).value(r.list->token(i)).end_array();
        json.end_array();
        break;
    case RecordKind::text_field:
        json.key("kind").value("text").key("id").value(r.number[0]).key("initial").value(r.text[0]);
        break;
    default:
        json.key("kind").value("label").key("text").value(r.text[0]);
        break;
    }
    json.end_object();
}

void write_groups(JsonWriter& json, const Entry& entry) {
    json.key("groups").begin_array();
    bool open = false;
    for (const Record& r : entry.panel()) {
        if (r.kind == RecordKind::group || (!open && is_control(r.kind))) {
            if (open) json.end_array().end_object();
            json.begin_object().key("caption").value(r.kind == RecordKind::group ? r.text[0] : "");
            json.key("controls").begin_array();
            open = true;
        }
        if (is_control(r.kind)) write_control(json, r);
    }
    if (open) json.end_array().end_object();
    json.end_array();
}

// The panel's pieces below the description in the order they are shown.
void write_items(JsonWriter& json, const Entry& entry) {
    json.key("items").begin_array();
    int group = -1;
    bool in_group = false;
    for (const Record& r : entry.panel()) {
        const char* kind = nullptr;
        switch (r.kind) {
        case RecordKind::no_params: kind = "params"; break;
        case RecordKind::note: kind = "note"; break;
        case RecordKind::returns: kind = "returns"; break;
        case RecordKind::group: in_group = false; break;
        default: break;
        }
        if (kind != nullptr) {
            json.begin_object().key("kind").value(kind).key("text").value(r.text[0]).end_object();
        } else if ((r.kind == RecordKind::group || is_control(r.kind)) && !in_group) {
            json.begin_object().key("kind").value("group").key("group").value(++group).end_object();
            in_group = true;
        }
    }
    json.end_array();
}

void write_state(JsonWriter& json, const Entry& entry, const PanelState& state) {
    json.key("state").begin_object();
    for (const Record& r : entry.panel()) {
        switch (r.kind) {
        case RecordKind::radio: {
            const RadioPair pair = radio_pair_of(r);
            for (int id : pair.ids) json.key(std::to_string(id)).value(state.is_checked(id));
            break;
        }
        case RecordKind::choice:
            json.key(std::to_string(r.number[0])).value(state.selected_index(r.number[0]));
            break;
        case RecordKind::text_field:
            json.key(std::to_string(r.number[0])).value(state.text(r.number[0]));
            break;
        default:
            break;
        }
    }
    json.end_object();
}

}  // namespace

std::string tree_json() {
    const Catalogue& c = catalogue();
    JsonWriter json;
    json.begin_object().key("title").value(c.title);
    json.key("about").begin_object().key("label").value(c.about.label).key("template").value(c.about.template_id);
    json.end_object();
    json.key("modules").begin_array();
    for (const Module* module : c.modules) {
        json.begin_object().key("module").value(module->name).key("label").value(module->label);
        json.key("entries").begin_array();
        for (Entry e : *module)
            json.begin_object()
                .key("position").value(e.position())
                .key("label").value(e.label())
                .key("function").value(e.function())
                .end_object();
        json.end_array().end_object();
    }
    json.end_array().end_object();
    return json.str();
}

std::string panel_json(std::string_view reference, std::string_view settings) {
    const std::optional<Entry> found = catalogue().find(reference);
    if (!found) return "null";
    const Entry& entry = *found;
    PanelState state(entry);
    const auto rejected = apply(state, settings);

    JsonWriter json;
    json.begin_object();
    json.key("module").value(entry.module().name).key("position").value(entry.position());
    json.key("label").value(entry.label()).key("function").value(entry.function());
    json.key("template");
    if (entry.template_id() == no_template) json.null(); else json.value(entry.template_id());
    json.key("description").value(entry.description());
    json.key("prototype").value(entry.prototype());
    json.key("returns").value(entry.returns());
    json.key("no_params").value(entry.no_params());
    json.key("params_line");
    if (entry.params_line().empty()) json.null(); else json.value(entry.params_line());
    write_groups(json, entry);
    json.key("notes").begin_array();
    for (const Record& r : entry.panel())
        if (r.kind == RecordKind::note) json.value(r.text[0]);
    json.end_array();
    json.key("reserved").value(entry.reserved());
    json.key("snippet").value(build_snippet(entry, state));
    write_items(json, entry);
    write_state(json, entry, state);
    json.key("text_limit").value(static_cast<int>(text_field_limit));
    json.key("rejected").begin_array();
    for (const auto& [setting, result] : rejected)
        json.begin_object().key("setting").value(setting).key("reason").value(reason(result)).end_object();
    json.end_array();
    json.end_object();
    return json.str();
}

std::string snippet_json(std::string_view reference, std::string_view settings) {
    JsonWriter json;
    json.begin_object();
    const std::optional<Entry> entry = catalogue().find(reference);
    if (!entry) {
        json.key("error").value("unknown_entry");
    } else {
        PanelState state(*entry);
        const auto rejected = apply(state, settings);
        if (rejected.empty()) json.key("snippet").value(build_snippet(*entry, state));
        else json.key("error").value(reason(rejected.front().second));
    }
    json.end_object();
    return json.str();
}

}  // namespace tavrelo::web
