// How sister modules share entries.
//
// Sister modules are peripherals of one kind: the six timers, the two
// converters, the three UARTs. An entry that two or more sisters show with
// the same texts is declared once, in the kind's entries header
// (timer_entries.h, adc_entries.h, uart_entries.h), and each sister's file
// lists it. What a shared entry takes from the module that lists it:
//   - the module's number, wherever a text names the module: the texts are
//     written with a placeholder, "void TIMn_Cmd(FunctionalState NewState);",
//     and spelled at compile time for the module that lists the entry,
//     "void TIM5_Cmd(...);" (Spelled, below); the per-channel twins of the
//     timers are one entry too, "#" in its texts spelled with the channel;
//   - the lists of its choice boxes, which carry the module's prefix and its
//     own rows (TIM1 offers four channels where TIM3 offers two), and whether
//     a box takes several items where the sisters' libraries differ (TIM4
//     clears one flag at a time, TIM6 several).
// Everything else is the entry's own: where two sisters' texts differ in
// anything more than that (a word, a register name in a label, a blank in a
// prototype, a counter width, another return line), they are two entries,
// declared side by side in the entries header and named for what sets them
// apart; both show the library's texts as they stand. An entry only one
// module has is declared in that module's file.
//
// So that `git grep -n TIM5_Cmd modules/` finds every function in one step,
// each module file lists its entries in tree order, one a line, with the
// function each one spells:
//     constexpr auto records = module_table(
//         tim::spelled<tim::deinit>,                  // TIM5_DeInit
//         tim::spelled<tim::time_base_init>,          // TIM5_TimeBaseInit
//         tim::spelled<oc_init, '1'>,                 // TIM5_OC1Init
//         ...
//         tim::spelled<tim::oc_preload_config, '1'>,  // TIM5_OC1PreloadConfig
//         ...);
// (oc_init is TIM5's own entry, one for its three channels.)
// A test holds these lists to the tree.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "catalogue/record.h"

namespace tavrelo::modules {

// A text given as a template argument, so that it can be spelled at compile time.
template <std::size_t N>
struct ModuleText {
    char text[N];
    consteval ModuleText(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// `pattern` with every `placeholder` numbered for module `unit`: the
// placeholder's last character, the "n" of "UARTn", becomes the number. The
// result is in static storage, so records can point at its text.
template <ModuleText pattern, ModuleText placeholder, char unit>
inline constexpr ModuleText numbered_text = [] {
    ModuleText out = pattern;
    constexpr std::string_view wanted{placeholder.text, sizeof placeholder.text - 1};
    for (std::size_t i = 0; i + wanted.size() < sizeof out.text; ++i)
        if (std::string_view(out.text + i, wanted.size()) == wanted) out.text[i + wanted.size() - 1] = unit;
    return out;
}();

// A shared entry's records spelled for one module: in every text, each
// placeholder's last character (the "n" of "TIMn") becomes `unit`, and where
// a channel is given, every "#" becomes it. The spelled texts are kept in
// static storage beside the records that point at them; texts without a
// placeholder are not copied.
template <const auto& shared, char unit, char channel, ModuleText... placeholders>
struct Spelled {
    static constexpr std::size_t length(const char* text) {
        std::size_t n = 0;
        while (text[n] != '\0') ++n;
        return n;
    }
    // Calls `mark(i)` for each character of `text` the spelling replaces, with its replacement.
    static constexpr void marks(const char* text, auto mark) {
        const std::string_view t{text, length(text)};
        auto each = [&](std::string_view wanted, char by) {
            for (std::size_t at = t.find(wanted); at != std::string_view::npos; at = t.find(wanted, at + 1))
                mark(at + wanted.size() - 1, by);
        };
        (each(std::string_view(placeholders.text, sizeof placeholders.text - 1), unit), ...);
        if (channel != '\0') each("#", channel);
    }
    static constexpr bool needs_spelling(const char* text) {
        bool found = false;
        if (text != nullptr) marks(text, [&](std::size_t, char) { found = true; });
        return found;
    }
    static constexpr std::size_t spelled_size = [] {
        std::size_t size = 1;
        for (const Record& r : shared)
            for (const char* text : r.text)
                if (needs_spelling(text)) size += length(text) + 1;
        return size;
    }();
    static constexpr std::array<char, spelled_size> texts = [] {
        std::array<char, spelled_size> out{};
        std::size_t at = 0;
        for (const Record& r : shared)
            for (const char* text : r.text)
                if (needs_spelling(text)) {
                    const std::size_t n = length(text);
                    for (std::size_t i = 0; i < n; ++i) out[at + i] = text[i];
                    marks(text, [&](std::size_t i, char by) { out[at + i] = by; });
                    at += n + 1;
                }
        return out;
    }();
    static constexpr std::array<Record, std::size(shared)> records = [] {
        std::array<Record, std::size(shared)> out{};
        std::size_t at = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = shared[i];
            for (const char*& text : out[i].text)
                if (needs_spelling(text)) {
                    const std::size_t n = length(text);
                    text = &texts[at];
                    at += n + 1;
                }
        }
        return out;
    }();
};

}  // namespace tavrelo::modules
