#include "catalogue/panel_state.h"

#include <charconv>

#include "catalogue/edition.h"

namespace tavrelo {

std::size_t utf8_length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

PanelState::PanelState(const Entry& entry, Edition edition) : entry_(as_edition(entry, edition)) {
    for (const Group& group : panel_view(entry_).groups)
        for (const tavrelo::Control& c : group.controls) {
            if (const auto* pair = std::get_if<RadioPair>(&c)) {
                for (int id : pair->ids) controls_.push_back({id, RecordKind::radio, pair->checked == id});
            } else if (const auto* box = std::get_if<ChoiceBox>(&c)) {
                controls_.push_back({box->id, RecordKind::choice, 0, {}, {box->default_index}, box->list, box->combinable});
            } else if (const auto* field = std::get_if<TextField>(&c)) {
                controls_.push_back({field->id, RecordKind::text_field, 0, std::string(field->initial)});
            }
        }
}

PanelState::Control* PanelState::find(int id) {
    for (Control& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

const PanelState::Control* PanelState::find(int id) const {
    return const_cast<PanelState*>(this)->find(id);
}

namespace {

bool parse_int(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

PanelState::Result PanelState::apply(std::string_view setting) {
    const auto equals = setting.find('=');
    const bool typed = equals != std::string_view::npos && equals > 0 && setting[equals - 1] == ':';
    int id = 0;
    if (!parse_int(setting.substr(0, typed ? equals - 1 : equals), id)) return Result::bad_setting;
    if (equals == std::string_view::npos) return check(id);
    const auto value = setting.substr(equals + 1);
    Control* control = find(id);
    if (control == nullptr) return Result::unknown_id;
    if (typed) return type(id, value);
    if (control->kind == RecordKind::choice) return apply_to_choice(*control, value);
    return set_text(id, value);
}

// "N", "TOKEN", or several of either joined by "|".
PanelState::Result PanelState::apply_to_choice(Control& box, std::string_view value) {
    std::vector<int> indices;
    while (true) {
        const auto bar = value.find('|');
        const auto item = value.substr(0, bar);
        int index = find_item(*box.list, item);
        if (index < 0) {
            if (!parse_int(item, index)) return Result::no_such_item;
            if (index < 0 || static_cast<std::size_t>(index) >= box.list->size()) return Result::out_of_range;
        }
        indices.push_back(index);
        if (bar == std::string_view::npos) break;
        value.remove_prefix(bar + 1);
    }
    return pick(box.id, std::move(indices));
}

PanelState::Result PanelState::check(int button_id) {
    Control* button = find(button_id);
    if (button == nullptr) return Result::unknown_id;
    if (button->kind != RecordKind::radio) return Result::wrong_kind;
    const auto pair = entry_.radio_pair(button_id);
    button->value = 1;
    find(pair->partner(button_id))->value = 0;
    return Result::ok;
}

PanelState::Result PanelState::select(int choice_id, int index) {
    Control* box = find(choice_id);
    if (box == nullptr) return Result::unknown_id;
    if (box->kind != RecordKind::choice) return Result::wrong_kind;
    if (index < -1 || index >= static_cast<int>(box->list->size())) return Result::out_of_range;
    box->picks.clear();
    if (index >= 0) box->picks.push_back(index);
    box->text.clear();
    return Result::ok;
}

PanelState::Result PanelState::pick(int choice_id, std::vector<int> indices) {
    Control* box = find(choice_id);
    if (box == nullptr) return Result::unknown_id;
    if (box->kind != RecordKind::choice) return Result::wrong_kind;
    if (indices.empty()) return Result::bad_setting;
    if (indices.size() > 1 && !box->combinable) return Result::not_combinable;
    for (int index : indices)
        if (index < 0 || index >= static_cast<int>(box->list->size())) return Result::out_of_range;
    box->picks = std::move(indices);
    box->text.clear();
    return Result::ok;
}

PanelState::Result PanelState::type(int choice_id, std::string_view utf8) {
    Control* box = find(choice_id);
    if (box == nullptr) return Result::unknown_id;
    if (box->kind != RecordKind::choice) return Result::wrong_kind;
    if (utf8_length(utf8) > typed_value_limit) return Result::too_long;
    box->picks.clear();
    box->text = utf8;
    return Result::ok;
}

PanelState::Result PanelState::set_text(int field_id, std::string_view utf8) {
    Control* field = find(field_id);
    if (field == nullptr) return Result::unknown_id;
    if (field->kind != RecordKind::text_field) return Result::wrong_kind;
    if (utf8_length(utf8) > text_field_limit) return Result::too_long;
    field->text = utf8;
    return Result::ok;
}

int PanelState::selected_index(int choice_id) const {
    const Control* box = find(choice_id);
    return box != nullptr && box->kind == RecordKind::choice && !box->picks.empty() ? box->picks.front() : -1;
}

std::vector<int> PanelState::picks(int choice_id) const {
    const Control* box = find(choice_id);
    return box != nullptr && box->kind == RecordKind::choice ? box->picks : std::vector<int>{};
}

bool PanelState::is_checked(int button_id) const {
    const Control* button = find(button_id);
    return button != nullptr && button->kind == RecordKind::radio && button->value != 0;
}

std::string PanelState::text(int control_id) const {
    const Control* control = find(control_id);
    return control != nullptr && control->kind != RecordKind::radio ? control->text : std::string();
}

}  // namespace tavrelo
