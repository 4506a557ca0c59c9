/*
 * Checks the CLK module's generated code against a table of rows, each naming an entry, the
 * control settings applied to its panel and the exact CRLF-terminated text expected. Rows without
 * settings record the panel's opening output. Every expected string is compared whole, so blank
 * runs, the "//SET or RESET" hints and the variable name flags_tatus must match character for
 * character.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// CLK:3 opens on ENABLE and "1003" turns it off, while CLK:8 opens on DISABLE, "1002" gives ENABLE
// and a following "1003" gives DISABLE again. In CLK:10, "1008" writes CLK_SWITCHMODE_AUTO and a
// later "1007" restores MANUAL, so the two act as one radio pair. There, "1004=1" and "1004=2"
// pick CLK_SOURCE_LSI and CLK_SOURCE_HSE in place of the default HSI. The last row looks the entry
// up by function name instead of "CLK:20" and expects the same text.
const SnippetCase clk_cases[] = {
    // Every entry as its panel opens.
    {"CLK:1", {}, "CLK_DeInit();\r\n"},
    {"CLK:2", {}, "CLK_HSECmd(DISABLE);\r\n"},
    {"CLK:3", {}, "CLK_HSICmd(ENABLE);\r\n"},  // the only oscillator switch that starts on
    {"CLK:4", {}, "CLK_LSICmd(DISABLE);\r\n"},
    {"CLK:5", {}, "CLK_CCOCmd(DISABLE);\r\n"},
    {"CLK:6", {}, "CLK_ClockSwitchCmd(DISABLE);\r\n"},
    {"CLK:7", {}, "CLK_FastHaltWakeUpCmd(DISABLE);\r\n"},
    {"CLK:8", {}, "CLK_SlowActiveHaltWakeUpCmd(DISABLE);\r\n"},  // although "启用" is checked
    {"CLK:9", {}, "CLK_PeripheralClockConfig(CLK_PERIPHERAL_I2C, ENABLE);\r\n"},
    {"CLK:10", {},
     "ErrorStatus clk_return_status;\r\n"
     "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_MANUAL, CLK_SOURCE_HSI, ENABLE, "
     "CLK_CURRENTCLOCKSTATE_ENABLE);\r\n"
     "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
     "{};\r\n"},
    {"CLK:11", {}, "CLK_HSIPrescalerConfig(CLK_PRESCALER_HSIDIV1);\r\n"},
    {"CLK:12", {}, "CLK_CCOConfig(CLK_OUTPUT_HSI);\r\n"},
    {"CLK:13", {}, "CLK_ITConfig(CLK_IT_CSSD, DISABLE);\r\n"},
    {"CLK:14", {}, "CLK_SYSCLKConfig(CLK_PRESCALER_HSIDIV1);\r\n"},
    {"CLK:15", {}, "CLK_SWIMConfig(CLK_SWIMDIVIDER_2);\r\n"},
    {"CLK:16", {}, "CLK_CANConfig(CLK_CANDIVIDER_1);\r\n"},
    {"CLK:17", {}, "CLK_ClockSecuritySystemEnable();\r\n"},
    {"CLK:18", {}, "CLK_SYSCLKEmergencyClear();\r\n"},
    {"CLK:19", {}, "CLK_AdjustHSICalibrationValue(CLK_HSITRIMVALUE_0);\r\n"},
    {"CLK:20", {}, "u32 u32_clk_freq;\r\nu32_clk_freq = CLK_GetClockFreq();\r\n"},
    {"CLK:21", {},
     "CLK_Source_TypeDef clk_source;\r\n"
     "clk_source = CLK_GetSYSCLKSource();\r\n"
     "if (clk_source == CLK_SOURCE_HSI)  //CLK_SOURCE_HSI or CLK_SOURCE_LSI or CLK_SOURCE_HSE\r\n"
     "{};\r\n"},
    {"CLK:22", {},
     "FlagStatus flags_tatus;\r\nflags_tatus = CLK_GetFlagStatus(CLK_FLAG_LSIRDY);\r\n"
     "if (flags_tatus == SET)  //SET or RESET\r\n{};\r\n"},
    {"CLK:23", {},
     "ITStatus flags_tatus;\r\nflags_tatus = CLK_GetITStatus(CLK_IT_CSSD);\r\n"
     "if (flags_tatus == SET)  //SET or RESET\r\n{};\r\n"},
    {"CLK:24", {}, "CLK_ClearITPendingBit(CLK_IT_CSSD);\r\n"},

    // Switches, the inverted one of entry 8 included.
    {"CLK:2", {"1002"}, "CLK_HSECmd(ENABLE);\r\n"},
    {"CLK:3", {"1003"}, "CLK_HSICmd(DISABLE);\r\n"},
    {"CLK:8", {"1002"}, "CLK_SlowActiveHaltWakeUpCmd(ENABLE);\r\n"},  // the "关闭" button
    {"CLK:8", {"1002", "1003"}, "CLK_SlowActiveHaltWakeUpCmd(DISABLE);\r\n"},
    {"CLK:9", {"1004=13", "1003"}, "CLK_PeripheralClockConfig(CLK_PERIPHERAL_CAN, DISABLE);\r\n"},
    {"CLK:9", {"1004=5"}, "CLK_PeripheralClockConfig(CLK_PERIPHERAL_TIMER1, ENABLE);\r\n"},
    {"CLK:9", {"1004=10"}, "CLK_PeripheralClockConfig(CLK_PERIPHERAL_TIMER6, ENABLE);\r\n"},
    {"CLK:13", {"1004=1", "1002"}, "CLK_ITConfig(CLK_IT_SWIF, ENABLE);\r\n"},

    // The clock-switch panel's three radio pairs.
    {"CLK:10", {"1008", "1004=2", "1011", "1006"},
     "ErrorStatus clk_return_status;\r\n"
     "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_AUTO, CLK_SOURCE_HSE, DISABLE, "
     "CLK_CURRENTCLOCKSTATE_DISABLE);\r\n"
     "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
     "{};\r\n"},
    {"CLK:10", {"1004=1", "1008", "1007"},
     "ErrorStatus clk_return_status;\r\n"
     "clk_return_status = CLK_ClockSwitchConfig(CLK_SWITCHMODE_MANUAL, CLK_SOURCE_LSI, ENABLE, "
     "CLK_CURRENTCLOCKSTATE_ENABLE);\r\n"
     "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\r\n"
     "{};\r\n"},

    // Ends of lists and rule-made rows.
    {"CLK:11", {"1004=3"}, "CLK_HSIPrescalerConfig(CLK_PRESCALER_HSIDIV8);\r\n"},
    {"CLK:12", {"1004=12"}, "CLK_CCOConfig(CLK_OUTPUT_OTHERS);\r\n"},
    {"CLK:14", {"1004=11"}, "CLK_SYSCLKConfig(CLK_PRESCALER_CPUDIV128);\r\n"},
    {"CLK:15", {"1004=1"}, "CLK_SWIMConfig(CLK_SWIMDIVIDER_OTHER);\r\n"},
    {"CLK:16", {"1004=7"}, "CLK_CANConfig(CLK_CANDIVIDER_8);\r\n"},
    {"CLK:19", {"1004=7"}, "CLK_AdjustHSICalibrationValue(CLK_HSITRIMVALUE_7);\r\n"},
    {"CLK:22", {"1004=8"},
     "FlagStatus flags_tatus;\r\nflags_tatus = CLK_GetFlagStatus(CLK_FLAG_CCORDY);\r\n"
     "if (flags_tatus == SET)  //SET or RESET\r\n{};\r\n"},
    {"CLK:24", {"1004=1"}, "CLK_ClearITPendingBit(CLK_IT_SWIF);\r\n"},
    {"CLK_GetClockFreq", {}, "u32 u32_clk_freq;\r\nu32_clk_freq = CLK_GetClockFreq();\r\n"},
};

// End-of-list rows reach the final item of each list: "1004=11" gives CLK:14
// CLK_PRESCALER_CPUDIV128, and "1004=1" gives CLK:15 the second of its two items,
// CLK_SWIMDIVIDER_OTHER.
TEST(ClkModule, Snippets) { expect_snippets(clk_cases); }
// The settings-free rows CLK:1 to CLK:24 at the head of the table, one per entry, are the default
// cases this test looks for.
TEST(ClkModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("CLK", clk_cases); }

}  // namespace
}  // namespace tavrelo::testing
