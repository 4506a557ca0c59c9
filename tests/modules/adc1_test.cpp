/*
 * Pins the exact C snippets the catalogue builds for each ADC1 entry, with one table feeding two
 * tests. The first block gives every entry with no settings. Later rows apply numbered settings:
 * bare ones that flip a switch or radio pair, or "id=value" ones that pick a list row or supply
 * typed text. Expected strings use CR LF line ends and must match byte for byte.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Order within a settings list matters because all settings go to one panel state in turn. For
// ADC1:2, "1013" then "1014" leaves the fifth argument DISABLE, while "1015" turns the last one
// ENABLE. The same list value names a different row per entry: "1004=2" gives ADC1_FLAG_AWS0 for
// ADC1:18, but "1004=1" gives ADC1_IT_AWS0 for ADC1:21, and "1004=12" reaches ADC1_FLAG_EOC for
// ADC1:19. ADC1:16 writes its row as two hex digits, so "1004=3" becomes 0x03. Thresholds pass
// typed text through in place of u16_value.
const SnippetCase adc1_cases[] = {
    // Every entry as its panel opens.
    {"ADC1:1", {}, "ADC1_DeInit();\r\n"},
    {"ADC1:2", {},
     "ADC1_Init(ADC1_CONVERSIONMODE_SINGLE, ADC1_CHANNEL_0, ADC1_PRESSEL_FCPU_D2, ADC1_EXTTRIG_TIM, DISABLE, "
     "ADC1_ALIGN_LEFT, ADC1_SCHMITTTRIG_CHANNEL0, DISABLE);\r\n"},
    {"ADC1:3", {}, "ADC1_Cmd(DISABLE);\r\n"},
    {"ADC1:4", {}, "ADC1_ScanModeCmd(DISABLE);\r\n"},
    {"ADC1:5", {}, "ADC1_DataBufferCmd(DISABLE);\r\n"},
    {"ADC1:6", {}, "ADC1_ITConfig(ADC1_IT_AWDIE, ENABLE);\r\n"},  // the one ADC1 switch that opens on
    {"ADC1:7", {}, "ADC1_PrescalerConfig(ADC1_PRESSEL_FCPU_D2);\r\n"},
    {"ADC1:8", {}, "ADC1_SchmittTriggerConfig(ADC1_SCHMITTTRIG_CHANNEL0, DISABLE);\r\n"},
    {"ADC1:9", {}, "ADC1_ConversionConfig(ADC1_CONVERSIONMODE_SINGLE, ADC1_CHANNEL_0, ADC1_ALIGN_LEFT);\r\n"},
    {"ADC1:10", {}, "ADC1_ExternalTriggerConfig(ADC1_EXTTRIG_TIM, DISABLE);\r\n"},
    {"ADC1:11", {}, "ADC1_AWDChannelConfig(ADC1_CHANNEL_0, DISABLE);\r\n"},
    {"ADC1:12", {}, "ADC1_StartConversion();\r\n"},
    {"ADC1:13", {}, "u16 u16_adc1_value;\r\nu16_adc1_value = ADC1_GetConversionValue();\r\n"},
    {"ADC1:14", {}, "ADC1_SetHighThreshold(u16_value);\r\n"},
    {"ADC1:15", {}, "ADC1_SetLowThreshold(u16_value);\r\n"},
    {"ADC1:16", {}, "u16 u16_adc1_value;\r\nu16_adc1_value = ADC1_GetBufferValue(0x00);\r\n"},
    {"ADC1:17", {},
     "FlagStatus flag_status;\r\nflag_status = ADC1_GetAWDChannelStatus(ADC1_CHANNEL_0);\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC1:18", {},
     "FlagStatus flag_status;\r\nflag_status = ADC1_GetFlagStatus(ADC1_FLAG_OVR);\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC1:19", {}, "ADC1_ClearFlag(ADC1_FLAG_OVR);\r\n"},
    // A FlagStatus local although the function returns ITStatus.
    {"ADC1:20", {},
     "FlagStatus flag_status;\r\nflag_status = ADC1_GetITStatus(ADC1_IT_AWD);\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC1:21", {}, "ADC1_ClearITPendingBit(ADC1_IT_AWD);\r\n"},

    // The initialisation panel's own radio pairs and the last item of every list.
    {"ADC1:2", {"1004=1", "1005=9", "1006=7", "1007=1", "1013", "1008=1", "1009=10", "1015"},
     "ADC1_Init(ADC1_CONVERSIONMODE_CONTINUOUS, ADC1_CHANNEL_9, ADC1_PRESSEL_FCPU_D18, ADC1_EXTTRIG_GPIO, ENABLE, "
     "ADC1_ALIGN_RIGHT, ADC1_SCHMITTTRIG_ALL, ENABLE);\r\n"},
    {"ADC1:2", {"1013", "1014", "1015"},
     "ADC1_Init(ADC1_CONVERSIONMODE_SINGLE, ADC1_CHANNEL_0, ADC1_PRESSEL_FCPU_D2, ADC1_EXTTRIG_TIM, DISABLE, "
     "ADC1_ALIGN_LEFT, ADC1_SCHMITTTRIG_CHANNEL0, ENABLE);\r\n"},

    // Switches.
    {"ADC1:3", {"1002"}, "ADC1_Cmd(ENABLE);\r\n"},
    {"ADC1:6", {"1004=1", "1003"}, "ADC1_ITConfig(ADC1_IT_EOCIE, DISABLE);\r\n"},
    {"ADC1:8", {"1004=10", "1002"}, "ADC1_SchmittTriggerConfig(ADC1_SCHMITTTRIG_ALL, ENABLE);\r\n"},
    {"ADC1:10", {"1004=1", "1002"}, "ADC1_ExternalTriggerConfig(ADC1_EXTTRIG_GPIO, ENABLE);\r\n"},
    {"ADC1:11", {"1004=9", "1002"}, "ADC1_AWDChannelConfig(ADC1_CHANNEL_9, ENABLE);\r\n"},

    // Ends of lists and rule-made rows.
    {"ADC1:7", {"1004=5"}, "ADC1_PrescalerConfig(ADC1_PRESSEL_FCPU_D10);\r\n"},
    {"ADC1:9", {"1004=1", "1005=4", "1006=1"},
     "ADC1_ConversionConfig(ADC1_CONVERSIONMODE_CONTINUOUS, ADC1_CHANNEL_4, ADC1_ALIGN_RIGHT);\r\n"},
    {"ADC1:16", {"1004=3"}, "u16 u16_adc1_value;\r\nu16_adc1_value = ADC1_GetBufferValue(0x03);\r\n"},
    {"ADC1:16", {"1004=9"}, "u16 u16_adc1_value;\r\nu16_adc1_value = ADC1_GetBufferValue(0x09);\r\n"},
    {"ADC1:18", {"1004=2"},
     "FlagStatus flag_status;\r\nflag_status = ADC1_GetFlagStatus(ADC1_FLAG_AWS0);\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC1:19", {"1004=11"}, "ADC1_ClearFlag(ADC1_FLAG_AWS9);\r\n"},
    {"ADC1:19", {"1004=12"}, "ADC1_ClearFlag(ADC1_FLAG_EOC);\r\n"},
    {"ADC1:20", {"1004=11"},
     "FlagStatus flag_status;\r\nflag_status = ADC1_GetITStatus(ADC1_IT_EOC);\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC1:21", {"1004=1"}, "ADC1_ClearITPendingBit(ADC1_IT_AWS0);\r\n"},
    {"ADC1:21", {"1004=10"}, "ADC1_ClearITPendingBit(ADC1_IT_AWS9);\r\n"},

    // Thresholds typed as values.
    {"ADC1:14", {"1004=0x03FF"}, "ADC1_SetHighThreshold(0x03FF);\r\n"},
    {"ADC1:15", {"1004=0x0100"}, "ADC1_SetLowThreshold(0x0100);\r\n"},
};

// Cases run in table order. A missing entry or a rejected setting ends expect_snippets early, so
// rows after it are not checked in that run.
TEST(Adc1Module, Snippets) { expect_snippets(adc1_cases); }
// Only the setting-free rows count here. Dropping the default "ADC1:16" row fails this test even
// though two ADC1:16 rows with settings remain.
TEST(Adc1Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("ADC1", adc1_cases); }

}  // namespace
}  // namespace tavrelo::testing
