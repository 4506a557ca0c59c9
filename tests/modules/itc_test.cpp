/*
 * Pins the ITC module's snippets, first with every entry opened untouched and then with the
 * interrupt and priority lists at their far rows.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// ITC:4 and ITC:5 read one interrupt list whose last row, index 24, writes ITC_IRQ_EEPROM_EEC.
// Priority index 3 is the fourth and last level. ITC:5's snippet lists all four levels for both
// the default pick and index 24.
const SnippetCase itc_cases[] = {
    // Every entry as its panel opens.
    {"ITC:1", {}, "u8 u8_value;\r\nu8_value = ITC_GetCPUCC();\r\n"},
    {"ITC:2", {}, "ITC_DeInit();\r\n"},
    {"ITC:3", {}, "u8 u8_value;\r\nu8_value = ITC_GetSoftIntStatus();\r\n"},
    {"ITC:4", {}, "ITC_SetSoftwarePriority(ITC_IRQ_TLI, ITC_PRIORITYLEVEL_0);\r\n"},
    {"ITC:5", {},  // four priority lines after "//itl_pl=:"
     "ITC_PriorityLevel_TypeDef itl_pl;\r\nitl_pl = ITC_GetSoftwarePriority(ITC_IRQ_TLI);\r\n"
     "//itl_pl=:\r\n//ITC_PRIORITYLEVEL_0\r\n//ITC_PRIORITYLEVEL_1\r\n//ITC_PRIORITYLEVEL_2\r\n"
     "//ITC_PRIORITYLEVEL_3\r\n"},

    // Ends of the lists.
    {"ITC:4", {"1004=24", "1005=3"}, "ITC_SetSoftwarePriority(ITC_IRQ_EEPROM_EEC, ITC_PRIORITYLEVEL_3);\r\n"},
    {"ITC:4", {"1004=12", "1005=2"}, "ITC_SetSoftwarePriority(ITC_IRQ_TIM1_CAPCOM, ITC_PRIORITYLEVEL_2);\r\n"},
    {"ITC:5", {"1004=24"},
     "ITC_PriorityLevel_TypeDef itl_pl;\r\nitl_pl = ITC_GetSoftwarePriority(ITC_IRQ_EEPROM_EEC);\r\n"
     "//itl_pl=:\r\n//ITC_PRIORITYLEVEL_0\r\n//ITC_PRIORITYLEVEL_1\r\n//ITC_PRIORITYLEVEL_2\r\n"
     "//ITC_PRIORITYLEVEL_3\r\n"},
};

// Both tests take the same table.
TEST(ItcModule, Snippets) { expect_snippets(itc_cases); }
TEST(ItcModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("ITC", itc_cases); }

}  // namespace
}  // namespace tavrelo::testing
