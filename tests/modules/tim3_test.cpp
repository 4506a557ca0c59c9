/*
 * Checks the TIM3 entries of the catalogue, the counterpart of the TIM2 module, by the snippet
 * each panel produces. The case table has the same row layout as TIM2's, with keys TIM3:1 to
 * TIM3:38, and the shared helpers run it. A further test walks every panel of the module and
 * checks each choice token. It then opens the interrupt configuration panel through PanelState to
 * see that an index past the last item is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/panel_state.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Rows reuse TIM2's settings where the panels match, with indices shifted to TIM3's shorter lists.
// In the flag list, index 3 is TIM3_FLAG_CC1OF where TIM2's index 3 is TIM2_FLAG_CC3, and index 4
// reaches TIM3_FLAG_CC2OF.
const SnippetCase tim3_cases[] = {
    // Every entry as its panel opens.
    {"TIM3:1", {}, "TIM3_DeInit();\r\n"},
    {"TIM3:2", {}, "TIM3_TimeBaseInit(TIM3_PRESCALER_1, 0x0000);\r\n"},
    {"TIM3:3", {}, "TIM3_OC1Init(TIM3_OCMODE_TIMING, TIM3_OUTPUTSTATE_DISABLE, 0x0000, TIM3_OCPOLARITY_HIGH);\r\n"},
    {"TIM3:4", {}, "TIM3_OC2Init(TIM3_OCMODE_TIMING, TIM3_OUTPUTSTATE_DISABLE, 0x0000, TIM3_OCPOLARITY_HIGH);\r\n"},
    {"TIM3:5", {},
     "TIM3_ICInit(TIM3_CHANNEL_1, TIM3_ICPOLARITY_RISING, TIM3_ICSELECTION_DIRECTTI, TIM3_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM3:6", {},
     "TIM3_PWMIConfig(TIM3_CHANNEL_1, TIM3_ICPOLARITY_RISING, TIM3_ICSELECTION_DIRECTTI, TIM3_ICPSC_DIV1, 0x00);\r\n"},
    {"TIM3:7", {}, "TIM3_Cmd(DISABLE);\r\n"},
    {"TIM3:8", {}, "TIM3_ITConfig(TIM3_IT_UPDATE, ENABLE);\r\n"},  // starts on
    {"TIM3:9", {}, "TIM3_InternalClockConfig();\r\n"},
    {"TIM3:10", {}, "TIM3_UpdateDisableConfig(DISABLE);\r\n"},
    {"TIM3:11", {}, "TIM3_UpdateRequestConfig(TIM3_UPDATESOURCE_REGULAR);\r\n"},
    {"TIM3:12", {}, "TIM3_SelectOnePulseMode(TIM3_OPMODE_SINGLE);\r\n"},
    {"TIM3:13", {}, "TIM3_PrescalerConfig(TIM3_PRESCALER_1, TIM3_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM3:14", {}, "TIM3_ForcedOC1Config(TIM3_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM3:15", {}, "TIM3_ForcedOC2Config(TIM3_FORCEDACTION_ACTIVE);\r\n"},
    {"TIM3:16", {}, "TIM3_ARRPreloadConfig(DISABLE);\r\n"},
    {"TIM3:17", {}, "TIM3_CCPreloadControl(DISABLE);\r\n"},
    {"TIM3:18", {}, "TIM3_OC1PreloadConfig(DISABLE);\r\n"},
    {"TIM3:19", {}, "TIM3_OC2PreloadConfig(DISABLE);\r\n"},
    {"TIM3:20", {}, "TIM3_GenerateEvent(TIM3_EVENTSOURCE_UPDATE);\r\n"},
    {"TIM3:21", {}, "TIM3_OC1PolarityConfig(TIM3_OCPOLARITY_LOW);\r\n"},
    {"TIM3:22", {}, "TIM3_OC2PolarityConfig(TIM3_OCPOLARITY_LOW);\r\n"},
    {"TIM3:23", {}, "TIM3_CCxCmd(TIM3_CHANNEL_1, ENABLE);\r\n"},  // starts on
    {"TIM3:24", {}, "TIM3_SelectOCxM(TIM3_CHANNEL_1, TIM3_OCMODE_TIMING);\r\n"},
    {"TIM3:25", {}, "TIM3_SetCounter(0x0000);\r\n"},
    {"TIM3:26", {}, "TIM3_SetAutoreload(0x0000);\r\n"},
    {"TIM3:27", {}, "TIM3_SetCompare1(0x0000);\r\n"},
    {"TIM3:28", {}, "TIM3_SetCompare2(0x0000);\r\n"},
    {"TIM3:29", {}, "TIM3_SetIC1Prescaler(TIM3_ICPSC_DIV1);\r\n"},
    {"TIM3:30", {}, "TIM3_SetIC2Prescaler(TIM3_ICPSC_DIV1);\r\n"},
    {"TIM3:31", {}, "u16 u16_value;\r\nu16_value = TIM3_GetCapture1();\r\n"},
    {"TIM3:32", {}, "u16 u16_value;\r\nu16_value = TIM3_GetCapture2();\r\n"},
    {"TIM3:33", {}, "u16 u16_value;\r\nu16_value = TIM3_GetCounter();\r\n"},
    {"TIM3:34", {}, "TIM3_Prescaler_TypeDef psc;\r\npsc = TIM3_GetPrescaler();\r\n"},
    {"TIM3:35", {}, "FlagStatus fs;\r\nfs = TIM3_GetFlagStatus(TIM3_FLAG_UPDATE);\r\n//fs=RESET or SET\r\n"},
    {"TIM3:36", {}, "TIM3_ClearFlag(TIM3_FLAG_UPDATE);\r\n"},
    {"TIM3:37", {}, "ITStatus its;\r\nits = TIM3_GetITStatus(TIM3_IT_UPDATE);\r\n//its=RESET or SET\r\n"},
    {"TIM3:38", {}, "TIM3_ClearITPendingBit(TIM3_IT_UPDATE);\r\n"},

    // TIM2's rows with TIM3's identifiers, to the ends of the lists.
    {"TIM3:2", {"1004=15", "1005=0x1F3F"}, "TIM3_TimeBaseInit(TIM3_PRESCALER_32768, 0x1F3F);\r\n"},
    {"TIM3:2", {"1005="}, "TIM3_TimeBaseInit(TIM3_PRESCALER_1, );\r\n"},
    {"TIM3:4", {"1004=5", "1005=1", "1014=0x0100", "1006=1"},
     "TIM3_OC2Init(TIM3_OCMODE_PWM2, TIM3_OUTPUTSTATE_ENABLE, 0x0100, TIM3_OCPOLARITY_LOW);\r\n"},
    {"TIM3:5", {"1004=1", "1005=1", "1006=2", "1007=3", "1008=15"},
     "TIM3_ICInit(TIM3_CHANNEL_2, TIM3_ICPOLARITY_FALLING, TIM3_ICSELECTION_TRGI, TIM3_ICPSC_DIV8, 0x0f);\r\n"},
    {"TIM3:11", {"1004=1"}, "TIM3_UpdateRequestConfig(TIM3_UPDATESOURCE_GLOBAL);\r\n"},
    {"TIM3:12", {"1004=1"}, "TIM3_SelectOnePulseMode(TIM3_OPMODE_REPETITIVE);\r\n"},
    {"TIM3:13", {"1004=7", "1005=1"}, "TIM3_PrescalerConfig(TIM3_PRESCALER_128, TIM3_PSCRELOADMODE_UPDATE);\r\n"},
    {"TIM3:15", {"1004=1"}, "TIM3_ForcedOC2Config(TIM3_FORCEDACTION_INACTIVE);\r\n"},
    {"TIM3:20", {"1004=2"}, "TIM3_GenerateEvent(TIM3_EVENTSOURCE_CC2);\r\n"},
    {"TIM3:22", {"1004=1"}, "TIM3_OC2PolarityConfig(TIM3_OCPOLARITY_HIGH);\r\n"},
    {"TIM3:30", {"1004=3"}, "TIM3_SetIC2Prescaler(TIM3_ICPSC_DIV8);\r\n"},

    // Switches.
    {"TIM3:7", {"1002"}, "TIM3_Cmd(ENABLE);\r\n"},
    {"TIM3:8", {"1004=2", "1003"}, "TIM3_ITConfig(TIM3_IT_CC2, DISABLE);\r\n"},
    {"TIM3:19", {"1002"}, "TIM3_OC2PreloadConfig(ENABLE);\r\n"},
    {"TIM3:23", {"1004=1", "1003"}, "TIM3_CCxCmd(TIM3_CHANNEL_2, DISABLE);\r\n"},

    // Mode selection: "匹配时输出低电平" is the inactive mode; the forced levels end the list.
    {"TIM3:24", {"1005=1"}, "TIM3_SelectOCxM(TIM3_CHANNEL_1, TIM3_OCMODE_INACTIVE);\r\n"},
    {"TIM3:24", {"1004=1", "1005=6"}, "TIM3_SelectOCxM(TIM3_CHANNEL_2, TIM3_FORCEDACTION_INACTIVE);\r\n"},

    // The two-channel flag list skips TIM2's third-channel flags.
    {"TIM3:35", {"1004=3"}, "FlagStatus fs;\r\nfs = TIM3_GetFlagStatus(TIM3_FLAG_CC1OF);\r\n//fs=RESET or SET\r\n"},
    {"TIM3:36", {"1004=4"}, "TIM3_ClearFlag(TIM3_FLAG_CC2OF);\r\n"},
    {"TIM3:37", {"1004=2"}, "ITStatus its;\r\nits = TIM3_GetITStatus(TIM3_IT_CC2);\r\n//its=RESET or SET\r\n"},
    {"TIM3:38", {"1004=2"}, "TIM3_ClearITPendingBit(TIM3_IT_CC2);\r\n"},
};

// Runs every row of the table above through expect_snippets in a single test.
TEST(Tim3Module, Snippets) { expect_snippets(tim3_cases); }
// Pairs the module name "TIM3" with the table, whose opening block of empty-settings rows covers
// keys TIM3:1 through TIM3:38.
TEST(Tim3Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("TIM3", tim3_cases); }

// TIM3 has two channels: no list of its panels may offer a third, the
// interrupt configuration panel included (it stops at TIM3_IT_CC2).
TEST(Tim3Module, NoListOffersAThirdChannel) {
    // module returns a pointer that is null when no module has the name; the ASSERT ends the test
    // before the loop would dereference it.
    const Module* tim3 = catalogue().module("TIM3");
    ASSERT_NE(tim3, nullptr);
    // Iterating a Module yields its entries, and each entry's panel yields its records, so this
    // walks every control of every TIM3 panel.
    for (Entry entry : *tim3) {
        for (const Record& record : entry.panel()) {
            // Only choice records carry a list, so this kind test must come before record.list is
            // touched.
            if (record.kind != RecordKind::choice) continue;
            // Every index of every list is checked, not just the default, because a third-channel
            // token at the end of a list would show up only when its last item is chosen.
            for (std::size_t i = 0; i < record.list->size(); ++i) {
                const std::string token = record.list->token(i);
                // Filter lists hold hex text such as "0x0f" rather than identifiers, and without
                // this skip they would fail the prefix check below.
                if (token.starts_with("0x")) continue;  // the input filter values
                // EXPECT rather than ASSERT keeps the walk going, so one run reports every bad
                // token; the entry's function name and the token are streamed into each failure
                // message.
                EXPECT_TRUE(token.starts_with("TIM3_")) << entry.function() << " " << token;
                // A plain substring search, so one check catches TIM3_IT_CC3, TIM3_FLAG_CC3OF and
                // TIM3_EVENTSOURCE_CC3 alike.
                EXPECT_EQ(token.find("CC3"), std::string::npos) << entry.function() << " " << token;
                // Channel tokens are spelled CHANNEL_n, which the CC3 search does not match, so
                // they need their own search.
                EXPECT_EQ(token.find("CHANNEL_3"), std::string::npos) << entry.function() << " " << token;
            }
        }
    }
    // find also accepts a function name in place of a "TIM3:n" key.
    const auto it_config = catalogue().find("TIM3_ITConfig");
    ASSERT_TRUE(it_config.has_value());
    // PanelState applies settings one at a time and reports a result for each, which lets the test
    // see a refused setting rather than only the final text.
    PanelState panel(*it_config);
    // The rows above show index 0 as TIM3_IT_UPDATE and index 2 as TIM3_IT_CC2. This test expects
    // index 3 to lie past the end, so apply must report out_of_range instead of selecting an item.
    EXPECT_EQ(panel.apply("1004=3"), PanelState::Result::out_of_range);
}

}  // namespace
}  // namespace tavrelo::testing
