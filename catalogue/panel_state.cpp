#include "catalogue/panel_state.h"

#include <algorithm>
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
                controls_.push_back({box->id, RecordKind::choice, 0, {}, {box->default_index}, box->list,
                                     box->combinable, box->default_index});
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

PanelState::Control* PanelState::find_box(int id, Result& result) {
    Control* box = find(id);
    result = box == nullptr ? Result::unknown_id : box->kind != RecordKind::choice ? Result::wrong_kind : Result::ok;
    return result == Result::ok ? box : nullptr;
}

namespace {

bool parse_int(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// How settings() names an item so that apply() finds that item again: its
// token, else its number, else its display text.
std::string item_word(const ChoiceList& list, int index, bool alone) {
    std::string token = list.token(static_cast<std::size_t>(index));
    if ((alone || token.find('|') == std::string::npos) && find_item(list, token) == index) return token;
    std::string number = std::to_string(index);
    if (find_item(list, number) < 0) return number;
    return list.display(static_cast<std::size_t>(index));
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

// "N", "TOKEN", or several of either joined by "|". A whole value that is an
// item comes first: some of the library's values are "A | B" themselves.
PanelState::Result PanelState::apply_to_choice(Control& box, std::string_view value) {
    if (const int whole = find_item(*box.list, trimmed(value)); whole >= 0) return pick(box.id, {whole});
    std::vector<int> indices;
    while (true) {
        const auto bar = value.find('|');
        const auto item = trimmed(value.substr(0, bar));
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
    Result result;
    Control* box = find_box(choice_id, result);
    if (box == nullptr) return result;
    if (index < -1 || index >= static_cast<int>(box->list->size())) return Result::out_of_range;
    box->picks.clear();
    if (index >= 0) box->picks.push_back(index);
    box->text.clear();
    return Result::ok;
}

PanelState::Result PanelState::pick(int choice_id, std::vector<int> indices) {
    Result result;
    Control* box = find_box(choice_id, result);
    if (box == nullptr) return result;
    if (indices.empty()) return Result::bad_setting;
    if (indices.size() > 1 && !box->combinable) return Result::not_combinable;
    for (int index : indices)
        if (index < 0 || index >= static_cast<int>(box->list->size())) return Result::out_of_range;
    box->picks = std::move(indices);
    box->text.clear();
    return Result::ok;
}

PanelState::Result PanelState::toggle_pick(int choice_id, int index) {
    Result result;
    Control* box = find_box(choice_id, result);
    if (box == nullptr) return result;
    if (!box->combinable) return select(choice_id, index);
    if (index < 0 || index >= static_cast<int>(box->list->size())) return Result::out_of_range;
    std::vector<int> picks = box->picks;
    if (const auto at = std::find(picks.begin(), picks.end(), index); at != picks.end()) {
        if (picks.size() == 1) return Result::ok;  // the last pick stays
        picks.erase(at);
    } else {
        picks.push_back(index);
    }
    return pick(choice_id, std::move(picks));
}

bool PanelState::step(int choice_id, int delta) {
    Result result;
    Control* box = find_box(choice_id, result);
    if (box == nullptr || box->picks.size() > 1 || delta == 0) return false;
    int from = box->picks.empty() ? find_item(*box->list, typed_value(box->text)) : box->picks.front();
    if (from < 0) from = box->default_index;
    const int to = from + (delta > 0 ? 1 : -1);
    if (to < 0 || to >= static_cast<int>(box->list->size())) return false;
    return select(choice_id, to) == Result::ok;
}

PanelState::Result PanelState::type(int choice_id, std::string_view utf8) {
    Result result;
    Control* box = find_box(choice_id, result);
    if (box == nullptr) return result;
    std::string text = without_controls(utf8);
    if (utf8_length(text) > typed_value_limit) return Result::too_long;
    const std::string value = typed_value(text);
    if (value.empty()) {
        // No typed value: the box shows and writes its pick.
        if (box->picks.empty()) box->picks.push_back(box->default_index);
        box->text.clear();
        return Result::ok;
    }
    if (const int item = find_item(*box->list, value); item >= 0) return select(choice_id, item);
    box->picks.clear();
    box->text = std::move(text);
    return Result::ok;
}

PanelState::Result PanelState::set_text(int field_id, std::string_view utf8) {
    Control* field = find(field_id);
    if (field == nullptr) return Result::unknown_id;
    if (field->kind != RecordKind::text_field) return Result::wrong_kind;
    std::string text = without_controls(utf8);
    if (utf8_length(text) > text_field_limit) return Result::too_long;
    field->text = std::move(text);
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

namespace {

std::vector<int> in_list_order(std::vector<int> picks) {
    std::sort(picks.begin(), picks.end());
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    return picks;
}

}  // namespace

std::string PanelState::shown_text(int choice_id) const {
    const Control* box = find(choice_id);
    if (box == nullptr || box->kind != RecordKind::choice) return {};
    if (box->picks.empty()) return box->text;
    std::string shown;
    for (int index : in_list_order(box->picks)) {
        if (!shown.empty()) shown += " | ";
        shown += box->list->display(static_cast<std::size_t>(index));
    }
    return shown;
}

std::string PanelState::tokens_tip(int choice_id) const {
    const Control* box = find(choice_id);
    if (box == nullptr || box->kind != RecordKind::choice || box->picks.empty()) return {};
    std::string tokens;
    for (int index : in_list_order(box->picks)) {
        if (!tokens.empty()) tokens += " | ";
        box->list->append_token(tokens, static_cast<std::size_t>(index));
    }
    return tokens == shown_text(choice_id) ? std::string() : tokens;
}

namespace {

// How a notice names a control: its parameter's name, else its group's caption.
std::string parameter_of(const Entry& entry, int id) {
    for (const Group& group : panel_view(entry).groups)
        for (const tavrelo::Control& control : group.controls) {
            const auto* pair = std::get_if<RadioPair>(&control);
            if (pair != nullptr ? pair->ids[0] != id && pair->ids[1] != id : control_id(control) != id) continue;
            std::string_view name;
            if (pair != nullptr) name = pair->parameter.name;
            if (const auto* box = std::get_if<ChoiceBox>(&control)) name = box->parameter.name;
            if (const auto* field = std::get_if<TextField>(&control)) name = field->parameter.name;
            if (name.empty()) name = group.caption;
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            if (!name.empty()) return std::string(name);
        }
    return std::to_string(id);
}

int same_item(const ChoiceList& to, const ChoiceList& from, int index) {
    const std::string display = from.display(static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < to.size(); ++i)
        if (to.display(i) == display) return static_cast<int>(i);
    const std::string token = from.token(static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < to.size(); ++i)
        if (to.token(i) == token) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<std::string> PanelState::carry_over(const PanelState& other) {
    const PanelState fresh(other.entry_, other.entry_.edition());
    std::vector<std::string> lost;
    for (std::size_t i = 0; i < other.controls_.size(); ++i) {
        const Control& from = other.controls_[i];
        const Control& then = fresh.controls_[i];
        const bool changed = from.value != then.value || from.text != then.text || from.picks != then.picks;
        if (!changed) continue;
        Control* to = find(from.id);
        bool kept = to != nullptr && to->kind == from.kind;
        if (kept) {
            switch (from.kind) {
            case RecordKind::radio:
                if (from.value != 0) check(from.id);
                break;
            case RecordKind::text_field:
                kept = set_text(from.id, from.text) == Result::ok;
                break;
            case RecordKind::choice:
                if (!from.text.empty()) {
                    kept = type(from.id, from.text) == Result::ok;
                } else {
                    std::vector<int> picks;
                    for (int index : from.picks) {
                        const int item = same_item(*to->list, *from.list, index);
                        if (item < 0) kept = false;
                        picks.push_back(item);
                    }
                    kept = kept && pick(from.id, std::move(picks)) == Result::ok;
                }
                break;
            default:
                break;
            }
        }
        if (!kept) {
            const std::string name = parameter_of(other.entry_, from.id);
            if (std::find(lost.begin(), lost.end(), name) == lost.end()) lost.push_back(name);
        }
    }
    return lost;
}

std::vector<std::string> PanelState::settings() const {
    const PanelState fresh(entry_, entry_.edition());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& now = controls_[i];
        const Control& then = fresh.controls_[i];
        const std::string id = std::to_string(now.id);
        switch (now.kind) {
        case RecordKind::radio:
            if (now.value != 0 && then.value == 0) out.push_back(id);
            break;
        case RecordKind::text_field:
            if (now.text != then.text) out.push_back(id + "=" + now.text);
            break;
        case RecordKind::choice:
            if (!now.text.empty()) {
                out.push_back(id + ":=" + now.text);
            } else if (!now.picks.empty() && now.picks != then.picks) {
                std::string words;
                for (int index : in_list_order(now.picks)) {
                    if (!words.empty()) words += '|';
                    words += item_word(*now.list, index, now.picks.size() == 1);
                }
                out.push_back(id + "=" + words);
            }
            break;
        default:
            break;
        }
    }
    return out;
}

}  // namespace tavrelo
