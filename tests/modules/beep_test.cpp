#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase beep_cases[] = {
    // Every entry as its panel opens.
    {"BEEP:1", {}, "BEEP_DeInit();\r\n"},
    {"BEEP:2", {}, "BEEP_Init(BEEP_FREQUENCY_1KHZ);\r\n"},
    {"BEEP:3", {}, "BEEP_Cmd(DISABLE);\r\n"},
    {"BEEP:4", {}, "BEEP_LSICalibrationConfig(u32_LSIFreqHz);\r\n"},  // the field opens on the variable

    // The switch and the end of the frequency list.
    {"BEEP:3", {"1002"}, "BEEP_Cmd(ENABLE);\r\n"},
    {"BEEP:2", {"1004=2"}, "BEEP_Init(BEEP_FREQUENCY_4KHZ);\r\n"},

    // The measured frequency typed in place of the variable.
    {"BEEP:4", {"1004=128000"}, "BEEP_LSICalibrationConfig(128000);\r\n"},
};

TEST(BeepModule, Snippets) { expect_snippets(beep_cases); }
TEST(BeepModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("BEEP", beep_cases); }

}  // namespace
}  // namespace tavrelo::testing
