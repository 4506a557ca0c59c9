#include "catalogue/keys.h"

#include <array>
#include <iterator>

namespace tavrelo {
namespace {

using enum Key;
using F = Focus;
using A = Action;

// Keys that mean the same wherever the focus is come once per place, so the
// table reads as what each place does.
constexpr F all_places[] = {F::search_field, F::tree,      F::search_results, F::first_search_result,
                            F::push_button,  F::field,     F::code_pane,      F::elsewhere,
                            F::choice_box};

constexpr KeyRule place_rules[] = {
    {enter, F::search_field, A::open_hit},
    {down, F::search_field, A::into_hits},
    {escape, F::search_field, A::clear_search},
    {ctrl_z, F::search_field, A::undo_copy_all},

    {enter, F::tree, A::copy_all},
    {printable, F::tree, A::type_into_search},
    {ctrl_z, F::tree, A::undo},
    {ctrl_y, F::tree, A::redo},

    {enter, F::search_results, A::open_hit},
    {escape, F::search_results, A::clear_search},
    {printable, F::search_results, A::type_into_search},
    {ctrl_z, F::search_results, A::undo},
    {ctrl_y, F::search_results, A::redo},

    {enter, F::first_search_result, A::open_hit},
    {up, F::first_search_result, A::back_to_search},
    {escape, F::first_search_result, A::clear_search},
    {printable, F::first_search_result, A::type_into_search},
    {ctrl_z, F::first_search_result, A::undo},
    {ctrl_y, F::first_search_result, A::redo},

    {enter, F::push_button, A::press_button},
    {ctrl_z, F::push_button, A::undo},
    {ctrl_y, F::push_button, A::redo},

    {enter, F::field, A::copy_all},
    {ctrl_z, F::field, A::undo_copy_all},

    {enter, F::choice_box, A::copy_all},
    {ctrl_z, F::choice_box, A::undo_copy_all},
    {up, F::choice_box, A::step_box},
    {down, F::choice_box, A::step_box},
    {home, F::choice_box, A::jump_in_box},
    {end, F::choice_box, A::jump_in_box},
    {page_up, F::choice_box, A::jump_in_box},
    {page_down, F::choice_box, A::jump_in_box},

    {enter, F::code_pane, A::copy_all},
    {ctrl_z, F::code_pane, A::undo},
    {ctrl_y, F::code_pane, A::redo},

    {enter, F::elsewhere, A::copy_all},
    {ctrl_z, F::elsewhere, A::undo},
    {ctrl_y, F::elsewhere, A::redo},

    // The wheel changes a box only where the user has put the focus.
    {wheel, F::field, A::step_box},
    {wheel, F::choice_box, A::step_box},
    {wheel, F::unfocused_box, A::scroll_panel},
    {wheel, F::open_list, A::none},
    {wheel, F::elsewhere, A::scroll_panel},
};

constexpr Key window_keys[] = {f3, ctrl_f, f6, ctrl_s, alt_left, alt_right, f1, ctrl_shift_v};
constexpr Action window_actions[] = {A::focus_search, A::focus_search, A::focus_tree, A::save_code,
                                     A::back,         A::forward,      A::show_help,  A::read_code};

// The tree and the hits move alike; Up on the first hit is the search's rule above.
constexpr F row_places[] = {F::tree, F::search_results, F::first_search_result};
constexpr Key row_keys[] = {up, down, home, end, left, right};

constexpr std::size_t rule_count =
    std::size(place_rules) + std::size(window_keys) * std::size(all_places) + std::size(row_places) * std::size(row_keys) - 1;

constexpr auto make_rules() {
    std::array<KeyRule, rule_count> rules{};
    std::size_t n = 0;
    for (const KeyRule& rule : place_rules) rules[n++] = rule;
    for (std::size_t k = 0; k < std::size(window_keys); ++k)
        for (F place : all_places) rules[n++] = {window_keys[k], place, window_actions[k]};
    for (F place : row_places)
        for (Key key : row_keys)
            if (!(key == up && place == F::first_search_result)) rules[n++] = {key, place, A::move_in_rows};
    return rules;
}

constexpr auto rules = make_rules();

}  // namespace

std::span<const KeyRule> key_rules() { return rules; }

Action action_for(Key key, Focus focus) {
    for (const KeyRule& rule : rules)
        if (rule.key == key && rule.focus == focus) {
            // Up and Down in the rows were the widgets' own before Session::press
            // moved the selection: a front end still asking here keeps them.
            if (rule.action == A::move_in_rows && (key == up || key == down)) return A::none;
            return rule.action;
        }
    return Action::none;
}

}  // namespace tavrelo
