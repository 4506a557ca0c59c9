/*
 * Checks the TIM5 entries of the catalogue by the snippet each produces. They cover every function
 * in the TIM2 table plus input trigger, output trigger, slave-mode and encoder panels. The case
 * table uses the same row layout as the other timer tests, with keys TIM5:1 to TIM5:49, and the
 * shared helpers from module_cases.h run it. A separate test reads the three single-channel
 * polarity lists directly and checks their display texts and the token at index 0.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Expected tokens are copied exactly as the catalogue emits them. So TIM5_TRGOSource_OC1, at index
// 3 of the output trigger list, keeps its mixed case beside TIM5_TRGOSOURCE_OC2REF at index 5.
// Each row asserts emitted text, not a naming pattern.
const SnippetCase tim5_cases[] = {
    // Every entry as its panel opens.
    {"TIM5:1", {}, "TIM5_DeInit();\r\n"},
    {"TIM5:2", {}, "TIM5_TimeBaseInit(TIM5_PRESCALER_1, 0x0000);\r\n"},
    {"TIM5:3", {}, "TIM5_OC1Init(TIM5_OCMODE_TIMING, TIM5_OUTPUTSTATE_DISABLE, 0x0000, TIM5_OCPOLARITY_HIGH);\r\n"},
    {"TIM5:4", {}, "TIM5_OC2Init(TIM5_OCMODE_TIMING, TIM5_OUTPUTSTATE_DISABLE, 0x0000, TIM5_OCPOLARITY_HIGH);\r\n"},
    {"TIM5:5", {}, "TIM5_OC3Init(TIM5_OCMODE_TIMING, TIM5_OUTPUTSTATE_DISABLE, 0x0000, TIM5_OCPOLARITY_HIGH);\r\n"},
    {"TIM5:6", {},
     "TIM5_ICInit(TIM5_CHANNEL_1, TIM5_ICPOLARITY_RISING, TIM5_ICSELECTION_DIRECTTI, TIM5_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM5:7", {},
     "TIM5_PWMIConfig(TIM5_CHANNEL_1, TIM5_ICPOLARITY_RISING, TIM5_ICSELECTION_DIRECTTI, TIM5_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM5:8", {}, "TIM5_Cmd(DISABLE);\r\n"},
    {"TIM5:9", {}, "TIM5_ITConfig(TIM5_IT_UPDATE, ENABLE);\r\n"},
    {"TIM5:10", {}, "TIM5_InternalClockConfig();\r\n"},
    {"TIM5:11", {}, "TIM5_SelectInputTrigger(TIM5_TS_TIM6);\r\n"},
    {"TIM5:12", {}, "TIM5_UpdateDisableConfig(DISABLE);\r\n"},
    {"TIM5:13", {}, "TIM5_UpdateRequestConfig(TIM5_UPDATESOURCE_REGULAR);\r\n"},
    {"TIM5:14", {}, "TIM5_SelectOnePulseMode(TIM5_OPMODE_SINGLE);\r\n"},
    {"TIM5:15", {}, "TIM5_SelectOutputTrigger(TIM5_TRGOSOURCE_RESET);\r\n"},
    {"TIM5:16", {}, "TIM5_SelectSlaveMode(TIM5_SLAVEMODE_RESET);\r\n"},  // no "关闭" choice, unlike TIM6
    {"TIM5:17", {},
     "TIM5_EncoderInterfaceConfig(TIM5_ENCODERMODE_TI1, TIM5_ICPOLARITY_FALLING, TIM5_ICPOLARITY_FALLING);\r\n"},
    {"TIM5:18", {}, "TIM5_PrescalerConfig(TIM5_PRESCALER_1, TIM5_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM5:19", {}, "TIM5_ForcedOC1Config(TIM5_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM5:20", {}, "TIM5_ForcedOC2Config(TIM5_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM5:21", {}, "TIM5_ForcedOC3Config(TIM5_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM5:22", {}, "TIM5_ARRPreloadConfig(DISABLE);\r\n"},
    {"TIM5:23", {}, "TIM5_CCPreloadControl(DISABLE);\r\n"},
    {"TIM5:24", {}, "TIM5_OC1PreloadConfig(DISABLE);\r\n"},
    {"TIM5:25", {}, "TIM5_OC2PreloadConfig(DISABLE);\r\n"},
    {"TIM5:26", {}, "TIM5_OC3PreloadConfig(DISABLE);\r\n"},
    {"TIM5:27", {}, "TIM5_GenerateEvent(TIM5_EVENTSOURCE_UPDATE);\r\n"},
    {"TIM5:28", {}, "TIM5_OC1PolarityConfig(TIM5_OCPOLARITY_LOW);\r\n"},
    {"TIM5:29", {}, "TIM5_OC2PolarityConfig(TIM5_OCPOLARITY_LOW);\r\n"},
    {"TIM5:30", {}, "TIM5_OC3PolarityConfig(TIM5_OCPOLARITY_LOW);\r\n"},
    {"TIM5:31", {}, "TIM5_CCxCmd(TIM5_CHANNEL_1, ENABLE);\r\n"},
    {"TIM5:32", {}, "TIM5_SelectOCxM(TIM5_CHANNEL_1, TIM5_OCMODE_TIMING);\r\n"},
    {"TIM5:33", {}, "TIM5_SetCounter(0x0000);\r\n"},
    {"TIM5:34", {}, "TIM5_SetAutoreload(0x0000);\r\n"},
    {"TIM5:35", {}, "TIM5_SetCompare1(0x0000);\r\n"},
    {"TIM5:36", {}, "TIM5_SetCompare2(0x0000);\r\n"},
    {"TIM5:37", {}, "TIM5_SetCompare3(0x0000);\r\n"},
    {"TIM5:38", {}, "TIM5_SetIC1Prescaler(TIM5_ICPSC_DIV1);\r\n"},
    {"TIM5:39", {}, "TIM5_SetIC2Prescaler(TIM5_ICPSC_DIV1);\r\n"},
    {"TIM5:40", {}, "TIM5_SetIC3Prescaler(TIM5_ICPSC_DIV1);\r\n"},
    {"TIM5:41", {}, "u16 u16_value;\r\nu16_value = TIM5_GetCapture1();\r\n"},
    {"TIM5:42", {}, "u16 u16_value;\r\nu16_value = TIM5_GetCapture2();\r\n"},
    {"TIM5:43", {}, "u16 u16_value;\r\nu16_value = TIM5_GetCapture3();\r\n"},
    {"TIM5:44", {}, "u16 u16_value;\r\nu16_value = TIM5_GetCounter();\r\n"},
    {"TIM5:45", {}, "TIM5_Prescaler_TypeDef psc;\r\npsc = TIM5_GetPrescaler();\r\n"},
    {"TIM5:46", {}, "FlagStatus fs;\r\nfs = TIM5_GetFlagStatus(TIM5_FLAG_UPDATE);\r\n//fs=RESET or SET\r\n"},
    {"TIM5:47", {}, "TIM5_ClearFlag(TIM5_FLAG_UPDATE);\r\n"},
    {"TIM5:48", {}, "ITStatus its;\r\nits = TIM5_GetITStatus(TIM5_IT_UPDATE);\r\n//its=RESET or SET\r\n"},
    {"TIM5:49", {}, "TIM5_ClearITPendingBit(TIM5_IT_UPDATE);\r\n"},

    // Switches turned the other way: the two that open on, and the off ones.
    {"TIM5:8", {"1002"}, "TIM5_Cmd(ENABLE);\r\n"},
    {"TIM5:9", {"1004=3", "1003"}, "TIM5_ITConfig(TIM5_IT_CC3, DISABLE);\r\n"},
    {"TIM5:12", {"1002"}, "TIM5_UpdateDisableConfig(ENABLE);\r\n"},
    {"TIM5:23", {"1002"}, "TIM5_CCPreloadControl(ENABLE);\r\n"},
    {"TIM5:26", {"1002"}, "TIM5_OC3PreloadConfig(ENABLE);\r\n"},
    {"TIM5:31", {"1004=2", "1003"}, "TIM5_CCxCmd(TIM5_CHANNEL_3, DISABLE);\r\n"},

    // Ends of the long lists and the odd tokens.
    {"TIM5:2", {"1004=15"}, "TIM5_TimeBaseInit(TIM5_PRESCALER_32768, 0x0000);\r\n"},
    {"TIM5:18", {"1004=15", "1005=1"}, "TIM5_PrescalerConfig(TIM5_PRESCALER_32768, TIM5_PSCRELOADMODE_UPDATE);\r\n"},
    {"TIM5:15", {"1004=3"}, "TIM5_SelectOutputTrigger(TIM5_TRGOSource_OC1);\r\n"},
    {"TIM5:15", {"1004=5"}, "TIM5_SelectOutputTrigger(TIM5_TRGOSOURCE_OC2REF);\r\n"},
    {"TIM5:16", {"1004=3"}, "TIM5_SelectSlaveMode(TIM5_SLAVEMODE_EXTERNAL1);\r\n"},
    {"TIM5:11", {"1004=1"}, "TIM5_SelectInputTrigger(TIM5_TS_TIM1);\r\n"},
    {"TIM5:13", {"1004=1"}, "TIM5_UpdateRequestConfig(TIM5_UPDATESOURCE_GLOBAL);\r\n"},
    {"TIM5:14", {"1004=1"}, "TIM5_SelectOnePulseMode(TIM5_OPMODE_REPETITIVE);\r\n"},
    {"TIM5:21", {"1004=1"}, "TIM5_ForcedOC3Config(TIM5_FORCEDACTION_INACTIVE);\r\n"},
    {"TIM5:27", {"1004=3"}, "TIM5_GenerateEvent(TIM5_EVENTSOURCE_CC3);\r\n"},
    {"TIM5:30", {"1004=1"}, "TIM5_OC3PolarityConfig(TIM5_OCPOLARITY_HIGH);\r\n"},
    {"TIM5:40", {"1004=3"}, "TIM5_SetIC3Prescaler(TIM5_ICPSC_DIV8);\r\n"},
    {"TIM5:46", {"1004=6"}, "FlagStatus fs;\r\nfs = TIM5_GetFlagStatus(TIM5_FLAG_CC3OF);\r\n//fs=RESET or SET\r\n"},
    {"TIM5:47", {"1004=6"}, "TIM5_ClearFlag(TIM5_FLAG_CC3OF);\r\n"},
    {"TIM5:48", {"1004=2"}, "ITStatus its;\r\nits = TIM5_GetITStatus(TIM5_IT_CC2);\r\n//its=RESET or SET\r\n"},
    {"TIM5:49", {"1004=3"}, "TIM5_ClearITPendingBit(TIM5_IT_CC3);\r\n"},

    // The mode selection panel has no active-on-match choice: index 1 is
    // inactive, and the forced levels close the list. The last is the
    // longest snippet of a 100-byte entry.
    {"TIM5:32", {"1005=1"}, "TIM5_SelectOCxM(TIM5_CHANNEL_1, TIM5_OCMODE_INACTIVE);\r\n"},
    {"TIM5:32", {"1004=1", "1005=5"}, "TIM5_SelectOCxM(TIM5_CHANNEL_2, TIM5_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM5:32", {"1004=2", "1005=6"}, "TIM5_SelectOCxM(TIM5_CHANNEL_3, TIM5_FORCEDACTION_INACTIVE);\r\n"},

    // Channel initialisation: every control moved, the pulse field full or empty.
    {"TIM5:4", {"1004=5", "1005=1", "1014=pulse_width_of_channel_2", "1006=1"},
     "TIM5_OC2Init(TIM5_OCMODE_PWM2, TIM5_OUTPUTSTATE_ENABLE, pulse_width_of_channel_2, TIM5_OCPOLARITY_LOW);\r\n"},
    {"TIM5:3", {"1004=1", "1014="}, "TIM5_OC1Init(TIM5_OCMODE_ACTIVE, TIM5_OUTPUTSTATE_DISABLE, , TIM5_OCPOLARITY_HIGH);\r\n"},

    // Capture panels to the ends of their lists, the filter's lower-case digits included.
    {"TIM5:6", {"1004=2", "1005=1", "1006=2", "1007=3", "1008=15"},
     "TIM5_ICInit(TIM5_CHANNEL_3, TIM5_ICPOLARITY_FALLING, TIM5_ICSELECTION_TRGI, TIM5_ICPSC_DIV8, 0x0f);\r\n"},
    {"TIM5:7", {"1006=1", "1008=10"},
     "TIM5_PWMIConfig(TIM5_CHANNEL_1, TIM5_ICPOLARITY_RISING, TIM5_ICSELECTION_INDIRECTTI, TIM5_ICPSC_DIV1, 0x0a);\r\n"},

    // The encoder panel's polarities start on the falling edge.
    {"TIM5:17", {"1004=2", "1005=1"},
     "TIM5_EncoderInterfaceConfig(TIM5_ENCODERMODE_TI12, TIM5_ICPOLARITY_RISING, TIM5_ICPOLARITY_FALLING);\r\n"},

    // Text fields as typed.
    {"TIM5:33", {"1005=0xFFFF"}, "TIM5_SetCounter(0xFFFF);\r\n"},
    {"TIM5:37", {"1005="}, "TIM5_SetCompare3();\r\n"},
};

// Runs every row of the table through expect_snippets in a single test, the repeated keys
// included.
TEST(Tim5Module, Snippets) { expect_snippets(tim5_cases); }
// Pairs the module name "TIM5" with the table, whose opening block of empty-settings rows covers
// keys TIM5:1 through TIM5:49.
TEST(Tim5Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("TIM5", tim5_cases); }

// Each single polarity panel names its own channel, the low level first.
TEST(Tim5Module, PolarityPanelsNameTheirChannel) {
    // Case holds an entry key and the two display texts expected at indices 0 and 1 of that
    // panel's choice list.
    struct Case {
        const char* entry;
        const char* texts[2];
    };
    // One row per channel; the texts differ only in the OC1, OC2 or OC3 prefix, so a panel given
    // another channel's list would fail at index 0.
    const Case cases[] = {
        {"TIM5:28", {"OC1低电平有效", "OC1高电平有效"}},
        {"TIM5:29", {"OC2低电平有效", "OC2高电平有效"}},
        {"TIM5:30", {"OC3低电平有效", "OC3高电平有效"}},
    };
    for (const Case& c : cases) {
        // Adds the entry key to any failure raised in this iteration; all three iterations run
        // identical assertions and would otherwise be indistinguishable in the output.
        SCOPED_TRACE(c.entry);
        const auto entry = catalogue().find(c.entry);
        // An ASSERT inside the loop returns from the whole test, so a missing key also skips the
        // entries listed after it in cases.
        ASSERT_TRUE(entry.has_value());
        // Control 1004 is the one the "1004=n" rows select, as in the TIM5:30 row where 1004=1
        // gives TIM5_OCPOLARITY_HIGH.
        const ChoiceList& list = *entry->control(1004)->list;
        // Exactly two items; the size is asserted before display(1) is read, so a one-item list
        // fails here instead of reading past its end.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.display(0), c.texts[0]);
        EXPECT_EQ(list.display(1), c.texts[1]);
        // Only index 0's token is checked here. Index 1's token is covered by the TIM5:30 row in
        // the table. Index 0's token for all three panels also appears in their empty-settings
        // rows, TIM5:28 to TIM5:30.
        EXPECT_EQ(list.token(0), "TIM5_OCPOLARITY_LOW");
    }
}

}  // namespace
}  // namespace tavrelo::testing
