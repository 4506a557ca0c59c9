#include <nlohmann/json.hpp>

#include "app/cli/cli.h"
#include "catalogue/edition.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "catalogue/snippet.h"

namespace tavrelo::cli {
namespace {

using Json = nlohmann::ordered_json;

Json control_json(const Control& control) {
    if (const auto* pair = std::get_if<RadioPair>(&control))
        return {{"kind", "radio"}, {"ids", {pair->ids[0], pair->ids[1]}},
                {"labels", {pair->captions[0], pair->captions[1]}}, {"checked", pair->checked}, {"on", pair->on}};
    if (const auto* box = std::get_if<ChoiceBox>(&control)) {
        Json items = Json::array();
        for (std::size_t i = 0; i < box->list->size(); ++i) items.push_back({box->list->display(i), box->list->token(i)});
        return {{"kind", "choice"},
                {"id", box->id},
                {"combinable", box->combinable},
                {"type", box->parameter.type.empty() ? Json(nullptr) : Json(box->parameter.type)},
                {"items", std::move(items)}};
    }
    if (const auto* field = std::get_if<TextField>(&control))
        return {{"kind", "text"}, {"id", field->id}, {"initial", field->initial}};
    return {{"kind", "label"}, {"text", std::get<Label>(control).text}};
}

Json entry_json(const Entry& given, const Settings& settings) {
    const Entry entry = as_edition(given, settings.edition);
    const PanelView view = panel_view(entry, settings);
    Json groups = Json::array(), notes = Json::array();
    for (const Group& group : view.groups) {
        Json controls = Json::array();
        for (const Control& control : group.controls) controls.push_back(control_json(control));
        groups.push_back({{"caption", group.caption}, {"controls", std::move(controls)}});
    }
    for (std::string_view note : view.notes) notes.push_back(note);
    return {{"module", entry.module().name},
            {"position", entry.position()},
            {"label", entry.label()},
            {"function", entry.function()},
            {"template", entry.template_id() == no_template ? Json(nullptr) : Json(entry.template_id())},
            {"description", view.description},
            {"prototype", view.prototype},
            {"returns", view.returns},
            {"no_params", entry.no_params()},
            {"params_line", view.params_line.empty() ? Json(nullptr) : Json(view.params_line)},
            {"groups", std::move(groups)},
            {"notes", std::move(notes)},
            {"reserved", entry.clipboard_block()},
            {"snippet", build_snippet(entry, PanelState(entry, settings.edition), settings)}};
}

}  // namespace

std::string export_json(const Catalogue& catalogue, const Settings& settings) {
    Json modules = Json::array();
    for (const Module* module : catalogue.modules) {
        Json list = Json::array();
        for (const Entry& entry : entries(*module, settings.edition)) list.push_back(entry_json(entry, settings));
        modules.push_back({{"label", module->label}, {"module", module->name}, {"entries", std::move(list)}});
    }
    Json root = {{"title", catalogue.title}, {"library", edition_name(settings.edition)}};
    root["about"] = {{"label", catalogue.about.label}, {"template", catalogue.about.template_id}};
    root["modules"] = std::move(modules);
    return root.dump(1) + "\n";
}

}  // namespace tavrelo::cli
