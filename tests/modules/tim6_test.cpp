/*
 * Checks the code text written by the TIM6 module's catalogue entries, and the two-item lists on
 * three of those entries. Each table row names an entry as "TIM6:n", gives settings applied to its
 * panel as it opens, and gives the exact snippet expected, CR LF line ends included. A setting
 * names a control by number. "1002" and "1003" check the ENABLE and DISABLE buttons, "1004=i"
 * picks item i of a list with "|" joining several, and "1005=..." sets the next control, which is
 * a list on TIM6:8 but a text field on TIM6:11 and TIM6:12. The last test reads the catalogue
 * directly instead of writing snippets.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Item numbers count from 0. On TIM6:8, 1004=7 and 1005=1 move the prescaler from TIM6_PRESCALER_1
// at index 0 to TIM6_PRESCALER_128 at index 7, and the reload mode from IMMEDIATE to UPDATE.
// Settings in one row stack, so TIM6:4 with 1004=1 and 1003 gives the trigger choice together with
// DISABLE.
const SnippetCase tim6_cases[] = {
    // Every entry as its panel opens.
    {"TIM6:1", {}, "TIM6_DeInit();\r\n"},
    {"TIM6:2", {}, "TIM6_TimeBaseInit(TIM6_PRESCALER_1, 0x00);\r\n"},
    {"TIM6:3", {}, "TIM6_Cmd(DISABLE);\r\n"},
    {"TIM6:4", {}, "TIM6_ITConfig(TIM6_IT_UPDATE, ENABLE);\r\n"},  // the one switch that opens on
    {"TIM6:5", {}, "TIM6_UpdateDisableConfig(DISABLE);\r\n"},
    {"TIM6:6", {}, "TIM6_UpdateRequestConfig(TIM6_UPDATESOURCE_REGULAR);\r\n"},
    {"TIM6:7", {}, "TIM6_SelectOnePulseMode(TIM6_OPMODE_SINGLE);\r\n"},
    {"TIM6:8", {}, "TIM6_PrescalerConfig(TIM6_PRESCALER_1, TIM6_PSCRELOADMODE_IMMEDIATE);\r\n"},
    {"TIM6:9", {}, "TIM6_ARRPreloadConfig(DISABLE);\r\n"},
    {"TIM6:10", {}, "TIM6_GenerateEvent(TIM6_EVENTSOURCE_UPDATE);\r\n"},
    {"TIM6:11", {}, "TIM6_SetCounter(0x00);\r\n"},
    {"TIM6:12", {}, "TIM6_SetAutoreload(0x00);\r\n"},
    {"TIM6:13", {}, "u8 u8_value;\r\nu8_value = TIM6_GetCounter();\r\n"},
    {"TIM6:14", {}, "TIM6_Prescaler_TypeDef psc;\r\npsc = TIM6_GetPrescaler();\r\n"},
    {"TIM6:15", {}, "FlagStatus fs;\r\nfs = TIM6_GetFlagStatus(TIM6_FLAG_UPDATE);\r\n//fs=RESET or SET\r\n"},
    {"TIM6:16", {}, "TIM6_ClearFlag(TIM6_FLAG_UPDATE);\r\n"},
    {"TIM6:17", {}, "ITStatus its;\r\nits = TIM6_GetITStatus(TIM6_IT_UPDATE);\r\n//its=RESET or SET\r\n"},
    {"TIM6:18", {}, "TIM6_ClearITPendingBit(TIM6_IT_UPDATE);\r\n"},
    {"TIM6:19", {}, "TIM6_SelectOutputTrigger(TIM6_TRGOSOURCE_RESET);\r\n"},
    {"TIM6:20", {}, "TIM6_SelectInputTrigger(TIM6_TS_TIM5);\r\n"},
    {"TIM6:21", {}, "TIM6_SelectSlaveMode(TIM6_SLAVEMODE_DISABLE);\r\n"},
    {"TIM6:22", {}, "TIM6_SelectMasterSlaveMode(DISABLE);\r\n"},
    {"TIM6:23", {}, "TIM6_InternalClockConfig();\r\n"},

    // Switches turned the other way.
    {"TIM6:3", {"1002"}, "TIM6_Cmd(ENABLE);\r\n"},
    {"TIM6:5", {"1002"}, "TIM6_UpdateDisableConfig(ENABLE);\r\n"},
    {"TIM6:9", {"1002"}, "TIM6_ARRPreloadConfig(ENABLE);\r\n"},
    {"TIM6:22", {"1002"}, "TIM6_SelectMasterSlaveMode(ENABLE);\r\n"},

    // The trigger choice that TIM6 adds after TIM4's update choice.
    {"TIM6:4", {"1004=1", "1003"}, "TIM6_ITConfig(TIM6_IT_TRIGGER, DISABLE);\r\n"},
    {"TIM6:4", {"1004=1"}, "TIM6_ITConfig(TIM6_IT_TRIGGER, ENABLE);\r\n"},
    {"TIM6:10", {"1004=1"}, "TIM6_GenerateEvent(TIM6_EVENTSOURCE_TRIGGER);\r\n"},
    {"TIM6:15", {"1004=1"}, "FlagStatus fs;\r\nfs = TIM6_GetFlagStatus(TIM6_FLAG_TRIGGER);\r\n//fs=RESET or SET\r\n"},
    {"TIM6:16", {"1004=1"}, "TIM6_ClearFlag(TIM6_FLAG_TRIGGER);\r\n"},
    {"TIM6:17", {"1004=1"}, "ITStatus its;\r\nits = TIM6_GetITStatus(TIM6_IT_TRIGGER);\r\n//its=RESET or SET\r\n"},
    {"TIM6:18", {"1004=1"}, "TIM6_ClearITPendingBit(TIM6_IT_TRIGGER);\r\n"},

    // TIM4's prescaler texts with TIM6's identifiers; "无动作" and the second modes.
    {"TIM6:2", {"1004=7", "1005=0xFF"}, "TIM6_TimeBaseInit(TIM6_PRESCALER_128, 0xFF);\r\n"},
    {"TIM6:8", {"1004=7", "1005=1"}, "TIM6_PrescalerConfig(TIM6_PRESCALER_128, TIM6_PSCRELOADMODE_UPDATE);\r\n"},
    {"TIM6:6", {"1004=1"}, "TIM6_UpdateRequestConfig(TIM6_UPDATESOURCE_GLOBAL);\r\n"},
    {"TIM6:7", {"1004=1"}, "TIM6_SelectOnePulseMode(TIM6_OPMODE_REPETITIVE);\r\n"},

    // TIM6's own lists, to their ends.
    {"TIM6:19", {"1004=2"}, "TIM6_SelectOutputTrigger(TIM6_TRGOSOURCE_UPDATE);\r\n"},
    {"TIM6:20", {"1004=1"}, "TIM6_SelectInputTrigger(TIM6_TS_TIM1);\r\n"},
    {"TIM6:21", {"1004=1"}, "TIM6_SelectSlaveMode(TIM6_SLAVEMODE_RESET);\r\n"},
    {"TIM6:21", {"1004=4"}, "TIM6_SelectSlaveMode(TIM6_SLAVEMODE_EXTERNAL1);\r\n"},

    // Text fields as typed, empty included.
    {"TIM6:11", {"1005="}, "TIM6_SetCounter();\r\n"},
    {"TIM6:12", {"1005=period_of_the_timer6_max"}, "TIM6_SetAutoreload(period_of_the_timer6_max);\r\n"},

    // The update and trigger choices OR-ed together.
    {"TIM6:16", {"1004=0|1"}, "TIM6_ClearFlag(TIM6_FLAG_UPDATE | TIM6_FLAG_TRIGGER);\r\n"},
};

// Every row of the table goes to the shared expect_snippets helper, so a new case needs only a new
// row.
TEST(Tim6Module, Snippets) { expect_snippets(tim6_cases); }
// Named for the rule that each TIM6 entry has a row with no settings; the first block of the table
// holds one such row for each of TIM6:1 to TIM6:23.
TEST(Tim6Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("TIM6", tim6_cases); }

// The added choices sit after the update choice, shown with their own texts.
TEST(Tim6Module, TriggerChoicesFollowTheUpdateChoice) {
    // Pairs an entry reference with the display texts expected at list index 0 and index 1.
    struct Case {
        const char* entry;
        const char* texts[2];
    };
    const Case cases[] = {
        {"TIM6:4", {"更新中断", "触发中断"}},
        {"TIM6:10", {"产生更新事件", "产生触发事件"}},
        {"TIM6:16", {"更新标志", "触发标志"}},
    };
    for (const Case& c : cases) {
        // Three entries share this loop, so the trace tells which one failed.
        SCOPED_TRACE(c.entry);
        const auto entry = catalogue().find(c.entry);
        // An absent entry ends the whole test here, before the optional is dereferenced on the
        // next line.
        ASSERT_TRUE(entry.has_value());
        // Neither the control nor its list pointer is checked, so each listed entry must have a
        // control 1004 that carries a list.
        const ChoiceList& list = *entry->control(1004)->list;
        // The update choice sits at 0 and the trigger choice at 1, which is why 1004=1 writes the
        // TRIGGER tokens and 1004=0|1 writes UPDATE | TRIGGER in the table.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.display(0), c.texts[0]);
        EXPECT_EQ(list.display(1), c.texts[1]);
    }
}

}  // namespace
}  // namespace tavrelo::testing
