// Finding entries by name, label, description and the tokens they write.
#include <gtest/gtest.h>

#include "catalogue/search.h"

namespace tavrelo {
namespace {

std::vector<std::string> functions(std::string_view query) {
    std::vector<std::string> names;
    for (const SearchHit& hit : search(query)) names.emplace_back(hit.entry.function());
    return names;
}

TEST(Search, FindsByAnyPartOfTheNameInAnyCase) {
    const std::vector<std::string> timebase = {"TIM1_TimeBaseInit", "TIM2_TimeBaseInit", "TIM3_TimeBaseInit",
                                               "TIM4_TimeBaseInit", "TIM5_TimeBaseInit", "TIM6_TimeBaseInit"};
    // Names first; AWU_Init follows, for its AWU_TIMEBASE_... tokens.
    EXPECT_EQ(functions("timebase"), (std::vector<std::string>{"TIM1_TimeBaseInit", "TIM2_TimeBaseInit",
                                                                "TIM3_TimeBaseInit", "TIM4_TimeBaseInit",
                                                                "TIM5_TimeBaseInit", "TIM6_TimeBaseInit", "AWU_Init"}));
    EXPECT_EQ(functions("  TimeBaseInit "), timebase);
    EXPECT_EQ(functions("tim4_time"), std::vector<std::string>{"TIM4_TimeBaseInit"});
}

TEST(Search, RanksExactNameThenPrefixThenTheRest) {
    const auto hits = search("gpio_init");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].entry.function(), "GPIO_Init");
    EXPECT_EQ(hits[0].rank, SearchHit::Rank::exact_name);

    const auto deinit = search("TIM1_");
    ASSERT_GE(deinit.size(), 74u);
    for (std::size_t i = 0; i < 74; ++i) EXPECT_EQ(deinit[i].rank, SearchHit::Rank::name_prefix) << i;

    // A name that merely holds the query comes after the names that start with it.
    const auto hse = search("hsecmd");
    ASSERT_FALSE(hse.empty());
    EXPECT_EQ(hse[0].entry.function(), "CLK_HSECmd");
    EXPECT_EQ(hse[0].rank, SearchHit::Rank::name);
}

TEST(Search, FindsByLabelDescriptionAndWrittenTokens) {
    const auto by_label = functions("初始化端口位");
    ASSERT_FALSE(by_label.empty());
    EXPECT_EQ(by_label[0], "GPIO_Init");

    const auto by_token = search("GPIO_MODE_OUT_PP_LOW_FAST");
    ASSERT_EQ(by_token.size(), 1u);
    EXPECT_EQ(by_token[0].entry.function(), "GPIO_Init");
    EXPECT_EQ(by_token[0].rank, SearchHit::Rank::token);

    // Radio words other than ENABLE/DISABLE are written tokens too.
    EXPECT_EQ(functions("CLK_SWITCHMODE_AUTO"), std::vector<std::string>{"CLK_ClockSwitchConfig"});
}

TEST(Search, FindsInTheChosenEdition) {
    const Settings v23{.edition = Edition::v23};
    const auto last_event = search("I2C_GetLastEvent", v23);
    ASSERT_EQ(last_event.size(), 1u) << "the entry only V2.3 has";
    EXPECT_EQ(last_event[0].entry.edition(), Edition::v23);
    EXPECT_TRUE(search("I2C_GetLastEvent").empty());
    // V2.3 spells this event otherwise; each edition finds its own spelling.
    EXPECT_FALSE(search("I2C_EVENT_MASTER_MODE_SELECT", v23).empty());
    EXPECT_TRUE(search("I2C_EVENT_MASTER_MODE_SELECT").empty());
}

TEST(Search, BlankOrUnknownQueriesFindNothing) {
    for (std::string_view query : {"", "   ", "no_such_function_anywhere", "a\nb"})
        EXPECT_TRUE(search(query).empty()) << query;
}

}  // namespace
}  // namespace tavrelo
