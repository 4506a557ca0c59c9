// `tavrelo-cli lsp`: a language server for the library's calls in C files,
// over the editors' protocol (JSON-RPC on standard input and output). What
// it knows comes from the call reader (catalogue/reader.h) and the panels:
// hover, completion of functions and argument values, signature help,
// diagnostics with their fixes as code actions.
//
// Settings (the command line's words): {"library": "classic" | "2.3",
// "device": "STM8S003" | ... | "all", "casts": true | false, "language":
// "zh" | "en"}, read in turn from the file `.tavrelo.json` at the workspace's
// root, the client's initializationOptions, and each
// workspace/didChangeConfiguration (its "tavrelo" section, or the settings
// themselves); a change re-checks every open document.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/lsp/protocol.h"
#include "catalogue/reader.h"
#include "catalogue/settings.h"

namespace tavrelo::cli::lsp {

// The settings the server writes and checks for.
struct Options {
    Settings settings;
    Language language = Language::chinese;
};

// Reads settings from `given` (the words above) over `options`; what cannot
// be read is left as it was and said in the returned lines.
std::vector<std::string> read_options(const Json& given, Options& options);

inline constexpr std::string_view settings_file = ".tavrelo.json";

// Documents larger than this are kept but not read: no answers, no
// diagnostics, one message saying so.
inline constexpr std::size_t largest_read_document = 8u << 20;

class Server {
public:
    explicit Server(Options defaults = {});
    ~Server();

    // One message's bytes in, the messages to send back out (the response,
    // then notifications such as diagnostics).
    std::vector<Json> handle_text(std::string_view body);
    std::vector<Json> handle(const Json& message);

    bool exited() const { return state_ == State::exited; }
    // 0 after shutdown then exit, 1 for an exit without shutdown.
    int exit_status() const { return shutdown_ ? 0 : 1; }

    const Options& options() const { return options_; }

private:
    enum class State { starting, running, exited } state_ = State::starting;
    struct Document;
    using Handler = Json (Server::*)(const Json& params);

    Json initialize(const Json& params);
    Json shutdown(const Json& params);
    Json hover(const Json& params);
    Json completion(const Json& params);
    Json signature_help(const Json& params);
    Json code_action(const Json& params);
    void did_open(const Json& params);
    void did_change(const Json& params);
    void did_close(const Json& params);
    void did_change_configuration(const Json& params);

    void apply_options(const Json& given, std::string_view from);
    void check(const std::string& uri);  // diagnostics out
    Document* document(const Json& params);
    const Reading& reading(Document& document);
    void log(std::string_view text, int type = 3);

    Options options_;
    std::optional<Reader> reader_;
    std::map<std::string, std::unique_ptr<Document>> documents_;
    std::optional<Json> function_items_;  // completion of function names, made once per settings
    std::vector<Json> outgoing_;
    bool shutdown_ = false;
};

// Serves `in` to `out` until exit or the input's end; the process's status.
int serve(std::istream& in, std::ostream& out, Options defaults = {});

}  // namespace tavrelo::cli::lsp
