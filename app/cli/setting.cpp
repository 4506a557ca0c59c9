// Settings as the command line takes them, read by the panel state: a
// control named by its parameter's name, its parameter's position or its id,
// set to a token, an item number, a display text or a text; or a bare token,
// which sets the one control whose list holds it. Here: why a setting does
// not fit, two settings for one control, and what is written but doubtful.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/catalogue.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"

namespace tavrelo::cli {
namespace {

std::optional<int> number_in(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> views_of(const std::vector<std::string>& words) {
    return {words.begin(), words.end()};
}

std::vector<const Control*> settable_controls(const PanelView& view) {
    std::vector<const Control*> controls;
    for (const Group& group : view.groups)
        for (const Control& control : group.controls)
            if (!std::holds_alternative<Label>(control)) controls.push_back(&control);
    return controls;
}

// What a setting's left-hand side may say for the control: its parameter's
// name, or its id.
std::string key_of(const Control& control) {
    const Parameter& parameter = parameter_of(control);
    return parameter.name.empty() ? std::to_string(control_id(control)) : std::string(parameter.name);
}

// "300, outside u8 (0 to 255)" or "'x y', which is no C value" for a text
// the core doubts (value_doubt).
std::optional<std::string> doubt_about(std::string_view text, std::string_view type) {
    const ValueDoubt doubt = value_doubt(text, type);
    switch (doubt.kind) {
    case ValueDoubt::Kind::outside_type:
        return doubt.text + ", outside " + std::string(doubt.type) + " (" + std::to_string(doubt.least) + " to " +
               std::to_string(doubt.most) + ")";
    case ValueDoubt::Kind::not_a_value:
        return quoted(doubt.text) + ", which is no C value (not a number, an identifier or an expression of them)";
    case ValueDoubt::Kind::none: break;
    }
    return std::nullopt;
}

// The settings of one snippet command, read by the panel state itself; what
// is left here is telling the user why a setting does not fit, and which two
// settings set one control.
class Setter {
public:
    Setter(PanelState& state, const Entry& entry, const PanelView& view, const Settings& settings)
        : state_(state), entry_(entry), view_(view), settings_(settings), controls_(settable_controls(view)) {}

    void apply(std::string_view setting) {
        const SettingParts parts = setting_parts(setting);
        const bool bare = parts.form == SettingParts::Form::bare;
        const Control& control = bare ? holder_of(parts.value) : control_for(parts.key, setting);
        // A name keeps its meaning for the value: a number is then the one
        // the item's text holds, not the item's place in the list.
        name_key_ = bare || number_in(parts.key) ? std::string() : std::string(parts.key);
        if (!claim(control, setting, bare)) {
            set(control, parts.value, parts.form == SettingParts::Form::typed);
            return;
        }
        // Set alone, then joined to the earlier picks: setting the whole OR
        // again for each token would cost its length every time.
        const int id = control_id(control);
        std::vector<int> picks = state_.picks(id);
        set(control, parts.value, false);
        for (int pick : state_.picks(id))
            if (std::find(picks.begin(), picks.end(), pick) == picks.end()) picks.push_back(pick);
        state_.pick(id, std::move(picks));
    }

private:
    // What a control was given, for the next setting that names it.
    struct Given {
        const Control* control;
        std::string setting;
        bool bare;
    };

    // A control takes one setting, or a later one would silently undo an
    // earlier one; bare tokens of one combinable box add up to their OR.
    // True for such a token after the first.
    bool claim(const Control& control, std::string_view setting, bool bare) {
        for (Given& given : given_) {
            if (given.control != &control) continue;
            // A setting by the control's id, as `read` writes them, is the
            // control's starting value: a later one not by id replaces it.
            if (by_id(given.setting, control) && !by_id(setting, control)) {
                given = {&control, std::string(setting), bare};
                return false;
            }
            const auto* box = std::get_if<ChoiceBox>(&control);
            if (!(bare && given.bare && box != nullptr && box->combinable))
                throw Failure{"two settings for " + describe(control) + ": " + quoted(given.setting) + " and " +
                              quoted(setting)};
            return true;
        }
        given_.push_back({&control, std::string(setting), bare});
        return false;
    }

    static bool by_id(std::string_view setting, const Control& control) {
        return setting_parts(setting).key == std::to_string(control_id(control));
    }

    std::string panel() const { return "the panel of " + reference_of(entry_); }

    std::string parameter_list() const {
        std::vector<std::string> names;
        for (const Control* control : controls_) {
            const Parameter& parameter = parameter_of(*control);
            if (parameter.position > 0 && !parameter.name.empty())
                names.push_back(std::to_string(parameter.position) + " " + std::string(parameter.name));
        }
        if (names.empty()) return "";
        return " (its parameters: " + joined(names) + ")";
    }

    // The control KEY names, or why none does.
    const Control& control_for(std::string_view key, std::string_view setting) const {
        if (key.empty())
            throw Failure{"bad setting " + quoted(setting) + ": expected NAME=VALUE, with the parameter's name, "
                          "its position or the control's id"};
        if (const Control* control = control_for_key(view_, key); control != nullptr && control_id(*control) != 0)
            return *control;
        if (number_in(key))
            throw Failure{"no parameter or control " + std::string(key) + " on " + panel() + parameter_list()};
        for (const Parameter& parameter : prototype_parameters(view_.prototype))
            if (equal_ignoring_case(parameter.name, key))
                throw Failure{"parameter " + std::string(parameter.name) + " has no control on " + panel() +
                              "; its value is fixed"};
        std::vector<std::string_view> names;
        for (const Control* control : controls_)
            if (!parameter_of(*control).name.empty()) names.push_back(parameter_of(*control).name);
        std::string hint = did_you_mean(key, names);
        if (hint.empty()) hint = parameter_list();
        throw Failure{"unknown parameter " + quoted(key) + " of " + std::string(entry_.function()) + hint};
    }

    // The one control a bare word sets, or why there is none.
    const Control& holder_of(std::string_view word) const {
        if (const auto id = number_in(word)) {
            const Control* control = view_.control(*id);
            if (control == nullptr) throw Failure{"no control " + std::string(word) + " on " + panel()};
            if (!std::holds_alternative<RadioPair>(*control))
                throw Failure{"setting " + quoted(word) + " does not fit " + describe(*control) + " (set it as '" +
                              std::string(word) + "=" +
                              (std::holds_alternative<ChoiceBox>(*control) ? "ITEM" : "TEXT") + "')"};
            return *control;
        }
        const std::vector<const Control*> holders = controls_holding(view_, state_, word);
        if (holders.size() == 1) return *holders.front();
        if (holders.size() > 1) {
            std::vector<std::string> names, settings;
            for (const Control* control : holders) {
                names.push_back(describe(*control));
                settings.push_back(key_of(*control) + "=" + std::string(word));
            }
            throw Failure{quoted(word) + " is in the lists of " + (holders.size() == 2 ? "both " : "") +
                          joined(names) + "; write " + joined(settings, " or ")};
        }
        // Items of a box that takes one: set() says so.
        for (const Control* control : controls_)
            if (const auto* box = std::get_if<ChoiceBox>(control)) {
                PanelState trial = state_;
                if (trial.apply(std::to_string(box->id) + "=" + std::string(word)) == PanelState::Result::not_combinable)
                    return *control;
            }
        for (const Control* control : controls_)
            if (equal_ignoring_case(parameter_of(*control).name, word))
                throw Failure{std::string(parameter_of(*control).name) + " needs a value: " +
                              std::string(parameter_of(*control).name) + "=VALUE"};
        std::vector<std::string> words;
        for (const Control* control : controls_) {
            if (const auto* box = std::get_if<ChoiceBox>(control))
                for (std::size_t i = 0; i < box->list->size(); ++i) words.push_back(box->list->token(i));
            if (const auto* pair = std::get_if<RadioPair>(control))
                words.insert(words.end(), {std::string(pair->on_word), std::string(pair->off_word)});
        }
        if (const auto lacking = not_on_chip(word)) throw Failure{quoted(word) + " " + *lacking};
        throw Failure{"no list on " + panel() + " holds " + quoted(word) + did_you_mean(word, views_of(words))};
    }

    // The setting in the panel state's words, "ID=VALUE" or "ID:=TEXT",
    // applied there; what it refuses, explained.
    void set(const Control& control, std::string_view value, bool typed) {
        using R = PanelState::Result;
        const std::string name = describe(control);
        const bool field = std::holds_alternative<TextField>(control);
        const bool box = std::holds_alternative<ChoiceBox>(control);
        if (field || (box && typed)) check_typed_text(name, value);
        // A field takes its text however it is given.
        const std::string key = name_key_.empty() ? std::to_string(control_id(control)) : name_key_;
        const std::string setting = key + (typed && !field ? ":=" : "=") + std::string(value);
        switch (state_.apply(setting)) {
        case R::ok: return;
        case R::too_long:
            throw Failure{field ? "text for " + name + " is longer than " + std::to_string(text_field_limit) +
                                      " characters"
                                : "text typed into " + name + " is longer than " + std::to_string(typed_value_limit) +
                                      " characters"};
        case R::not_combinable: throw Failure{name + " takes one item, not several: " + quoted(value)};
        default: break;
        }
        if (const auto* pair = std::get_if<RadioPair>(&control))
            throw Failure{name + " takes " + std::string(pair->on_word) + " or " + std::string(pair->off_word) +
                          ", not " + quoted(value)};
        if (const auto* choice = std::get_if<ChoiceBox>(&control)) unfit_item(*choice, key, name, value);
        throw Failure{"bad setting " + quoted(value) + " for " + name};
    }

    // Names the first of the items joined by "|" that the box refuses alone.
    void unfit_item(const ChoiceBox& box, const std::string& key, const std::string& name, std::string_view value) const {
        using R = PanelState::Result;
        for (std::string_view rest = value;;) {
            const auto bar = rest.find('|');
            std::string_view item = rest.substr(0, bar);
            while (item.starts_with(' ')) item.remove_prefix(1);
            while (item.ends_with(' ')) item.remove_suffix(1);
            PanelState trial = state_;
            const R result = trial.apply(key + "=" + std::string(item));
            if (result == R::out_of_range)
                throw Failure{"item " + std::string(item) + " is outside " + name + ", which has items 0 to " +
                              std::to_string(box.list->size() - 1)};
            if (result == R::not_on_chip)
                throw Failure{"item " + std::string(item) + " of " + name + " is not on this chip: " +
                              std::string(settings_.device->name) + " lacks it"};
            if (result == R::ambiguous) {
                std::vector<std::string> candidates;
                for (int index : items_spelled(*box.list, item))
                    candidates.push_back(box.list->token(static_cast<std::size_t>(index)) + " (" +
                                         box.list->display(static_cast<std::size_t>(index)) + ")");
                throw Failure{quoted(item) + " fits several items of " + name + ": " + joined(candidates) +
                              "; write the one you mean"};
            }
            if (result == R::no_such_item && key != std::to_string(box.id) && number_in(item))
                throw Failure{name + " has no item whose text holds " + std::string(item) + " (the item at place " +
                              std::string(item) + " of the list is " + std::to_string(box.id) + "=" +
                              std::string(item) + ")"};
            if (result != R::ok) throw Failure{no_such_item(box, name, item)};
            if (bar == std::string_view::npos) return;
            rest.remove_prefix(bar + 1);
        }
    }

    std::string no_such_item(const ChoiceBox& box, const std::string& name, std::string_view item) const {
        for (const Control* other : controls_holding(view_, state_, item))
            if (other != view_.control(box.id))
                return quoted(item) + " is not in the list of " + name + "; it is in the list of " + describe(*other);
        if (const auto lacking = not_on_chip(item)) return quoted(item) + " " + *lacking;
        std::vector<std::string> tokens;
        for (std::size_t i = 0; i < box.list->size(); ++i) tokens.push_back(box.list->token(i));
        return name + " has no item " + quoted(item) + did_you_mean(item, views_of(tokens));
    }

    // "is not on this chip: STM8S003 has no CAN" for a token of this panel's
    // lists that the chosen chip lacks: a near token of another peripheral
    // would be a wrong guess, and "unknown" would be untrue.
    std::optional<std::string> not_on_chip(std::string_view word) const {
        const Device* device = settings_.device;
        if (device == nullptr) return std::nullopt;
        Settings every_chip = settings_;
        every_chip.device = nullptr;
        const auto unfiltered = in_edition(entry_, edition_of(settings_));
        if (!unfiltered) return std::nullopt;
        const PanelView whole = panel_view(*unfiltered, every_chip);
        for (const Group& group : whole.groups)
            for (const Control& control : group.controls)
                if (const auto* box = std::get_if<ChoiceBox>(&control))
                    for (std::size_t i = 0; i < box->list->size(); ++i) {
                        const std::string token = box->list->token(i);
                        if (equal_ignoring_case(token, word) && !device->has_token(token))
                            return "is not on this chip: " + std::string(device->name) + " has no " +
                                   lacked_part(*device, token);
                    }
        return std::nullopt;
    }

    // The peripheral a token belongs to, when the chip lacks that module
    // (ITC_IRQ_CAN_RX: CAN), else the token itself.
    static std::string lacked_part(const Device& device, std::string_view token) {
        for (const Module* module : catalogue().modules) {
            const std::string_view name = module->name;
            if (device.has_module(name)) continue;
            for (std::size_t at = token.find(name); at != std::string_view::npos; at = token.find(name, at + 1)) {
                const std::size_t end = at + name.size();
                if ((at == 0 || token[at - 1] == '_') && (end == token.size() || token[end] == '_'))
                    return std::string(name);
            }
        }
        return std::string(token);
    }

    PanelState& state_;
    const Entry& entry_;
    const PanelView& view_;
    const Settings& settings_;
    std::vector<const Control*> controls_;
    std::vector<Given> given_;
    std::string name_key_;  // the setting's key when it is a parameter's name
};

}  // namespace

const Parameter& parameter_of(const Control& control) {
    static const Parameter none;
    if (const auto* pair = std::get_if<RadioPair>(&control)) return pair->parameter;
    if (const auto* box = std::get_if<ChoiceBox>(&control)) return box->parameter;
    if (const auto* field = std::get_if<TextField>(&control)) return field->parameter;
    return none;
}

std::string control_kind(const Control& control) {
    if (const auto* pair = std::get_if<RadioPair>(&control))
        return "radio buttons " + std::to_string(pair->ids[0]) + " and " + std::to_string(pair->ids[1]);
    if (std::holds_alternative<ChoiceBox>(control)) return "choice box " + std::to_string(control_id(control));
    if (std::holds_alternative<TextField>(control)) return "text field " + std::to_string(control_id(control));
    return "label";
}

std::string describe(const Control& control) {
    const Parameter& parameter = parameter_of(control);
    return parameter.name.empty() ? control_kind(control)
                                  : std::string(parameter.name) + " (" + control_kind(control) + ")";
}

void apply_settings(PanelState& state, const Entry& entry, const PanelView& view, const Settings& chosen,
                    std::span<const std::string_view> settings) {
    Setter setter(state, entry, view, chosen);
    for (std::string_view setting : settings) setter.apply(setting);
}

std::string doubtful_values(const PanelState& state, const PanelView& view) {
    std::vector<std::string> doubts;
    for (const Control* control : settable_controls(view)) {
        const auto* field = std::get_if<TextField>(control);
        const auto* box = std::get_if<ChoiceBox>(control);
        if (field == nullptr && box == nullptr) continue;
        const std::string text = state.text(control_id(*control));
        const bool blank = text.find_first_not_of(' ') == std::string::npos;
        if (field != nullptr && blank) {
            doubts.push_back(describe(*control) + " is empty");
            continue;
        }
        if (box != nullptr && blank) continue;  // the box writes its pick
        if (field != nullptr && text == field->initial) continue;  // the panel's own placeholder ("0x??")
        if (const auto doubt = doubt_about(text, parameter_of(*control).type))
            doubts.push_back(describe(*control) + " holds " + *doubt);
    }
    std::string line;
    for (const std::string& doubt : doubts) line += (line.empty() ? "" : "; ") + doubt;
    return line;
}

}  // namespace tavrelo::cli
