// The typed view of one panel: what a front end draws and what a snippet is
// built from, without the record tables' positional fields. `pieces` is the
// panel top to bottom, each piece with its role, so a front end draws it by
// role and never tells texts apart by comparing them; groups come in panel
// order, each with its caption and controls in tab order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/settings.h"

namespace tavrelo {

// At most this many characters of a text field, or of a value typed into a
// choice box, reach a snippet.
inline constexpr std::size_t text_field_limit = 24;
inline constexpr std::size_t typed_value_limit = 64;

struct ChoiceBox {
    int id;
    const ChoiceList* list;
    int default_index = 0;    // selected when the panel opens
    bool combinable = false;  // several items may be picked and are OR-ed together
    Parameter parameter;
};

struct TextField {
    int id;
    std::string_view initial;
    Parameter parameter;
};

struct Label {
    std::string_view text;  // a fixed text inside its group
};

using Control = std::variant<RadioPair, ChoiceBox, TextField, Label>;

struct Group {
    std::string_view caption;
    std::vector<Control> controls;
};

// One piece of a panel, in display order: a fixed text, or a group (its
// caption, and its controls in `PanelView::groups[group]`).
struct PanelPiece {
    enum class Role : std::uint8_t { prototype, description, params_line, group, note, returns };
    Role role;
    std::string_view text;  // the text; a group's caption
    int group = -1;         // a group's index in `PanelView::groups`
};

struct PanelView {
    std::vector<PanelPiece> pieces;  // the panel top to bottom
    std::vector<Group> groups;  // the groups' captions and controls, in panel order

    // The texts by role, read from `pieces`; a front end that draws `pieces`
    // needs none of them.
    std::string_view prototype, description;
    std::string_view params_line;  // shown instead of groups ("参数：无"), or empty
    std::string_view returns;
    std::vector<std::string_view> notes;  // fixed texts outside the groups, top to bottom
    bool answers_start_up = false;        // the dialog's start-up message is answered with 1

    // The control holding `id` (either button of a radio pair), or null.
    const Control* control(int id) const;
};

PanelView panel_view(const Entry& entry, const Settings& settings = {});

// A prototype's parameters in order: "void GPIO_Init(GPIO_TypeDef* GPIOx, ...)"
// gives {1, "GPIO_TypeDef*", "GPIOx"}, ... Empty for "(void)" and "(...)".
std::vector<Parameter> prototype_parameters(std::string_view prototype);

// The id a control answers to: a choice box's or text field's id, a radio
// pair's `on` button; 0 for a label.
int control_id(const Control& control);

}  // namespace tavrelo
