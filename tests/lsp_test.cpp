// The language server alone: its framing, its lifecycle and error answers,
// each method on a small firmware file, settings, and a fuzz of both.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/lsp/protocol.h"
#include "app/cli/lsp/server.h"
#include "catalogue/device.h"

namespace tavrelo::cli::lsp {
namespace {

// The single document every case opens, changes and points into; requests naming any other URI
// find no open document and answer null.
const std::string uri = "file:///work/main.c";

// A small firmware file; the lines the cases point into.
const std::string firmware =
    "/* 初始化 😀 */\n"                                                   // 0
    "void setup(void) {\n"                                                 // 1
    "  GPIO_Init(GPIOB, GPIO_PIN_5 | GPIO_PIN_6, GPIO_MODE_OUT_PP_LOW_FAST);\n"  // 2
    "  GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FST);\n"          // 3
    "  ITC_SetSoftwarePriority(ITC_IRQ_CAN_RX, ITC_PRIORITYLEVEL_1);\n"    // 4
    "  GPIO_\n"                                                            // 5
    "}\n";

Json position(int line, int character) { return {{"line", line}, {"character", character}}; }
// The params shape that hover, completion and signatureHelp take, always aimed at the shared uri.
Json at(int line, int character) { return {{"textDocument", {{"uri", uri}}}, {"position", position(line, character)}}; }

// A server driven message by message, its notifications kept apart.
struct Client {
    // Driven directly through handle(), so these cases skip the stream and its framing.
    Server server;
    // Incremented on each request, so every request carries its own id and its answer can be told
    // apart from notifications.
    int next_id = 1;
    // Every outgoing message without an id, kept in arrival order; diagnostics() searches it from
    // the newest end.
    std::vector<Json> notifications;
    // Kept so a case can check that initialize still answered with a result, as the odd rootUri
    // cases do.
    Json initialized;  // initialize's response

    // options become initializationOptions, and extra is merged into the params at top level
    // (rootUri, workspaceFolders), overwriting any key of the same name.
    explicit Client(Json options = Json::object(), Json extra = Json::object()) {
        Json params = {{"capabilities", Json::object()}, {"initializationOptions", options}};
        params.update(extra);
        // initialize has to come first: before it, requests are answered with
        // server_not_initialized, as AnswersErrorsAsTheProtocolSays shows.
        initialized = request("initialize", params);
        notify("initialized", Json::object());
    }

    // Splits the server's output: a message with an id is taken as the response, and the last such
    // message wins if there are several; everything else is a notification. The result is null
    // when nothing carried an id.
    Json send(const Json& message) {
        Json response;
        for (Json& out : server.handle(message)) {
            if (out.contains("id")) response = out;
            else notifications.push_back(out);
        }
        return response;
    }
    // Builds a JSON-RPC request with a fresh id; params default to an empty object.
    Json request(const std::string& method, Json params = Json::object()) {
        return send({{"jsonrpc", "2.0"}, {"id", next_id++}, {"method", method}, {"params", params}});
    }
    // An error response fails the current test instead of being returned; a response without
    // result yields null.
    Json result(const std::string& method, Json params) {
        const Json response = request(method, std::move(params));
        EXPECT_FALSE(response.contains("error")) << response.dump();
        return response.value("result", Json());
    }
    // A notification must draw no response, so any id-bearing output fails the expectation.
    void notify(const std::string& method, Json params) {
        EXPECT_TRUE(send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}).is_null());
    }
    // Opens the shared uri as version 1; the diagnostics the server publishes for it land in
    // notifications.
    void open(const std::string& text) {
        notify("textDocument/didOpen", {{"textDocument", {{"uri", uri}, {"languageId", "c"}, {"version", 1}, {"text", text}}}});
    }
    // Always sends version 2; each element of changes is either a ranged edit or, without a range,
    // a replacement of the whole text.
    void change(Json changes) {
        notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", changes}});
    }
    // The latest diagnostics published for the file.
    Json diagnostics() const {
        // Searching from the end lets a later publish supersede earlier ones; an empty array there
        // means the server cleared the findings.
        for (auto it = notifications.rbegin(); it != notifications.rend(); ++it)
            if ((*it)["method"] == "textDocument/publishDiagnostics" && (*it)["params"]["uri"] == uri)
                return (*it)["params"]["diagnostics"];
        // null rather than an empty array when nothing was ever published for uri, so a case can
        // tell never published from cleared.
        return nullptr;
    }
};

// initializationOptions that choose a chip, which adds the chip checks, such as the CAN interrupt
// that STM8S003 lacks.
Json stm8s003() { return {{"device", "STM8S003"}}; }

// The base protocol header; the length is body.size(), so it counts the UTF-8 body's bytes, not
// its characters.
std::string frame(const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body; }

// ---- framing -------------------------------------------------------------------

TEST(LspFraming, ReadsMessagesAndSkipsWhatIsNoMessage) {
    using S = Framed::Status;
    // Each input is read until end, at most ten times, and the statuses are compared in order.
    struct Case {
        const char* name;
        std::string input;
        std::vector<S> statuses;  // until the end
    };
    const std::string body = R"({"jsonrpc":"2.0","method":"x"})";
    // After a bad header the reader carries on at the next header. A length above largest_message,
    // or too large for any integer, reads as too_large. A body shorter than its declared length
    // ends the stream with no message.
    const Case cases[] = {
        {"plain", frame(body), {S::message, S::end}},
        {"two, and Content-Type", frame(body) + "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n" + frame(body),
         {S::message, S::message, S::end}},
        {"any case, LF alone, spaces", "content-LENGTH:   " + std::to_string(body.size()) + " \n\n" + body,
         {S::message, S::end}},
        {"no length, then a good one", "Content-Type: x\r\n\r\n" + frame(body), {S::malformed, S::message, S::end}},
        {"length no number", "Content-Length: ten\r\n\r\n" + frame(body), {S::malformed, S::message, S::end}},
        {"negative length", "Content-Length: -5\r\n\r\n" + frame(body), {S::malformed, S::message, S::end}},
        {"over the largest", "Content-Length: " + std::to_string(largest_message + 1) + "\r\n\r\n" + body,
         {S::too_large, S::end}},
        {"beyond any number", "Content-Length: 99999999999999999999999999\r\n\r\n" + body, {S::too_large, S::end}},
        {"cut short", "Content-Length: 100\r\n\r\n" + body, {S::end}},
        {"header line endless", std::string(100000, 'x') + "\r\n\r\n" + frame(body), {S::malformed, S::message, S::end}},
        {"nothing", "", {S::end}},
        {"header cut", "Content-Length: 5\r\n", {S::end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        std::vector<S> statuses;
        // Ten reads bound the loop, so a reader that never reports end fails the case instead of
        // hanging.
        for (int i = 0; i < 10; ++i) {
            const Framed framed = read_message(in);
            statuses.push_back(framed.status);
            if (framed.status == S::message) EXPECT_EQ(framed.body, body);
            if (framed.status == S::end) break;
        }
        EXPECT_EQ(statuses, c.statuses);
    }
    // A large message over the bound is skipped unread and the next one read.
    std::istringstream in("Content-Length: " + std::to_string(largest_message + 10) + "\r\n\r\n" +
                          std::string(largest_message + 10, 'x') + frame(body));
    // The oversized body is skipped by its declared length, so the frame after it starts exactly
    // where the 'x' bytes stop.
    EXPECT_EQ(read_message(in).status, S::too_large);
    EXPECT_EQ(read_message(in).body, body);
}

// The 0xFF inside the string comes out as U+FFFD (EF BF BD) instead of making the serialiser
// throw, and Content-Length is the byte size of the body after that replacement.
TEST(LspFraming, WritesBadUtf8AsReplacementCharacters) {
    const std::string out = framed(Json{{"text", std::string("a\xFF") + "b"}});
    const std::string body = out.substr(out.find("\r\n\r\n") + 4);
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "Content-Length: " + std::to_string(body.size()));
    EXPECT_EQ(Json::parse(body)["text"], "a\xEF\xBF\xBD" "b");
}

// ---- lifecycle and errors -------------------------------------------------------

TEST(LspServer, AnswersErrorsAsTheProtocolSays) {
    // A server that never saw initialize answers a request with server_not_initialized and drops a
    // notification with no output at all.
    Server fresh;
    // The code of a lone error response, otherwise 0.
    const auto error_of = [](const std::vector<Json>& out) {
        return out.size() == 1 && out[0].contains("error") ? out[0]["error"]["code"].get<int>() : 0;
    };
    EXPECT_EQ(error_of(fresh.handle(Json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "textDocument/hover"}})),
              error::server_not_initialized);
    EXPECT_TRUE(fresh.handle(Json{{"jsonrpc", "2.0"}, {"method", "textDocument/didOpen"}}).empty());

    Client client;
    struct Case {
        const char* name;
        std::string body;
        int code;
    };
    // handle_text starts from raw text, so each case stops at its own stage: JSON parsing, the
    // message's shape, the id's type, method lookup, initialize given twice, and then the params
    // of a known method.
    const Case cases[] = {
        {"not JSON", "{\"jsonrpc\": ", error::parse_error},
        {"not an object", "[1, 2]", error::invalid_request},
        {"no method", R"({"jsonrpc":"2.0","id":3})", error::invalid_request},
        {"bad id", R"({"jsonrpc":"2.0","id":{"a":1},"method":"shutdown"})", error::invalid_request},
        {"unknown method", R"({"jsonrpc":"2.0","id":4,"method":"textDocument/rename","params":{}})", error::method_not_found},
        {"initialize again", R"({"jsonrpc":"2.0","id":5,"method":"initialize","params":{}})", error::invalid_request},
        {"hover without position", R"({"jsonrpc":"2.0","id":6,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///a.c"}}})",
         error::invalid_params},
        {"hover with a text position", R"({"jsonrpc":"2.0","id":7,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///a.c"},"position":{"line":"x","character":0}}})",
         error::invalid_params},
        {"code action without range", R"({"jsonrpc":"2.0","id":8,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///a.c"}}})",
         error::invalid_params},
    };
    client.open(firmware);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bad message draws exactly one answer, an error with a non-empty message.
        const std::vector<Json> out = client.server.handle_text(c.body);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0]["error"]["code"], c.code) << out[0].dump();
        EXPECT_FALSE(out[0]["error"]["message"].get<std::string>().empty());
    }
    // Notifications it does not take, a client's answers and cancellations: nothing.
    for (const char* body : {R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":1}})",
                             R"({"jsonrpc":"2.0","method":"textDocument/didSave","params":{}})",
                             R"({"jsonrpc":"2.0","id":9,"result":null})",
                             R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{}})"})
        EXPECT_TRUE(client.server.handle_text(body).empty() ||
                    client.server.handle_text(body)[0]["method"] == "window/logMessage") << body;
    // A document never opened has nothing to say.
    EXPECT_TRUE(client.result("textDocument/hover", {{"textDocument", {{"uri", "file:///other.c"}}}, {"position", position(0, 0)}}).is_null());

    // shutdown, then only exit.
    EXPECT_TRUE(client.result("shutdown", nullptr).is_null());
    // After shutdown, a request is refused with invalid_request, yet the server keeps running
    // until exit.
    EXPECT_EQ(client.request("textDocument/hover", at(2, 4))["error"]["code"], error::invalid_request);
    EXPECT_FALSE(client.server.exited());
    // exit after shutdown gives status 0; the abrupt client below exits without shutdown and gets
    // 1.
    client.server.handle(Json{{"jsonrpc", "2.0"}, {"method", "exit"}});
    EXPECT_TRUE(client.server.exited());
    EXPECT_EQ(client.server.exit_status(), 0);
    Client abrupt;
    abrupt.server.handle(Json{{"jsonrpc", "2.0"}, {"method", "exit"}});
    EXPECT_EQ(abrupt.server.exit_status(), 1);
}

// Concatenates framed messages into one input stream for serve().
std::string conversation(const std::vector<Json>& messages) {
    std::string in;
    for (const Json& m : messages) in += frame(m.dump());
    return in;
}

// Reads frames until the first status that is not a message, so stray bytes after a frame stop the
// collecting.
std::vector<Json> replies(const std::string& out) {
    std::istringstream in(out);
    std::vector<Json> read;
    for (Framed f = read_message(in); f.status == Framed::Status::message; f = read_message(in)) read.push_back(Json::parse(f.body));
    return read;
}

TEST(LspServer, ServesAStreamUntilExitOrItsEnd) {
    const Json initialize = {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}};
    const Json shutdown = {{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}};
    const Json exit = {{"jsonrpc", "2.0"}, {"method", "exit"}};
    {
        // The initialize after exit must stay unread: only the replies to initialize and shutdown
        // come out.
        std::istringstream in(conversation({initialize, shutdown, exit, initialize}));
        std::ostringstream out;
        EXPECT_EQ(serve(in, out), 0);
        const auto read = replies(out.str());
        ASSERT_EQ(read.size(), 2u);  // nothing after exit is read
        EXPECT_EQ(read[1]["id"], 2);
    }
    {
        // Garbage between messages is logged and skipped; the input's end ends it.
        std::istringstream in(conversation({initialize}) + "Content-Type: x\r\n\r\n" + frame("{]"));
        std::ostringstream out;
        EXPECT_EQ(serve(in, out), 0);
        const auto read = replies(out.str());
        // Three replies: initialize's result, a log line for the header without a length, and
        // parse_error for the body "{]".
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[1]["method"], "window/logMessage");
        EXPECT_EQ(read[2]["error"]["code"], error::parse_error);
    }
    {
        // A client gone: its end of the pipe refuses writes, and serving stops.
        std::istringstream in(conversation({initialize, initialize, initialize}));
        std::ostringstream out;
        // badbit makes every write fail, as a closed pipe would; serve then returns 1 and leaves
        // input unread.
        out.setstate(std::ios::badbit);
        EXPECT_EQ(serve(in, out), 1);
        EXPECT_GT(in.rdbuf()->in_avail(), 0);
    }
}

// ---- documents and what is said about them ---------------------------------------

TEST(LspServer, IncrementalChangesCountUtf16) {
    Client client(stm8s003());
    client.open(firmware);
    ASSERT_EQ(client.diagnostics().size(), 2u);  // the mistyped mode, the chip's missing CAN
    // Line 0 holds a character of two UTF-16 units: replace "😀" and the
    // space after it, then mend line 3's mode.
    client.change(Json::array({
        {{"range", {{"start", position(0, 7)}, {"end", position(0, 10)}}}, {"text", "x"}},
        {{"range", {{"start", position(3, 31)}, {"end", position(3, 55)}}}, {"text", "GPIO_MODE_OUT_PP_LOW_FAST"}},
    }));
    EXPECT_EQ(client.diagnostics().size(), 1u) << client.diagnostics().dump();
    const Json hover = client.result("textDocument/hover", at(3, 40));
    ASSERT_FALSE(hover.is_null());
    EXPECT_NE(hover["contents"]["value"].get<std::string>().find("GPIO_MODE_OUT_PP_LOW_FAST"), std::string::npos);
    EXPECT_EQ(client.diagnostics()[0]["range"]["start"], position(4, 26));
    // The whole text replaced; a close clears what was said.
    client.change(Json::array({{{"text", "void f(void) {}\n"}}}));
    // A change with no range replaces the whole text; with no library calls left, the server
    // publishes an empty array.
    EXPECT_EQ(client.diagnostics(), Json::array());
    client.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
    // Closing publishes an empty list for the uri, and a hover on it afterwards is null.
    EXPECT_EQ(client.diagnostics(), Json::array());
    EXPECT_TRUE(client.result("textDocument/hover", at(0, 0)).is_null());
}

TEST(LspServer, HoverSaysThePanelsWords) {
    Client client;
    client.open(firmware);
    struct Case {
        int line, character;
        std::vector<std::string> says;  // empty: nothing to say
    };
    const Case cases[] = {
        {2, 4, {"**GPIO_Init**", "```c\nvoid GPIO_Init(", "返回值"}},
        {2, 22, {"**GPIO_PIN_5**", "GPIO_Pin_TypeDef GPIO_Pin", "GPIO_Init"}},
        {2, 50, {"**GPIO_MODE_OUT_PP_LOW_FAST**", "GPIO_Mode"}},
        {4, 50, {"ITC_PRIORITYLEVEL_1"}},
        {0, 3, {}},
        {1, 6, {}},
        {99, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.character));
        const Json hover = client.result("textDocument/hover", at(c.line, c.character));
        if (c.says.empty()) {
            EXPECT_TRUE(hover.is_null()) << hover.dump();
            continue;
        }
        ASSERT_FALSE(hover.is_null());
        EXPECT_EQ(hover["contents"]["kind"], "markdown");
        for (const std::string& part : c.says)
            EXPECT_NE(hover["contents"]["value"].get<std::string>().find(part), std::string::npos)
                << hover["contents"]["value"];
    }
    // Far into a file, the answer and its range are the same.
    Client far;
    std::string filler;
    for (int i = 0; i < 3000; ++i) filler += "int x" + std::to_string(i) + ";\n";
    far.open(filler + firmware);
    const Json deep = far.result("textDocument/hover", at(3002, 22));
    ASSERT_FALSE(deep.is_null());
    EXPECT_EQ(deep["range"]["start"], position(3002, 19));
    EXPECT_NE(deep["contents"]["value"].get<std::string>().find("**GPIO_PIN_5**"), std::string::npos);
    // With a chip chosen, the hover says which.
    Client chip(stm8s003());
    chip.open(firmware);
    // With a chip chosen, the hover names it.
    EXPECT_NE(chip.result("textDocument/hover", at(2, 4))["contents"]["value"].get<std::string>().find("STM8S003"),
              std::string::npos);
}

// The labels of a completion list, in the server's order.
std::vector<std::string> labels(const Json& completion) {
    std::vector<std::string> out;
    for (const Json& item : completion["items"]) out.push_back(item["label"]);
    return out;
}

TEST(LspServer, CompletesValuesAndFunctions) {
    Client client;
    client.open(firmware);
    // The mode's values: the default first by its sort text, each with its
    // Chinese text, replacing the word written.
    Json modes = client.result("textDocument/completion", at(2, 50));
    ASSERT_GT(modes["items"].size(), 4u);
    std::vector<Json> items(modes["items"].begin(), modes["items"].end());
    // The client orders the items by sortText, so after this sort the first item is what the user
    // sees first: the default GPIO_MODE_IN_FL_NO_IT, which is also preselected.
    std::sort(items.begin(), items.end(), [](const Json& a, const Json& b) { return a["sortText"] < b["sortText"]; });
    EXPECT_EQ(items[0]["label"], "GPIO_MODE_IN_FL_NO_IT");
    EXPECT_EQ(items[0]["preselect"], true);
    for (const Json& item : items) {
        EXPECT_TRUE(item.contains("detail")) << item.dump();
        EXPECT_EQ(item["textEdit"]["range"]["start"], position(2, 44));
    }
    // After "|": the pins not yet picked.
    const std::vector<std::string> pins = labels(client.result("textDocument/completion", at(2, 33)));
    // Character 33 lies in GPIO_PIN_6, after the "|"; GPIO_PIN_5 is already in the expression, so
    // it is not offered again.
    EXPECT_EQ(std::count(pins.begin(), pins.end(), "GPIO_PIN_5"), 0);
    EXPECT_EQ(std::count(pins.begin(), pins.end(), "GPIO_PIN_7"), 1);
    // A function name being written: the module's functions, each inserting
    // the snippet file's body.
    const Json functions = client.result("textDocument/completion", at(5, 7));
    const std::vector<std::string> names = labels(functions);
    ASSERT_NE(std::find(names.begin(), names.end(), "GPIO_Init"), names.end());
    for (const Json& item : functions["items"]) {
        EXPECT_TRUE(item["label"].get<std::string>().starts_with("GPIO_"));
        if (item["label"] != "GPIO_Init") continue;
        EXPECT_EQ(item["insertTextFormat"], 2);
        // insertTextFormat 2 marks a snippet; its text is snippet_body under default settings,
        // whose first placeholder offers the GPIO ports as a choice.
        EXPECT_EQ(item["insertText"], snippet_body(*catalogue().find("GPIO_Init"), {}));
        EXPECT_TRUE(item["insertText"].get<std::string>().starts_with("GPIO_Init(${1|GPIOA,"));
    }
    // On a name whose "(" is written, the name alone.
    const Json named = client.result("textDocument/completion", at(2, 5));
    for (const Json& item : named["items"])
        EXPECT_FALSE(item.contains("insertText")) << item.dump();
    // A chip's values only.
    Client chip(stm8s003());
    chip.open(firmware);
    // Character 30 lies in ITC_IRQ_CAN_RX (26 to 39); with STM8S003 chosen, the interrupt list
    // leaves out CAN_RX and keeps UART1_RX.
    const std::vector<std::string> irqs = labels(chip.result("textDocument/completion", at(4, 30)));
    EXPECT_EQ(std::count(irqs.begin(), irqs.end(), "ITC_IRQ_CAN_RX"), 0);
    EXPECT_EQ(std::count(irqs.begin(), irqs.end(), "ITC_IRQ_UART1_RX"), 1);
}

TEST(LspServer, SignatureHelpFollowsTheArgument) {
    Client client;
    client.open(firmware);
    // Characters 12, 20, 33 and 50 fall in GPIOB, GPIO_PIN_5, GPIO_PIN_6 after the "|", and the
    // mode, so both pins count as the second argument.
    for (const auto& [character, active] : std::vector<std::pair<int, int>>{{12, 0}, {20, 1}, {33, 1}, {50, 2}}) {
        SCOPED_TRACE(character);
        const Json help = client.result("textDocument/signatureHelp", at(2, character));
        ASSERT_FALSE(help.is_null());
        EXPECT_EQ(help["activeParameter"], active);
        const Json& signature = help["signatures"][0];
        const std::string label = signature["label"];
        EXPECT_EQ(label, "void GPIO_Init(GPIO_TypeDef* GPIOx, GPIO_Pin_TypeDef GPIO_Pin, GPIO_Mode_TypeDef GPIO_Mode)");
        // The parameter label is a pair of offsets into the signature label, start and end, rather
        // than a string.
        const Json& span = signature["parameters"][1]["label"];
        EXPECT_EQ(label.substr(span[0], span[1].get<std::size_t>() - span[0].get<std::size_t>()),
                  "GPIO_Pin_TypeDef GPIO_Pin");
        EXPECT_NE(signature["parameters"][1]["documentation"].get<std::string>().find("参数2"), std::string::npos);
    }
    EXPECT_TRUE(client.result("textDocument/signatureHelp", at(1, 3)).is_null());
}

TEST(LspServer, DiagnosticsAndTheirFixes) {
    Client client(stm8s003());
    client.open(firmware);
    const Json diagnostics = client.diagnostics();
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0]["code"], "not-in-list");
    EXPECT_EQ(diagnostics[0]["range"], (Json{{"start", position(3, 31)}, {"end", position(3, 55)}}));
    EXPECT_NE(diagnostics[0]["message"].get<std::string>().find("不是参数"), std::string::npos);
    // message carries the Chinese text; data.message_en carries the English one alongside it.
    EXPECT_NE(diagnostics[0]["data"]["message_en"].get<std::string>().find("is not a value"), std::string::npos);
    EXPECT_EQ(diagnostics[1]["code"], "not-on-chip");
    EXPECT_NE(diagnostics[1]["message"].get<std::string>().find("STM8S003"), std::string::npos);

    // The fix, as a code action on the mistyped mode; applied, the finding goes.
    const Json actions = client.result(
        "textDocument/codeAction",
        {{"textDocument", {{"uri", uri}}}, {"range", {{"start", position(3, 40)}, {"end", position(3, 40)}}},
         {"context", {{"diagnostics", Json::array()}}}});
    // An empty range inside the word is enough to find its one replacement action, even though
    // context.diagnostics is empty.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["kind"], "quickfix");
    EXPECT_EQ(actions[0]["title"], "改为 GPIO_MODE_OUT_PP_LOW_FAST");
    const Json& edit = actions[0]["edit"]["changes"][uri][0];
    // The action's edit goes back as an incremental change, and only the chip finding remains.
    client.change(Json::array({{{"range", edit["range"]}, {"text", edit["newText"]}}}));
    EXPECT_EQ(client.diagnostics().size(), 1u);
    // Nothing to fix elsewhere.
    EXPECT_EQ(client.result("textDocument/codeAction",
                            {{"textDocument", {{"uri", uri}}}, {"range", {{"start", position(1, 0)}, {"end", position(1, 5)}}},
                             {"context", {{"diagnostics", Json::array()}}}}),
              Json::array());
}

// ---- settings ---------------------------------------------------------------------

TEST(LspServer, SettingsComeFromTheWorkspaceTheClientAndChanges) {
    // Without a chip the CAN interrupt is fine.
    Client plain;
    plain.open(firmware);
    // Only the value that is not in the list.
    EXPECT_EQ(plain.diagnostics().size(), 1u);
    // A change re-checks the open document, in the language asked.
    plain.notify("workspace/didChangeConfiguration", {{"settings", {{"tavrelo", {{"device", "stm8s003"}, {"language", "en"}}}}}});
    ASSERT_EQ(plain.diagnostics().size(), 2u);
    // The settings under "tavrelo" take the device in lower case, and language "en" switches the
    // messages to English.
    EXPECT_EQ(plain.diagnostics()[1]["message"], "STM8S003 has no ITC_IRQ_CAN_RX");
    EXPECT_EQ(plain.server.options().settings.edition, Edition::v23);  // the chip's facts' edition

    // What cannot be read is said and changes nothing.
    const std::size_t before = plain.notifications.size();
    // Given outside "tavrelo", an unknown device and a casts that is no boolean each draw a
    // showMessage, and the chip stays STM8S003.
    plain.notify("workspace/didChangeConfiguration", {{"settings", {{"device", "STM9"}, {"casts", "yes"}}}});
    std::vector<std::string> said;
    for (std::size_t i = before; i < plain.notifications.size(); ++i)
        if (plain.notifications[i]["method"] == "window/showMessage") said.push_back(plain.notifications[i]["params"]["message"]);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("unknown device \"STM9\""), std::string::npos);
    EXPECT_EQ(plain.server.options().settings.device, *device_named("STM8S003"));

    // The workspace's file, under the client's options.
    const auto root = std::filesystem::temp_directory_path() / ("tavrelo-lsp-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root);
    std::ofstream(root / std::string(settings_file)) << R"({"device": "STM8S003", "casts": true})";
    // The settings file is read from the folder that rootUri names.
    Client workspace(Json::object(), {{"rootUri", "file://" + root.string()}});
    EXPECT_EQ(workspace.server.options().settings.device, *device_named("STM8S003"));
    EXPECT_TRUE(workspace.server.options().settings.casts);
    // A root given as workspaceFolders counts as well; casts false in initializationOptions
    // overrides the file's true, while the file's device stays.
    Client overridden({{"casts", false}}, {{"workspaceFolders", {{{"uri", "file://" + root.string()}, {"name", "w"}}}}});
    EXPECT_EQ(overridden.server.options().settings.device, *device_named("STM8S003"));
    EXPECT_FALSE(overridden.server.options().settings.casts);
    std::filesystem::remove_all(root);
    // A root that is no folder, or not even a well-formed address, is no trouble.
    for (const char* odd : {"file:///no/such%zz", "file:///tmp/%", "https://example.invalid/x", "file://"}) {
        // Malformed percent escapes, a scheme other than file, and an empty path: initialize still
        // answers with a result, and no device is set.
        Client client(Json::object(), {{"rootUri", odd}});
        EXPECT_EQ(client.server.options().settings.device, nullptr) << odd;
        EXPECT_TRUE(client.initialized.contains("result")) << client.initialized.dump();
    }
}

// ---- robustness -------------------------------------------------------------------

TEST(LspServer, HugeAndBinaryDocumentsAreNoTrouble) {
    Client client;
    std::string binary;
    // Every byte stays below 128, NUL and control characters included; 7919 is odd, so i * 7919 %
    // 128 runs through all 128 values.
    for (unsigned i = 0; i < 300000; ++i) binary += static_cast<char>(i * 7919u % 128);
    // An unfinished call with unbalanced parentheses and empty arguments ends the binary text.
    binary += "GPIO_Init(GPIOB, (((( GPIO_PIN_5 | ,,, |";
    client.open(binary);
    for (const char* method : {"textDocument/hover", "textDocument/completion", "textDocument/signatureHelp"})
        for (int line = 0; line < 5000; line += 997) client.request(method, at(line, 3));
    client.request("textDocument/hover", at(0, static_cast<int>(binary.size())));

    // One byte over largest_read_document.
    const std::string huge(largest_read_document + 1, 'x');
    const auto start = std::chrono::steady_clock::now();
    client.open(huge);
    // Too large to read: no findings, and the message before the last publish is a log line.
    EXPECT_EQ(client.diagnostics(), Json::array());
    EXPECT_EQ(client.notifications.rbegin()[1]["method"], "window/logMessage");
    EXPECT_TRUE(client.result("textDocument/hover", at(0, 5)).is_null());
    EXPECT_EQ(client.result("textDocument/completion", at(0, 5)), Json::array());
    // Refusing the large document has to stay quick.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Random requests of every method with random parameters, and random bytes
// cut into the framing: every request is answered once, nothing throws, and
// the stream version ends.
TEST(LspServer, FuzzedRequestsAndFraming) {
    // A fixed seed makes every run send the same messages, so a failure reproduces.
    std::mt19937 random(20261213);
    // A number from 0 to n - 1.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<std::string> methods = {
        "textDocument/hover", "textDocument/completion", "textDocument/signatureHelp", "textDocument/codeAction",
        "textDocument/didOpen", "textDocument/didChange", "textDocument/didClose", "workspace/didChangeConfiguration",
        "initialize", "shutdown", "nothing/such"};
    // Values of every JSON type, plus boundary numbers and real positions, the uri and the text,
    // for random params.
    const std::vector<Json> values = {nullptr, 0, -1, 2147483647, 1e300, "", "x", Json::array(), Json::object(), true,
                                      position(2, 20), uri, firmware, Json{{"device", "STM8S003"}}};
    const auto value = [&] { return values[pick(static_cast<int>(values.size()))]; };
    Client client;
    client.open(firmware);
    for (int i = 0; i < 3000; ++i) {
        Json params = at(pick(8), pick(80));
        for (const char* key : {"textDocument", "position", "range", "contentChanges", "settings", "text", "context"})
            if (pick(3) == 0) params[key] = value();
        if (pick(4) == 0) params["contentChanges"] = Json::array({{{"range", {{"start", position(pick(8), pick(80))},
                                                                             {"end", position(pick(8), pick(80))}}},
                                                                   {"text", pick(2) ? "GPIO_PIN_3 |" : "\n😀("}}});
        if (pick(5) == 0) params["textDocument"] = {{"uri", uri}, {"text", firmware.substr(0, pick(200))}};
        // The size minus one keeps "nothing/such", the last method, out of this pick.
        const std::string method = methods[pick(static_cast<int>(methods.size()) - 1)];
        // Skipped, because after shutdown ordinary requests are refused.
        if (method == "shutdown") continue;
        const bool request = pick(2) == 0;
        Json message = {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
        if (request) message["id"] = i;
        std::vector<Json> out;
        ASSERT_NO_THROW(out = client.server.handle(message)) << message.dump();
        const auto answers = std::count_if(out.begin(), out.end(), [&](const Json& m) { return m.contains("id"); });
        // A request gets exactly one answer with an id, even when its params are wrong; a
        // notification gets none.
        EXPECT_EQ(answers, request ? 1 : 0) << message.dump();
    }
    // Bytes: framed messages cut, joined and sprinkled with noise.
    std::string stream = conversation({{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}}});
    for (int i = 0; i < 2000; ++i) {
        // pick(4) chooses among hover, completion, signatureHelp and codeAction.
        std::string piece = frame(Json{{"jsonrpc", "2.0"}, {"id", i}, {"method", methods[pick(4)]}, {"params", at(pick(8), pick(80))}}.dump());
        // Up to three bytes of each frame are overwritten with random values, possibly in the
        // header, which corrupts the lengths.
        for (int n = pick(4); n > 0; --n) piece[pick(static_cast<int>(piece.size()))] = static_cast<char>(random());
        stream += piece;
    }
    std::istringstream in(stream);
    std::ostringstream out;
    const auto start = std::chrono::steady_clock::now();
    // serve returns 0 at the end of the input, however much of it could not be read.
    EXPECT_EQ(serve(in, out), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // Whatever does get through comes out as a response or a notification.
    for (const Json& reply : replies(out.str())) EXPECT_TRUE(reply.contains("id") || reply.contains("method"));
}

}  // namespace
}  // namespace tavrelo::cli::lsp
