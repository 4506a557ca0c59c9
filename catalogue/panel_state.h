// The controls of one panel held in memory: a freshly opened panel's
// defaults, changed by settings or by the user's actions. The command-line
// tool, the tests and the session (session.h) use it where a window program
// would ask its real controls.
//
// Rules every front end shares through it:
//   - a text value (text field, typed value, setting) never holds a control
//     character: C0, DEL and C1 are dropped as it is stored;
//   - a blank typed value is no typed value: the box keeps showing and
//     writing its pick; a typed value that spells one item (its display
//     text, its token, or the number its text holds: "128" for "128分频")
//     selects that item;
//   - a text written as typed that is likely a mistake (a number its
//     parameter's type cannot hold, a text that is no C value) is said
//     (value_notice), and written all the same;
//   - a combinable box never loses its last pick by unpicking;
//   - an arrow key or wheel step on a box with several picks is ignored, so
//     it never silently drops picks.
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
        ambiguous,       // a number that the texts of several items hold
        not_on_chip,     // an item position the edition has and the chip lacks
    };
    // One setting as the command line, links and the kept state write it
    // (see SettingParts below):
    //   "ID"           checks radio button ID;
    //   "KEY=N", "KEY=TOKEN", "KEY=TEXT SHOWN"   selects an item of choice
    //                  box KEY: with KEY a control's id or a parameter's
    //                  position, N is the item's place (from 0) in the list
    //                  as the edition has it, whatever the chip; with KEY a
    //                  parameter's name, N is the number the item's text
    //                  holds ("TIM4_Prescaler=4": "4分频"); "KEY=A|B|..." picks several of a
    //                  combinable one (spaces around "|" as the snippets write
    //                  them are fine; a whole value that is one item's token,
    //                  "A | B", is that item);
    //   "KEY:=TEXT"    types TEXT into choice box KEY;
    //   "KEY=TEXT"     fills text field KEY;
    //   "KEY=WORD"     checks the button of radio pair KEY that WORD names;
    //   "WORD"         sets the one control whose list or radio words hold WORD.
    // KEY is a control's id, its parameter's position or its parameter's name.
    Result apply(std::string_view setting);
    // The control a setting sets (a radio pair's `on` id), so that two
    // settings for one control can be told; 0 when it names none, or several.
    int control_of(std::string_view setting) const;
    Result check(int button_id);              // its partner is unchecked
    Result select(int choice_id, int index);  // -1 clears the selection
    Result pick(int choice_id, std::vector<int> indices);
    // Picks or unpicks one item of a combinable box (selects it in a box that
    // takes one); unpicking the last pick changes nothing.
    Result toggle_pick(int choice_id, int index);
    // An arrow key or wheel step: the next (`delta` > 0) or previous item.
    // False, and nothing changes, while several items are picked or at the
    // end of the list.
    bool step(int choice_id, int delta);
    Result type(int choice_id, std::string_view utf8);  // typed into the box's edit field
    Result set_text(int field_id, std::string_view utf8);

    int selected_index(int choice_id) const override;
    bool is_checked(int button_id) const override;
    std::string text(int control_id) const override;
    std::vector<int> picks(int choice_id) const override;

    // What a choice box shows closed: its picks' display texts joined by
    // " | ", or the typed value. Its tooltip: the tokens written, or empty
    // when they read as the box shows them.
    std::string shown_text(int choice_id) const;
    std::string tokens_tip(int choice_id) const;

    // Takes over the values of `other`, a panel of the same entry in another
    // edition: a pick is found again by its display text, then its token;
    // a value this panel cannot hold leaves its control at the default.
    // Returns the parameters whose value fell back (their names, else their
    // groups' captions).
    std::vector<std::string> carry_over(const PanelState& other);

    // The settings, in apply()'s words, that bring a fresh panel of the same
    // entry to this state; empty for a panel as it opens.
    std::vector<std::string> settings() const;

    // What the status line says of the text control `id` writes as typed
    // (see value_doubt): "TIM4_Period 的值 300 超出 u8 的范围（0 到 255），
    // 已照原样写入"; empty when nothing is doubtful.
    std::string value_notice(int control_id) const;

    const Entry& entry() const { return entry_; }  // in the panel's edition

private:
    struct Control {
        int id;
        RecordKind kind;
        int value = 0;  // checked (0/1)
        std::string text;        // a field's text or a box's typed text
        std::vector<int> picks;  // a box's picked items
        const ChoiceList* list = nullptr;
        bool combinable = false;
        int default_index = 0;
    };
    Control* find(int id);
    const Control* find(int id) const;
    Control* find_box(int id, Result& result);

    Result apply_to_choice(Control& box, std::string_view value, bool by_name);
    // The box's list as the edition has it, whatever the chip.
    const ChoiceList& whole_list(const Control& box) const;
    // The control the setting's key or bare word names, with the button a
    // radio word checks; none found: null and `result` says why.
    struct Target {
        const tavrelo::Control* control = nullptr;
        int button = 0;
    };
    Target target_of(const PanelView& view, std::string_view setting, Result& result) const;

    Entry entry_;  // a view, copied: the panel may outlive the caller's Entry
    std::vector<Control> controls_;
};

// A setting taken apart: "KEY=VALUE", "KEY:=TEXT", or a bare word.
struct SettingParts {
    enum class Form { bare, value, typed } form;
    std::string_view key;    // empty for a bare word
    std::string_view value;  // the bare word itself
};
SettingParts setting_parts(std::string_view setting);

// The control KEY names: a control's id, its parameter's position, or its
// parameter's name (exactly, then in any case); null for none.
const Control* control_for_key(const PanelView& view, std::string_view key);

// The radio button a word checks: the pair's on or off word or a caption
// (exactly, then in any case), or one of its ids; 0 for none.
int button_named(const RadioPair& pair, std::string_view word);

// The controls a bare word would set on `state`'s panel: the boxes that take
// it as their item or items, and the radio pairs it names by a word (not by
// a number).
std::vector<const Control*> controls_holding(const PanelView& view, const PanelState& state, std::string_view word);

std::size_t utf8_length(std::string_view utf8);

// The items `value` spells: the one whose display text or token it is, else
// those whose display text holds its number ("4分频", "fMASTER/4",
// "GPIO_PIN_4" hold 4; "0.5 毫秒" holds none). Empty for none.
std::vector<int> items_spelled(const ChoiceList& list, std::string_view value);

// A text written as typed for a parameter of `type` that a compiler takes
// but that is likely a mistake: a whole number the type cannot hold, or a
// text that is no C value (not made of numbers, identifiers and operators).
// The command line warns of it, the windows say it in the status line.
struct ValueDoubt {
    enum class Kind { none, outside_type, not_a_value } kind = Kind::none;
    std::string text;        // trimmed
    std::string_view type;   // outside_type: "u8" or "uint8_t"
    long long least = 0;
    unsigned long long most = 0;
};
ValueDoubt value_doubt(std::string_view text, std::string_view type);

}  // namespace tavrelo
