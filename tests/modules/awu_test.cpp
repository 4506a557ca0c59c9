#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase awu_cases[] = {
    // Every entry as its panel opens.
    {"AWU:1", {}, "AWU_DeInit();\r\n"},
    {"AWU:2", {}, "AWU_Init(AWU_TIMEBASE_NO_IT);\r\n"},
    {"AWU:3", {}, "AWU_Cmd(DISABLE);\r\n"},
    {"AWU:4", {}, "AWU_LSICalibrationConfig(u32_LSIFreqHz);\r\n"},  // the field opens on the variable
    {"AWU:5", {}, "AWU_IdleModeEnable();\r\n"},
    {"AWU:6", {}, "AWU_ReInitCounter();\r\n"},
    {"AWU:7", {},  // the assignment's parentheses stay empty
     "FlagStatus flag_status;\r\nflag_status = AWU_GetFlagStatus();\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},

    // The switch and the ends of the time base list.
    {"AWU:3", {"1002"}, "AWU_Cmd(ENABLE);\r\n"},
    {"AWU:2", {"1004=1"}, "AWU_Init(AWU_TIMEBASE_250US);\r\n"},
    {"AWU:2", {"1004=13"}, "AWU_Init(AWU_TIMEBASE_1S);\r\n"},
    {"AWU:2", {"1004=16"}, "AWU_Init(AWU_TIMEBASE_30S);\r\n"},

    // The measured frequency typed in place of the variable.
    {"AWU:4", {"1004=128000"}, "AWU_LSICalibrationConfig(128000);\r\n"},
};

TEST(AwuModule, Snippets) { expect_snippets(awu_cases); }
TEST(AwuModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("AWU", awu_cases); }

}  // namespace
}  // namespace tavrelo::testing
