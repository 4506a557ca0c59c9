// Snippet building: an entry's snippet record, read against the panel's
// controls through three queries only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/panel_view.h"

namespace tavrelo {


// What a panel answers; each front end implements it over its own controls.
class ControlQueries {
public:
    virtual ~ControlQueries() = default;
    virtual int selected_index(int choice_id) const = 0;  // -1 when nothing is selected
    virtual bool is_checked(int button_id) const = 0;
    // A text field's text, or what is typed in a choice box's edit field (UTF-8).
    virtual std::string text(int control_id) const = 0;
    // The items picked in a choice box, in any order; a box that takes one
    // item answers its selection. Empty when nothing is picked.
    virtual std::vector<int> picks(int choice_id) const {
        const int index = selected_index(choice_id);
        return index < 0 ? std::vector<int>{} : std::vector<int>{index};
    }
};

// A piece of a snippet text: literal text, a control's value, or a switch.
struct Piece {
    enum class Kind { literal, value, switch_word } kind;
    std::string_view literal;  // literal text ("\n" for a line end)
    int id = 0;                // value and switch_word
    std::string_view on_text, off_text;
};

// Splits a snippet text into pieces, in order; returns false on a malformed
// "${...}" (the catalogue tests make sure no table holds one).
bool for_each_piece(std::string_view text, const std::function<void(const Piece&)>& visit);

// The call's argument text with its control pieces: the one the entry gives,
// or else the panel's controls in panel order.
std::string call_arguments(const Entry& entry);
// The panel's controls in panel order, as call arguments.
std::string arguments_from_panel(const Entry& entry);

// The snippet's texts in build order, pieces unresolved (line ends "\n").
std::string snippet_template(const Entry& entry);

// The snippet as UTF-8 with CR LF line ends, the last line included.
//
// A choice box writes its picked items' tokens in list order, joined by
// " | "; with nothing picked, the value typed in its edit field (an item's
// display text or token selects that item; anything else is written as typed,
// trimmed, at most `typed_value_limit` characters); with nothing typed, its
// default item. With casts on, an enum argument that may be an OR of values
// (a combinable box, or an item that is an OR itself) is written (Type)TOKEN
// or (Type)(A | B).
std::string build_snippet(const Entry& entry, const ControlQueries& controls, const Settings& settings = {});
// The same for an entry read in the settings (read_in, edition.h) and its
// view, as a caller that holds both hands them on.
std::string build_snippet(const Entry& entry, const PanelView& view, const ControlQueries& controls,
                          const Settings& settings);

// The item whose display text or token is `text`, or -1.
int find_item(const ChoiceList& list, std::string_view text);

// A typed value as a snippet writes it: trimmed, control characters
// dropped, at most `typed_value_limit` characters.
std::string typed_value(std::string_view utf8);

// A character no text value may hold: C0, DEL, C1, and the bidirectional
// formatting characters (U+202A to U+202E, U+2066 to U+2069), which make a
// call read otherwise than it compiles.
constexpr bool is_hidden_control(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The text without the characters above: no text value a panel holds or a
// snippet writes carries one.
std::string without_controls(std::string_view utf8);

// The first `limit` characters of a UTF-8 text.
std::string_view clip_text(std::string_view utf8, std::size_t limit = text_field_limit);

}  // namespace tavrelo
