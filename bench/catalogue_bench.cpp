// The core's hot paths: what a tree fill, a panel switch and a Copy cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"
#include "catalogue/search.h"
#ifdef TAVRELO_HAVE_CLI
#include "app/cli/cli.h"
#endif

namespace tavrelo {
namespace {

// Walking every label, as filling the tree does.
void BM_WalkTree(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const Module* module : catalogue().modules)
            for (Entry entry : *module) bytes += entry.label().size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WalkTree);

// A panel switch's share of the core: its defaults and its layout.
void BM_OpenEveryPanel(benchmark::State& state) {
    for (auto _ : state)
        for (const Module* module : catalogue().modules)
            for (Entry entry : *module) {
                PanelState panel(entry);
                benchmark::DoNotOptimize(layout_panel(entry));
            }
}
BENCHMARK(BM_OpenEveryPanel);

void BM_DefaultSnippetOfEveryEntry(benchmark::State& state) {
    std::size_t count = 0;
    for (auto _ : state)
        for (const Module* module : catalogue().modules)
            for (Entry entry : *module) {
                benchmark::DoNotOptimize(build_snippet(entry, PanelState(entry)));
                ++count;
            }
    state.counters["entries"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DefaultSnippetOfEveryEntry);

void BM_SnippetInGbk(benchmark::State& state) {
    const Entry entry = *catalogue().find("CLK:22");
    for (auto _ : state) benchmark::DoNotOptimize(to_gbk(build_snippet(entry, PanelState(entry))));
}
BENCHMARK(BM_SnippetInGbk);

// 1,000 searches as a user types them, one character at a time (a Chinese
// character arrives whole from the input method), over the whole catalogue:
// names, initials, two words, typos, Chinese, tokens of either edition.
// 1,000 prefixes of `typed`, in turn, as the keys arrive.
std::vector<std::string_view> prefixes_as_typed(std::span<const std::string_view> typed) {
    std::vector<std::string_view> queries;
    while (queries.size() < 1000)
        for (std::string_view query : typed)
            for (std::size_t n = 1; n <= query.size() && queries.size() < 1000; ++n)
                if (n == query.size() || (static_cast<unsigned char>(query[n]) & 0xC0) != 0x80)
                    queries.push_back(query.substr(0, n));
    return queries;
}

// Searching each query into one vector kept between searches, as a search
// field can.
void search_each(benchmark::State& state, const std::vector<std::string_view>& queries) {
    std::vector<SearchHit> hits;
    search_into(catalogue(), "warm up", {}, hits);
    for (auto _ : state)
        for (std::string_view query : queries) {
            search_into(catalogue(), query, {}, hits);
            benchmark::DoNotOptimize(hits.data());
        }
}

std::vector<std::string_view> typed_queries() {
    static constexpr std::string_view typed[] = {
        "gpio_init",     "tim4 timebase", "tim4tbi",        "gpiowl",
        "uart1sd8",      "clkpcc",        "推挽",           "定时器4 时基",
        "uart1 中断",    "TIM4_TimBaseInit", "prescalar",   "I2C_EVENT_MASTER_MODE_SELECT",
        "adc1 conversion", "GPIO_MODE_OUT_PP_LOW_FAST", "exti sensitivity", "flash unlock",
        "i2c_checkevent", "spi senddata", "看门狗",        "GPIO_WriteHihg"};
    return prefixes_as_typed(typed);
}

void BM_ThousandSearches(benchmark::State& state) {
    const auto queries = typed_queries();
    benchmark::DoNotOptimize(search(catalogue(), "warm up"));
    for (auto _ : state)
        for (std::string_view query : queries) benchmark::DoNotOptimize(search(catalogue(), query));
}
BENCHMARK(BM_ThousandSearches)->Unit(benchmark::kMillisecond);

// The same into one vector kept between searches.
void BM_ThousandSearchesIntoOneVector(benchmark::State& state) { search_each(state, typed_queries()); }
BENCHMARK(BM_ThousandSearchesIntoOneVector)->Unit(benchmark::kMillisecond);

// 1,000 searches as a user types a task in his own words, one character at a
// time: the vocabulary's words, small words, several words of which not all
// match, a Chinese run read as its words, a mistyped name.
void BM_ThousandTaskSearches(benchmark::State& state) {
    static constexpr std::string_view typed[] = {
        "invert pin",        "看门狗 刷新",       "how do i blink a pin", "watchdog refresh",
        "pwm duty",          "串口发送一个字节",   "enable peripheral clock", "外部中断 下降沿",
        "i2c start condition", "adc 采样 初始化",  "定时中断",             "system clock divider",
        "GPIO_Intt",         "write eeprom byte", "baud rate",            "uart rx interrupt"};
    search_each(state, prefixes_as_typed(typed));
}
BENCHMARK(BM_ThousandTaskSearches)->Unit(benchmark::kMillisecond);

// The first search of an edition: each iteration searches a copy of the
// catalogue, which has an index of its own (kept, so few runs), read from the
// tables compiled in, or with `build`, built as for a device's tree.
void first_search(benchmark::State& state, bool build) {
    const Settings settings{.edition = editions()[static_cast<std::size_t>(state.range(0))]};
    benchmark::DoNotOptimize(search(catalogue(), "warm up", settings));  // the V2.3 tree is made once anyway
    static std::vector<std::unique_ptr<Catalogue>> copies;
    for (auto _ : state) {
        copies.push_back(std::make_unique<Catalogue>(catalogue()));
        if (build) copies.back()->search_index = nullptr;
        benchmark::DoNotOptimize(search(*copies.back(), "t", settings));
    }
}
void BM_FirstSearchOfAnEdition(benchmark::State& state) { first_search(state, false); }
BENCHMARK(BM_FirstSearchOfAnEdition)->DenseRange(0, static_cast<int>(editions().size()) - 1)->Iterations(5)->Unit(benchmark::kMillisecond);
void BM_FirstSearchBuildsTheIndex(benchmark::State& state) { first_search(state, true); }
BENCHMARK(BM_FirstSearchBuildsTheIndex)->DenseRange(0, static_cast<int>(editions().size()) - 1)->Iterations(5)->Unit(benchmark::kMillisecond);

#ifdef TAVRELO_HAVE_CLI
void BM_Export(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cli::export_json(catalogue()));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace tavrelo
