#include <nlohmann/json.hpp>

#include "app/cli/cli.h"
#include "catalogue/panel_state.h"

namespace tavrelo::cli {
namespace {

using Json = nlohmann::ordered_json;

Json control_json(const Record& r) {
    switch (r.kind) {
    case RecordKind::radio:
        return {{"kind", "radio"}, {"ids", {r.number[0], r.number[1]}}, {"labels", {r.text[0], r.text[1]}},
                {"checked", r.number[2]}, {"on", r.number[3]}};
    case RecordKind::choice: {
        Json items = Json::array();
        for (std::size_t i = 0; i < r.list->size(); ++i) items.push_back({r.list->display(i), r.list->token(i)});
        return {{"kind", "choice"}, {"id", r.number[0]}, {"items", std::move(items)}};
    }
    case RecordKind::text_field:
        return {{"kind", "text"}, {"id", r.number[0]}, {"initial", r.text[0]}};
    default:
        return {{"kind", "label"}, {"text", r.text[0]}};
    }
}

Json entry_json(const Entry& entry) {
    Json groups = Json::array(), notes = Json::array();
    for (const Record& r : entry.panel()) {
        if (r.kind == RecordKind::group)
            groups.push_back({{"caption", r.text[0]}, {"controls", Json::array()}});
        else if (r.kind == RecordKind::radio || r.kind == RecordKind::choice || r.kind == RecordKind::text_field ||
                 r.kind == RecordKind::label) {
            if (groups.empty()) groups.push_back({{"caption", ""}, {"controls", Json::array()}});
            groups.back()["controls"].push_back(control_json(r));
        } else if (r.kind == RecordKind::note) {
            notes.push_back(r.text[0]);
        }
    }
    return {{"module", entry.module().name},
            {"position", entry.position()},
            {"label", entry.label()},
            {"function", entry.function()},
            {"template", entry.template_id() == no_template ? Json(nullptr) : Json(entry.template_id())},
            {"description", entry.description()},
            {"prototype", entry.prototype()},
            {"returns", entry.returns()},
            {"no_params", entry.no_params()},
            {"params_line", entry.params_line().empty() ? Json(nullptr) : Json(entry.params_line())},
            {"groups", std::move(groups)},
            {"notes", std::move(notes)},
            {"reserved", entry.reserved()},
            {"snippet", build_snippet(entry, PanelState(entry))}};
}

}  // namespace

std::string export_json(const Catalogue& catalogue) {
    Json modules = Json::array();
    for (const Module* module : catalogue.modules) {
        Json entries = Json::array();
        for (Entry entry : *module) entries.push_back(entry_json(entry));
        modules.push_back({{"label", module->label}, {"module", module->name}, {"entries", std::move(entries)}});
    }
    const Json root = {{"title", catalogue.title},
                       {"about", {{"label", catalogue.about.label}, {"template", catalogue.about.template_id}}},
                       {"modules", std::move(modules)}};
    return root.dump(1) + "\n";
}

}  // namespace tavrelo::cli
