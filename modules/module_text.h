// How sister modules share entries.
//
// Sister modules are peripherals of one kind: the six timers, the two
// converters, the three UARTs. An entry that two or more sisters show with
// the same texts is declared once, in the kind's entries header
// (timer_entries.h, adc_entries.h, uart_entries.h), and each sister's file
// lists it. What a shared entry takes from the module that lists it:
//   - the module's number, wherever a text names the module: the texts are
//     written with a placeholder, "void TIMn_Cmd(FunctionalState NewState);",
//     and spelled at compile time for one module, "void TIM5_Cmd(...);";
//   - the lists of its choice boxes, which carry the module's prefix and its
//     own rows (TIM1 offers four channels where TIM3 offers two), and whether
//     a box takes several items where the sisters' libraries differ (TIM4
//     clears one flag at a time, TIM6 several);
//   - its dialog template number, which each module numbers its own way: the
//     module's list gives it (the UARTs, numbered alike, compute theirs).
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
//         tim::deinit<489>,  // TIM5_DeInit
//         oc1_init,          // TIM5_OC1Init
//         ...);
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

}  // namespace tavrelo::modules
