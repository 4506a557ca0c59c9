// The core's hot paths: what a tree fill, a panel switch and a Copy cost.
#include <benchmark/benchmark.h>

#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"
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

#ifdef TAVRELO_HAVE_CLI
void BM_Export(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cli::export_json(catalogue()));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace tavrelo
