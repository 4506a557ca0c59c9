// The call reader: a firmware file of 10,000 lines read whole, as explain
// and an editor's diagnostics do; the call around a cursor in it; a paste.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "catalogue/edition.h"
#include "catalogue/reader.h"
#include "catalogue/session.h"

namespace tavrelo {
namespace {

// Every entry's default call in turn, each among lines of other code and
// comments, until the file has `lines` lines.
std::string firmware_file(int lines) {
    std::string text;
    int line = 0;
    auto add = [&](std::string_view piece) {
        for (char c : piece)
            if (c != '\r') text += c;
        line += static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
    };
    add("#include \"stm8s.h\"\n\n");
    while (line < lines)
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, Edition::classic)) {
                if (line >= lines) break;
                add("static void step_" + std::to_string(line) + "(void)\n{\n");
                add("    uint8_t i = 0; /* count (the reader skips this) */\n");
                add(build_snippet(entry, PanelState(entry)));
                add("    for (i = 0; i < 10; i++) { buffer[i] = (uint8_t)(i * 3); }  // fill\n}\n\n");
            }
    return text;
}

const std::string& ten_thousand_lines() {
    static const std::string text = firmware_file(10000);
    return text;
}

void BM_ReadTenThousandLines(benchmark::State& state) {
    const std::string& text = ten_thousand_lines();
    const Reader reader(catalogue(), {});
    std::size_t calls = 0;
    for (auto _ : state) {
        const Reading reading = reader.read(text);
        calls = reading.calls.size();
        benchmark::DoNotOptimize(reading);
    }
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadTenThousandLines)->Unit(benchmark::kMillisecond);

// The reader made for the settings, as a once-off read or a change of the
// edition does.
void BM_MakeReader(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Reader(catalogue(), {.edition = Edition::v23}));
}
BENCHMARK(BM_MakeReader)->Unit(benchmark::kMillisecond);

void BM_CallAtInTenThousandLines(benchmark::State& state) {
    const std::string& text = ten_thousand_lines();
    const Reader reader(catalogue(), {});
    const std::size_t offset = text.find("GPIO_Init(", text.size() / 2) + 17;
    for (auto _ : state) benchmark::DoNotOptimize(reader.call_at(text, offset));
}
BENCHMARK(BM_CallAtInTenThousandLines)->Unit(benchmark::kMillisecond);

// A paste: read with a reader of its own, the panel opened and set.
void BM_PasteOneCall(benchmark::State& state) {
    Session session;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            read_in(session, "GPIO_Init(GPIOB, (GPIO_Pin_TypeDef)(GPIO_PIN_5 | GPIO_PIN_4), GPIO_MODE_OUT_PP_LOW_FAST);"));
}
BENCHMARK(BM_PasteOneCall)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrelo
