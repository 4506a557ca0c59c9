// Snippet building: an entry's snippet record, read against the panel's
// controls through three queries only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace tavrelo {

// At most this many characters of a text field reach a snippet.
inline constexpr std::size_t text_field_limit = 24;

// What a panel answers; each front end implements it over its own controls.
class ControlQueries {
public:
    virtual ~ControlQueries() = default;
    virtual int selected_index(int choice_id) const = 0;  // -1 when nothing is selected
    virtual bool is_checked(int button_id) const = 0;
    virtual std::string text(int field_id) const = 0;     // UTF-8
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
std::string build_snippet(const Entry& entry, const ControlQueries& controls);

// The first `text_field_limit` characters of a UTF-8 text.
std::string_view clip_text(std::string_view utf8);

// Bytes of the CF_TEXT block for a snippet of `gbk_length` bytes: the entry's
// block size, grown when a long text field makes the snippet bigger.
std::size_t block_size(const Entry& entry, std::size_t gbk_length);

}  // namespace tavrelo
