// Sister modules that differ only in their number (UART1, UART2 and UART3;
// TIM2 and TIM3; TIM4 and TIM6) declare each shared entry once. Its texts are
// written with a placeholder where the number goes, "void UARTn_Cmd(...);",
// and spelled at compile time for one module, "void UART2_Cmd(...);". Each
// module file then joins the entries it has, in its own tree order:
//     constexpr auto records = module_table(uart::deinit, uart::init, ...);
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

// `pattern` with every `placeholder` spelled for module number `unit`: the
// placeholder's last character, the "n" of "UARTn", becomes the number. The
// result is in static storage, so records can point at its text.
template <ModuleText pattern, ModuleText placeholder, char unit>
inline constexpr ModuleText spelled_text = [] {
    ModuleText out = pattern;
    constexpr std::string_view wanted{placeholder.text, sizeof placeholder.text - 1};
    for (std::size_t i = 0; i + wanted.size() < sizeof out.text; ++i)
        if (std::string_view(out.text + i, wanted.size()) == wanted) out.text[i + wanted.size() - 1] = unit;
    return out;
}();

// One module's table: the given entries' records, one after the other.
template <std::size_t... sizes>
constexpr auto module_table(const Record (&... entries)[sizes]) {
    std::array<Record, (sizes + ...)> all{};
    std::size_t at = 0;
    ((std::copy_n(entries, sizes, all.begin() + at), at += sizes), ...);
    return all;
}

}  // namespace tavrelo::modules
