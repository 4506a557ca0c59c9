// Finding entries by name, label, description and the tokens they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <iterator>
#include <map>
#include <ostream>
#include <optional>
#include <string>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/panel_view.h"
#include "catalogue/search.h"
#include "catalogue/search_results.h"
#include "catalogue/vocabulary.h"

namespace tavrelo {
namespace {

std::vector<std::string> functions(std::string_view query) {
    std::vector<std::string> names;
    for (const SearchHit& hit : search(catalogue(), query)) names.emplace_back(hit.entry.function());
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
    const auto hits = search(catalogue(), "gpio_init");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].entry.function(), "GPIO_Init");
    EXPECT_EQ(hits[0].rank, SearchHit::Rank::exact_name);

    const auto deinit = search(catalogue(), "TIM1_");
    ASSERT_GE(deinit.size(), 74u);
    for (std::size_t i = 0; i < 74; ++i) EXPECT_EQ(deinit[i].rank, SearchHit::Rank::name_prefix) << i;

    // A name that merely holds the query comes after the names that start with it.
    const auto hse = search(catalogue(), "hsecmd");
    ASSERT_FALSE(hse.empty());
    EXPECT_EQ(hse[0].entry.function(), "CLK_HSECmd");
    EXPECT_EQ(hse[0].rank, SearchHit::Rank::name);
}

TEST(Search, FindsByLabelDescriptionAndWrittenTokens) {
    const auto by_label = functions("初始化端口位");
    ASSERT_FALSE(by_label.empty());
    EXPECT_EQ(by_label[0], "GPIO_Init");

    const auto by_token = search(catalogue(), "GPIO_MODE_OUT_PP_LOW_FAST");
    ASSERT_EQ(by_token.size(), 1u);
    EXPECT_EQ(by_token[0].entry.function(), "GPIO_Init");
    EXPECT_EQ(by_token[0].rank, SearchHit::Rank::token);

    // Radio words other than ENABLE/DISABLE are written tokens too.
    EXPECT_EQ(functions("CLK_SWITCHMODE_AUTO"), std::vector<std::string>{"CLK_ClockSwitchConfig"});
}

TEST(Search, FindsInTheChosenEdition) {
    const Settings v23{.edition = Edition::v23};
    const auto last_event = search(catalogue(), "I2C_GetLastEvent", v23);
    ASSERT_EQ(last_event.size(), 1u) << "the entry only V2.3 has";
    EXPECT_EQ(last_event[0].entry.edition(), Edition::v23);
    EXPECT_TRUE(search(catalogue(), "I2C_GetLastEvent").empty());
    // V2.3 spells this event otherwise: its own spelling is a token there,
    // and the classic edition finds the entry by it too, saying who spells it so.
    const auto own = search(catalogue(), "I2C_EVENT_MASTER_MODE_SELECT", v23);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own[0].matches[0].place, MatchPlace::token);
    const auto other = search(catalogue(), "I2C_EVENT_MASTER_MODE_SELECT");
    ASSERT_FALSE(other.empty());
    EXPECT_EQ(other[0].entry.edition(), Edition::classic);
    EXPECT_EQ(other[0].entry.function(), own[0].entry.function());
    EXPECT_EQ(why_text(other[0]), "V2.3 写作 I2C_EVENT_MASTER_MODE_SELECT");
}

// What developers type, and the function they mean, which must come first.
struct Typed {
    std::string_view query;
    std::string_view first;  // the first hit's function; empty: nothing is found
    Edition edition = Edition::classic;
};

void expect_first(const Typed& typed, std::size_t within) {
    const auto hits = search(catalogue(), typed.query, {.edition = typed.edition});
    if (typed.first.empty()) {
        EXPECT_TRUE(hits.empty()) << typed.query << " found " << hits[0].entry.function();
        return;
    }
    std::vector<std::string_view> top;
    for (std::size_t i = 0; i < hits.size() && i < within; ++i) top.push_back(hits[i].entry.function());
    EXPECT_NE(std::find(top.begin(), top.end(), typed.first), top.end())
        << typed.query << ": " << typed.first << " not among the first " << within
        << (top.empty() ? " (nothing found)" : ", first is " + std::string(top[0]));
}

TEST(Search, PutsWhatDevelopersMeanFirst) {
    const Typed cases[] = {
        // Words in any order.
        {"tim4 timebase", "TIM4_TimeBaseInit"},
        {"timebase tim4", "TIM4_TimeBaseInit"},
        {"gpio init", "GPIO_Init"},
        {"init gpio", "GPIO_Init"},
        {"tim4\u3000timebase", "TIM4_TimeBaseInit"},  // an input method's full-width space
        {"uart1 senddata8", "UART1_SendData8"},
        // Initials and letters in order, as the editor pickers read them.
        {"tim4tbi", "TIM4_TimeBaseInit"},
        {"gpiowl", "GPIO_WriteLow"},
        {"uart1sd8", "UART1_SendData8"},
        {"clkpcc", "CLK_PeripheralClockConfig"},
        {"GPIO_Int", "GPIO_Init"},
        {"get flag", "CLK_GetFlagStatus"},  // a word whole in the name, not strewn over FLASH_GetLowPowerMode
        {"TIM4_TimBaseInit", "TIM4_TimeBaseInit"},
        // One typo: a letter changed, added, two swapped.
        {"TIM4_TimeBsaeInit", "TIM4_TimeBaseInit"},
        {"GPIO_WriteHihg", "GPIO_WriteHigh"},
        {"tim4_prescalar", "TIM4_PrescalerConfig"},
        {"GPIO_WriteLoww", "GPIO_WriteLow"},
        // Chinese in labels, descriptions, lists, module labels.
        {"推挽", "GPIO_Init"},
        {"时基", "TIM1_TimeBaseInit"},
        {"定时器4 时基", "TIM4_TimeBaseInit"},
        // Chinese and Latin in one query.
        {"tim4 中断", "TIM4_ITConfig"},
        {"uart1 中断", "UART1_ITConfig"},
        // Tokens, of this edition and of the other.
        {"GPIO_MODE_OUT_PP_LOW_FAST", "GPIO_Init"},
        {"I2C_EVENT_MASTER_MODE_SELECT", "I2C_CheckEvent"},
        {"I2C_EVENT_MASTER_MODE_SELECT", "I2C_CheckEvent", Edition::v23},
        // Nothing: a word nowhere, one word of two missing.
        {"xyzzy", ""},
        {"timebase tim7", ""},
        {"tim4 xyzzy", ""},
    };
    for (const Typed& typed : cases) expect_first(typed, 1);
}

// Queries written down before the search was tuned and never tuned on: the
// function meant must stay among the first three hits.
TEST(Search, PutsWhatDevelopersMeanAmongTheFirstThreeOnQueriesNotTunedOn) {
    const Typed cases[] = {
        {"spisend", "SPI_SendData"},        {"i2c gen start", "I2C_GenerateSTART"},
        {"clk hse", "CLK_HSECmd"},          {"exti sens", "EXTI_SetExtIntSensitivity"},
        {"iwdg reload", "IWDG_ReloadCounter"}, {"wwdg_setcounter", "WWDG_SetCounter"},
        {"uart2 recv", "UART2_ReceiveData8"}, {"flash unlock", "FLASH_Unlock"},
        {"adc1 conv", "ADC1_StartConversion"}, {"TIM1_OC1Inti", "TIM1_OC1Init"},
        {"itc priority", "ITC_SetSoftwarePriority"}, {"上拉输入", "GPIO_Init"},
        {"tim4 清除", "TIM4_ClearFlag"},      {"awu init", "AWU_Init"},
        {"spi_cmd", "SPI_Cmd"},              {"clkgetfreq", "CLK_GetClockFreq"},
    };
    for (const Typed& typed : cases) expect_first(typed, 3);
}

TEST(Search, HighlightsWhatMatchedInTheLabelTheTreesShow) {
    const auto hits = search(catalogue(), "时基 tim4tbi");
    ASSERT_FALSE(hits.empty());
    const std::string label = hit_label(hits[0].entry);
    EXPECT_EQ(label, "初始化TIM4时基单元  TIM4_TimeBaseInit");
    std::vector<std::string_view> matched;
    const auto runs = split_at_ranges(label, label_ranges(hits[0]));
    for (std::size_t i = 1; i < runs.size(); i += 2) matched.push_back(runs[i]);
    EXPECT_EQ(matched, (std::vector<std::string_view>{"时基", "TIM4", "T", "B", "I"}));
}

TEST(Search, FindsOnlyWhatTheDeviceOffers) {
    const Device* stm8s003 = *device_named("STM8S003");
    const Settings device = with_device({}, stm8s003).settings;
    for (std::string_view query : {"can_init", "控制器局域网"}) {
        EXPECT_FALSE(search(catalogue(), query).empty()) << query;
        EXPECT_TRUE(search(catalogue(), query, device).empty()) << query << ": the device has no CAN";
    }
    const auto tim4 = search(catalogue(), "tim4tbi", device);
    ASSERT_FALSE(tim4.empty());
    EXPECT_EQ(tim4[0].entry.function(), "TIM4_TimeBaseInit");
    // A classic spelling still finds its entry, and says whose it is.
    const auto classic = search(catalogue(), "I2C_EVENT_MASTER_START_SENT", device);
    ASSERT_FALSE(classic.empty());
    EXPECT_EQ(classic[0].entry.function(), "I2C_CheckEvent");
    EXPECT_EQ(why_text(classic[0]), "经典 写作 I2C_EVENT_MASTER_START_SENT");
}

TEST(Search, SaysWhatTheChipLacksRatherThanNothingFound) {
    struct Case {
        std::string_view device, query, text;
    };
    const Case cases[] = {
        {"STM8S003", "CAN_FilterInit", "STM8S003 没有 CAN"},  // a module, named as typed
        {"STM8S003", "can_filterinit", "STM8S003 没有 CAN"},
        {"STM8S003", "控制器局域网 过滤器", "STM8S003 没有 CAN"},  // its label's words
        {"STM8S003", "CLK_CANConfig", "STM8S003 没有 CLK_CANConfig"},  // an entry of a module it has, not a typo of another
        {"STM8S003", "ITC_IRQ_CAN_RX", "STM8S003 没有 ITC_IRQ_CAN_RX"},  // a list item, in either edition's spelling
        {"STM8S003", "uart2 中断", "STM8S003 没有 UART2"},
        {"STM8S003", "xyzzy", "没有找到“xyzzy”"},  // nowhere at all
        {"all", "xyzzy", "没有找到“xyzzy”"},
    };
    for (const Case& c : cases) {
        const Settings settings = with_device({}, *device_named(c.device)).settings;
        EXPECT_TRUE(search(catalogue(), c.query, settings).empty()) << c.query;
        EXPECT_EQ(no_hits_text(catalogue(), c.query, settings), c.text) << c.device << " " << c.query;
    }
}

TEST(Search, BlankOrUnknownQueriesFindNothing) {
    for (std::string_view query : {"", "   ", "no_such_function_anywhere", "a\nb"})
        EXPECT_TRUE(search(catalogue(), query).empty()) << query;
}

TEST(Search, FillsTheCallersVector) {
    std::vector<SearchHit> hits;
    search_into(catalogue(), "timebase", {}, hits);
    ASSERT_EQ(hits.size(), search(catalogue(), "timebase").size());
    search_into(catalogue(), "tim4_time", {}, hits);  // what the last search left goes
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].entry.function(), "TIM4_TimeBaseInit");
    search_into(catalogue(), " ", {}, hits);
    EXPECT_TRUE(hits.empty());
    // A query searched again, word by word as kept from the last search,
    // beyond the words whose findings are kept each in its own place.
    const std::string_view longer = "tim4 update interrupt enable flag";
    search_into(catalogue(), longer, {}, hits);
    const std::size_t first = hits.size();
    search_into(catalogue(), longer, {}, hits);
    EXPECT_EQ(hits.size(), first);
    EXPECT_EQ(hits.size(), search(catalogue(), longer).size());
}

// The rules read plainly, entry by entry, against which the index must give
// the same hits with the same ranks for every query a user types on the way
// to a word, and keep its ranks in order.
std::string folded(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? ' ' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

bool is_identifier(const std::string& token) {
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

struct PlainEntry {
    Entry entry;
    std::string function;  // as written, for its word starts
    std::vector<std::string> texts, tokens;
};

std::vector<std::string> list_tokens(const Entry& entry, const Settings& settings) {
    std::vector<std::string> tokens;
    for (const Group& group : panel_view(entry, settings).groups)
        for (const Control& control : group.controls)
            if (const auto* box = std::get_if<ChoiceBox>(&control))
                for (std::size_t i = 0; i < box->list->size(); ++i) tokens.push_back(box->list->token(i));
    return tokens;
}

std::vector<PlainEntry> plain_entries(const Settings& settings) {
    std::vector<PlainEntry> all;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, settings.edition)) {
            PlainEntry plain{entry, std::string(entry.function()),
                             {folded(entry.label()), folded(entry.description()), folded(module->label),
                              folded(panel_view(entry, settings).returns)},
                             {}};
            // The prototype's parameter names and types, in every edition.
            for (Edition edition : editions())
                if (const auto there = in_edition(entry, edition))
                    for (const Parameter& parameter :
                         prototype_parameters(panel_view(*there, {.edition = edition}).prototype))
                        for (std::string_view text : {parameter.type, parameter.name})
                            if (is_identifier(std::string(text))) plain.tokens.push_back(folded(text));
            for (const Group& group : panel_view(entry, settings).groups) {
                plain.texts.push_back(folded(group.caption));
                for (const Control& control : group.controls)
                    if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                        for (std::size_t i = 0; i < box->list->size(); ++i) {
                            const std::string token = box->list->token(i), display = box->list->display(i);
                            if (is_identifier(token)) plain.tokens.push_back(folded(token));
                            if (display != token && std::any_of(display.begin(), display.end(), [](char c) {
                                    return static_cast<unsigned char>(c) >= 0x80;
                                }))
                                plain.texts.push_back(folded(display));
                        }
                    } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                        if (pair->on_word != "ENABLE") plain.tokens.push_back(folded(pair->on_word));
                        if (pair->off_word != "DISABLE") plain.tokens.push_back(folded(pair->off_word));
                    } else if (const auto* label = std::get_if<Label>(&control)) {
                        plain.texts.push_back(folded(label->text));
                    }
            }
            // The other editions' tokens for the same entry.
            for (Edition other : editions())
                if (other != settings.edition)
                    if (const auto there = in_edition(entry, other))
                        for (const std::string& token : list_tokens(*there, {.edition = other}))
                            if (is_identifier(token)) plain.tokens.push_back(folded(token));
            all.push_back(std::move(plain));
        }
    return all;
}

// A word starts at the name's start, after '_', at a capital after a small
// letter or before one, and where digits start or end.
bool starts_word(const std::string& name, std::size_t j) {
    if (j == 0 || name[j - 1] == '_') return true;
    const auto upper = [&](std::size_t i) { return i < name.size() && std::isupper(static_cast<unsigned char>(name[i])); };
    const auto lower = [&](std::size_t i) { return i < name.size() && std::islower(static_cast<unsigned char>(name[i])); };
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(name[i])) != 0; };
    return (upper(j) && (lower(j - 1) || (upper(j - 1) && lower(j + 1)))) || digit(j) != digit(j - 1);
}

// The word's letters in order, the first at the start of a word of the name.
bool letters_in_order(const std::string& name, const std::string& word) {
    const std::string name_folded = folded(name);
    for (std::size_t j = 0; j < name.size(); ++j) {
        if (name_folded[j] != word[0] || !starts_word(name, j)) continue;
        std::size_t i = 1;
        for (std::size_t k = j + 1; k < name.size() && i < word.size(); ++k)
            if (name_folded[k] == word[i]) ++i;
        if (i == word.size()) return true;
    }
    return false;
}

// One letter missing, added or changed, or two neighbours swapped.
bool one_edit(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() - b.size() > 1) return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i]) ++i;
    if (a.size() > b.size()) return a.substr(i + 1) == b.substr(i);
    if (i == a.size()) return false;  // the same
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

bool holds_near(const std::string& text, const std::string& word) {
    for (std::size_t size = word.size() - 1; size <= word.size() + 1; ++size)
        for (std::size_t at = 0; at + size <= text.size(); ++at)
            if (one_edit(text.substr(at, size), word)) return true;
    return false;
}

using Rank = SearchHit::Rank;
struct PlainHit {
    std::string id;  // "MODULE:position"
    Rank rank;
    bool typo;
    auto operator<=>(const PlainHit&) const = default;
};
using Hits = std::vector<PlainHit>;

std::string id(const Entry& entry) { return std::string(entry.module().name) + ":" + std::to_string(entry.position()); }

std::optional<std::pair<Rank, bool>> plain_word(const PlainEntry& plain, const std::string& word, bool typo) {
    const std::string name = folded(plain.function);
    auto holds = [&](const std::vector<std::string>& texts) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return typo ? holds_near(text, word) : text.find(word) != std::string::npos;
        });
    };
    if (typo) {
        if (holds_near(name, word)) return std::pair{Rank::name, true};
    } else if (name == word) {
        return std::pair{Rank::exact_name, false};
    } else if (name.starts_with(word)) {
        return std::pair{Rank::name_prefix, false};
    } else if (name.find(word) != std::string::npos || letters_in_order(plain.function, word)) {
        return std::pair{Rank::name, false};
    }
    if (holds(plain.texts)) return std::pair{Rank::text, typo};
    if (word.size() >= 3 && holds(plain.tokens)) return std::pair{Rank::token, typo};
    return std::nullopt;
}

Hits plain_search(const std::vector<PlainEntry>& all, std::string_view query) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < query.size();) {
        const std::size_t end = std::min(query.find_first_of(" \t", at), query.size());
        if (end > at) words.push_back(folded(query.substr(at, end - at)));
        at = end + 1;
    }
    std::vector<std::optional<PlainHit>> hits(all.size());
    for (std::size_t e = 0; e < all.size(); ++e) hits[e] = PlainHit{id(all[e].entry), Rank::exact_name, false};
    for (const std::string& word : words) {
        // A word is read with a typo only where it is nowhere as typed.
        bool typo = true;
        for (const PlainEntry& plain : all) typo = typo && !plain_word(plain, word, false);
        const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (typo && (word.size() < 5 || !ascii)) return {};
        for (std::size_t e = 0; e < all.size(); ++e) {
            if (!hits[e]) continue;
            const auto found = plain_word(all[e], word, typo);
            if (!found) hits[e].reset();
            else hits[e]->rank = std::max(hits[e]->rank, found->first), hits[e]->typo = hits[e]->typo || found->second;
        }
    }
    Hits out;
    for (const auto& hit : hits)
        if (hit) out.push_back(*hit);
    return out;
}

// The index compiled into the program (written at build time) is the one
// search builds at its first use for a catalogue without it: the same hits,
// in the same order, for the same reasons.
TEST(Search, TheIndexCompiledInFindsWhatOneBuiltAtFirstUseFinds) {
    ASSERT_NE(catalogue().search_index, nullptr);
    Catalogue without = catalogue();
    without.search_index = nullptr;
    std::vector<std::string> queries = {"invert pin", "看门狗 刷新", "定时器4 时基", "uart1 中断", "GPIO_Intt",
                                        "I2C_EVENT_MASTER_MODE_SELECT", "推挽", "prescalar", "\xe4\xb8", "t"};
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            queries.emplace_back(entry.function());
            queries.push_back(folded(entry.function().substr(0, 6)));
            queries.emplace_back(entry.label().substr(0, 6));
        }
    auto seen = [](const std::vector<SearchHit>& hits) {
        std::vector<std::string> lines;
        for (const SearchHit& hit : hits)
            lines.push_back(std::string(hit.entry.function()) + " " + std::to_string(int(hit.rank)) + " " +
                            std::to_string(hit.score) + " " + why_text(hit) + " " + vocabulary_note(hit));
        return lines;
    };
    for (Edition edition : editions())
        for (const std::string& query : queries)
            ASSERT_EQ(seen(search(catalogue(), query, {.edition = edition})), seen(search(without, query, {.edition = edition})))
                << query << " in " << edition.caption();
}

TEST(Search, GivesWhatThePlainRulesGiveForEveryTypedPrefix) {
    // Bytes that start or continue a Chinese character, a tab inside, names
    // and tokens with one character too many, typos, words in any order.
    const std::vector<std::string> odd = {"a", "E", "_", "0", "1", "x", "\xe4", "\xb8", "\xad", "a\tb", "GPIO_Init",
                                          "gpio_init_x", "GPIO_MODE_OUT_PP_LOW_FAST_", "CLK_SWITCHMODE_AUTO",
                                          "I2C_EVENT_MASTER_MODE_SELECT", "init gpio", "中断 tim4", "time base",
                                          "prescalar", "GPIO_WriteHihg"};
    const std::string_view words[] = {"timebase",       "GPIO_MODE_OUT_PP_LOW_FAST", "tim4_time",
                                      "中断",           "初始化端口位",              "i2c_checkevent",
                                      "clk_hsecmd",     "UART1_WordLength_9D",       "adc1_clearflag",
                                      "ADC1_FLAG_EOC",  "使能",                      "启用或关闭外部",
                                      "tim4tbi",        "uart1sd8",                  "TIM4_TimBsaeInit"};
    std::vector<std::string> queries = odd;
    for (std::string_view word : words)
        for (std::size_t n = 1; n <= word.size(); ++n) queries.emplace_back(word.substr(0, n));
    for (Edition edition : editions()) {
        const Settings settings{.edition = edition};
        const auto all = plain_entries(settings);
        for (const std::string& query : queries) {
            // The hits the plain rules give are all found, at their rank or
            // better; the others only through the vocabulary, a word left
            // out or a name nearest to the word.
            std::map<std::string, const SearchHit*> got;
            const auto hits = search(catalogue(), query, settings);
            for (std::size_t i = 0; i < hits.size(); ++i) {
                const SearchHit& hit = hits[i];
                got[id(hit.entry)] = &hit;
                if (i == 0) continue;
                const SearchHit& before = hits[i - 1];
                if (before.nearest_name == hit.nearest_name && before.words_matched == hit.words_matched &&
                    before.words_strewn == hit.words_strewn) {
                    EXPECT_LE(std::pair(before.typo, before.rank), std::pair(hit.typo, hit.rank))
                        << query << ": " << id(hit.entry) << " out of order";
                }
            }
            const Hits expected = plain_search(all, query);
            for (const PlainHit& plain : expected) {
                const auto at = got.find(plain.id);
                if (at == got.end()) {
                    ADD_FAILURE() << query << " in " << edition.caption() << ": missed " << plain.id;
                    continue;
                }
                EXPECT_LE(std::pair(at->second->typo, at->second->rank), std::pair(plain.typo, plain.rank))
                    << query << " in " << edition.caption() << ": " << plain.id << " ranks lower";
                got.erase(at);
            }
            for (const auto& [hit_id, hit] : got)
                EXPECT_FALSE(hit->as_typed) << query << " in " << edition.caption() << ": " << hit_id
                                            << " found, not by the rules";
        }
    }
}

// Every piece the vocabulary names is found in the catalogue as it says: a
// Latin piece whole in a name (from a word start of the name to a word end)
// or between the '_' of a list token or parameter, a Chinese one in a text.
// A piece one character off would carry no hit.
TEST(Search, VocabularyPiecesAreTheCataloguesOwn) {
    std::vector<PlainEntry> all;
    for (Edition edition : editions())
        for (PlainEntry& plain : plain_entries({.edition = edition})) all.push_back(std::move(plain));
    auto whole_in_name = [](const std::string& name, const std::string& piece) {
        const std::string f = folded(name);
        for (std::size_t j = f.find(piece); j != std::string::npos; j = f.find(piece, j + 1))
            if (starts_word(name, j) && (j + piece.size() == name.size() || name[j + piece.size()] == '_' ||
                                         starts_word(name, j + piece.size())))
                return true;
        return false;
    };
    auto whole_in_token = [](const std::string& token, const std::string& piece) {
        for (std::size_t j = token.find(piece); j != std::string::npos; j = token.find(piece, j + 1)) {
            const std::size_t end = j + piece.size();
            if ((j == 0 || !std::isalnum(static_cast<unsigned char>(token[j - 1]))) &&
                (end == token.size() || !std::isalpha(static_cast<unsigned char>(token[end]))))
                return true;
        }
        return false;
    };
    const Vocabulary& vocabulary = *catalogue().vocabulary;
    for (const Term& term : vocabulary.terms)
        for (std::size_t at = 0; at < term.means.size();) {
            const std::size_t end = std::min(term.means.find(' ', at), term.means.size());
            const std::string piece(term.means.substr(at, end - at)), f = folded(piece);
            at = end + 1;
            const bool latin = std::all_of(f.begin(), f.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
            const bool found = std::any_of(all.begin(), all.end(), [&](const PlainEntry& plain) {
                if (!latin)
                    return std::any_of(plain.texts.begin(), plain.texts.end(),
                                       [&](const std::string& text) { return text.find(f) != std::string::npos; });
                return whole_in_name(plain.function, f) ||
                       std::any_of(plain.tokens.begin(), plain.tokens.end(),
                                   [&](const std::string& token) { return whole_in_token(token, f); });
            });
            EXPECT_TRUE(found) << piece << " (for " << term.typed << ")";
        }
    for (const ModuleNames& names : vocabulary.module_names)
        for (std::size_t at = 0; at < names.modules.size();) {
            const std::size_t end = std::min(names.modules.find(' ', at), names.modules.size());
            EXPECT_NE(catalogue().module(names.modules.substr(at, end - at)), nullptr) << names.modules;
            at = end + 1;
        }
}

// Why a hit matched names the vocabulary word that carried it; the query a
// front end searches is bounded, and says so.
TEST(Search, SaysWhichWordCarriedAHitAndBoundsTheQuery) {
    const auto invert = search(catalogue(), "翻转");
    ASSERT_FALSE(invert.empty());
    EXPECT_EQ(invert[0].entry.function(), "GPIO_WriteReverse");
    EXPECT_EQ(vocabulary_note(invert[0]), "翻转 → Reverse");
    EXPECT_EQ(why_text(invert[0]), "函数名 GPIO_Write[Reverse]（翻转 → Reverse）");
    const auto both = search(catalogue(), "看门狗 刷新");
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both[0].entry.function(), "IWDG_ReloadCounter");
    EXPECT_EQ(vocabulary_note(both[0]), "看门狗 → IWDG，刷新 → ReloadCounter");
    EXPECT_EQ(vocabulary_note(search(catalogue(), "gpio_init")[0]), "") << "found as typed";

    // A megabyte pasted is read as its first characters, whole.
    std::string huge;
    while (huge.size() < 1'000'000) huge += "看门狗 刷新 watchdog ";
    const auto start = std::chrono::steady_clock::now();
    const auto hits = search(catalogue(), huge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].entry.function(), "IWDG_ReloadCounter");
    EXPECT_EQ(query_notice(huge), "搜索词过长：只按前 100 个字查找");
    EXPECT_EQ(query_notice("a b c d e f g h i j k l m"), "搜索词过多：只按前 12 个词查找");
    EXPECT_EQ(query_notice("  看门狗 刷新  "), "");
    EXPECT_EQ(query_notice(std::string(100, 'x')), "");
}

}  // namespace
}  // namespace tavrelo
