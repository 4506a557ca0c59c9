/*
 * Checks the TIM2 entries of the catalogue by the C text each panel produces. A case table pairs
 * an entry key with settings to apply, each either "id=value" or a bare id, and gives the exact
 * snippet expected, CRLF line endings included. Two tests hand that table to the shared helpers
 * from module_cases.h. A third test reads the time-base prescaler list directly and checks that
 * its display texts and tokens agree index by index.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// One row per case: the entry key, the settings applied in the order listed, then the full
// expected output. A key may appear several times, once with no settings for the panel's opening
// state and again with settings that move its controls. The expected strings keep every CR LF and
// the comment lines the status getters emit. Text fields are copied as they are, so an empty field
// leaves an empty argument between the commas.
const SnippetCase tim2_cases[] = {
    // Every entry as its panel opens.
    {"TIM2:1", {}, "TIM2_DeInit();\r\n"},
    {"TIM2:2", {}, "TIM2_TimeBaseInit(TIM2_PRESCALER_1, 0x0000);\r\n"},
    {"TIM2:3", {}, "TIM2_OC1Init(TIM2_OCMODE_TIMING, TIM2_OUTPUTSTATE_DISABLE, 0x0000, TIM2_OCPOLARITY_HIGH);\r\n"},
    {"TIM2:4", {}, "TIM2_OC2Init(TIM2_OCMODE_TIMING, TIM2_OUTPUTSTATE_DISABLE, 0x0000, TIM2_OCPOLARITY_HIGH);\r\n"},
    {"TIM2:5", {}, "TIM2_OC3Init(TIM2_OCMODE_TIMING, TIM2_OUTPUTSTATE_DISABLE, 0x0000, TIM2_OCPOLARITY_HIGH);\r\n"},
    {"TIM2:6", {},
     "TIM2_ICInit(TIM2_CHANNEL_1, TIM2_ICPOLARITY_RISING, TIM2_ICSELECTION_DIRECTTI, TIM2_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM2:7", {},
     "TIM2_PWMIConfig(TIM2_CHANNEL_1, TIM2_ICPOLARITY_RISING, TIM2_ICSELECTION_DIRECTTI, TIM2_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM2:8", {}, "TIM2_Cmd(DISABLE);\r\n"},
    {"TIM2:9", {}, "TIM2_ITConfig(TIM2_IT_UPDATE, ENABLE);\r\n"},  // starts on
    {"TIM2:10", {}, "TIM2_InternalClockConfig();\r\n"},        // although the label says "(无此函数)"
    {"TIM2:11", {}, "TIM2_UpdateDisableConfig(DISABLE);\r\n"},
    {"TIM2:12", {}, "TIM2_UpdateRequestConfig(TIM2_UPDATESOURCE_REGULAR);\r\n"},
    {"TIM2:13", {}, "TIM2_SelectOnePulseMode(TIM2_OPMODE_SINGLE);\r\n"},
    {"TIM2:14", {}, "TIM2_PrescalerConfig(TIM2_PRESCALER_1, TIM2_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM2:15", {}, "TIM2_ForcedOC1Config(TIM2_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM2:16", {}, "TIM2_ForcedOC2Config(TIM2_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM2:17", {}, "TIM2_ForcedOC3Config(TIM2_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM2:18", {}, "TIM2_ARRPreloadConfig(DISABLE);\r\n"},
    {"TIM2:19", {}, "TIM2_CCPreloadControl(DISABLE);\r\n"},
    {"TIM2:20", {}, "TIM2_OC1PreloadConfig(DISABLE);\r\n"},
    {"TIM2:21", {}, "TIM2_OC2PreloadConfig(DISABLE);\r\n"},
    {"TIM2:22", {}, "TIM2_OC3PreloadConfig(DISABLE);\r\n"},
    {"TIM2:23", {}, "TIM2_GenerateEvent(TIM2_EVENTSOURCE_UPDATE);\r\n"},
    {"TIM2:24", {}, "TIM2_OC1PolarityConfig(TIM2_OCPOLARITY_LOW);\r\n"},  // the low level comes first here
    {"TIM2:25", {}, "TIM2_OC2PolarityConfig(TIM2_OCPOLARITY_LOW);\r\n"},
    {"TIM2:26", {}, "TIM2_OC3PolarityConfig(TIM2_OCPOLARITY_LOW);\r\n"},
    {"TIM2:27", {}, "TIM2_CCxCmd(TIM2_CHANNEL_1, ENABLE);\r\n"},  // starts on
    {"TIM2:28", {}, "TIM2_SelectOCxM(TIM2_CHANNEL_1, TIM2_OCMODE_TIMING);\r\n"},
    {"TIM2:29", {}, "TIM2_SetCounter(0x0000);\r\n"},
    {"TIM2:30", {}, "TIM2_SetAutoreload(0x0000);\r\n"},
    {"TIM2:31", {}, "TIM2_SetCompare1(0x0000);\r\n"},
    {"TIM2:32", {}, "TIM2_SetCompare2(0x0000);\r\n"},
    {"TIM2:33", {}, "TIM2_SetCompare3(0x0000);\r\n"},
    {"TIM2:34", {}, "TIM2_SetIC1Prescaler(TIM2_ICPSC_DIV1);\r\n"},
    {"TIM2:35", {}, "TIM2_SetIC2Prescaler(TIM2_ICPSC_DIV1);\r\n"},
    {"TIM2:36", {}, "TIM2_SetIC3Prescaler(TIM2_ICPSC_DIV1);\r\n"},
    {"TIM2:37", {}, "u16 u16_value;\r\nu16_value = TIM2_GetCapture1();\r\n"},
    {"TIM2:38", {}, "u16 u16_value;\r\nu16_value = TIM2_GetCapture2();\r\n"},
    {"TIM2:39", {}, "u16 u16_value;\r\nu16_value = TIM2_GetCapture3();\r\n"},
    {"TIM2:40", {}, "u16 u16_value;\r\nu16_value = TIM2_GetCounter();\r\n"},
    {"TIM2:41", {}, "TIM2_Prescaler_TypeDef psc;\r\npsc = TIM2_GetPrescaler();\r\n"},
    {"TIM2:42", {}, "FlagStatus fs;\r\nfs = TIM2_GetFlagStatus(TIM2_FLAG_UPDATE);\r\n//fs=RESET or SET\r\n"},
    {"TIM2:43", {}, "TIM2_ClearFlag(TIM2_FLAG_UPDATE);\r\n"},
    {"TIM2:44", {}, "ITStatus its;\r\nits = TIM2_GetITStatus(TIM2_IT_UPDATE);\r\n//its=RESET or SET\r\n"},
    {"TIM2:45", {}, "TIM2_ClearITPendingBit(TIM2_IT_UPDATE);\r\n"},

    // The time base: the last power of two, and the period field as typed,
    // empty or at its full 24 characters.
    {"TIM2:2", {"1004=15"}, "TIM2_TimeBaseInit(TIM2_PRESCALER_32768, 0x0000);\r\n"},
    {"TIM2:2", {"1004=10", "1005=999"}, "TIM2_TimeBaseInit(TIM2_PRESCALER_1024, 999);\r\n"},
    {"TIM2:2", {"1005="}, "TIM2_TimeBaseInit(TIM2_PRESCALER_1, );\r\n"},
    {"TIM2:2", {"1005=(u16)(TIMER_PERIOD - 1u)"}, "TIM2_TimeBaseInit(TIM2_PRESCALER_1, (u16)(TIMER_PERIOD - 1u));\r\n"},
    {"TIM2:14", {"1004=15", "1005=1"}, "TIM2_PrescalerConfig(TIM2_PRESCALER_32768, TIM2_PSCRELOADMODE_UPDATE);\r\n"},

    // Channel initialisation: every control, the pulse field in the middle.
    {"TIM2:5", {"1004=5", "1005=1", "1014=pulse", "1006=1"},
     "TIM2_OC3Init(TIM2_OCMODE_PWM2, TIM2_OUTPUTSTATE_ENABLE, pulse, TIM2_OCPOLARITY_LOW);\r\n"},
    {"TIM2:3", {"1004=1"}, "TIM2_OC1Init(TIM2_OCMODE_ACTIVE, TIM2_OUTPUTSTATE_DISABLE, 0x0000, TIM2_OCPOLARITY_HIGH);\r\n"},

    // Input capture: the last item of every list, the filter's lower-case hex.
    {"TIM2:6", {"1004=2", "1005=1", "1006=2", "1007=3", "1008=15"},
     "TIM2_ICInit(TIM2_CHANNEL_3, TIM2_ICPOLARITY_FALLING, TIM2_ICSELECTION_TRGI, TIM2_ICPSC_DIV8, 0x0f);\r\n"},
    {"TIM2:7", {"1006=1", "1008=10"},
     "TIM2_PWMIConfig(TIM2_CHANNEL_1, TIM2_ICPOLARITY_RISING, TIM2_ICSELECTION_INDIRECTTI, TIM2_ICPSC_DIV1, 0x0a);\r\n"},

    // Switches.
    {"TIM2:8", {"1002"}, "TIM2_Cmd(ENABLE);\r\n"},
    {"TIM2:9", {"1004=3", "1003"}, "TIM2_ITConfig(TIM2_IT_CC3, DISABLE);\r\n"},
    {"TIM2:22", {"1002"}, "TIM2_OC3PreloadConfig(ENABLE);\r\n"},
    {"TIM2:27", {"1004=2", "1003"}, "TIM2_CCxCmd(TIM2_CHANNEL_3, DISABLE);\r\n"},

    // The mode selection panel skips the active-on-match mode and ends with
    // the two forced levels.
    {"TIM2:28", {"1005=1"}, "TIM2_SelectOCxM(TIM2_CHANNEL_1, TIM2_OCMODE_INACTIVE);\r\n"},
    {"TIM2:28", {"1005=5"}, "TIM2_SelectOCxM(TIM2_CHANNEL_1, TIM2_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM2:28", {"1004=2", "1005=6"}, "TIM2_SelectOCxM(TIM2_CHANNEL_3, TIM2_FORCEDACTION_INACTIVE);\r\n"},

    // Ends of the single lists.
    {"TIM2:12", {"1004=1"}, "TIM2_UpdateRequestConfig(TIM2_UPDATESOURCE_GLOBAL);\r\n"},
    {"TIM2:13", {"1004=1"}, "TIM2_SelectOnePulseMode(TIM2_OPMODE_REPETITIVE);\r\n"},
    {"TIM2:17", {"1004=1"}, "TIM2_ForcedOC3Config(TIM2_FORCEDACTION_INACTIVE);\r\n"},
    {"TIM2:23", {"1004=3"}, "TIM2_GenerateEvent(TIM2_EVENTSOURCE_CC3);\r\n"},
    {"TIM2:26", {"1004=1"}, "TIM2_OC3PolarityConfig(TIM2_OCPOLARITY_HIGH);\r\n"},
    {"TIM2:33", {"1005=0xFFFF"}, "TIM2_SetCompare3(0xFFFF);\r\n"},
    {"TIM2:36", {"1004=3"}, "TIM2_SetIC3Prescaler(TIM2_ICPSC_DIV8);\r\n"},
    {"TIM2:44", {"1004=3"}, "ITStatus its;\r\nits = TIM2_GetITStatus(TIM2_IT_CC3);\r\n//its=RESET or SET\r\n"},
    {"TIM2:45", {"1004=2"}, "TIM2_ClearITPendingBit(TIM2_IT_CC2);\r\n"},

    // The flag list of both flag panels: the capture flags, then the over-capture ones.
    {"TIM2:42", {"1004=3"}, "FlagStatus fs;\r\nfs = TIM2_GetFlagStatus(TIM2_FLAG_CC3);\r\n//fs=RESET or SET\r\n"},
    {"TIM2:42", {"1004=4"}, "FlagStatus fs;\r\nfs = TIM2_GetFlagStatus(TIM2_FLAG_CC1OF);\r\n//fs=RESET or SET\r\n"},
    {"TIM2:43", {"1004=6"}, "TIM2_ClearFlag(TIM2_FLAG_CC3OF);\r\n"},
};

// Passes the whole table to expect_snippets in one call, so every row above, including the
// repeated keys, is exercised by this single test.
TEST(Tim2Module, Snippets) { expect_snippets(tim2_cases); }
// Passes the module name with the same table to expect_every_default_covered; the opening block of
// rows with empty settings, keys TIM2:1 through TIM2:45 in order, is what this check is paired
// with.
TEST(Tim2Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("TIM2", tim2_cases); }

// The prescaler rows are typed (powers of two, not a run of numbers), and
// TIM3 and TIM5 show them too: each text must name its token's divider.
TEST(Tim2Module, PrescalerTextsMatchTheirTokens) {
    // find takes the same "TIM2:n" key the table rows use; the ASSERT stops the test before the
    // dereferences below when the key is not found.
    const auto entry = catalogue().find("TIM2:2");
    ASSERT_TRUE(entry.has_value());
    // Control 1004 is the one the "1004=n" settings in the table choose from, so this is the same
    // list behind the TIM2:2 rows, where index 15 gave TIM2_PRESCALER_32768 and index 10 gave
    // TIM2_PRESCALER_1024.
    const ChoiceList& list = *entry->control(1004)->list;
    // The size is checked first and fatally because the loop derives each divider from its index:
    // sixteen rows mean dividers 1 through 32768, and 1 << i never goes past 1 << 15.
    ASSERT_EQ(list.size(), 16u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Divider for row i as a power of two: i = 0 gives "1", i = 10 gives "1024", i = 15 gives
        // "32768". A list that skipped or repeated a power would shift every later row and fail
        // both checks from that row on.
        const std::string divider = std::to_string(1 << i);
        // The display text must be the divider's decimal digits followed by the fixed suffix, so
        // row 3 must read "8" plus that suffix.
        EXPECT_EQ(list.display(i), divider + "分频");
        // The token is built from the same digits, which ties each display text to the token
        // emitted for it; a row whose text and token named different dividers fails here even when
        // both halves are valid on their own.
        EXPECT_EQ(list.token(i), "TIM2_PRESCALER_" + divider);
    }
}

}  // namespace
}  // namespace tavrelo::testing
