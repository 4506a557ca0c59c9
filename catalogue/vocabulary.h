// The domain's words, for search: what developers type for a task, in
// English or Chinese, tied to what the library's names and the panels' texts
// say. The table lives with the modules (modules/vocabulary.cpp) and reaches
// the search through the catalogue, so the core names no module.
#pragma once

#include <span>
#include <string_view>

namespace tavrelo {

// One row: each word of `typed` stands for every piece of `means`; the
// pieces themselves are found as typed. Words are separated by spaces; a word
// joined by '_' ("system_clock") is two words typed one after the other. A
// Latin piece is a word piece of the library's names or identifiers, matched
// whole ("Reverse" in GPIO_WriteReverse, "IT" in TIM4_ITConfig and
// TIM4_IT_UPDATE, never in ITC_DeInit); a Chinese piece is a run of the
// panels' texts ("取反").
struct Term {
    std::string_view typed;  // "invert flip toggle 翻转 反转"
    std::string_view means;  // "Reverse 取反"
};

// Other names of modules: a query word that is one of them (or a module's own
// name) names those modules, and the hits keep to them.
struct ModuleNames {
    std::string_view modules;  // the library's names: "UART1 UART2 UART3"
    std::string_view names;    // "uart usart serial 串口"
};

struct Vocabulary {
    std::span<const Term> terms;
    std::span<const ModuleNames> module_names;
    // Words that say nothing of the task ("how", "the", "如何", "的"): they
    // count for nothing beside other words.
    std::string_view small_words;
};

}  // namespace tavrelo
