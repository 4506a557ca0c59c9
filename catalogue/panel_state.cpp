#include "catalogue/panel_state.h"

#include <charconv>

namespace tavrelo {

std::size_t utf8_length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

PanelState::PanelState(const Entry& entry) : entry_(entry) {
    for (const Record& r : entry.panel()) {
        switch (r.kind) {
        case RecordKind::radio:
            controls_.push_back({r.number[0], r.kind, r.number[2] == r.number[0]});
            controls_.push_back({r.number[1], r.kind, r.number[2] == r.number[1]});
            break;
        case RecordKind::choice:
            controls_.push_back({r.number[0], r.kind, 0, {}, static_cast<int>(r.list->size())});
            break;
        case RecordKind::text_field:
            controls_.push_back({r.number[0], r.kind, 0, r.text[0]});
            break;
        default:
            break;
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
    int id = 0;
    if (!parse_int(setting.substr(0, equals), id)) return Result::bad_setting;
    if (equals == std::string_view::npos) return check(id);
    const auto value = setting.substr(equals + 1);
    const Control* control = find(id);
    if (control == nullptr) return Result::unknown_id;
    if (control->kind == RecordKind::choice) {
        int index = 0;
        if (!parse_int(value, index)) return Result::not_a_number;
        return index < 0 ? Result::out_of_range : select(id, index);
    }
    return set_text(id, value);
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
    if (index < -1 || index >= box->size) return Result::out_of_range;
    box->value = index;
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
    return box != nullptr && box->kind == RecordKind::choice ? box->value : -1;
}

bool PanelState::is_checked(int button_id) const {
    const Control* button = find(button_id);
    return button != nullptr && button->kind == RecordKind::radio && button->value != 0;
}

std::string PanelState::text(int field_id) const {
    const Control* field = find(field_id);
    return field != nullptr && field->kind == RecordKind::text_field ? field->text : std::string();
}

}  // namespace tavrelo
