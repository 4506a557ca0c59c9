// Finding entries by name, label, description and the tokens they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "catalogue/edition.h"
#include "catalogue/panel_view.h"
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

TEST(Search, FillsTheCallersVector) {
    std::vector<SearchHit> hits;
    search_into("timebase", {}, hits);
    ASSERT_EQ(hits.size(), search("timebase").size());
    search_into("tim4_time", {}, hits);  // what the last search left goes
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].entry.function(), "TIM4_TimeBaseInit");
    search_into(" ", {}, hits);
    EXPECT_TRUE(hits.empty());
}

// The rules read plainly, entry by entry, against which the index must give
// the same hits in the same order for every query a user types on the way
// to a word.
std::string folded(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? ' ' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

struct PlainEntry {
    Entry entry;
    std::string name;
    std::vector<std::string> texts, tokens;
};

std::vector<PlainEntry> plain_entries(const Settings& settings) {
    std::vector<PlainEntry> all;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, settings.edition)) {
            PlainEntry plain{entry, folded(entry.function()), {folded(entry.label()), folded(entry.description())}, {}};
            for (const Group& group : panel_view(entry, settings).groups)
                for (const Control& control : group.controls)
                    if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                        for (std::size_t i = 0; i < box->list->size(); ++i)
                            if (const std::string token = box->list->token(i);
                                !token.empty() &&
                                (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_'))
                                plain.tokens.push_back(folded(token));
                    } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                        if (pair->on_word != "ENABLE") plain.texts.push_back(folded(pair->on_word));
                        if (pair->off_word != "DISABLE") plain.texts.push_back(folded(pair->off_word));
                    }
            all.push_back(std::move(plain));
        }
    return all;
}

using Hits = std::vector<std::pair<std::string, SearchHit::Rank>>;  // "MODULE:position", rank

std::string id(const Entry& entry) { return std::string(entry.module().name) + ":" + std::to_string(entry.position()); }

Hits plain_search(const std::vector<PlainEntry>& all, std::string_view query) {
    using enum SearchHit::Rank;
    const std::string wanted = folded(query);
    auto holds = [&](const std::vector<std::string>& texts) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
    };
    Hits hits;
    for (const PlainEntry& plain : all) {
        if (plain.name == wanted) hits.emplace_back(id(plain.entry), exact_name);
        else if (plain.name.starts_with(wanted)) hits.emplace_back(id(plain.entry), name_prefix);
        else if (plain.name.find(wanted) != std::string::npos) hits.emplace_back(id(plain.entry), name);
        else if (holds(plain.texts)) hits.emplace_back(id(plain.entry), text);
        else if (wanted.size() >= 3 && holds(plain.tokens)) hits.emplace_back(id(plain.entry), token);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return hits;
}

TEST(Search, GivesWhatThePlainRulesGiveForEveryTypedPrefix) {
    // Bytes that start or continue a Chinese character, a tab inside, names
    // and tokens with one character too many.
    const std::vector<std::string> odd = {"a", "E", "_", "0", "1", "x", "\xe4", "\xb8", "\xad", "a\tb", "GPIO_Init",
                                          "gpio_init_x", "GPIO_MODE_OUT_PP_LOW_FAST_", "CLK_SWITCHMODE_AUTO",
                                          "I2C_EVENT_MASTER_MODE_SELECT"};
    const std::string_view words[] = {"timebase",       "GPIO_MODE_OUT_PP_LOW_FAST", "tim4_time",
                                      "中断",           "初始化端口位",              "i2c_checkevent",
                                      "clk_hsecmd",     "UART1_WordLength_9D",       "adc1_clearflag",
                                      "ADC1_FLAG_EOC",  "使能",                      "启用或关闭外部"};
    std::vector<std::string> queries = odd;
    for (std::string_view word : words)
        for (std::size_t n = 1; n <= word.size(); ++n) queries.emplace_back(word.substr(0, n));
    for (Edition edition : {Edition::classic, Edition::v23}) {
        const Settings settings{.edition = edition};
        const auto all = plain_entries(settings);
        for (const std::string& query : queries) {
            Hits got;
            for (const SearchHit& hit : search(query, settings)) got.emplace_back(id(hit.entry), hit.rank);
            EXPECT_EQ(got, plain_search(all, query)) << query << (edition == Edition::v23 ? " in V2.3" : "");
        }
    }
}

}  // namespace
}  // namespace tavrelo
