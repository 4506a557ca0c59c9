/*
 * Checks the ADC2 module's generated code. Each table row names a catalogue entry, a list of
 * control settings and the exact CRLF-terminated text the panel should then produce. Rows with no
 * settings give the text a panel shows when it opens. Two more tests query the catalogue directly:
 * one checks which control-less panels answer start-up, the other how many lines the
 * initialisation and conversion prototypes span.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Going by the rows, a bare id flips a switch or radio pair and "id=n" picks item n of a list. In
// ADC2:2, "1009=15" writes ADC2_SCHMITTTRIG_CHANNEL15 while "1009=16" writes ADC2_SCHMITTTRIG_ALL,
// so the Schmitt list holds channels 0 to 15 followed by ALL. "1013" turns the fifth argument from
// DISABLE to ENABLE, and "1015" does the same for the last.
const SnippetCase adc2_cases[] = {
    // Every entry as its panel opens.
    {"ADC2:1", {}, "ADC2_DeInit();\r\n"},
    {"ADC2:2", {},
     "ADC2_Init(ADC2_CONVERSIONMODE_SINGLE, ADC2_CHANNEL_0, ADC2_PRESSEL_FCPU_D2, ADC2_EXTTRIG_TIM, DISABLE, "
     "ADC2_ALIGN_LEFT, ADC2_SCHMITTTRIG_CHANNEL0, DISABLE);\r\n"},
    {"ADC2:3", {}, "ADC2_Cmd(DISABLE);\r\n"},
    {"ADC2:4", {}, "ADC2_ITConfig(ENABLE);\r\n"},  // opens on
    {"ADC2:5", {}, "ADC2_PrescalerConfig(ADC2_PRESSEL_FCPU_D2);\r\n"},
    {"ADC2:6", {}, "ADC2_SchmittTriggerConfig(ADC2_SCHMITTTRIG_CHANNEL0, DISABLE);\r\n"},
    {"ADC2:7", {}, "ADC2_ConversionConfig(ADC2_CONVERSIONMODE_SINGLE, ADC2_CHANNEL_0, ADC2_ALIGN_LEFT);\r\n"},
    {"ADC2:8", {}, "ADC2_ExternalTriggerConfig(ADC2_EXTTRIG_TIM, DISABLE);\r\n"},
    {"ADC2:9", {}, "ADC2_StartConversion();\r\n"},
    {"ADC2:10", {}, "u16 u16_ADC2_value;\r\nu16_ADC2_value = ADC2_GetConversionValue();\r\n"},
    {"ADC2:11", {},
     "FlagStatus flag_status;\r\nflag_status = ADC2_GetFlagStatus();\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC2:12", {}, "ADC2_ClearFlag();\r\n"},
    {"ADC2:13", {},
     "FlagStatus flag_status;\r\nflag_status = ADC2_GetITStatus();\r\n"
     "if (flag_status == SET) // SET or RESET\r\n{};\r\n"},
    {"ADC2:14", {}, "ADC2_ClearITPendingBit();\r\n"},

    // The initialisation panel: its radio pairs and the ends of the 16-channel lists.
    {"ADC2:2", {"1004=1", "1005=15", "1006=7", "1007=1", "1013", "1008=1", "1009=16", "1015"},
     "ADC2_Init(ADC2_CONVERSIONMODE_CONTINUOUS, ADC2_CHANNEL_15, ADC2_PRESSEL_FCPU_D18, ADC2_EXTTRIG_GPIO, ENABLE, "
     "ADC2_ALIGN_RIGHT, ADC2_SCHMITTTRIG_ALL, ENABLE);\r\n"},
    {"ADC2:2", {"1009=15", "1013"},
     "ADC2_Init(ADC2_CONVERSIONMODE_SINGLE, ADC2_CHANNEL_0, ADC2_PRESSEL_FCPU_D2, ADC2_EXTTRIG_TIM, ENABLE, "
     "ADC2_ALIGN_LEFT, ADC2_SCHMITTTRIG_CHANNEL15, DISABLE);\r\n"},

    // Switches and the other lists.
    {"ADC2:3", {"1002"}, "ADC2_Cmd(ENABLE);\r\n"},
    {"ADC2:4", {"1003"}, "ADC2_ITConfig(DISABLE);\r\n"},
    {"ADC2:5", {"1004=3"}, "ADC2_PrescalerConfig(ADC2_PRESSEL_FCPU_D6);\r\n"},
    {"ADC2:6", {"1004=16", "1002"}, "ADC2_SchmittTriggerConfig(ADC2_SCHMITTTRIG_ALL, ENABLE);\r\n"},
    {"ADC2:7", {"1004=1", "1005=15", "1006=1"},
     "ADC2_ConversionConfig(ADC2_CONVERSIONMODE_CONTINUOUS, ADC2_CHANNEL_15, ADC2_ALIGN_RIGHT);\r\n"},
    {"ADC2:8", {"1004=1", "1002"}, "ADC2_ExternalTriggerConfig(ADC2_EXTTRIG_GPIO, ENABLE);\r\n"},
};

TEST(Adc2Module, Snippets) { expect_snippets(adc2_cases); }
// The first fourteen rows, one settings-free case per entry from ADC2:1 to ADC2:14, are the
// default cases this test looks for.
TEST(Adc2Module, EveryEntryHasItsDefaultCase) { expect_every_default_covered("ADC2", adc2_cases); }

// Of the panels without controls, only the four end-of-conversion panels run
// an initialisation routine (it only answers 1).
TEST(Adc2Module, EndOfConversionPanelsRunAnInitialiser) {
    // Lists the seven control-less panels with the start-up answer expected of each; only ADC2:11
    // to ADC2:14 expect true.
    const struct {
        std::string_view entry;
        bool runs;
    } panels[] = {
        {"ADC2:1", false}, {"ADC2:9", false}, {"ADC2:10", false}, {"ADC2:11", true},
        {"ADC2:12", true}, {"ADC2:13", true}, {"ADC2:14", true},
    };
    for (const auto& p : panels) {
        const auto entry = catalogue().find(p.entry);
        // ASSERT ends the test on a missing entry, so the dereference below never reaches an empty
        // result.
        ASSERT_TRUE(entry.has_value()) << p.entry;
        EXPECT_EQ(entry->answers_start_up(), p.runs) << p.entry;
    }
}

// The initialisation and conversion declarations keep the number of lines
// their panels give them.
TEST(Adc2Module, WrappedPrototypesKeepTheirLineCount) {
    const std::pair<const char*, std::size_t> wrapped[] = {
        {"ADC1_Init", 5}, {"ADC2_Init", 8}, {"ADC2_ConversionConfig", 3}};
    for (auto [function, lines] : wrapped) {
        const auto entry = catalogue().find(function);
        ASSERT_TRUE(entry) << function;
        const std::string_view prototype = entry->prototype();
        // A prototype on n lines holds n-1 newlines, so ADC2_Init's eight lines mean seven.
        // std::count returns a signed count, which is cast here to match the unsigned expectation.
        EXPECT_EQ(static_cast<std::size_t>(std::count(prototype.begin(), prototype.end(), '\n')) + 1, lines)
            << function;
    }
}

}  // namespace
}  // namespace tavrelo::testing
