/*
 * Turns a flat row index into a ChoiceList's display text or snippet token by walking its parts in
 * order, subtracting each part's size until the index falls inside one. Typed rows are read from
 * their table; rule-made rows are formatted from the part's NumberRule through append_number.
 */
#include "catalogue/choice_list.h"

#include <charconv>

namespace tavrelo {
namespace {

// Writes first+index in base 10 or 16, left-padded with zeros to rule.width. Only Radix::hex
// upper-cases, so lower_hex keeps the lowercase digits to_chars emits. Example: first 0, index 10,
// hex, width 2 gives "0A".
void append_number(std::string& out, const NumberRule& rule, int index) {
    char digits[16];
    const int base = rule.radix == Radix::decimal ? 10 : 16;
    const bool upper = rule.radix == Radix::hex;
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, rule.first + index, base);
    (void)ec;
    const auto length = static_cast<int>(end - digits);
    for (int pad = length; pad < rule.width; ++pad) out += '0';
    for (const char* p = digits; p != end; ++p)
        out += (upper && *p >= 'a' && *p <= 'f') ? static_cast<char>(*p - 'a' + 'A') : *p;
}

void append_ruled_display(std::string& out, const NumberRule& rule, int index) {
    out += rule.display_prefix;
    append_number(out, rule, index);
    out += rule.display_suffix;
}

}  // namespace

std::string ChoiceList::display(std::size_t index) const {
    std::string out;
    for (std::size_t p = 0; p < count_; ++p) {
        const ListPart& part = parts_[p];
        if (index < part.size()) {
            if (!part.choices.empty())
                out = part.choices[index].display;
            else
                append_ruled_display(out, part.rule, static_cast<int>(index));
            return out;
        }
        index -= part.size();
    }
    // An index at or past size() falls through every part and yields an empty string.
    return out;
}

void ChoiceList::append_token(std::string& out, std::size_t index) const {
    for (std::size_t p = 0; p < count_; ++p) {
        const ListPart& part = parts_[p];
        if (index < part.size()) {
            // Typed rows whose tokens a rule makes (rule.count set) skip this branch and take the
            // rule's numbering below. The list's prefix goes only before a non-empty token.
            if (!part.choices.empty() && part.rule.count == 0) {
                const Choice& choice = part.choices[index];
                if (choice.token.empty()) {
                    out += choice.display;
                } else {
                    out += token_prefix_;
                    out += choice.token;
                }
            } else if (part.rule.token_is_display) {
                // A rule-made row written as it is shown.
                append_ruled_display(out, part.rule, static_cast<int>(index));
            } else {
                out += token_prefix_;
                out += part.rule.token_prefix;
                append_number(out, part.rule, static_cast<int>(index));
                out += part.rule.token_suffix;
            }
            return;
        }
        index -= part.size();
    }
}

std::string ChoiceList::token(std::size_t index) const {
    std::string out;
    append_token(out, index);
    return out;
}

}  // namespace tavrelo
