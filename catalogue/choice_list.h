// Choice lists: the ordered strings of a choice box, each paired with the
// token that a snippet writes for it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tavrelo {

// One row of a list. An empty token means the display text is written as is.
struct Choice {
    std::string_view display;
    std::string_view token = {};
};

enum class Radix : unsigned char { decimal, hex, lower_hex };

// Rows made by a rule instead of typed out: the numbers first, first+1, ...
// formatted in decimal or hexadecimal (upper or lower case, zero-padded to `width`),
// wrapped in fixed prefixes and suffixes.
struct NumberRule {
    int count = 0;
    int first = 0;
    Radix radix = Radix::decimal;
    int width = 0;
    std::string_view display_prefix = {};
    std::string_view display_suffix = {};
    std::string_view token_prefix = {};
    std::string_view token_suffix = {};
    bool token_is_display = false;  // the token is the displayed text itself
};

// A run of rows: typed rows, rows made by a rule, or typed display texts
// whose tokens a rule makes (the rule's count then matches the rows).
struct ListPart {
    std::span<const Choice> choices = {};
    NumberRule rule = {};

    constexpr ListPart(std::span<const Choice> c) : choices(c) {}
    template <std::size_t N>
    constexpr ListPart(const Choice (&c)[N]) : choices(c) {}
    constexpr ListPart(NumberRule r) : rule(r) {}
    constexpr ListPart(std::span<const Choice> texts, NumberRule token_rule) : choices(texts), rule(token_rule) {}
    constexpr std::size_t size() const {
        return choices.empty() ? static_cast<std::size_t>(rule.count) : choices.size();
    }
};

// A choice list is up to three parts in display order. `token_prefix` goes in
// front of every token, so sister modules can share the rows of one list and
// still write their own module's identifiers ("UART1_" / "UART2_").
class ChoiceList {
public:
    static constexpr std::size_t max_parts = 3;

    constexpr ChoiceList(std::span<const Choice> choices, std::string_view token_prefix = {})
        : parts_{ListPart{choices}, ListPart{NumberRule{}}, ListPart{NumberRule{}}},
          count_(1), token_prefix_(token_prefix) {}
    constexpr ChoiceList(NumberRule rule, std::string_view token_prefix = {})
        : parts_{ListPart{rule}, ListPart{NumberRule{}}, ListPart{NumberRule{}}},
          count_(1), token_prefix_(token_prefix) {}
    // Typed display texts, tokens made by a rule.
    constexpr ChoiceList(std::span<const Choice> texts, NumberRule token_rule)
        : parts_{ListPart{texts, token_rule}, ListPart{NumberRule{}}, ListPart{NumberRule{}}}, count_(1) {}
    constexpr ChoiceList(ListPart a, ListPart b, std::string_view token_prefix = {})
        : parts_{a, b, ListPart{NumberRule{}}}, count_(2), token_prefix_(token_prefix) {}
    constexpr ChoiceList(ListPart a, ListPart b, ListPart c, std::string_view token_prefix = {})
        : parts_{a, b, c}, count_(3), token_prefix_(token_prefix) {}

    constexpr std::size_t size() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < count_; ++i) n += parts_[i].size();
        return n;
    }

    // Both take an index below size().
    std::string display(std::size_t index) const;
    std::string token(std::size_t index) const;
    void append_token(std::string& out, std::size_t index) const;

private:
    std::array<ListPart, max_parts> parts_;
    std::size_t count_;
    std::string_view token_prefix_;
};

}  // namespace tavrelo
