#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase wwdg_cases[] = {
    // Every entry as its panel opens: the placeholders are written as they stand.
    {"WWDG:1", {}, "WWDG_Init(0x00, 0x00);\r\n"},
    {"WWDG:2", {}, "WWDG_SetCounter(0x00);\r\n"},
    {"WWDG:3", {}, "u8 u8_value;\r\nu8_value = WWDG_GetCounter();\r\n"},
    {"WWDG:4", {}, "WWDG_SWReset();\r\n"},
    {"WWDG:5", {}, "WWDG_SetWindowValue(0x00);\r\n"},

    // Text fields are written as typed, an emptied one leaving its place empty.
    {"WWDG:1", {"1005="}, "WWDG_Init(, 0x00);\r\n"},
    {"WWDG:1", {"1005=0x7F", "1014=0x40"}, "WWDG_Init(0x7F, 0x40);\r\n"},
    {"WWDG:2", {"1005=counter_value"}, "WWDG_SetCounter(counter_value);\r\n"},
    {"WWDG:5", {"1005="}, "WWDG_SetWindowValue();\r\n"},
};

TEST(WwdgModule, Snippets) { expect_snippets(wwdg_cases); }
TEST(WwdgModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("WWDG", wwdg_cases); }

}  // namespace
}  // namespace tavrelo::testing
