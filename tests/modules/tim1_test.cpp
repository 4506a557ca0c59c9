/*
 * Pins the snippets that TIM1's entries write. One table pairs an entry id, the control settings
 * applied in order, and the exact CRLF-ended text expected. The first block opens each entry
 * untouched. Later blocks move one kind of control at a time: text fields, channel initialisation
 * lists to their last rows, capture filters, external triggers, switches, lists that keep
 * mixed-case token spellings, and multi-pick lists. expect_snippets runs every row, and
 * expect_every_default_covered ties the table to TIM1's entries.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Text fields are written verbatim: 1005=999 writes 999, an empty 1015 leaves an empty last
// argument, and 24 characters pass whole. Filter tokens are lower-case hex, so 1008=15 writes 0x0f
// and 1008=10 writes 0x0a. The OC1 to OC3 panels take eight arguments, but OC4 (TIM1:6) takes five
// without the N state, N polarity or N idle state, so 1006, 1008 and 1010 are absent from its row.
// Multi-picks join tokens with " | ", as with 0|4 giving UPDATE | CC4.
const SnippetCase tim1_cases[] = {
    // Every entry as its panel opens.
    {"TIM1:1", {}, "TIM1_DeInit();\r\n"},
    {"TIM1:2", {}, "TIM1_TimeBaseInit(0x0000, TIM1_COUNTERMODE_UP, 0x0000, 0x00);\r\n"},
    {"TIM1:3", {},
     "TIM1_OC1Init(TIM1_OCMODE_TIMING, TIM1_OUTPUTSTATE_DISABLE, TIM1_OUTPUTNSTATE_DISABLE, 0x0000, "
     "TIM1_OCPOLARITY_HIGH, TIM1_OCNPOLARITY_HIGH, TIM1_OCIDLESTATE_SET, TIM1_OCNIDLESTATE_SET);\r\n"},
    {"TIM1:4", {},
     "TIM1_OC2Init(TIM1_OCMODE_TIMING, TIM1_OUTPUTSTATE_DISABLE, TIM1_OUTPUTNSTATE_DISABLE, 0x0000, "
     "TIM1_OCPOLARITY_HIGH, TIM1_OCNPOLARITY_HIGH, TIM1_OCIDLESTATE_SET, TIM1_OCNIDLESTATE_SET);\r\n"},
    {"TIM1:5", {},
     "TIM1_OC3Init(TIM1_OCMODE_TIMING, TIM1_OUTPUTSTATE_DISABLE, TIM1_OUTPUTNSTATE_DISABLE, 0x0000, "
     "TIM1_OCPOLARITY_HIGH, TIM1_OCNPOLARITY_HIGH, TIM1_OCIDLESTATE_SET, TIM1_OCNIDLESTATE_SET);\r\n"},
    {"TIM1:6", {},
     "TIM1_OC4Init(TIM1_OCMODE_TIMING, TIM1_OUTPUTSTATE_DISABLE, 0x0000, TIM1_OCPOLARITY_HIGH, "
     "TIM1_OCIDLESTATE_SET);\r\n"},
    {"TIM1:7", {},
     "TIM1_BDTRConfig(TIM1_OSSISTATE_DISABLE, TIM1_LOCKLEVEL_OFF, 0x00, TIM1_BREAK_ENABLE, "
     "TIM1_BREAKPOLARITY_LOW, TIM1_AUTOMATICOUTPUT_ENABLE);\r\n"},
    {"TIM1:8", {},
     "TIM1_ICInit(TIM1_CHANNEL_1, TIM1_ICPOLARITY_RISING, TIM1_ICSELECTION_DIRECTTI, TIM1_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM1:9", {},
     "TIM1_PWMIConfig(TIM1_CHANNEL_1, TIM1_ICPOLARITY_RISING, TIM1_ICSELECTION_DIRECTTI, TIM1_ICPSC_DIV1, "
     "0x00);\r\n"},
    {"TIM1:10", {}, "TIM1_Cmd(DISABLE);\r\n"},
    {"TIM1:11", {}, "TIM1_CtrlPWMOutputs(DISABLE);\r\n"},
    {"TIM1:12", {}, "TIM1_ITConfig(TIM1_IT_UPDATE, ENABLE);\r\n"},  // opens on "启用"
    {"TIM1:13", {}, "TIM1_InternalClockConfig();\r\n"},
    {"TIM1:14", {}, "TIM1_ETRClockMode1Config(TIM1_EXTTRGPSC_OFF, TIM1_EXTTRGPOLARITY_NONINVERTED, 0x00);\r\n"},
    {"TIM1:15", {}, "TIM1_ETRClockMode2Config(TIM1_EXTTRGPSC_OFF, TIM1_EXTTRGPOLARITY_NONINVERTED, 0x00);\r\n"},
    {"TIM1:16", {}, "TIM1_ETRConfig(TIM1_EXTTRGPSC_OFF, TIM1_EXTTRGPOLARITY_NONINVERTED, 0x00);\r\n"},
    {"TIM1:17", {},
     "TIM1_TIxExternalClockConfig(TIM1_TIXEXTERNALCLK1SOURCE_TI1ED, TIM1_ICPOLARITY_RISING, 0x00);\r\n"},
    {"TIM1:18", {}, "TIM1_SelectInputTrigger(TIM1_TIXEXTERNALCLK1SOURCE_TI1ED);\r\n"},
    {"TIM1:19", {}, "TIM1_UpdateDisableConfig(DISABLE);\r\n"},
    {"TIM1:20", {}, "TIM1_UpdateRequestConfig(TIM1_UPDATESOURCE_REGULAR);\r\n"},
    {"TIM1:21", {}, "TIM1_SelectHallSensor(DISABLE);\r\n"},
    {"TIM1:22", {}, "TIM1_SelectOnePulseMode(TIM1_OPMODE_SINGLE);\r\n"},
    {"TIM1:23", {}, "TIM1_SelectOutputTrigger(TIM1_TRGOSOURCE_RESET);\r\n"},
    {"TIM1:24", {}, "TIM1_SelectSlaveMode(TIM1_SLAVEMODE_RESET);\r\n"},
    {"TIM1:25", {}, "TIM1_SelectMasterSlaveMode(DISABLE);\r\n"},
    {"TIM1:26", {},
     "TIM1_EncoderInterfaceConfig(TIM1_ENCODERMODE_TI1, TIM1_ICPOLARITY_FALLING, TIM1_ICPOLARITY_FALLING);\r\n"},
    {"TIM1:27", {}, "TIM1_PrescalerConfig(0x0000, TIM1_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM1:28", {}, "TIM1_CounterModeConfig(TIM1_COUNTERMODE_UP);\r\n"},
    {"TIM1:29", {}, "TIM1_ForcedOC1Config(TIM1_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM1:30", {}, "TIM1_ForcedOC2Config(TIM1_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM1:31", {}, "TIM1_ForcedOC3Config(TIM1_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM1:32", {}, "TIM1_ForcedOC4Config(TIM1_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM1:33", {}, "TIM1_ARRPreloadConfig(DISABLE);\r\n"},
    {"TIM1:34", {}, "TIM1_SelectCOM(DISABLE);\r\n"},
    {"TIM1:35", {}, "TIM1_CCPreloadControl(DISABLE);\r\n"},
    {"TIM1:36", {}, "TIM1_OC1PreloadConfig(DISABLE);\r\n"},
    {"TIM1:37", {}, "TIM1_OC2PreloadConfig(DISABLE);\r\n"},
    {"TIM1:38", {}, "TIM1_OC3PreloadConfig(DISABLE);\r\n"},
    {"TIM1:39", {}, "TIM1_OC4PreloadConfig(DISABLE);\r\n"},
    {"TIM1:40", {}, "TIM1_OC1FastConfig(DISABLE);\r\n"},
    {"TIM1:41", {}, "TIM1_OC2FastConfig(DISABLE);\r\n"},
    {"TIM1:42", {}, "TIM1_OC3FastConfig(DISABLE);\r\n"},
    {"TIM1:43", {}, "TIM1_OC4FastConfig(DISABLE);\r\n"},
    {"TIM1:44", {}, "TIM1_GenerateEvent(TIM1_EVENTSOURCE_UPDATE);\r\n"},
    // The single polarity panels open on the low level.
    {"TIM1:45", {}, "TIM1_OC1PolarityConfig(TIM1_OCPOLARITY_LOW);\r\n"},
    {"TIM1:46", {}, "TIM1_OC1NPolarityConfig(TIM1_OCNPOLARITY_LOW);\r\n"},
    {"TIM1:47", {}, "TIM1_OC2PolarityConfig(TIM1_OCPOLARITY_LOW);\r\n"},
    {"TIM1:48", {}, "TIM1_OC2NPolarityConfig(TIM1_OCNPOLARITY_LOW);\r\n"},
    {"TIM1:49", {}, "TIM1_OC3PolarityConfig(TIM1_OCPOLARITY_LOW);\r\n"},
    {"TIM1:50", {}, "TIM1_OC3NPolarityConfig(TIM1_OCNPOLARITY_LOW);\r\n"},
    {"TIM1:51", {}, "TIM1_OC4PolarityConfig(TIM1_OCPOLARITY_LOW);\r\n"},
    {"TIM1:52", {}, "TIM1_CCxCmd(TIM1_CHANNEL_1, ENABLE);\r\n"},  // opens on "使能"
    {"TIM1:53", {}, "TIM1_CCxNCmd(TIM1_CHANNEL_1, ENABLE);\r\n"},
    {"TIM1:54", {}, "TIM1_SelectOCxM(TIM1_CHANNEL_1, TIM1_OCMODE_TIMING);\r\n"},
    {"TIM1:55", {}, "TIM1_SetCounter(0x0000);\r\n"},
    {"TIM1:56", {}, "TIM1_SetAutoreload(0x0000);\r\n"},
    {"TIM1:57", {}, "TIM1_SetCompare1(0x0000);\r\n"},
    {"TIM1:58", {}, "TIM1_SetCompare2(0x0000);\r\n"},
    {"TIM1:59", {}, "TIM1_SetCompare3(0x0000);\r\n"},
    {"TIM1:60", {}, "TIM1_SetCompare4(0x0000);\r\n"},
    {"TIM1:61", {}, "TIM1_SetIC1Prescaler(TIM1_ICPSC_DIV1);\r\n"},
    {"TIM1:62", {}, "TIM1_SetIC2Prescaler(TIM1_ICPSC_DIV1);\r\n"},
    {"TIM1:63", {}, "TIM1_SetIC3Prescaler(TIM1_ICPSC_DIV1);\r\n"},
    {"TIM1:64", {}, "TIM1_SetIC4Prescaler(TIM1_ICPSC_DIV1);\r\n"},
    {"TIM1:65", {}, "u16 u16_value;\r\nu16_value = TIM1_GetCapture1();\r\n"},
    {"TIM1:66", {}, "u16 u16_value;\r\nu16_value = TIM1_GetCapture2();\r\n"},
    {"TIM1:67", {}, "u16 u16_value;\r\nu16_value = TIM1_GetCapture3();\r\n"},
    {"TIM1:68", {}, "u16 u16_value;\r\nu16_value = TIM1_GetCapture4();\r\n"},
    {"TIM1:69", {}, "u16 u16_value;\r\nu16_value = TIM1_GetCounter();\r\n"},
    {"TIM1:70", {}, "u16 u16_value;\r\nu16_value = TIM1_GetPrescaler();\r\n"},
    {"TIM1:71", {}, "FlagStatus fs;\r\nfs = TIM1_GetFlagStatus(TIM1_FLAG_UPDATE);\r\n//fs=RESET or SET\r\n"},
    {"TIM1:72", {}, "TIM1_ClearFlag(TIM1_FLAG_UPDATE);\r\n"},
    {"TIM1:73", {}, "ITStatus its;\r\nits = TIM1_GetITStatus(TIM1_IT_UPDATE);\r\n//its=RESET or SET\r\n"},
    {"TIM1:74", {}, "TIM1_ClearITPendingBit(TIM1_IT_UPDATE);\r\n"},

    // The second centre-aligned mode: upper case on the time base panel, the
    // older spelling on the counter mode panel; the lists' other rows agree.
    {"TIM1:2", {"1004=3"}, "TIM1_TimeBaseInit(0x0000, TIM1_COUNTERMODE_CENTERALIGNED2, 0x0000, 0x00);\r\n"},
    {"TIM1:28", {"1004=3"}, "TIM1_CounterModeConfig(TIM1_CounterMode_CenterAligned2);\r\n"},
    {"TIM1:28", {"1004=2"}, "TIM1_CounterModeConfig(TIM1_COUNTERMODE_CENTERALIGNED1);\r\n"},
    {"TIM1:28", {"1004=4"}, "TIM1_CounterModeConfig(TIM1_COUNTERMODE_CENTERALIGNED3);\r\n"},

    // Text fields: typed texts go in verbatim, a full 24-character one
    // included, and an empty field writes nothing.
    {"TIM1:2", {"1005=999", "1004=4", "1014=0xFFFF", "1015="},
     "TIM1_TimeBaseInit(999, TIM1_COUNTERMODE_CENTERALIGNED3, 0xFFFF, );\r\n"},
    {"TIM1:55", {"1005="}, "TIM1_SetCounter();\r\n"},
    {"TIM1:3", {"1014=123456789012345678901234"},
     "TIM1_OC1Init(TIM1_OCMODE_TIMING, TIM1_OUTPUTSTATE_DISABLE, TIM1_OUTPUTNSTATE_DISABLE, "
     "123456789012345678901234, TIM1_OCPOLARITY_HIGH, TIM1_OCNPOLARITY_HIGH, TIM1_OCIDLESTATE_SET, "
     "TIM1_OCNIDLESTATE_SET);\r\n"},
    {"TIM1:27", {"1005=PSC", "1004=1"}, "TIM1_PrescalerConfig(PSC, TIM1_PSCRELOADMODE_UPDATE);\r\n"},
    {"TIM1:60", {"1005=cmp4"}, "TIM1_SetCompare4(cmp4);\r\n"},

    // The last choice of every list of the channel initialisation panels.
    {"TIM1:3", {"1004=5", "1005=1", "1006=1", "1007=1", "1008=1", "1009=1", "1010=1"},
     "TIM1_OC1Init(TIM1_OCMODE_PWM2, TIM1_OUTPUTSTATE_ENABLE, TIM1_OUTPUTNSTATE_ENABLE, 0x0000, "
     "TIM1_OCPOLARITY_LOW, TIM1_OCNPOLARITY_LOW, TIM1_OCIDLESTATE_RESET, TIM1_OCNIDLESTATE_RESET);\r\n"},
    {"TIM1:6", {"1004=4", "1005=1", "1014=0x8000", "1007=1", "1009=1"},
     "TIM1_OC4Init(TIM1_OCMODE_PWM1, TIM1_OUTPUTSTATE_ENABLE, 0x8000, TIM1_OCPOLARITY_LOW, "
     "TIM1_OCIDLESTATE_RESET);\r\n"},
    {"TIM1:7", {"1004=1", "1005=3", "1014=0x7F", "1006=1", "1007=1", "1008=1"},
     "TIM1_BDTRConfig(TIM1_OSSISTATE_ENABLE, TIM1_LOCKLEVEL_3, 0x7F, TIM1_BREAK_DISABLE, "
     "TIM1_BREAKPOLARITY_HIGH, TIM1_AUTOMATICOUTPUT_DISABLE);\r\n"},

    // Capture panels: channel 4, the input filter's rule-made tokens in lower case.
    {"TIM1:8", {"1004=3", "1005=1", "1006=2", "1007=3", "1008=15"},
     "TIM1_ICInit(TIM1_CHANNEL_4, TIM1_ICPOLARITY_FALLING, TIM1_ICSELECTION_TRGI, TIM1_ICPSC_DIV8, 0x0f);\r\n"},
    {"TIM1:9", {"1008=10"},
     "TIM1_PWMIConfig(TIM1_CHANNEL_1, TIM1_ICPOLARITY_RISING, TIM1_ICSELECTION_DIRECTTI, TIM1_ICPSC_DIV1, "
     "0x0a);\r\n"},
    {"TIM1:64", {"1004=3"}, "TIM1_SetIC4Prescaler(TIM1_ICPSC_DIV8);\r\n"},
    {"TIM1:62", {"1004=1"}, "TIM1_SetIC2Prescaler(TIM1_ICPSC_DIV2);\r\n"},

    // External trigger: each text writes the polarity it names.
    {"TIM1:14", {"1004=3", "1005=1", "1006=15"},
     "TIM1_ETRClockMode1Config(TIM1_EXTTRGPSC_DIV8, TIM1_EXTTRGPOLARITY_INVERTED, 0x0f);\r\n"},
    {"TIM1:16", {"1005=1"}, "TIM1_ETRConfig(TIM1_EXTTRGPSC_OFF, TIM1_EXTTRGPOLARITY_INVERTED, 0x00);\r\n"},
    {"TIM1:17", {"1004=2", "1005=1", "1006=4"},
     "TIM1_TIxExternalClockConfig(TIM1_TIXEXTERNALCLK1SOURCE_TI2, TIM1_ICPOLARITY_FALLING, 0x04);\r\n"},
    {"TIM1:18", {"1004=1"}, "TIM1_SelectInputTrigger(TIM1_TIXEXTERNALCLK1SOURCE_TI1);\r\n"},

    // Switches, with other arguments before them and alone.
    {"TIM1:12", {"1004=5", "1003"}, "TIM1_ITConfig(TIM1_IT_CCUpdate, DISABLE);\r\n"},
    {"TIM1:12", {"1004=7"}, "TIM1_ITConfig(TIM1_IT_BREAK, ENABLE);\r\n"},
    {"TIM1:52", {"1004=3", "1003"}, "TIM1_CCxCmd(TIM1_CHANNEL_4, DISABLE);\r\n"},
    {"TIM1:53", {"1003"}, "TIM1_CCxNCmd(TIM1_CHANNEL_1, DISABLE);\r\n"},
    {"TIM1:10", {"1002"}, "TIM1_Cmd(ENABLE);\r\n"},
    {"TIM1:21", {"1002"}, "TIM1_SelectHallSensor(ENABLE);\r\n"},
    {"TIM1:25", {"1002"}, "TIM1_SelectMasterSlaveMode(ENABLE);\r\n"},
    {"TIM1:41", {"1002", "1003"}, "TIM1_OC2FastConfig(DISABLE);\r\n"},

    // The library's older spellings, and the ends of the longer lists.
    {"TIM1:23", {"1004=3"}, "TIM1_SelectOutputTrigger(TIM1_TRGOSource_OC1);\r\n"},
    {"TIM1:23", {"1004=6"}, "TIM1_SelectOutputTrigger(TIM1_TRGOSOURCE_OC3REF);\r\n"},
    {"TIM1:44", {"1004=7"}, "TIM1_GenerateEvent(TIM1_EventSourceBreak);\r\n"},
    {"TIM1:44", {"1004=4"}, "TIM1_GenerateEvent(TIM1_EVENTSOURCE_CC4);\r\n"},
    {"TIM1:44", {"1004=5"}, "TIM1_GenerateEvent(TIM1_EVENTSOURCE_COM);\r\n"},
    {"TIM1:74", {"1004=5"}, "TIM1_ClearITPendingBit(TIM1_IT_CCUpdate);\r\n"},
    {"TIM1:73", {"1004=7"}, "ITStatus its;\r\nits = TIM1_GetITStatus(TIM1_IT_BREAK);\r\n//its=RESET or SET\r\n"},
    {"TIM1:71", {"1004=11"}, "FlagStatus fs;\r\nfs = TIM1_GetFlagStatus(TIM1_FLAG_CC4OF);\r\n//fs=RESET or SET\r\n"},
    {"TIM1:72", {"1004=7"}, "TIM1_ClearFlag(TIM1_FLAG_BREAK);\r\n"},
    {"TIM1:72", {"1004=8"}, "TIM1_ClearFlag(TIM1_FLAG_CC1OF);\r\n"},
    {"TIM1:24", {"1004=3"}, "TIM1_SelectSlaveMode(TIM1_SLAVEMODE_EXTERNAL1);\r\n"},
    {"TIM1:26", {"1004=2", "1005=1"},
     "TIM1_EncoderInterfaceConfig(TIM1_ENCODERMODE_TI12, TIM1_ICPOLARITY_RISING, TIM1_ICPOLARITY_FALLING);\r\n"},
    {"TIM1:20", {"1004=1"}, "TIM1_UpdateRequestConfig(TIM1_UPDATESOURCE_GLOBAL);\r\n"},
    {"TIM1:22", {"1004=1"}, "TIM1_SelectOnePulseMode(TIM1_OPMODE_REPETITIVE);\r\n"},
    {"TIM1:31", {"1004=1"}, "TIM1_ForcedOC3Config(TIM1_FORCEDACTION_INACTIVE);\r\n"},
    {"TIM1:51", {"1004=1"}, "TIM1_OC4PolarityConfig(TIM1_OCPOLARITY_HIGH);\r\n"},
    {"TIM1:50", {"1004=1"}, "TIM1_OC3NPolarityConfig(TIM1_OCNPOLARITY_HIGH);\r\n"},
    {"TIM1:54", {"1004=2", "1005=5"}, "TIM1_SelectOCxM(TIM1_CHANNEL_3, TIM1_OCMODE_PWM2);\r\n"},

    // Interrupts, flags and events OR-ed together.
    {"TIM1:12", {"1004=0|1"}, "TIM1_ITConfig(TIM1_IT_UPDATE | TIM1_IT_CC1, ENABLE);\r\n"},
    {"TIM1:72", {"1004=0|4"}, "TIM1_ClearFlag(TIM1_FLAG_UPDATE | TIM1_FLAG_CC4);\r\n"},
};

// One test covers every row. In the mixed-case rows, counter mode index 3 writes
// TIM1_COUNTERMODE_CENTERALIGNED2 on TIM1:2 but TIM1_CounterMode_CenterAligned2 on TIM1:28, while
// indices 2 and 4 agree across both entries. Index 5 of the interrupt lists writes
// TIM1_IT_CCUpdate. Event index 7 writes TIM1_EventSourceBreak, and trigger output index 3 writes
// TIM1_TRGOSource_OC1, beside upper-case neighbours such as TRGOSOURCE_OC3REF at 6.
TEST(Tim1Module, Snippets) { expect_snippets(tim1_cases); }
// Takes the module name with the table. The first block gives each id from TIM1:1 to TIM1:74 one
// row with no settings, including entries that open with ENABLE selected, such as TIM1:12 and
// TIM1:52. Those still need the untouched row, while their DISABLE output comes from rows that
// apply 1003.
TEST(Tim1Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("TIM1", tim1_cases); }

}  // namespace
}  // namespace tavrelo::testing
