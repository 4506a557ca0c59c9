#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase iwdg_cases[] = {
    // Every entry as its panel opens.
    {"IWDG:1", {}, "IWDG_WriteAccessCmd(IWDG_WriteAccess_Enable);\r\n"},
    {"IWDG:2", {}, "IWDG_SetPrescaler(IWDG_Prescaler_4);\r\n"},
    {"IWDG:3", {}, "IWDG_SetReload(0x00);\r\n"},  // the field opens at 0x00
    {"IWDG:4", {}, "IWDG_ReloadCounter();\r\n"},
    {"IWDG:5", {}, "IWDG_Enable();\r\n"},

    // Ends of the lists.
    {"IWDG:1", {"1004=1"}, "IWDG_WriteAccessCmd(IWDG_WriteAccess_Disable);\r\n"},
    {"IWDG:2", {"1004=6"}, "IWDG_SetPrescaler(IWDG_Prescaler_256);\r\n"},

    // The reload value, typed.
    {"IWDG:3", {"1004=0xFF"}, "IWDG_SetReload(0xFF);\r\n"},
};

TEST(IwdgModule, Snippets) { expect_snippets(iwdg_cases); }
TEST(IwdgModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("IWDG", iwdg_cases); }

}  // namespace
}  // namespace tavrelo::testing
