#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase tim4_cases[] = {
    // Every entry as its panel opens.
    {"TIM4:1", {}, "TIM4_DeInit();\r\n"},
    {"TIM4:2", {}, "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x00);\r\n"},
    {"TIM4:3", {}, "TIM4_Cmd(DISABLE);\r\n"},
    {"TIM4:4", {}, "TIM4_ITConfig(TIM4_IT_UPDATE, ENABLE);\r\n"},  // the one switch that opens on
    {"TIM4:5", {}, "TIM4_UpdateDisableConfig(DISABLE);\r\n"},
    {"TIM4:6", {}, "TIM4_UpdateRequestConfig(TIM4_UPDATESOURCE_REGULAR);\r\n"},
    {"TIM4:7", {}, "TIM4_SelectOnePulseMode(TIM4_OPMODE_SINGLE);\r\n"},
    {"TIM4:8", {}, "TIM4_PrescalerConfig(TIM4_PRESCALER_1, TIM4_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM4:9", {}, "TIM4_ARRPreloadConfig(DISABLE);\r\n"},
    {"TIM4:10", {}, "TIM4_GenerateEvent(TIM4_EVENTSOURCE_UPDATE);\r\n"},
    {"TIM4:11", {}, "TIM4_SetCounter(0x00);\r\n"},
    {"TIM4:12", {}, "TIM4_SetAutoreload(0x00);\r\n"},
    {"TIM4:13", {}, "u8 u8_value;\r\nu8_value = TIM4_GetCounter();\r\n"},
    {"TIM4:14", {}, "TIM4_Prescaler_TypeDef psc;\r\npsc = TIM4_GetPrescaler();\r\n"},
    {"TIM4:15", {}, "FlagStatus fs;\r\nfs = TIM4_GetFlagStatus(TIM4_FLAG_UPDATE);\r\n//fs=RESET or SET\r\n"},
    {"TIM4:16", {}, "TIM4_ClearFlag(TIM4_FLAG_UPDATE);\r\n"},
    {"TIM4:17", {}, "ITStatus its;\r\nits = TIM4_GetITStatus(TIM4_IT_UPDATE);\r\n//its=RESET or SET\r\n"},
    {"TIM4:18", {}, "TIM4_ClearITPendingBit(TIM4_IT_UPDATE);\r\n"},

    // Switches turned the other way.
    {"TIM4:3", {"1002"}, "TIM4_Cmd(ENABLE);\r\n"},
    {"TIM4:4", {"1003"}, "TIM4_ITConfig(TIM4_IT_UPDATE, DISABLE);\r\n"},
    {"TIM4:5", {"1002"}, "TIM4_UpdateDisableConfig(ENABLE);\r\n"},
    {"TIM4:9", {"1002"}, "TIM4_ARRPreloadConfig(ENABLE);\r\n"},

    // Ends of lists: the last division, "无动作", the second modes. The
    // prescaler call with the last division is the longest TIM4 snippet.
    {"TIM4:2", {"1004=7"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 0x00);\r\n"},
    {"TIM4:8", {"1004=7"}, "TIM4_PrescalerConfig(TIM4_PRESCALER_128, TIM4_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM4:8", {"1004=3", "1005=1"}, "TIM4_PrescalerConfig(TIM4_PRESCALER_8, TIM4_PSCRELOADMODE_UPDATE);\r\n"},
    {"TIM4:6", {"1004=1"}, "TIM4_UpdateRequestConfig(TIM4_UPDATESOURCE_GLOBAL);\r\n"},
    {"TIM4:7", {"1004=1"}, "TIM4_SelectOnePulseMode(TIM4_OPMODE_REPETITIVE);\r\n"},

    // Text fields are written as typed: a value, nothing at all, a full 24 characters.
    {"TIM4:2", {"1004=4", "1005=0xFF"}, "TIM4_TimeBaseInit(TIM4_PRESCALER_16, 0xFF);\r\n"},
    {"TIM4:11", {"1005="}, "TIM4_SetCounter();\r\n"},
    {"TIM4:12", {"1005=period_of_the_timer4_max"}, "TIM4_SetAutoreload(period_of_the_timer4_max);\r\n"},
    {"TIM4_SetAutoreload", {"1005=200"}, "TIM4_SetAutoreload(200);\r\n"},
};

TEST(Tim4Module, Snippets) { expect_snippets(tim4_cases); }
TEST(Tim4Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("TIM4", tim4_cases); }

// The prescaler list's texts and tokens stay paired division by division.
TEST(Tim4Module, PrescalerTextsMatchTheirTokens) {
    const auto entry = catalogue().find("TIM4:2");
    ASSERT_TRUE(entry.has_value());
    const ChoiceList& list = *entry->control(1004)->list;
    ASSERT_EQ(list.size(), 8u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string division = std::to_string(1 << i);
        EXPECT_EQ(list.display(i), division + "分频");
        EXPECT_EQ(list.token(i), "TIM4_PRESCALER_" + division);
    }
}

}  // namespace
}  // namespace tavrelo::testing
