// The language server's answers on a firmware file of 10,000 lines, each
// request as the server handles it (parsing and framing aside): what an
// editor waits for at each keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "app/cli/lsp/server.h"

namespace {

using tavrelo::cli::lsp::Json;
using tavrelo::cli::lsp::Server;

const char* const uri = "file:///bench/main.c";
constexpr int lines = 10000;
// With 10,000 lines, middle is 5000, and 5000 % 4 == 0, so the middle line is the GPIOB call;
// middle + 2 is the mistyped value's line and middle + 3 the if line.
constexpr int middle = lines / 2;  // every line of the file is one of the four below

// With `findings`, every fourth line holds a value its parameter does not take.
std::string firmware(bool findings = true) {
    const char* const kinds[] = {
        "    GPIO_Init(GPIOB, GPIO_PIN_5 | GPIO_PIN_6, GPIO_MODE_OUT_PP_LOW_FAST);\n",
        "    TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);  /* 1 ms */\n",
        "    GPIO_Init(GPIOD, GPIO_PIN_3, GPIO_MODE_OUT_PP_LOW_FST);\n",
        "    if (count > 3) count = 0;\n",
    };
    std::string text;
    // Line i takes kind i % 4, so 2,500 of the 10,000 lines are the mistyped third kind; without
    // findings that slot takes kind 0 instead, e.g. i = 6 writes the GPIOB call.
    for (int i = 0; i < lines; ++i) text += kinds[i % 4 == 2 && !findings ? 0 : i % 4];
    return text;
}

// The params of a position request: the document's uri with a zero-based line and character.
Json at(int line, int character) {
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

Server& server(bool findings = true) {
    static Server* with = nullptr;
    static Server* without = nullptr;
    // A reference to the static pointer itself, so the assignment below fills the server for this
    // variant; each variant is made once, on first use, and kept for the whole run.
    Server*& s = findings ? with : without;
    if (s == nullptr) s = [&] {
        auto* made = new Server;
        // The protocol opens with initialize; only then does didOpen hand the server the file's
        // text, so the order of these two calls matters.
        made->handle(Json{{"jsonrpc", "2.0"}, {"id", 0}, {"method", "initialize"}, {"params", Json::object()}});
        made->handle(Json{{"jsonrpc", "2.0"},
                          {"method", "textDocument/didOpen"},
                          {"params", {{"textDocument", {{"uri", uri}, {"languageId", "c"}, {"version", 1}, {"text", firmware(findings)}}}}}});
        return made;
    }();
    return *s;
}

void request(benchmark::State& state, const char* method, Json params) {
    // Every position request runs on the file with findings.
    Server& s = server();
    // One message, built once and handled again each iteration with the same id, so the loop times
    // the handling alone.
    const Json message = {{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", std::move(params)}};
    s.handle(message);  // made once: the functions' completion items
    for (auto _ : state) benchmark::DoNotOptimize(s.handle(message));
}

// Character 6 falls inside GPIO_Init, and 50 inside GPIO_MODE_OUT_PP_LOW_FAST, the call's third
// argument.
void BM_HoverFunction(benchmark::State& state) { request(state, "textDocument/hover", at(middle, 6)); }
void BM_HoverValue(benchmark::State& state) { request(state, "textDocument/hover", at(middle, 50)); }
void BM_CompleteValues(benchmark::State& state) { request(state, "textDocument/completion", at(middle, 50)); }
void BM_CompleteFunctions(benchmark::State& state) { request(state, "textDocument/completion", at(middle + 3, 6)); }
// Character 25 falls inside GPIO_PIN_5, the second argument.
void BM_SignatureHelp(benchmark::State& state) { request(state, "textDocument/signatureHelp", at(middle, 25)); }
void BM_CodeAction(benchmark::State& state) {
    // An empty range at character 40 of middle + 2 is a cursor inside GPIO_MODE_OUT_PP_LOW_FST,
    // with no diagnostics passed along.
    Json params = {{"textDocument", {{"uri", uri}}},
                   {"range", {{"start", {{"line", middle + 2}, {"character", 40}}}, {"end", {{"line", middle + 2}, {"character", 40}}}}},
                   {"context", {{"diagnostics", Json::array()}}}};
    request(state, "textDocument/codeAction", params);
}

// One character typed and taken back: each change re-reads the file and
// publishes its diagnostics (2,500 of them, or none).
void change_and_check(benchmark::State& state, bool findings) {
    Server& s = server(findings);
    // Replaces characters 4 up to `end` on the middle line with `text`: (4, 4) inserts before
    // GPIO_Init, and (4, 5) removes that one character again.
    const auto change = [&](const char* text, int end) {
        return Json{{"jsonrpc", "2.0"},
                    {"method", "textDocument/didChange"},
                    {"params", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                {"contentChanges", Json::array({{{"range", {{"start", {{"line", middle}, {"character", 4}}},
                                                                            {"end", {{"line", middle}, {"character", end}}}}},
                                                                 {"text", text}}})}}}};
    };
    // Typing "x" and then taking it back leaves the text as it was, so every iteration starts from
    // the same file.
    const Json type = change("x", 4), undo = change("", 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.handle(type));
        benchmark::DoNotOptimize(s.handle(undo));
    }
    // Two changes are handled in each iteration.
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_ChangeAndDiagnostics(benchmark::State& state) { change_and_check(state, true); }
void BM_ChangeWithoutFindings(benchmark::State& state) { change_and_check(state, false); }

BENCHMARK(BM_HoverFunction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteFunctions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignatureHelp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeAction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeAndDiagnostics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeWithoutFindings)->Unit(benchmark::kMillisecond);

}  // namespace
