// The controls of one panel held in memory: a freshly opened panel's
// defaults, changed by settings. The command-line tool and the tests use it
// where a window program would ask its real controls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/snippet.h"

namespace tavrelo {

class PanelState final : public ControlQueries {
public:
    // Every default, as the panel opens; a classic entry is read in `edition`.
    explicit PanelState(const Entry& entry, Edition edition = Edition::classic);

    enum class Result {
        ok, bad_setting, unknown_id, wrong_kind,
        no_such_item,    // neither an item number nor a token of the list
        out_of_range, too_long,
        not_combinable,  // several items for a box that takes one
    };
    // One setting as the command line writes it: "ID" checks radio button ID;
    // "ID=N" or "ID=TOKEN" selects an item (N from 0) of choice box ID, and
    // "ID=A|B|..." picks several of a combinable one; "ID:=TEXT" types TEXT
    // into choice box ID; "ID=TEXT" fills text field ID.
    Result apply(std::string_view setting);
    Result check(int button_id);              // its partner is unchecked
    Result select(int choice_id, int index);  // -1 clears the selection
    Result pick(int choice_id, std::vector<int> indices);
    Result type(int choice_id, std::string_view utf8);  // typed into the box's edit field
    Result set_text(int field_id, std::string_view utf8);

    int selected_index(int choice_id) const override;
    bool is_checked(int button_id) const override;
    std::string text(int control_id) const override;
    std::vector<int> picks(int choice_id) const override;

private:
    struct Control {
        int id;
        RecordKind kind;
        int value = 0;  // checked (0/1)
        std::string text;        // a field's text or a box's typed text
        std::vector<int> picks;  // a box's picked items
        const ChoiceList* list = nullptr;
        bool combinable = false;
    };
    Control* find(int id);
    const Control* find(int id) const;

    Result apply_to_choice(Control& box, std::string_view value);

    Entry entry_;  // a view, copied: the panel may outlive the caller's Entry
    std::vector<Control> controls_;
};

std::size_t utf8_length(std::string_view utf8);

}  // namespace tavrelo
