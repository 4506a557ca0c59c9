/*
 * Reads C source text for calls to the catalogue's library functions and turns each call's
 * arguments back into panel settings, with a finding for each value it cannot read. The Reader
 * constructor indexes every snippet-writing entry by function name: for the settings' edition, for
 * the chosen chip, and for the other editions. Index::prepared then builds a function's panel
 * view, opening state, argument descriptions and choice-box lookup tables the first time one of
 * its calls is read. `read` tokenizes the text and matches its parentheses in one pass, then hands
 * each call to read_call, whose CallReader matches every argument against the control it fills.
 * `call_at` reuses the same tokens to describe the call and argument under a cursor, and read_in
 * applies the first call read to a Session; LineIndex and PlaceWalk turn byte offsets into lines
 * and UTF-16 columns.
 */
#include "catalogue/reader.h"

#include <algorithm>
#include <unordered_map>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/panel_view.h"
#include "catalogue/session.h"
#include "catalogue/snippet.h"

namespace tavrelo {

// ---- lines -------------------------------------------------------------------

LineIndex::LineIndex(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts_.push_back(i + 1);
}

namespace {

// UTF-16 code units of the UTF-8 bytes [from, to): a four-byte sequence is
// two units, every other lead byte one; a stray continuation byte counts as
// the one replacement character its sequence would be.
int utf16_units(std::string_view text, std::size_t from, std::size_t to) {
    int units = 0;
    for (std::size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes are skipped so that each sequence is counted once, by its lead byte.
        // A lead of 0xF0 or more starts a four-byte sequence, which UTF-16 writes as a surrogate
        // pair: "é" (C3 A9) is 1 unit and a four-byte character is 2.
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

Place LineIndex::place(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const std::size_t line = static_cast<std::size_t>(next - starts_.begin()) - 1;
    const std::size_t start = starts_[line];
    return {static_cast<int>(line), static_cast<int>(offset - start), utf16_units(text_, start, offset)};
}

// The inverse of place. A negative line gives 0 and a line past the last gives the text's end.
// Otherwise the line's characters are walked until utf16_column units are covered, so a column
// beyond the line's end stops at that end, before its '\n'.
std::size_t LineIndex::offset(int line, int utf16_column) const {
    if (line < 0) return 0;
    if (static_cast<std::size_t>(line) >= starts_.size()) return text_.size();
    std::size_t at = starts_[line];
    // For every line but the last, the end is the position of its '\n' (the next line's start
    // minus one). The last line runs to the end of the text.
    std::size_t end = static_cast<std::size_t>(line) + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
    // With CRLF line ends the '\r' is left out, so a column can never land between '\r' and '\n'.
    if (end > at && text_[end - 1] == '\r') --end;
    int units = 0;
    // A column that falls inside a surrogate pair rounds up: column 1 on a line starting with a
    // four-byte character reaches 2 units and returns the offset after the whole character.
    while (at < end && units < utf16_column) {
        const auto byte = static_cast<unsigned char>(text_[at]);
        units += byte >= 0xF0 ? 2 : 1;
        ++at;
        while (at < end && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

namespace {

// Places of increasing offsets, found in one walk over the text.
class PlaceWalk {
public:
    explicit PlaceWalk(std::string_view text) : text_(text) {}
    // Walks forward from the last offset asked for, so a series of calls with increasing offsets
    // costs one pass over the text in total. An earlier offset restarts the walk from the
    // beginning instead of going back.
    Place to(std::size_t offset) {
        offset = std::min(offset, text_.size());
        if (offset < at_) *this = PlaceWalk(text_);
        for (; at_ < offset; ++at_) {
            const auto byte = static_cast<unsigned char>(text_[at_]);
            // A newline moves to the next line and resets both columns to zero.
            if (byte == '\n') {
                place_ = {place_.line + 1, 0, 0};
                continue;
            }
            // `column` counts every byte, as LineIndex::place does, while `utf16_column` grows
            // only at lead bytes: by 2 for a four-byte sequence and by 1 otherwise.
            ++place_.column;
            if ((byte & 0xC0) != 0x80) place_.utf16_column += byte >= 0xF0 ? 2 : 1;
        }
        return place_;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    Place place_;
};

}  // namespace

// ---- findings' words -----------------------------------------------------------

const FindingText finding_texts[8] = {
    {FindingKind::not_in_list, "{value} 不是参数 {where} 的取值", "{value} is not a value of parameter {where}",
     "，应为 {fix}", "; did you mean {fix}?"},
    {FindingKind::not_combinable, "参数 {where} 只取一个值，不能用 | 组合：{value}",
     "parameter {where} takes one value, not several OR-ed: {value}", "", ""},
    {FindingKind::out_of_range, "{value} 超出 {where} 的范围", "{value} is out of range for {where}", "", ""},
    {FindingKind::not_on_chip, "{where} 没有 {value}", "{where} has no {value}", "，可用 {fix}",
     "; it has {fix}"},
    {FindingKind::not_in_edition, "{where} 库中没有 {value}", "library {where} has no {value}",
     "，应写作 {fix}", "; it spells it {fix}"},
    {FindingKind::argument_count, "{where} 需要 {expected} 个参数，这里有 {given} 个",
     "{where} takes {expected} arguments, given {given}", "", ""},
    {FindingKind::unknown_function, "库中没有函数 {value}", "the library has no function {value}",
     "，是否为 {fix}", "; did you mean {fix}?"},
    {FindingKind::not_read, "{value} 无法读入参数 {where}", "{value} cannot be read into parameter {where}", "",
     ""},
};

// Picks the table row of the finding's kind, takes its pattern in the chosen language, and appends
// the row's fix clause only when the finding has a fix. Then each {name} is filled in: an
// argument_count finding with where "GPIO_Init", expected 2 and given 3 reads "GPIO_Init takes 2
// arguments, given 3" in English.
std::string message(const Finding& finding, Language language) {
    const FindingText* row = &finding_texts[0];
    for (const FindingText& text : finding_texts)
        if (text.kind == finding.kind) row = &text;
    const bool chinese = language == Language::chinese;
    std::string pattern(chinese ? row->chinese : row->english);
    if (!finding.fix.empty()) pattern += chinese ? row->chinese_fix : row->english_fix;
    // An edition is named by its caption in Chinese ("经典", "V2.3"), by its
    // command-line name in English ("classic", "2.3").
    std::string where = finding.where;
    if (finding.kind == FindingKind::not_in_edition && chinese)
        if (const auto edition = edition_named(where)) where = edition->caption();
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '{' with no '}' after it is copied as plain text. A name in braces that is none of the
        // five known names is dropped from the output.
        const auto close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            out += pattern[i];
            continue;
        }
        const std::string_view name = std::string_view(pattern).substr(i + 1, close - i - 1);
        if (name == "value") out += finding.value;
        else if (name == "where") out += where;
        else if (name == "fix") out += finding.fix;
        else if (name == "expected") out += std::to_string(finding.expected);
        else if (name == "given") out += std::to_string(finding.given);
        // The loop's ++i then moves past the '}', so substitution goes on with the character after
        // it.
        i = close;
    }
    return out;
}

// ---- tokens ------------------------------------------------------------------
//
// The text as C tokens, comments, literals' insides and preprocessor lines
// skipped; each token knows whether anything stood between it and the one
// before (so an argument's text can be given back with single spaces).

namespace {

// `literal` is a quoted string or character, `other` a run of non-ASCII bytes, and `punct` always
// a single character, so "||" is two tokens and "->" is two.
enum class Kind : unsigned char { word, number, punct, literal, other };

struct Token {
    Kind kind;
    // Set when whitespace, a comment or a preprocessor line came between this token and the one
    // before. Work::joined turns it into a single space.
    bool gap;  // whitespace or a comment before it
    std::size_t offset, length;
};

bool word_start(char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool word_char(char c) { return word_start(c) || (c >= '0' && c <= '9'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    // Only a capacity guess, on the order of one token per four bytes; the vector still grows past
    // it as needed.
    tokens.reserve(text.size() / 4);
    const std::size_t n = text.size();
    std::size_t i = 0;
    // line_start is true at the start of the text and after each newline, and any token clears it.
    // A '#' therefore opens a preprocessor line only when nothing but whitespace or comments comes
    // before it on its line.
    bool gap = false, line_start = true;
    auto skip_block_comment = [&] {
        const auto close = text.find("*/", i + 2);
        // An unclosed block comment runs to the end of the text.
        i = close == std::string_view::npos ? n : close + 2;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            gap = line_start = true;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            gap = true;
            ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
            gap = true;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            skip_block_comment();
            gap = true;
        } else if (c == '#' && line_start) {
            // A preprocessor line, its continuations and comments included.
            while (i < n && text[i] != '\n') {
                // A backslash right before the newline, as LF or CRLF, carries the directive on to
                // the next line.
                if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') i += 2;
                else if (text[i] == '\\' && i + 2 < n && text[i + 1] == '\r' && text[i + 2] == '\n') i += 3;
                else if (text[i] == '/' && i + 1 < n && text[i + 1] == '*') skip_block_comment();
                else if (text[i] == '/' && i + 1 < n && text[i + 1] == '/') {
                    while (i < n && text[i] != '\n') ++i;
                } else ++i;
            }
            gap = true;
        } else {
            const std::size_t start = i;
            Kind kind = Kind::punct;
            if (c == '"' || c == '\'') {
                kind = Kind::literal;
                // A literal ends at its closing quote or at a newline, so an unclosed quote
                // swallows only the rest of its own line. A backslash skips the next character,
                // which keeps \" from closing the literal, but it never skips a newline.
                for (++i; i < n && text[i] != c && text[i] != '\n'; ++i)
                    if (text[i] == '\\' && i + 1 < n && text[i + 1] != '\n') ++i;
                // The closing quote belongs to the token only when it is there.
                if (i < n && text[i] == c) ++i;
            } else if (word_start(c)) {
                kind = Kind::word;
                while (i < n && word_char(text[i])) ++i;
            } else if (digit(c) || (c == '.' && i + 1 < n && digit(text[i + 1]))) {
                kind = Kind::number;
                // A number takes letters, digits and dots, and a sign only right after an exponent
                // letter. So "1.5e-3", "0x1p+4" and "10UL" are each one token, while "3-1" is
                // three tokens.
                for (++i; i < n; ++i) {
                    const char d = text[i];
                    const char before = text[i - 1];
                    if (word_char(d) || d == '.') continue;
                    if ((d == '+' || d == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P'))
                        continue;
                    break;
                }
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                // Non-ASCII bytes outside comments and literals, such as Chinese text, form one
                // token per run and are matched by nothing.
                kind = Kind::other;
                while (i < n && static_cast<unsigned char>(text[i]) >= 0x80) ++i;
            } else {
                // Any other ASCII character is a one-character punctuation token.
                ++i;
            }
            tokens.push_back({kind, gap, start, i - start});
            // The token has taken the gap flag, so the next token starts with none; a token also
            // ends the line's start.
            gap = line_start = false;
        }
    }
    return tokens;
}

// The parentheses of the token list: for a "(" the token that closes it
// (or where a statement or the text cut it off) and its first ","; for a
// "," the next "," or ")" of the same parentheses. One pass, so a deeply
// nested text costs no more than a flat one.
struct Parens {
    // Marks a "(" or "," not yet given its partner.
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    // Indexed by token. For a "(": next is its closing token and first is its first "," (or its
    // end when it has no comma). For a ",": next is the following "," or the end.
    std::vector<std::size_t> next, first;
    // True for a "(" ended by a matching ")", false for one cut off by a statement token or by the
    // end of the text.
    std::vector<bool> closed;
};

// Following first and then next from a "(" visits each of its separators and always ends at its
// end. For "f ( a , b )" (tokens 0 to 5): first[1] = 3, next[3] = 5 and next[1] = 5; for "f()",
// first[1] and next[1] are both 2.
Parens parens_of(std::string_view text, const std::vector<Token>& tokens) {
    Parens p;
    p.next.assign(tokens.size(), Parens::none);
    p.first.assign(tokens.size(), Parens::none);
    p.closed.assign(tokens.size(), false);
    std::vector<std::size_t> open;   // the "(" not yet closed
    std::vector<std::size_t> last;   // each one's last separator ("(" itself, then its ",")
    // Ending a "(" gives its end to whichever came last: its last comma's next when it has commas,
    // else its own first. So a "(" without commas has first equal to next.
    auto end_at = [&](std::size_t at, bool closes) {
        const std::size_t o = open.back();
        p.next[o] = at;
        p.closed[o] = closes;
        if (last.back() != o) p.next[last.back()] = at;
        else p.first[o] = at;
        open.pop_back();
        last.pop_back();
    };
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind != Kind::punct) continue;
        const char c = text[tokens[t].offset];
        if (c == '(') {
            open.push_back(t);
            last.push_back(t);
        } else if (c == ',' && !open.empty()) {
            if (last.back() == open.back()) p.first[open.back()] = t;
            else p.next[last.back()] = t;
            last.back() = t;
        } else if (c == ')' && !open.empty()) {
            end_at(t, true);
        } else if (c == ';' || c == '{' || c == '}') {
            while (!open.empty()) end_at(t, false);
        }
    }
    while (!open.empty()) end_at(tokens.size(), false);
    return p;
}

// ---- numbers and names -----------------------------------------------------------

// A C integer literal's value: 0x1F, 0b101, 017, 42, with U/L suffixes.
std::optional<unsigned long long> integer_value(std::string_view literal) {
    // Suffixes come off first, so "10UL" reads as 10. Then the prefix picks the base: "0x1F" is
    // 31, "0b101" is 5, "017" is octal 15, and "0" alone stays decimal 0.
    while (!literal.empty() && (literal.back() == 'u' || literal.back() == 'U' || literal.back() == 'l' ||
                                literal.back() == 'L'))
        literal.remove_suffix(1);
    int base = 10;
    if (literal.size() > 2 && literal[0] == '0' && (literal[1] == 'x' || literal[1] == 'X')) {
        base = 16;
        literal.remove_prefix(2);
    } else if (literal.size() > 2 && literal[0] == '0' && (literal[1] == 'b' || literal[1] == 'B')) {
        base = 2;
        literal.remove_prefix(2);
    } else if (literal.size() > 1 && literal[0] == '0') {
        base = 8;
        literal.remove_prefix(1);
    }
    // A prefix with no digits after it has no value.
    if (literal.empty()) return std::nullopt;
    unsigned long long value = 0;
    for (char c : literal) {
        // 99 marks a character that is no digit in any base, so "1.5" and "1e3" have no value, and
        // neither does "9" in an octal literal.
        int d = digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
        if (d >= base) return std::nullopt;
        // Rejects a literal whose value would exceed the largest unsigned long long, rather than
        // letting it wrap.
        if (value > (~0ULL - static_cast<unsigned>(d)) / static_cast<unsigned>(base)) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    return value;
}

// The range of the integer types the library's parameters are declared with.
struct IntegerRange {
    long long low;
    unsigned long long high;
};
// Both spellings of each type map to one range; any other parameter type has no range, and its
// numbers are never range-checked.
std::optional<IntegerRange> range_of(std::string_view type) {
    struct Row {
        std::string_view a, b;
        IntegerRange range;
    };
    static constexpr Row rows[] = {
        {"u8", "uint8_t", {0, 0xFF}},           {"u16", "uint16_t", {0, 0xFFFF}},
        {"u32", "uint32_t", {0, 0xFFFFFFFF}},   {"s8", "int8_t", {-128, 127}},
        {"s16", "int16_t", {-32768, 32767}},    {"s32", "int32_t", {-2147483648LL, 2147483647}},
    };
    for (const Row& row : rows)
        if (type == row.a || type == row.b) return row.range;
    return std::nullopt;
}

// Edits between two short names (insertions, deletions, changes), given up
// beyond `limit`.
std::size_t distance(std::string_view a, std::string_view b, std::size_t limit) {
    // A length difference larger than `limit` already needs more than `limit` edits, so no table
    // is built.
    if (a.size() > b.size() + limit || b.size() > a.size() + limit) return limit + 1;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // `row` is one row of the edit-distance table, and row[0] becomes i (i deletions). `best`
        // tracks the row's minimum: once every entry of a row exceeds `limit`, no later row can
        // come back under it.
        std::size_t diagonal = row[0], best = ++row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            // Deleting, inserting or changing one character; a matching character costs nothing on
            // the diagonal.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
            best = std::min(best, row[j]);
        }
        if (best > limit) return limit + 1;
    }
    return row[b.size()];
}

// The one name nearest `word` within a few edits; empty when none is, or
// when two are as near (a guess between them would mislead).
template <typename Names>
std::string nearest(std::string_view word, const Names& names) {
    // The allowance is 2 edits, plus one more for every five characters past ten: a 12-character
    // word allows 2, a 15-character word 3.
    const std::size_t limit = std::max<std::size_t>(2, word.size() / 5);
    std::size_t best = limit + 1;
    std::string_view found;
    bool tied = false;
    for (const auto& name : names) {
        const std::size_t d = distance(word, name, limit);
        if (d < best) {
            best = d;
            found = name;
            tied = false;
        } else if (d == best && d <= limit) {
            tied = true;
        }
    }
    return tied || best > limit ? std::string() : std::string(found);
}

// ASCII letters only; other bytes are left as they are.
std::string lower(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool has_lower(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

// ---- the index ---------------------------------------------------------------

namespace {

// One argument of an entry's call, as its snippet writes it.
struct CallArgument {
    // box, field and pair are arguments filled by a control. fixed is text the snippet always
    // writes itself, matched against the call's tokens with spaces dropped.
    enum class Is : unsigned char { box, field, pair, fixed } is;
    // The id of the control filling the argument, a radio pair's `on` button, or 0 for a fixed
    // argument.
    int control = 0;
    std::string fixed;  // Is::fixed: the text, spaces dropped
    // Names the argument in findings: the parameter's name when the prototype gives one, else the
    // caption of the group holding the control.
    std::string where;  // the parameter's name, else its group's caption
    Parameter parameter;
    const ChoiceBox* box = nullptr;
    const RadioPair* pair = nullptr;
};

// A choice box's tokens, for reading them back.
struct BoxTable {
    // Keys are compacted, so a call's "A | B" finds an item written "A|B".
    std::unordered_map<std::string, int> here;  // token → item, as the settings offer the list
    // Filled only when a chip is chosen: tokens of the edition's whole list that this chip's list
    // leaves out, mapped to their index in the whole list.
    std::unordered_map<std::string, int> chip;  // tokens of the edition's list the chosen chip lacks
    // Other editions' spellings: this edition's item (-1: none) and its own token.
    struct Spelling {
        int item;
        std::string token;
        Edition edition;
    };
    // Keyed by the other edition's token; the first edition that spells it wins.
    std::unordered_map<std::string, Spelling> other;
    // Keys come from sorted_key, so a call may OR an item's parts in any order.
    std::unordered_map<std::string, int> ors;   // an item that is an OR: its parts sorted → item
    // Only items whose token starts with a digit and reads as an integer literal: an item "0x10"
    // is found under 16.
    std::unordered_map<unsigned long long, int> numbers;  // a number item's value → item
    std::vector<std::string> tokens;  // the list's, for the nearest one (the chip's own clock gate)
    std::vector<std::string> heads;   // their first words ("GPIO" of GPIO_PIN_0)
};

// Drops spaces only; tabs and other whitespace stay.
std::string compact(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// "A|B" parts in a canonical order.
std::string sorted_key(std::vector<std::string> parts) {
    // {"B", "A"} gives "A|B", the same key as {"A", "B"}.
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const std::string& part : parts) key += (key.empty() ? "" : "|") + part;
    return key;
}

// "A | B" gives {"A", "B"}, a token without '|' gives just itself, and "A||B" gives an empty
// middle part.
std::vector<std::string> split_bars(std::string_view token) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= token.size(); ++i)
        if (i == token.size() || token[i] == '|') {
            parts.push_back(compact(token.substr(start, i - start)));
            start = i + 1;
        }
    return parts;
}

}  // namespace

struct Reader::Index {
    struct Function {
        // Holds the chip's entry when a chip is chosen and has the function, else the edition's.
        // It is empty when only another edition has the function; such a function is still indexed
        // so that a call to it can be named.
        std::optional<Entry> entry;    // in the settings' edition, every chip; none: only another edition has it
        bool on_chip = true;           // the chosen chip has it (`entry` then holds its lists)
        std::vector<Entry> elsewhere;  // the same entry in the other editions
        // Made at the first call read.
        bool prepared = false;
        PanelView view;
        std::optional<PanelState> fresh;  // the panel as it opens, copied for each call
        std::vector<CallArgument> arguments;
        // One lookup table per choice box that an argument is filled by, keyed by the box's id.
        std::unordered_map<int, BoxTable> boxes;
    };
    std::unordered_map<std::string_view, Function> functions;
    // Only functions with an entry in the settings' edition; the constructor sorts them.
    std::vector<std::string_view> names;  // every function, for the nearest one
    // One "<module>_" per module, used to tell a misspelt library function from a firmware's own
    // names.
    std::vector<std::string> prefixes;    // "GPIO_": what a library function's name starts with
    const Catalogue* catalogue = nullptr;

    const Function* find(std::string_view name) const {
        const auto found = functions.find(name);
        return found == functions.end() ? nullptr : &found->second;
    }
    const Function& prepared(const Function& f, const Settings& settings);
};

namespace {

// Builds the tables a box's argument is read with. `here` comes from the list the settings offer,
// `chip` from the parts of the edition's whole list that the chip lacks, and `other` from the
// other editions' lists, each mapped onto this list's items where it can be.
BoxTable box_table(const ChoiceBox& box, const Entry& entry, const std::vector<Entry>& elsewhere, int id,
                   const Settings& settings, const Catalogue& from) {
    BoxTable t;
    const ChoiceList& list = *box.list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string token = list.token(i);
        const int item = static_cast<int>(i);
        t.here.emplace(compact(token), item);
        // An item whose token is itself an OR, such as "A|B", is also found by its parts in any
        // order.
        if (token.find('|') != std::string::npos) t.ors.emplace(sorted_key(split_bars(token)), item);
        if (!token.empty() && digit(token[0]))
            if (const auto value = integer_value(token)) t.numbers.emplace(*value, item);
        // The text before the first '_', or the whole token when it has none.
        t.heads.push_back(token.substr(0, token.find('_')));
        t.tokens.push_back(token);
    }
    // Builds the entry's panel with default settings and finds the box with the same id. A box
    // therefore counts as the same box across editions only when it keeps its id.
    auto list_of = [id](const Entry& e) -> const ChoiceList* {
        const PanelView view = panel_view(e);
        const Control* c = view.control(id);
        const auto* b = c ? std::get_if<ChoiceBox>(c) : nullptr;
        return b ? b->list : nullptr;
    };
    if (settings.device != nullptr) {
        // The edition's whole list: what the chip lacks is told apart from
        // what is no value of the parameter.
        if (const auto whole = find_entry(from, reference_of(entry), entry.edition()))
            if (const ChoiceList* all = list_of(*whole))
                for (std::size_t i = 0; i < all->size(); ++i) {
                    std::string token = compact(all->token(i));
                    // Only what the chip's own list leaves out; tokens the chip has are already in
                    // `here`.
                    if (!t.here.contains(token)) t.chip.emplace(std::move(token), static_cast<int>(i));
                }
    }
    for (const Entry& other : elsewhere) {
        const ChoiceList* from = list_of(other);
        if (from == nullptr) continue;
        for (std::size_t i = 0; i < from->size(); ++i) {
            std::string token = compact(from->token(i));
            // A spelling already known as this list's, as one the chip lacks, or from an earlier
            // edition is not added again.
            if (t.here.contains(token) || t.chip.contains(token) || t.other.contains(token)) continue;
            // The same item: by its display text, else the same place in a list as long.
            int item = -1;
            const std::string display = from->display(i);
            // The same display text marks the same item; failing that, the same position is
            // trusted only when both lists are the same length. Otherwise the spelling maps to no
            // item (-1) and its `token` stays empty.
            for (std::size_t j = 0; j < list.size() && item < 0; ++j)
                if (list.display(j) == display) item = static_cast<int>(j);
            if (item < 0 && from->size() == list.size()) item = static_cast<int>(i);
            t.other.emplace(std::move(token), BoxTable::Spelling{item, item < 0 ? std::string() : list.token(item),
                                                                    other.edition()});
        }
    }
    return t;
}

}  // namespace

// Runs once per function per Reader. The Function is reached through a const lookup and filled in
// place, so later calls to the same function reuse the view, the opening state and the box tables.
const Reader::Index::Function& Reader::Index::prepared(const Function& given, const Settings& settings) {
    Function& f = const_cast<Function&>(given);
    if (f.prepared) return f;
    f.prepared = true;
    // The view uses default settings and serves only to find controls by id; the box lists
    // themselves come from the chip's entry.
    f.view = panel_view(*f.entry);
    f.fresh.emplace(*f.entry, f.entry->edition());
    // The call's arguments: its argument text split at its top-level commas.
    const std::string text = call_arguments(*f.entry);
    std::vector<std::string_view> pieces;
    int depth = 0;
    std::size_t start = 0;
    // A ',' stands in for the end of the text, so the last piece is pushed too. `depth` counts ()
    // and {}, so a comma inside a nested call or a brace list does not split an argument.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(' || c == '{') ++depth;
        else if (c == ')' || c == '}') --depth;
        else if (c == ',' && depth == 0) {
            pieces.push_back(std::string_view(text).substr(start, i - start));
            start = i + 1;
        }
    }
    // A blank argument text, as for "()", means the call takes no arguments.
    if (pieces.size() == 1 && compact(pieces[0]).empty()) pieces.clear();
    for (std::string_view piece : pieces) {
        CallArgument argument{CallArgument::Is::fixed};
        argument.fixed = compact(piece);
        int pieces_seen = 0;
        // Only an argument made of exactly one non-literal piece is tied to that piece's control.
        // An argument with none, or with more than one, stays fixed and must match the snippet's
        // text.
        for_each_piece(piece, [&](const Piece& p) {
            if (p.kind == Piece::Kind::literal) return;
            ++pieces_seen;
            argument.control = p.id;
        });
        const Control* control = pieces_seen == 1 ? f.view.control(argument.control) : nullptr;
        for (const Group& group : f.view.groups)
            for (const Control& c : group.controls)
                if (&c == control) argument.where = std::string(group.caption);
        if (const auto* box = control ? std::get_if<ChoiceBox>(control) : nullptr) {
            argument.is = CallArgument::Is::box;
            argument.box = box;
            argument.parameter = box->parameter;
            // Each box's table is built once, when the argument filled by it is first met.
            f.boxes.emplace(box->id, box_table(*box, *f.entry, f.elsewhere, box->id, settings, *catalogue));
        } else if (const auto* field = control ? std::get_if<TextField>(control) : nullptr) {
            argument.is = CallArgument::Is::field;
            argument.parameter = field->parameter;
        } else if (const auto* pair = control ? std::get_if<RadioPair>(control) : nullptr) {
            argument.is = CallArgument::Is::pair;
            argument.pair = pair;
            argument.control = pair->on;
            argument.parameter = pair->parameter;
        } else {
            // A piece whose id names no control in the view leaves the argument fixed and
            // answering to no control.
            argument.control = 0;
        }
        if (!argument.parameter.name.empty()) argument.where = std::string(argument.parameter.name);
        f.arguments.push_back(std::move(argument));
    }
    return f;
}

// The settings are settled before use, and the index is shared, so copies of a Reader share
// prepared functions.
Reader::Reader(const Catalogue& catalogue, const Settings& settings)
    : index_(std::make_shared<Index>()), settings_(settled(settings)) {
    const Edition edition = edition_of(settings_);
    Index& index = *index_;
    index.catalogue = &catalogue;
    // The edition's entries come first and are marked on the chip only when no chip is chosen.
    // With a chip, its own entries then overwrite them and are marked on the chip, so a function
    // the chip lacks keeps the edition's entry with on_chip false.
    for (const Module* module : catalogue.modules) {
        index.prefixes.push_back(std::string(module->name) + "_");
        for (const Entry& entry : entries(*module, edition))
            if (entry.writes_snippet()) {
                auto& f = index.functions[entry.function()];
                f.entry = entry;
                f.on_chip = settings_.device == nullptr;
            }
        if (settings_.device != nullptr)
            for (const Entry& entry : entries(*module, settings_))
                if (entry.writes_snippet()) {
                    auto& f = index.functions[entry.function()];
                    f.entry = entry;
                    f.on_chip = true;
                }
        // Entries of the other editions are only gathered as `elsewhere`; a function found only
        // there gets no `entry`.
        for (Edition other : editions()) {
            if (other == edition) continue;
            for (const Entry& entry : entries(*module, other))
                if (entry.writes_snippet()) index.functions[entry.function()].elsewhere.push_back(entry);
        }
    }
    for (const auto& [name, f] : index.functions)
        if (f.entry) index.names.push_back(name);
    std::sort(index.names.begin(), index.names.end());
}

std::optional<Entry> Reader::entry_of(std::string_view function) const {
    const Index::Function* f = index_->find(function);
    return f ? f->entry : std::nullopt;
}

// ---- reading -------------------------------------------------------------------

namespace {

using Function = Reader::Index::Function;

// An argument longer than this many tokens is no value a panel holds; not
// looking into it keeps a text of nested calls linear.
constexpr std::size_t argument_tokens_limit = 200;

struct Number {
    bool negative;
    unsigned long long value;
};

struct Work {
    std::string_view text;
    Reader::Index& index;
    const Settings& settings;
    std::vector<Token> tokens = tokenize(text);
    Parens parens = parens_of(text, tokens);

    // The text of token t.
    std::string_view at(std::size_t t) const { return text.substr(tokens[t].offset, tokens[t].length); }
    std::size_t end_of(std::size_t t) const { return tokens[t].offset + tokens[t].length; }
    // False past the last token, so callers may look one token ahead without a bounds check.
    bool is(std::size_t t, char c) const {
        return t < tokens.size() && tokens[t].kind == Kind::punct && text[tokens[t].offset] == c;
    }
    // Tokens [a, b), b > a.
    CodeRange range(std::size_t a, std::size_t b) const { return {tokens[a].offset, end_of(b - 1) - tokens[a].offset}; }
    std::string joined(std::size_t a, std::size_t b) const {
        std::string out;
        for (std::size_t t = a; t < b; ++t) {
            if (t > a && tokens[t].gap) out += ' ';
            out += at(t);
        }
        return out;
    }
    std::string compacted(std::size_t a, std::size_t b) const {
        std::string out;
        for (std::size_t t = a; t < b; ++t) out += at(t);
        return out;
    }
    // What may follow a cast: a word, a number, or a "(".
    bool operand(std::size_t t) const {
        return t < tokens.size() && (tokens[t].kind == Kind::word || tokens[t].kind == Kind::number || is(t, '('));
    }
    // Drops the casts in front and the parentheses around [a, b).
    void strip(std::size_t& a, std::size_t& b) const {
        // Repeats while [a, b) starts with a closed "(". When its ")" is the last token, both go:
        // "((A))" becomes "A". When it is a one-word cast, "(T)" or "(T*)", followed by an
        // operand, the cast goes: "(uint16_t)0x10" becomes "0x10". Anything else stops the loop.
        while (b - a >= 2 && is(a, '(') && parens.closed[a]) {
            const std::size_t close = parens.next[a];
            if (close == b - 1) {
                ++a;
                --b;
            } else if (close < b && tokens[a + 1].kind == Kind::word && operand(close + 1) &&
                       (close == a + 2 || (close == a + 3 && is(a + 2, '*')))) {
                a = close + 1;
            } else {
                break;
            }
        }
    }
    // The values OR-ed in [a, b); none for an expression of another kind ("||").
    std::vector<std::pair<std::size_t, std::size_t>> or_parts(std::size_t a, std::size_t b) const {
        // Parentheses are stepped over whole, so "(A|B)|C" gives the parts "(A|B)" and "C", and
        // text with no '|' gives one part. "||", a leading '|' and a trailing '|' give no parts,
        // which marks the text as no OR of values.
        std::vector<std::pair<std::size_t, std::size_t>> parts;
        std::size_t start = a;
        for (std::size_t t = a; t < b; ++t) {
            if (is(t, '(')) {
                // When a "(" reaches to b or beyond, scanning stops and the rest of the range
                // becomes the last part.
                if (parens.next[t] >= b) break;
                t = parens.next[t];
            } else if (is(t, '|')) {
                if (is(t + 1, '|') || t == start) return {};
                parts.emplace_back(start, t);
                start = t + 1;
            }
        }
        if (start >= b) return {};
        parts.emplace_back(start, b);
        return parts;
    }
    // Casts and parentheses go first, then one leading sign: "(-5)" and "-5" both give negative 5,
    // "+5" positive 5. "-0" is not negative, and anything but one number token after that gives
    // none.
    std::optional<Number> number(std::size_t a, std::size_t b) const {
        strip(a, b);
        bool negative = false;
        if (b - a == 2 && (is(a, '-') || is(a, '+'))) negative = is(a++, '-');
        if (b - a != 1 || tokens[a].kind != Kind::number) return std::nullopt;
        const auto value = integer_value(at(a));
        if (!value) return std::nullopt;
        return Number{negative && *value != 0, *value};
    }
    // Not a call: a declaration or definition ("void GPIO_Init(...)"), a member.
    bool declared(std::size_t k) const {
        if (k == 0) return false;
        if (is(k - 1, '.')) return true;
        if (tokens[k - 1].kind != Kind::word) return false;
        const std::string_view before = at(k - 1);
        return before != "return" && before != "else" && before != "do" && before != "case";
    }
    // A module's prefix in any case, and a small letter: a function's shape.
    bool library_shaped(std::string_view name) const {
        if (!has_lower(name)) return false;
        return std::any_of(index.prefixes.begin(), index.prefixes.end(), [&](const std::string& prefix) {
            return name.size() > prefix.size() && lower(name.substr(0, prefix.size())) == lower(prefix);
        });
    }
};

// A word spelled like one of the list's tokens: capitals, and the first word
// of one of them or an edit away from one.
bool library_value(std::string_view name, const BoxTable& table) {
    if (has_lower(name)) return false;
    const std::string_view head = name.substr(0, name.find('_'));
    if (name.find('_') != std::string_view::npos &&
        std::find(table.heads.begin(), table.heads.end(), head) != table.heads.end())
        return true;
    return std::any_of(table.tokens.begin(), table.tokens.end(),
                       [&](const std::string& token) { return distance(name, token, 1) <= 1; });
}

class CallReader {
public:
    CallReader(const Work& work, Reading& out, const Function& f, ReadCall& call, int call_index)
        : w_(work), out_(out), f_(f), call_(call), index_(call_index) {}

    // Reads tokens [a, b) as argument i of the call. The CallArgument picks how: a fixed text must
    // match, a field takes text, a pair takes a word, and a box takes items or typed text. The
    // ReadArgument is appended in every case, so call arguments stay in step with the function's
    // arguments.
    void argument(int i, std::size_t a, std::size_t b) {
        const CallArgument& param = f_.arguments[static_cast<std::size_t>(i)];
        ReadArgument arg;
        arg.control = param.control;
        // An empty argument gets a zero-length range where its separator stands, or at the end of
        // the text when no token is left.
        arg.range = a < b ? w_.range(a, b) : CodeRange{a < w_.tokens.size() ? w_.tokens[a].offset : w_.text.size(), 0};
        argument_ = i;
        // An empty argument is an empty text field's; no other control writes one.
        const bool empty_text = a == b && param.is == CallArgument::Is::field;
        // An argument longer than the limit is reported with its first 8 tokens and "…" and is not
        // looked into.
        if ((a == b && !empty_text) || b - a > argument_tokens_limit) {
            say(FindingKind::not_read, arg.range, a == b ? "" : w_.joined(a, std::min(b, a + 8)) + "…", param.where);
            call_.arguments.push_back(std::move(arg));
            return;
        }
        arg.value = w_.joined(a, b);
        switch (param.is) {
        case CallArgument::Is::fixed:
            // Spaces are dropped on both sides, so "GPIOA , 1" matches a snippet's "GPIOA,1".
            if (w_.compacted(a, b) == param.fixed) arg.as = ReadArgument::As::fixed;
            else say(FindingKind::not_read, arg.range, arg.value, param.where);
            break;
        case CallArgument::Is::field:
            field(param, arg, a, b);
            break;
        case CallArgument::Is::pair:
            word(param, arg, a, b);
            break;
        case CallArgument::Is::box:
            box(param, arg, a, b);
            break;
        }
        call_.arguments.push_back(std::move(arg));
    }

private:
    // The finding carries the call's index and the argument being read; its expected and given
    // counts stay 0.
    void say(FindingKind kind, CodeRange range, std::string value, std::string where, std::string fix = {}) {
        out_.findings.push_back({kind, range, index_, argument_, std::move(value), std::move(where), 0, 0,
                                 std::move(fix)});
    }
    // Checks only a plain number against a parameter type with a known range; anything else gives
    // false and no finding. A negative value fits when it is at most -low: s8 takes -128 but not
    // -129, and no unsigned type takes any negative. A positive value fits up to `high`, so 256 is
    // out of range for u8.
    bool out_of_range(const CallArgument& param, std::size_t a, std::size_t b) {
        const auto n = w_.number(a, b);
        const auto range = range_of(param.parameter.type);
        if (!n || !range) return false;
        const bool fits = n->negative ? n->value <= static_cast<unsigned long long>(-range->low)
                                      : n->value <= range->high;
        if (!fits) say(FindingKind::out_of_range, w_.range(a, b), w_.joined(a, b), std::string(param.parameter.type));
        return !fits;
    }

    void field(const CallArgument& param, ReadArgument& arg, std::size_t a, std::size_t b) {
        if (out_of_range(param, a, b)) return;
        // The range check comes first, so a number out of range is reported as such rather than as
        // unreadable text.
        if (call_.state.set_text(param.control, arg.value) != PanelState::Result::ok) {
            say(FindingKind::not_read, arg.range, arg.value, param.where);
            return;
        }
        arg.as = ReadArgument::As::text;
    }

    void word(const CallArgument& param, ReadArgument& arg, std::size_t a, std::size_t b) {
        w_.strip(a, b);
        const std::string name = w_.compacted(a, b);
        const RadioPair& pair = *param.pair;
        // Only the pair's two exact words are read; the matching button is checked, the `on`
        // button or its partner.
        if (name == pair.on_word || name == pair.off_word) {
            call_.state.check(name == pair.on_word ? pair.on : pair.partner(pair.on));
            arg.as = ReadArgument::As::word;
            return;
        }
        // A single number, or a word without lowercase letters, looks like a wrong value and gets
        // the nearer of the two words as its fix. Any other expression is simply not read.
        const bool value = b - a == 1 && (w_.tokens[a].kind == Kind::number || !has_lower(name));
        const std::string_view words[] = {pair.on_word, pair.off_word};
        say(value ? FindingKind::not_in_list : FindingKind::not_read, arg.range, arg.value, param.where,
            value ? nearest(name, words) : std::string());
    }

    // First the whole argument is tried as one OR item. Failing that, each OR-ed part is looked up
    // as a word or as a number. A part that belongs to no list stops the argument, a part that
    // fits no item makes the whole text typed into the box, and otherwise the items found are
    // picked.
    void box(const CallArgument& param, ReadArgument& arg, std::size_t a, std::size_t b) {
        const BoxTable& table = f_.boxes.at(param.control);
        const ChoiceBox& box = *param.box;
        const Edition edition = call_.entry.edition();
        std::size_t sa = a, sb = b;
        w_.strip(sa, sb);
        auto parts = w_.or_parts(sa, sb);
        // An item that is itself an OR of values, in any order.
        if (parts.size() > 1) {
            std::vector<std::string> names;
            for (auto [pa, pb] : parts) {
                w_.strip(pa, pb);
                names.push_back(w_.compacted(pa, pb));
            }
            if (const auto found = table.ors.find(sorted_key(names)); found != table.ors.end()) {
                call_.state.select(box.id, found->second);
                arg.tokens.push_back({w_.range(sa, sb), found->second, edition});
                arg.as = ReadArgument::As::items;
                return;
            }
        }
        std::vector<int> items;
        // No parts means an expression that is no OR of values ("a||b"), which can only be typed
        // into the box.
        bool typed = parts.empty(), foreign = false;
        for (auto [pa, pb] : parts) {
            w_.strip(pa, pb);
            const std::string name = w_.compacted(pa, pb);
            const CodeRange range = w_.range(pa, pb);
            if (pb - pa == 1 && w_.tokens[pa].kind == Kind::word) {
                const std::string chip(device_name(w_.settings.device));
                // A word is looked for in this list, then among the tokens the chip lacks, then in
                // other editions' spellings, then tested for a library value's shape. A word that
                // passes none of these tests, such as a variable, is typed.
                if (const auto h = table.here.find(name); h != table.here.end()) {
                    items.push_back(h->second);
                    arg.tokens.push_back({range, h->second, edition});
                } else if (table.chip.contains(name)) {
                    say(FindingKind::not_on_chip, range, name, chip, nearest(name, table.tokens));
                    foreign = true;
                } else if (const auto o = table.other.find(name); o != table.other.end()) {
                    say(FindingKind::not_in_edition, range, name, std::string(edition.name()), o->second.token);
                    // A spelling from another edition is still recorded as a token with its own
                    // edition; it selects the matching item here when one was found.
                    arg.tokens.push_back({range, o->second.item, o->second.edition});
                    if (o->second.item >= 0) items.push_back(o->second.item);
                    else foreign = true;
                } else if (library_value(name, table)) {
                    say(FindingKind::not_in_list, range, name, param.where, nearest(name, table.tokens));
                    foreign = true;
                } else {
                    typed = true;
                }
            } else if (const auto n = w_.number(pa, pb)) {
                // A negative number never matches a number item.
                const auto item = n->negative ? table.numbers.end() : table.numbers.find(n->value);
                if (item != table.numbers.end()) {
                    items.push_back(item->second);
                    arg.tokens.push_back({range, item->second, edition});
                } else if (range_of(param.parameter.type)) {
                    if (out_of_range(param, pa, pb)) foreign = true;
                    else typed = true;
                } else if (table.numbers.empty() && param.parameter.is_enum()) {
                    say(FindingKind::not_in_list, range, name, param.where, named_number(table, name));
                    foreign = true;
                } else {
                    typed = true;
                }
            } else {
                typed = true;
            }
        }
        // A part that belongs to no list leaves the box as the panel opened it; its finding is
        // already made.
        if (foreign) return;
        if (typed) {
            if (call_.state.type(box.id, arg.value) == PanelState::Result::ok) arg.as = ReadArgument::As::typed;
            else say(FindingKind::not_read, arg.range, arg.value, param.where);
            return;
        }
        // More than one item in a box that takes one is reported and nothing is picked.
        if (items.size() > 1 && !box.combinable) {
            say(FindingKind::not_combinable, arg.range, arg.value, param.where);
            return;
        }
        call_.state.pick(box.id, items);
        arg.as = ReadArgument::As::items;
    }

    // The item a bare number means in a list of names: TIM4_PRESCALER_128 for 128.
    static std::string named_number(const BoxTable& table, const std::string& number) {
        std::string found;
        for (const std::string& token : table.tokens)
            if (token.size() > number.size() && token.ends_with(number) &&
                token[token.size() - number.size() - 1] == '_') {
                if (!found.empty()) return {};
                found = token;
            }
        return found;
    }

    const Work& w_;
    Reading& out_;
    const Function& f_;
    ReadCall& call_;
    int index_;
    // -1 until the first argument is read.
    int argument_ = -1;
};

// k is the function name's token and k + 1 its "(". The arguments come from the "(" and its
// separators. "f(a,b)" (tokens 0 to 5) gives first 3 and end 5, so the arguments are [2,3) and
// [4,5); "f()" gives one empty argument [2,2).
void read_call(Work& w, Reading& out, PlaceWalk& places, std::size_t k, const Function& f) {
    const std::size_t open = k + 1, end = w.parens.next[open];
    const bool closed = w.parens.closed[open];
    std::vector<std::pair<std::size_t, std::size_t>> args;
    for (std::size_t from = open, sep = w.parens.first[open];; sep = w.parens.next[sep]) {
        args.emplace_back(from + 1, sep);
        if (sep == end) break;
        from = sep;
    }
    // "F()" has no argument, unless its one argument is an empty text field's.
    const bool one_field = f.arguments.size() == 1 && f.arguments[0].is == CallArgument::Is::field;
    // That empty argument counts only for a function whose one argument is a text field, where an
    // empty text is a value.
    if (args.size() == 1 && args[0].first == args[0].second && !one_field) args.clear();
    const Entry& entry = *f.entry;
    const int index = static_cast<int>(out.calls.size());
    // A closed call's range takes in its ")". An unclosed call's range runs up to the token that
    // cut it off, and always takes in at least the "(".
    const std::size_t last = closed ? end + 1 : std::max(end, open + 1);
    // Each call starts from its own copy of the panel's opening state. Calls are met in text
    // order, so PlaceWalk only moves forward.
    out.calls.push_back(ReadCall{entry, *f.fresh, w.range(k, last), w.range(k, k + 1),
                                 places.to(w.tokens[k].offset), {}, closed});
    ReadCall& call = out.calls.back();
    // A function the chip lacks is reported at its name, and its arguments are still read.
    if (!f.on_chip)
        out.findings.push_back({FindingKind::not_on_chip, call.name, index, -1, std::string(entry.function()),
                                std::string(device_name(w.settings.device))});
    // The count is checked only for a closed call. The arguments both sides have are read either
    // way.
    if (closed && args.size() != f.arguments.size()) {
        Finding count{FindingKind::argument_count, w.range(open, end + 1), index, -1, w.joined(open, end + 1),
                      std::string(entry.function())};
        count.expected = static_cast<int>(f.arguments.size());
        count.given = static_cast<int>(args.size());
        out.findings.push_back(std::move(count));
    }
    CallReader reader(w, out, f, call, index);
    for (std::size_t i = 0; i < std::min(args.size(), f.arguments.size()); ++i)
        reader.argument(static_cast<int>(i), args[i].first, args[i].second);
}

}  // namespace

// Every word followed by "(" that is not a declaration is a candidate. The scan goes on into a
// call's arguments, so a library call nested in another's argument is read as a call of its own.
// Findings are then ordered by offset; the stable sort keeps their order at equal offsets.
Reading Reader::read(std::string_view text) const {
    Work w{text, *index_, settings_};
    PlaceWalk places(text);
    Reading out;
    for (std::size_t k = 0; k + 1 < w.tokens.size(); ++k) {
        if (w.tokens[k].kind != Kind::word || !w.is(k + 1, '(') || w.declared(k)) continue;
        const std::string_view name = w.at(k);
        const Function* f = index_->find(name);
        if (f != nullptr && f->entry) {
            read_call(w, out, places, k, index_->prepared(*f, settings_));
        } else if (f != nullptr) {
            // A function that only another edition has is reported with the settings' edition's
            // name, without reading its arguments.
            out.findings.push_back({FindingKind::not_in_edition, w.range(k, k + 1), -1, -1, std::string(name),
                                    std::string(edition_of(settings_).name())});
        } else if (w.library_shaped(name)) {
            // Only a near miss of a library function is a fault: a firmware's
            // own UART1_SendString is none.
            std::string fix = nearest(name, index_->names);
            // A name that differs from a known function only in case may be too far off in edits
            // to be near. Such a name still gets the known spelling as its fix.
            for (std::string_view known : index_->names)
                if (fix.empty() && lower(known) == lower(name)) fix = known;
            if (!fix.empty())
                out.findings.push_back({FindingKind::unknown_function, w.range(k, k + 1), -1, -1, std::string(name),
                                        {}, 0, 0, std::move(fix)});
        }
    }
    // Findings are made call by call, and unknown names as they are met; sorting puts them in the
    // text's order.
    std::stable_sort(out.findings.begin(), out.findings.end(),
                     [](const Finding& x, const Finding& y) { return x.range.offset < y.range.offset; });
    return out;
}

// Describes what the cursor at `offset` stands in. On a known function's name, or outside every
// known call, it reports the word being typed. Inside a call's parentheses it reports the call,
// the active argument, the token under the cursor, and the argument's other tokens recognized in
// the box's lists.
CallContext Reader::call_at(std::string_view text, std::size_t offset) const {
    Work w{text, *index_, settings_};
    offset = std::min(offset, text.size());
    CallContext context;
    // The parentheses open at the offset, and the word it touches.
    std::vector<std::size_t> open;
    std::size_t touching = Parens::none;
    // Tokens starting at or before the cursor are walked, tracking the open parentheses.
    // `touching` is the last word or number that ends at or after the cursor, so a cursor right
    // after "GPIO_In" touches it. A token starting at the cursor can be touched, but is not
    // counted as an open parenthesis.
    for (std::size_t t = 0; t < w.tokens.size() && w.tokens[t].offset <= offset; ++t) {
        if ((w.tokens[t].kind == Kind::word || w.tokens[t].kind == Kind::number) && w.end_of(t) >= offset)
            touching = t;
        if (w.tokens[t].offset == offset) break;
        if (w.is(t, '(')) open.push_back(t);
        else if (w.is(t, ')') && !open.empty()) open.pop_back();
        else if (w.is(t, ';') || w.is(t, '{') || w.is(t, '}')) open.clear();
    }
    const Function* in = nullptr;
    std::size_t frame = Parens::none;
    // The innermost open parenthesis that follows a known function's name is the frame, so a
    // cast's or an expression's parentheses inside a call are passed over.
    for (auto o = open.rbegin(); o != open.rend() && in == nullptr; ++o)
        if (*o > 0 && w.tokens[*o - 1].kind == Kind::word && !w.declared(*o - 1))
            if (const Function* f = index_->find(w.at(*o - 1)); f != nullptr && f->entry) {
                in = &index_->prepared(*f, settings_);
                frame = *o;
            }
    // A cursor on a known function's name followed by "(" is on that name even when it sits inside
    // another call.
    const bool on_call_name = touching != Parens::none && w.tokens[touching].kind == Kind::word &&
                              w.is(touching + 1, '(') && entry_of(w.at(touching));
    if (in == nullptr || on_call_name) {
        if (touching == Parens::none || w.tokens[touching].kind != Kind::word) return context;
        context.on = CallContext::On::function_name;
        context.name = w.range(touching, touching + 1);
        context.entry = entry_of(w.at(touching));
        // The partial word runs from the word's start to the cursor: with the cursor after
        // "GPIO_In" in "GPIO_Init", it is "GPIO_In".
        context.partial = {w.tokens[touching].offset, offset - w.tokens[touching].offset};
        context.partial_text = std::string(text.substr(context.partial.offset, context.partial.length));
        return context;
    }
    const std::size_t end = w.parens.next[frame];
    context.entry = in->entry;
    context.name = w.range(frame - 1, frame);
    // An unclosed call's end may be past the last token; the arguments then run to the end of the
    // text.
    const std::size_t args_end = end < w.tokens.size() ? w.tokens[end].offset : text.size();
    context.arguments = {w.end_of(frame), args_end - w.end_of(frame)};
    // The active argument: the commas of the call's own parentheses before the offset.
    std::size_t a = frame + 1, b = w.parens.first[frame];
    int argument = 0;
    // Each of the frame's own commas before the cursor moves on one argument: "f(a, b" with the
    // cursor after b gives argument 1. Commas of nested parentheses are not among them.
    while (b != end && w.tokens[b].offset < offset) {
        ++argument;
        a = b + 1;
        b = w.parens.next[b];
    }
    context.argument = argument;
    const CallArgument* param =
        static_cast<std::size_t>(argument) < in->arguments.size() ? &in->arguments[argument] : nullptr;
    context.control = param ? param->control : 0;
    const bool in_argument = touching != Parens::none && touching >= a && touching < b;
    context.partial = in_argument ? CodeRange{w.tokens[touching].offset, offset - w.tokens[touching].offset}
                                  : CodeRange{offset, 0};
    context.partial_text = std::string(text.substr(context.partial.offset, context.partial.length));
    const BoxTable* table = nullptr;
    if (param && param->is == CallArgument::Is::box) table = &in->boxes.at(param->control);
    // A token counts when it is in this box's list or in another edition's spelling of it. Tokens
    // the chip lacks are not counted.
    auto token_of = [&](std::size_t t) -> std::optional<ReadToken> {
        if (table == nullptr || w.tokens[t].kind != Kind::word) return std::nullopt;
        const std::string name(w.at(t));
        if (const auto h = table->here.find(name); h != table->here.end())
            return ReadToken{w.range(t, t + 1), h->second, in->entry->edition()};
        if (const auto o = table->other.find(name); o != table->other.end())
            return ReadToken{w.range(t, t + 1), o->second.item, o->second.edition};
        return std::nullopt;
    };
    // The token being typed is left out; every other recognized token of the argument is listed as
    // already OR-ed in.
    for (std::size_t t = a; t < b && t < w.tokens.size(); ++t)
        if (t != touching || !in_argument)
            if (const auto token = token_of(t)) context.ored.push_back(std::string(w.at(t)));
    if (in_argument) {
        context.token = token_of(touching);
        context.on = context.token ? CallContext::On::token : CallContext::On::typed;
    } else {
        // Outside any token, the cursor awaits a new value when nothing in the argument comes
        // before it, or when the token before it is '|', '(' or ','. Otherwise it follows an
        // expression and counts as typed.
        std::size_t before = Parens::none;
        for (std::size_t t = a; t < b && t < w.tokens.size() && w.tokens[t].offset < offset; ++t) before = t;
        const bool after_separator =
            before == Parens::none || w.is(before, '|') || w.is(before, '(') || w.is(before, ',');
        context.on = after_separator ? CallContext::On::separator : CallContext::On::typed;
    }
    return context;
}

// ---- a paste ---------------------------------------------------------------------

bool read_in(Session& session, std::string_view text, const Catalogue& from) {
    // A Reader is built for this one text with the session's settings.
    const Reading reading = Reader(from, session.settings()).read(text);
    // The panel opens only for an entry the chosen chip has (the first
    // finding then says why not).
    if (reading.calls.empty() || !session.open(reference_of(reading.calls.front().entry))) {
        // With no call read, the notice says so. The first finding's message follows, when there
        // is one.
        std::string said(reading.calls.empty() ? notices::nothing_read : std::string_view());
        if (!reading.findings.empty())
            said += (said.empty() ? "" : "：") + message(reading.findings.front(), Language::chinese);
        session.tell(std::move(said));
        return false;
    }
    const ReadCall& first = reading.calls.front();
    // Only the first call is applied; it fills the panel that was just opened.
    for (const std::string& setting : first.state.settings()) session.apply(setting);
    const std::string function(first.entry.function());
    std::string said = reading.calls.size() == 1
                           ? "已读入 " + function + " 的参数"
                           : "读入 " + std::to_string(reading.calls.size()) + " 个调用，已打开第一个：" + function;
    std::string unread;
    int elsewhere = 0;
    // Findings of the first call are listed in full. Every other finding is only counted,
    // including those tied to no call, such as unknown function names.
    for (const Finding& f : reading.findings) {
        if (f.call == 0) unread += (unread.empty() ? "" : "；") + message(f, Language::chinese);
        else ++elsewhere;
    }
    if (!unread.empty()) said += "；未能读入：" + unread;
    if (elsewhere > 0) said += "；其余代码另有 " + std::to_string(elsewhere) + " 处问题";
    session.tell(std::move(said));
    return true;
}

// Builds a Reader for this one call, so no prepared function is kept; a Reader that is kept reuses
// them.
Reading read_calls(const Catalogue& catalogue, std::string_view text, const Settings& settings) {
    return Reader(catalogue, settings).read(text);
}

// Like read_calls, builds a fresh Reader each time.
CallContext call_at(const Catalogue& catalogue, std::string_view text, std::size_t offset,
                    const Settings& settings) {
    return Reader(catalogue, settings).call_at(text, offset);
}

}  // namespace tavrelo
