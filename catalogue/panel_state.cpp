/*
 * Keeps what the user has set on one entry's panel: a record per radio button, choice box and text
 * field, built from the panel view of the entry in a chosen edition. A setting string (a bare id
 * or word, "key=value", or "key:=typed text") is split by setting_parts, resolved to a control by
 * target_of, and carried out through check, pick, type or set_text. settings() writes out only
 * what differs from a freshly built state, in a form apply() reads back to the same state.
 * carry_over() replays another state's changes onto this one and names the parameters it could not
 * keep. Values are read as C whole numbers, both to match list items whose text holds the number
 * and to warn when a typed value leaves its type's range.
 */
#include "catalogue/panel_state.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "catalogue/edition.h"

namespace tavrelo {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is the number of code
// points in valid UTF-8: "参数" is 6 bytes and gives 2.
std::size_t utf8_length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Records follow the view's groups and controls in order, and labels get none. carry_over and
// settings pair records by index with a fresh state of the same entry, so they depend on this
// order. A radio pair gives two records in ids order, with value 1 on the button the pair starts
// checked. A choice box starts with its default item as the only pick.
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

// Linear search that returns the first record with this id, or nullptr when there is none.
PanelState::Control* PanelState::find(int id) {
    for (Control& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

const PanelState::Control* PanelState::find(int id) const {
    return const_cast<PanelState*>(this)->find(id);
}

// Sets result to unknown_id, wrong_kind or ok, and hands back the record only when it is a choice
// box.
PanelState::Control* PanelState::find_box(int id, Result& result) {
    Control* box = find(id);
    result = box == nullptr ? Result::unknown_id : box->kind != RecordKind::choice ? Result::wrong_kind : Result::ok;
    return result == Result::ok ? box : nullptr;
}

namespace {

// The whole text must be a decimal int. Empty text, trailing characters, spaces, a leading '+' and
// values outside int all fail.
bool parse_int(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Strips ASCII spaces only; tabs and other blanks stay.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Index of the first item whose token equals `token`, or -1.
int token_index(const ChoiceList& list, std::string_view token) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.token(i) == token) return static_cast<int>(i);
    return -1;
}

// How settings() names an item so that apply() finds that item again: its
// token, else its place in the edition's whole list, else its display text.
std::string item_word(const ChoiceList& list, const ChoiceList& whole, int index, bool alone) {
    // The token is used only when find_item leads back to this very index. In a multi-item setting
    // a token containing '|' is not used, because apply splits the value on '|'.
    std::string token = list.token(static_cast<std::size_t>(index));
    if ((alone || token.find('|') == std::string::npos) && find_item(list, token) == index) return token;
    // Counts the place in the edition's whole list, so that the same number names the same item
    // whatever the chip's list leaves out.
    std::string number = std::to_string(&whole == &list ? index : token_index(whole, token));
    // The number is not used where find_item would take that text for some item of the list
    // itself. In that case the display text is written instead.
    if (find_item(list, number) < 0) return number;
    return list.display(static_cast<std::size_t>(index));
}

// A whole number as C writes it: decimal, 0x hexadecimal, 0b binary or 0
// octal, a sign before it and U or L after it. Its size, capped where it
// leaves 64 bits, or nothing for any other text.
struct Number {
    // Set by a leading '-'.
    bool negative;
    // The magnitude, without the sign.
    unsigned long long size;
};

// For example, " -0x1Fu " trims to "-0x1Fu", sets negative, drops the 'u' and reads base 16 to
// give 31. "0" stays decimal because the octal prefix needs a second character. "0x" falls to
// octal and fails on 'x', "08" fails as octal, and an empty text after the sign or suffix gives
// nothing.
std::optional<Number> c_number(std::string_view text) {
    text = trimmed(text);
    Number number{false, 0};
    if (text.starts_with('-') || text.starts_with('+')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L'))
        text.remove_suffix(1);
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) base = 16, text.remove_prefix(2);
    else if (text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) base = 2, text.remove_prefix(2);
    else if (text.size() > 1 && text[0] == '0') base = 8, text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    constexpr auto most = std::numeric_limits<unsigned long long>::max();
    for (char c : text) {
        // Any character that is not a hex digit maps to `base`, so the check below rejects it.
        const unsigned digit = c >= '0' && c <= '9'   ? c - '0'
                               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : base;
        if (digit >= base) return std::nullopt;
        // Saturates: once the next step would pass the largest unsigned long long, size stays
        // there for every later digit.
        number.size = number.size > (most - digit) / base ? most : number.size * base + digit;
    }
    return number;
}

// ASCII letters, digits and '_' only; bytes of UTF-8 characters are not word characters.
bool is_word_char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Calls `visit` with each word of C's characters in `text` and whether it
// stands in a decimal fraction ("0.5").
template <typename Visit>
void for_each_word(std::string_view text, Visit visit) {
    // Words are maximal runs of word characters. A dot touching either end flags the word, so
    // "0.5" yields "0" and "5" both as in a fraction, and "1.5e3" yields "1" and "5e3".
    for (std::size_t i = 0; i < text.size();) {
        if (!is_word_char(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_word_char(text[end])) ++end;
        const bool in_fraction = (i > 0 && text[i - 1] == '.') || (end < text.size() && text[end] == '.');
        visit(text.substr(i, end - i), in_fraction);
        i = end;
    }
}

// The whole numbers a display text holds: C numbers standing as words, and
// the number ending an identifier after its last "_" (GPIO_PIN_4).
std::vector<unsigned long long> numbers_in(std::string_view text) {
    // For example, "GPIO_PIN_4" is no C number, so its tail "4" after the last '_' counts and
    // gives 4. "0x10" gives 16. Suffix letters are stripped, so a word made only of u and L
    // characters gives nothing. Words beside a dot are skipped.
    std::vector<unsigned long long> numbers;
    for_each_word(text, [&](std::string_view word, bool in_fraction) {
        if (in_fraction) return;
        if (const auto number = c_number(word)) {
            numbers.push_back(number->size);
        } else if (const auto bar = word.rfind('_'); bar != std::string_view::npos && all_digits(word.substr(bar + 1))) {
            if (const auto tail = c_number(word.substr(bar + 1))) numbers.push_back(tail->size);
        }
    });
    return numbers;
}

// Numbers, identifiers, and C's operators and brackets between them.
bool is_c_value(std::string_view text) {
    // Two tests must both pass. First, every word that starts with a digit and is not in a
    // fraction must read as a C number ("12abc" fails, "1.5" passes). Second, every other
    // character must be one of `operators`, so ';', quotes or any non-ASCII byte fail.
    constexpr std::string_view operators = " ()[]+-*/%<>&|^~!?:.,=";
    bool value = true;
    for_each_word(text, [&](std::string_view word, bool in_fraction) {
        if (word.front() >= '0' && word.front() <= '9' && !in_fraction && !c_number(word)) value = false;
    });
    for (char c : text)
        if (!is_word_char(c) && operators.find(c) == std::string_view::npos) return false;
    return value;
}

// The whole-number types a text field or typed value may feed, in both
// editions' spellings.
struct IntegerType {
    // The type's two spellings; a parameter's type matches either one.
    std::string_view names[2];
    // Lowest value, 0 for the unsigned types.
    long long least;
    unsigned long long most;
};

// Only these six types are range-checked; any other parameter type gets no outside_type notice.
constexpr IntegerType integer_types[] = {
    {{"u8", "uint8_t"}, 0, 255},
    {{"s8", "int8_t"}, -128, 127},
    {{"u16", "uint16_t"}, 0, 65535},
    {{"s16", "int16_t"}, -32768, 32767},
    {{"u32", "uint32_t"}, 0, 4294967295},
    {{"s32", "int32_t"}, -2147483648LL, 2147483647},
};

}  // namespace

namespace {

// Only ASCII letters fold; every other byte must match exactly.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A Label has no parameter and gives nullptr.
const Parameter* parameter_of(const tavrelo::Control& control) {
    if (const auto* pair = std::get_if<RadioPair>(&control)) return &pair->parameter;
    if (const auto* box = std::get_if<ChoiceBox>(&control)) return &box->parameter;
    if (const auto* field = std::get_if<TextField>(&control)) return &field->parameter;
    return nullptr;
}

// A signed decimal int such as "3" or "-3"; "+3", "0x3" and "" are not.
bool is_number(std::string_view text) {
    int ignored = 0;
    return !text.empty() && parse_int(text, ignored);
}

}  // namespace

// An item found whole by find_item comes first and alone. Otherwise a non-negative C number picks
// every item whose display text holds that number. With displays "GPIO_PIN_0" and "GPIO_PIN_1",
// "0x1" gives {1}. Several matches are possible, and callers treat them as ambiguous.
std::vector<int> items_spelled(const ChoiceList& list, std::string_view value) {
    value = trimmed(value);
    if (const int item = find_item(list, value); item >= 0) return {item};
    std::vector<int> items;
    const auto number = c_number(value);
    if (!number || number->negative) return items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::vector<unsigned long long> held = numbers_in(list.display(i));
        if (std::find(held.begin(), held.end(), number->size) != held.end()) items.push_back(static_cast<int>(i));
    }
    return items;
}

// An empty text raises no doubt. Text that is not a C expression is flagged not_a_value. An
// identifier or expression that is no single number passes unchecked.
ValueDoubt value_doubt(std::string_view text, std::string_view type) {
    ValueDoubt doubt;
    doubt.text = trimmed(text);
    if (doubt.text.empty()) return doubt;
    if (!is_c_value(doubt.text)) {
        doubt.kind = ValueDoubt::Kind::not_a_value;
        return doubt;
    }
    const auto number = c_number(doubt.text);
    if (!number) return doubt;
    for (const IntegerType& integer : integer_types) {
        if (type != integer.names[0] && type != integer.names[1]) continue;
        // A negative value is bounded by -least. For u8, "-1" has size 1 > 0 and is out of range;
        // for s8, "-129" has size 129 > 128.
        const unsigned long long limit = number->negative ? static_cast<unsigned long long>(-integer.least) : integer.most;
        if (number->size > limit) {
            doubt.kind = ValueDoubt::Kind::outside_type;
            doubt.type = type;
            doubt.least = integer.least;
            doubt.most = integer.most;
        }
    }
    return doubt;
}

// The first '=' splits the setting, so a value may itself hold '='. "5" is bare, "5=GPIO_PIN_0" is
// a value and "5:=abc" is typed with key "5". "=x" and ":=x" give an empty key, which target_of
// rejects.
SettingParts setting_parts(std::string_view setting) {
    const auto equals = setting.find('=');
    if (equals == std::string_view::npos) return {SettingParts::Form::bare, {}, setting};
    const bool typed = equals > 0 && setting[equals - 1] == ':';
    return {typed ? SettingParts::Form::typed : SettingParts::Form::value, setting.substr(0, typed ? equals - 1 : equals),
            setting.substr(equals + 1)};
}

// A numeric key is tried as a control id, then as a parameter's position, and never as a name. A
// name is matched exactly across all groups before any case-insensitive match, so an exact match
// in a later group wins over a case match in an earlier one.
const Control* control_for_key(const PanelView& view, std::string_view key) {
    if (key.empty()) return nullptr;
    int number = 0;
    if (parse_int(key, number)) {
        if (const tavrelo::Control* control = view.control(number)) return control;
        for (const Group& group : view.groups)
            for (const tavrelo::Control& control : group.controls)
                if (const Parameter* p = parameter_of(control); p != nullptr && p->position == number) return &control;
        return nullptr;
    }
    for (bool exact : {true, false})
        for (const Group& group : view.groups)
            for (const tavrelo::Control& control : group.controls)
                if (const Parameter* p = parameter_of(control);
                    p != nullptr && !p->name.empty() && (exact ? p->name == key : same_ignoring_case(p->name, key)))
                    return &control;
    return nullptr;
}

// The on and off words, then the two captions, are tried exactly, then ignoring case, and lastly
// as the id of one of the two buttons. The first match wins, and 0 means no button.
int button_named(const RadioPair& pair, std::string_view word) {
    const std::pair<std::string_view, int> words[] = {{pair.on_word, pair.on},
                                                      {pair.off_word, pair.partner(pair.on)},
                                                      {pair.captions[0], pair.ids[0]},
                                                      {pair.captions[1], pair.ids[1]}};
    for (auto [text, id] : words)
        if (text == word) return id;
    for (auto [text, id] : words)
        if (same_ignoring_case(text, word)) return id;
    int id = 0;
    if (parse_int(word, id) && (id == pair.ids[0] || id == pair.ids[1])) return id;
    return 0;
}

// Each choice box is tested by applying "id=word" to a copy of the state, so apply's own rules
// decide. With a numeric key, a number word means a place in the whole list. Radio pairs take only
// words that are not numbers, and text fields never take a bare word.
std::vector<const Control*> controls_holding(const PanelView& view, const PanelState& state, std::string_view word) {
    std::vector<const tavrelo::Control*> holders;
    if (word.empty()) return holders;
    for (const Group& group : view.groups)
        for (const tavrelo::Control& control : group.controls) {
            if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                PanelState trial = state;
                if (trial.apply(std::to_string(box->id) + "=" + std::string(word)) == PanelState::Result::ok)
                    holders.push_back(&control);
            } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                if (!is_number(word) && button_named(*pair, word) != 0) holders.push_back(&control);
            }
        }
    return holders;
}

// A bare number must be a radio button's id and checks it. A bare word must be held by exactly one
// control. A keyed setting needs a key that resolves to a control other than a label; a failed
// numeric key is unknown_id and a failed name key is bad_setting.
PanelState::Target PanelState::target_of(const PanelView& view, std::string_view setting, Result& result) const {
    const SettingParts parts = setting_parts(setting);
    result = Result::ok;
    if (parts.form == SettingParts::Form::bare) {
        int id = 0;
        if (parse_int(parts.value, id)) {
            const tavrelo::Control* control = view.control(id);
            if (control == nullptr) result = Result::unknown_id;
            else if (!std::holds_alternative<RadioPair>(*control)) result = Result::wrong_kind;
            return {result == Result::ok ? control : nullptr, id};
        }
        const auto holders = controls_holding(view, *this, parts.value);
        if (holders.size() != 1) {
            result = Result::bad_setting;  // no control takes the word, or several do
            return {};
        }
        const auto* pair = std::get_if<RadioPair>(holders.front());
        return {holders.front(), pair != nullptr ? button_named(*pair, parts.value) : 0};
    }
    if (parts.key.empty()) {
        result = Result::bad_setting;
        return {};
    }
    const tavrelo::Control* control = control_for_key(view, parts.key);
    if (control == nullptr || std::holds_alternative<Label>(*control)) {
        result = is_number(parts.key) ? Result::unknown_id : Result::bad_setting;
        return {};
    }
    if (const auto* pair = std::get_if<RadioPair>(control)) {
        // A typed value cannot check a radio button, so ":=" on a pair is wrong_kind, as is a word
        // naming neither button.
        const int button = parts.form == SettingParts::Form::typed ? 0 : button_named(*pair, parts.value);
        if (button == 0) result = Result::wrong_kind;
        return {result == Result::ok ? control : nullptr, button};
    }
    return {control, 0};
}

// The id of the control the setting would reach, or 0; the reason for a failure is dropped.
int PanelState::control_of(std::string_view setting) const {
    Result result;
    const PanelView view = panel_view(entry_);  // the target points into it
    const Target target = target_of(view, setting, result);
    return target.control != nullptr ? control_id(*target.control) : 0;
}

// A targeted button is checked, typed text goes to type(), a choice box takes apply_to_choice and
// anything else is a text field. by_name is true for a name key and for a bare word, whose key is
// empty and so is no number.
PanelState::Result PanelState::apply(std::string_view setting) {
    Result result;
    const PanelView view = panel_view(entry_);  // the target points into it
    const Target target = target_of(view, setting, result);
    if (target.control == nullptr) return result;
    if (target.button != 0) return check(target.button);
    const SettingParts parts = setting_parts(setting);
    const int id = control_id(*target.control);
    if (parts.form == SettingParts::Form::typed) return type(id, parts.value);
    if (std::holds_alternative<ChoiceBox>(*target.control))
        return apply_to_choice(*find(id), parts.value, !is_number(parts.key));
    return set_text(id, parts.value);
}

// The same box's list in the entry's in_edition form, where numeric places are counted. It falls
// back to the box's own list when in_edition gives nothing or the box there is missing or not a
// choice box.
const ChoiceList& PanelState::whole_list(const Control& box) const {
    const std::optional<Entry> whole = in_edition(entry_, entry_.edition());
    if (!whole) return *box.list;
    const PanelView view = panel_view(*whole);  // the control points into it; the lists outlive it
    const auto* choice = view.control(box.id) ? std::get_if<ChoiceBox>(view.control(box.id)) : nullptr;
    return choice != nullptr ? *choice->list : *box.list;
}

// "N", "TOKEN", or several of either joined by "|". A whole value that is an
// item comes first: some of the library's values are "A | B" themselves. N
// is a place in the edition's list after an id (links and scripts mean the
// same item whatever the chip), the number the item's text holds after a
// parameter's name.
PanelState::Result PanelState::apply_to_choice(Control& box, std::string_view value, bool by_name) {
    // The trimmed value is tried whole first, since an item's own text may contain " | ".
    if (const int whole = find_item(*box.list, trimmed(value)); whole >= 0) return pick(box.id, {whole});
    std::vector<int> indices;
    while (true) {
        const auto bar = value.find('|');
        const auto item = trimmed(value.substr(0, bar));
        int index = find_item(*box.list, item);
        // After a name, each part is read by items_spelled and must name exactly one item.
        if (index < 0 && by_name) {
            const std::vector<int> spelled = items_spelled(*box.list, item);
            if (spelled.size() > 1) return Result::ambiguous;
            if (spelled.empty()) return Result::no_such_item;
            index = spelled.front();
        } else if (index < 0) {
            // After an id, the part is a place in the whole list, mapped by token onto this box's
            // list. A place the chip's list lacks is not_on_chip, and any failing part rejects the
            // whole setting.
            if (!parse_int(item, index)) return Result::no_such_item;
            const ChoiceList& whole = whole_list(box);
            if (index < 0 || static_cast<std::size_t>(index) >= whole.size()) return Result::out_of_range;
            if (&whole != box.list) index = token_index(*box.list, whole.token(static_cast<std::size_t>(index)));
            if (index < 0) return Result::not_on_chip;
        }
        indices.push_back(index);
        if (bar == std::string_view::npos) break;
        value.remove_prefix(bar + 1);
    }
    // pick() still rejects several parts for a box that is not combinable.
    return pick(box.id, std::move(indices));
}

// Checks the button and clears its partner, so exactly one button of the pair holds value 1.
PanelState::Result PanelState::check(int button_id) {
    Control* button = find(button_id);
    if (button == nullptr) return Result::unknown_id;
    if (button->kind != RecordKind::radio) return Result::wrong_kind;
    const auto pair = entry_.radio_pair(button_id);
    button->value = 1;
    find(pair->partner(button_id))->value = 0;
    return Result::ok;
}

// Index -1 leaves the box with no pick. The valid range is [-1, size), and any typed text is
// dropped.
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

// Replaces all picks and drops typed text. An empty list is bad_setting, and several picks need a
// combinable box. Picks keep the given order and duplicates; in_list_order sorts and dedups them
// for display and output.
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

// A box that is not combinable simply selects. Otherwise the index is removed when present and
// added when not, but the only remaining pick is never removed: from {1, 3}, toggling 3 gives {1},
// and toggling 1 then leaves {1}.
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

// Only the sign of delta counts: from a single pick of 2, delta -5 selects 1. With no pick, it
// starts from the item the typed value names, else from the default. It refuses with several picks
// and at either end of the list, and then nothing changes.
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
    // The limit counts code points; a text that is too long leaves the box unchanged.
    if (utf8_length(text) > typed_value_limit) return Result::too_long;
    const std::string value = typed_value(text);
    // Empty typed value.
    if (value.empty()) {
        // No typed value: the box shows and writes its pick.
        if (box->picks.empty()) box->picks.push_back(box->default_index);
        box->text.clear();
        return Result::ok;
    }
    // Typed text that names exactly one item, by text or by number, becomes a plain pick of that
    // item.
    if (const std::vector<int> items = items_spelled(*box->list, value); items.size() == 1)
        return select(choice_id, items.front());
    // Anything else is kept as typed with no pick. The stored text is the cleaned input, not
    // typed_value's result.
    box->picks.clear();
    box->text = std::move(text);
    return Result::ok;
}

// Only text fields take text here; the limit is in code points, and a text that is too long leaves
// the field unchanged.
PanelState::Result PanelState::set_text(int field_id, std::string_view utf8) {
    Control* field = find(field_id);
    if (field == nullptr) return Result::unknown_id;
    if (field->kind != RecordKind::text_field) return Result::wrong_kind;
    std::string text = without_controls(utf8);
    if (utf8_length(text) > text_field_limit) return Result::too_long;
    field->text = std::move(text);
    return Result::ok;
}

// The first pick in the order it was made, not the lowest index. It is -1 for typed text, for no
// pick, and for any id that is not a choice box.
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

// A box with picks has empty text; radio buttons and unknown ids give "".
std::string PanelState::text(int control_id) const {
    const Control* control = find(control_id);
    return control != nullptr && control->kind != RecordKind::radio ? control->text : std::string();
}

namespace {

// Sorted with duplicates dropped: {3, 1, 3} gives {1, 3}.
std::vector<int> in_list_order(std::vector<int> picks) {
    std::sort(picks.begin(), picks.end());
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    return picks;
}

}  // namespace

// The picks' display texts in list order joined by " | ", or the typed text when there is no pick.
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

// Empty when there is no pick or when the tokens read the same as the shown text, so the tip only
// appears when it adds something.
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
    // A radio pair matches either of its button ids. Trailing spaces are trimmed, and when both
    // the parameter's name and the group's caption are empty the id is written in decimal.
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

// Matched by display text first, then by token; -1 when neither matches.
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

// Changes are found by comparing `other` with a fresh state of its own entry and edition, record
// by record. Each changed record is replayed here by id and must meet a record of the same kind.
// The names of parameters that could not be kept are returned once each, in the order they were
// first lost, taken from other's entry.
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
                // Both buttons of a changed pair count as changed; only the checked one is
                // replayed, and the unchecked one counts as kept.
                if (from.value != 0) check(from.id);
                break;
            case RecordKind::text_field:
                kept = set_text(from.id, from.text) == Result::ok;
                break;
            case RecordKind::choice:
                // Typed text is typed again, so it may now pick an item of this list.
                if (!from.text.empty()) {
                    kept = type(from.id, from.text) == Result::ok;
                } else {
                    std::vector<int> picks;
                    for (int index : from.picks) {
                        const int item = same_item(*to->list, *from.list, index);
                        // One pick that matches nothing here loses the whole box; pick() then also
                        // rejects the -1.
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

// Only records that differ from a fresh state are written, so applying these strings to a new
// state of the same entry and edition rebuilds this one.
std::vector<std::string> PanelState::settings() const {
    const PanelState fresh(entry_, entry_.edition());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& now = controls_[i];
        const Control& then = fresh.controls_[i];
        const std::string id = std::to_string(now.id);
        switch (now.kind) {
        case RecordKind::radio:
            // A newly checked button is written as its bare id, which target_of reads as a radio
            // check.
            if (now.value != 0 && then.value == 0) out.push_back(id);
            break;
        case RecordKind::text_field:
            if (now.text != then.text) out.push_back(id + "=" + now.text);
            break;
        case RecordKind::choice:
            if (!now.text.empty()) {
                // Typed text is always written with ":=", so apply sends it back through type().
                out.push_back(id + ":=" + now.text);
            } else if (!now.picks.empty() && now.picks != then.picks) {
                std::string words;
                for (int index : in_list_order(now.picks)) {
                    if (!words.empty()) words += '|';
                    // The key is an id, so apply reads a number as a place in the whole list, as
                    // item_word writes it. A single pick may use a token containing '|', because
                    // apply tries the whole value first.
                    words += item_word(*now.list, whole_list(now), index, now.picks.size() == 1);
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

// Only a text field, or a choice box holding typed text, gets a notice. Its type comes from the
// matching control's parameter, and value_doubt decides whether the notice reports a value outside
// that type's range or text that is no C value; either way the value was written as it stands.
std::string PanelState::value_notice(int control_id) const {
    const Control* control = find(control_id);
    if (control == nullptr || control->kind == RecordKind::radio) return {};
    if (control->kind == RecordKind::choice && !control->picks.empty()) return {};
    std::string_view type;
    for (const Group& group : panel_view(entry_).groups)
        for (const tavrelo::Control& c : group.controls) {
            if (control_id != tavrelo::control_id(c)) continue;
            if (const auto* box = std::get_if<ChoiceBox>(&c)) type = box->parameter.type;
            if (const auto* field = std::get_if<TextField>(&c)) type = field->parameter.type;
        }
    const ValueDoubt doubt = value_doubt(control->text, type);
    const std::string name = parameter_of(entry_, control_id);
    switch (doubt.kind) {
    case ValueDoubt::Kind::outside_type:
        return name + " 的值 " + doubt.text + " 超出 " + std::string(doubt.type) + " 的范围（" +
               std::to_string(doubt.least) + " 到 " + std::to_string(doubt.most) + "），已照原样写入";
    case ValueDoubt::Kind::not_a_value:
        return name + " 的值“" + doubt.text + "”不是数字、标识符或它们的表达式，已照原样写入";
    case ValueDoubt::Kind::none: break;
    }
    return {};
}

}  // namespace tavrelo
