/*
 * Serves the language protocol for catalogue-checked source text. serve reads framed messages and
 * passes each one to Server::handle, which sends it to a request or notification handler and
 * returns the response followed by any notifications the handler queued in outgoing_. Open
 * documents are kept by URI with a cached Reading, which is cleared on every edit or settings
 * change. check then publishes fresh diagnostics. The state goes from starting to running at
 * initialize; after shutdown, only exit is honoured. Options come from a workspace settings file,
 * initializationOptions and later configuration changes, and a change rebuilds the shared Reader.
 */
#include "app/cli/lsp/server.h"

#include <cctype>
#include <csignal>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/cli/commands.h"
#include "app/cli/lsp/features.h"
#include "catalogue/catalogue.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"

#ifndef TAVRELO_VERSION
#define TAVRELO_VERSION "1.0"
#endif

namespace tavrelo::cli::lsp {

// A document as the client holds it, and what was read from it, kept until
// it or the settings change.
struct Server::Document {
    // The full text as last synchronised from the client.
    std::string text;
    // Filled on first need by Server::reading; reset whenever the text or the settings change.
    std::optional<Reading> reading;
    // Keeps the too-large notice to one log per opened document.
    bool too_large_said = false;
};

namespace {

Json error_response(const Json& id, int code, std::string message) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", std::move(message)}}}};
}

Json notification(std::string_view method, Json params) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

// A request's parameters were not what the method takes.
struct BadParams {
    std::string message;
};

// Returns a shared null for a non-object or a missing name, so lookups can be chained without
// checks or exceptions.
const Json& member(const Json& object, const char* name) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

std::string uri_of(const Json& params) {
    const Json& uri = member(member(params, "textDocument"), "uri");
    // BadParams becomes an invalid-params error for requests, and a logged error for
    // notifications.
    if (!uri.is_string()) throw BadParams{"textDocument.uri is missing"};
    return uri.get<std::string>();
}

// "file:///home/a%20b" to "/home/a b"; nothing for another scheme.
std::optional<std::string> file_path(std::string_view uri) {
    // "%XX" is decoded only when two hex digits follow it; any other "%" is kept as written.
    if (!uri.starts_with("file://")) return std::nullopt;
    uri.remove_prefix(7);
    std::string path;
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) && hex(uri[i + 2])) {
            path += static_cast<char>(std::stoi(std::string(uri.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    return path;
}

// An unknown name returns chinese with `known` false, so the caller can report it instead of
// applying it.
Language language_named(std::string_view name, bool& known) {
    known = true;
    if (name == "zh" || name == "chinese" || name == "zh-cn") return Language::chinese;
    if (name == "en" || name == "english") return Language::english;
    known = false;
    return Language::chinese;
}

// A position's line and UTF-16 column, or BadParams.
std::pair<int, int> position_in(const Json& params, const char* name) {
    const Json& position = member(params, name);
    const Json& line = member(position, "line");
    const Json& character = member(position, "character");
    if (!line.is_number_integer() || !character.is_number_integer())
        throw BadParams{std::string(name) + " needs a line and a character"};
    // A value outside int's range throws a Json exception, which handle turns into invalid params.
    return {line.get<int>(), character.get<int>()};
}

std::size_t offset_of(const LineIndex& lines, std::pair<int, int> position) {
    return lines.offset(position.first, position.second);
}

}  // namespace

// Works on a copy and assigns it back at the end. Each valid setting takes effect, an invalid one
// keeps its previous value, and each problem is returned as text.
std::vector<std::string> read_options(const Json& given, Options& options) {
    std::vector<std::string> problems;
    if (given.is_null()) return problems;
    if (!given.is_object()) return {"settings must be an object"};
    // A client may send its whole configuration, or only this server's part.
    const Json& own = given.contains("tavrelo") ? given["tavrelo"] : given;
    if (!own.is_object()) return {"settings must be an object"};
    Options read = options;
    bool library_given = false;
    if (const Json& library = member(own, "library"); !library.is_null()) {
        const auto edition = library.is_string() ? edition_named(library.get<std::string>()) : std::nullopt;
        // Sets the edition and notes that the library was named, so a clash with the device can be
        // reported below.
        if (edition) read.settings.edition = *edition, library_given = true;
        else problems.push_back("unknown library " + library.dump() + " (classic or 2.3)");
    }
    if (const Json& device = member(own, "device"); !device.is_null()) {
        const auto found = device.is_string() ? device_named(device.get<std::string>()) : std::nullopt;
        if (found) read.settings.device = *found;
        else problems.push_back("unknown device " + device.dump() + " (a device such as STM8S003, or all)");
    }
    if (const Json& casts = member(own, "casts"); !casts.is_null()) {
        if (casts.is_boolean()) read.settings.casts = casts.get<bool>();
        else problems.push_back("casts must be true or false");
    }
    if (const Json& language = member(own, "language"); !language.is_null()) {
        bool known = false;
        const Language chosen = language.is_string() ? language_named(language.get<std::string>(), known)
                                                      : Language::chinese;
        if (known) read.language = chosen;
        else problems.push_back("unknown language " + language.dump() + " (zh or en)");
    }
    // A device's facts are of one edition, which it brings with it.
    if (const Device* device = read.settings.device) {
        // The clash is reported only when the library was named in this same message.
        if (library_given && read.settings.edition != device->edition)
            problems.push_back("device " + std::string(device->name) + " is written for library " +
                               std::string(device->edition.name()));
        // Whenever a device is set, the settings pass through settled.
        read.settings = settled(read.settings);
    }
    options = read;
    return problems;
}

Server::Server(Options defaults) : options_(defaults) {}
Server::~Server() = default;

// type is the protocol's message type: 1 for error, 2 for warning. The note is queued and sent
// after the current reply.
void Server::log(std::string_view text, int type) {
    outgoing_.push_back(notification("window/logMessage", {{"type", type}, {"message", "tavrelo: " + std::string(text)}}));
}

void Server::apply_options(const Json& given, std::string_view from) {
    // Each problem is shown to the user as a warning that names its source.
    const Options before = options_;
    for (const std::string& problem : read_options(given, options_))
        outgoing_.push_back(notification("window/showMessage",
                                         {{"type", 2}, {"message", "tavrelo (" + std::string(from) + "): " + problem}}));
    const Settings& a = before.settings;
    const Settings& b = options_.settings;
    // When edition, device, casts and language are all unchanged, the current reader and cached
    // readings are kept.
    if (reader_ && a.edition == b.edition && a.device == b.device && a.casts == b.casts &&
        before.language == options_.language)
        return;
    // A new reader drops the cached function items and every document's reading, then rechecks
    // every open document so its diagnostics match the new settings and language.
    reader_.emplace(catalogue(), options_.settings);
    function_items_.reset();
    for (auto& [uri, document] : documents_) {
        document->reading.reset();
        check(uri);
    }
}

std::vector<Json> Server::handle_text(std::string_view body) {
    Json message;
    try {
        message = Json::parse(body);
    } catch (const Json::exception& e) {
        // A body that is not JSON gets a parse error with a null id, since no id could be read.
        return {error_response(nullptr, error::parse_error, std::string("not JSON: ") + e.what())};
    }
    return handle(message);
}

std::vector<Json> Server::handle(const Json& message) {
    // Notifications queued by an earlier message are dropped before this one is handled.
    outgoing_.clear();
    if (!message.is_object()) return {error_response(nullptr, error::invalid_request, "a message must be an object")};
    const Json& method_json = member(message, "method");
    const bool is_request = message.contains("id");
    const Json id = is_request ? message["id"] : Json();
    // An id that is neither an integer nor a string is rejected with a null id, since it cannot be
    // echoed back.
    if (is_request && !id.is_number_integer() && !id.is_string())
        return {error_response(nullptr, error::invalid_request, "an id must be a number or a string")};
    if (!method_json.is_string()) {
        // A client's answer to a request of ours (we send none): nothing to do.
        if (is_request && (message.contains("result") || message.contains("error"))) return {};
        return {error_response(id, error::invalid_request, "a message needs a method")};
    }
    const std::string method = method_json.get<std::string>();
    const Json& params = member(message, "params");

    static const std::map<std::string_view, Handler> requests = {
        {"initialize", &Server::initialize},
        {"shutdown", &Server::shutdown},
        {"textDocument/hover", &Server::hover},
        {"textDocument/completion", &Server::completion},
        {"textDocument/signatureHelp", &Server::signature_help},
        {"textDocument/codeAction", &Server::code_action},
    };
    using Notice = void (Server::*)(const Json&);
    static const std::map<std::string_view, Notice> notices = {
        {"textDocument/didOpen", &Server::did_open},
        {"textDocument/didChange", &Server::did_change},
        {"textDocument/didClose", &Server::did_close},
        {"workspace/didChangeConfiguration", &Server::did_change_configuration},
    };

    // exit is honoured in any state, also before initialize, and gets no reply.
    if (method == "exit") {
        state_ = State::exited;
        return {};
    }
    std::vector<Json> out;
    if (!is_request) {
        const auto notice = notices.find(method);
        // Before initialize and after shutdown notifications are dropped, as
        // are those the server does not take ($/cancelRequest, didSave, ...).
        if (notice == notices.end() || state_ != State::running || shutdown_) return {};
        try {
            (this->*notice->second)(params);
        } catch (const BadParams& bad) {
            log(method + ": " + bad.message, 1);
        } catch (const std::exception& e) {
            log(method + ": " + e.what(), 1);
        }
        return std::move(outgoing_);
    }
    const auto request = requests.find(method);
    // Checks run in order: not yet initialized, initialize repeated, already shut down, unknown
    // method.
    if (state_ == State::starting && method != "initialize")
        return {error_response(id, error::server_not_initialized, "initialize first")};
    if (state_ == State::running && method == "initialize")
        return {error_response(id, error::invalid_request, "initialize was already called")};
    if (shutdown_) return {error_response(id, error::invalid_request, "the server is shut down; exit is expected")};
    if (request == requests.end()) return {error_response(id, error::method_not_found, "no method " + method)};
    Json response;
    try {
        response = {{"jsonrpc", "2.0"}, {"id", id}, {"result", (this->*request->second)(params)}};
    } catch (const BadParams& bad) {
        response = error_response(id, error::invalid_params, bad.message);
    } catch (const Json::exception& e) {
        response = error_response(id, error::invalid_params, e.what());
    } catch (const std::exception& e) {
        response = error_response(id, error::internal_error, e.what());
    }
    out.push_back(std::move(response));
    // Notifications queued by the handler, such as logs or diagnostics, are sent after the
    // response.
    for (Json& message : outgoing_) out.push_back(std::move(message));
    outgoing_.clear();
    return out;
}

Json Server::initialize(const Json& params) {
    // Set first, so the documents checked while options are applied find the server running.
    state_ = State::running;
    // The settings file at the workspace's root, then the client's options.
    std::optional<std::string> root;
    // The root is the first workspace folder, else rootUri, else rootPath.
    if (const Json& folders = member(params, "workspaceFolders"); folders.is_array() && !folders.empty())
        if (const Json& uri = member(folders[0], "uri"); uri.is_string()) root = file_path(uri.get<std::string>());
    if (!root)
        if (const Json& uri = member(params, "rootUri"); uri.is_string()) root = file_path(uri.get<std::string>());
    if (!root)
        if (const Json& path = member(params, "rootPath"); path.is_string()) root = path.get<std::string>();
    if (root) {
        const std::string path = *root + "/" + std::string(settings_file);
        if (std::ifstream file(path); file) {
            // Parses without throwing: a file that is not JSON is reported as a warning and
            // ignored.
            const Json read = Json::parse(file, nullptr, false);
            if (read.is_discarded()) log(path + " is not JSON; it is left unread", 2);
            else apply_options(read, std::string(settings_file));
        }
    }
    // Applied after the file, so the client's options override it field by field.
    apply_options(member(params, "initializationOptions"), "initializationOptions");
    if (!reader_) reader_.emplace(catalogue(), options_.settings);
    // change 2 announces incremental sync, which did_change applies range by range. The trigger
    // characters reopen completion and signature help inside argument lists.
    return {
        {"capabilities",
         {{"positionEncoding", "utf-16"},
          {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
          {"hoverProvider", true},
          {"completionProvider", {{"triggerCharacters", {"(", ",", "|", " "}}, {"resolveProvider", false}}},
          {"signatureHelpProvider", {{"triggerCharacters", {"(", ","}}, {"retriggerCharacters", {"|", " "}}}},
          {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}}}},
        {"serverInfo", {{"name", "tavrelo"}, {"version", TAVRELO_VERSION}}},
    };
}

Json Server::shutdown(const Json&) {
    // Later requests are refused and notifications dropped; the null result is the protocol's
    // answer to shutdown.
    shutdown_ = true;
    return nullptr;
}

void Server::did_change_configuration(const Json& params) {
    apply_options(member(params, "settings"), "workspace/didChangeConfiguration");
}

void Server::did_open(const Json& params) {
    const std::string uri = uri_of(params);
    const Json& text = member(member(params, "textDocument"), "text");
    if (!text.is_string()) throw BadParams{"textDocument.text is missing"};
    // Reopening a URI replaces its document and reading entirely.
    auto& document = documents_[uri];
    document = std::make_unique<Document>();
    document->text = text.get<std::string>();
    check(uri);
}

void Server::did_change(const Json& params) {
    // Changes to a document that was never opened are ignored.
    Document* doc = document(params);
    if (doc == nullptr) return;
    const Json& changes = member(params, "contentChanges");
    if (!changes.is_array()) throw BadParams{"contentChanges is missing"};
    for (const Json& change : changes) {
        const Json& text = member(change, "text");
        if (!text.is_string()) throw BadParams{"a content change without text"};
        const Json& range = member(change, "range");
        if (range.is_null()) {
            doc->text = text.get<std::string>();
            continue;
        }
        // The line index is rebuilt for each change, because each range refers to the text as the
        // previous change left it.
        const LineIndex lines(doc->text);
        std::size_t from = offset_of(lines, position_in(range, "start")), to = offset_of(lines, position_in(range, "end"));
        // Reversed ends are swapped so the replaced length is never negative.
        if (to < from) std::swap(from, to);
        doc->text.replace(from, to - from, text.get<std::string>());
    }
    doc->reading.reset();
    check(uri_of(params));
}

void Server::did_close(const Json& params) {
    const std::string uri = uri_of(params);
    documents_.erase(uri);
    // Publishing an empty list clears the closed file's diagnostics in the editor.
    outgoing_.push_back(notification("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", Json::array()}}));
}

Server::Document* Server::document(const Json& params) {
    const auto found = documents_.find(uri_of(params));
    return found == documents_.end() ? nullptr : found->second.get();
}

const Reading& Server::reading(Document& document) {
    // The text is read at most once between changes; hover-free requests such as code actions
    // reuse the result.
    if (!document.reading) document.reading = reader_->read(document.text);
    return *document.reading;
}

void Server::check(const std::string& uri) {
    Document& document = *documents_.at(uri);
    Json diagnostics = Json::array();
    // A document past largest_read_document is not read and gets an empty diagnostics list.
    if (document.text.size() > largest_read_document) {
        if (!document.too_large_said)
            log(uri + " is larger than " + std::to_string(largest_read_document >> 20) + " MiB; it is not read", 2);
        document.too_large_said = true;
    } else {
        const LineIndex lines(document.text);
        for (const Finding& finding : reading(document).findings)
            diagnostics.push_back(diagnostic(finding, lines, options_.language));
    }
    outgoing_.push_back(notification("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", diagnostics}}));
}


Json Server::hover(const Json& params) {
    const auto position = position_in(params, "position");
    Document* doc = document(params);
    // The same size limit as check applies, so no request reads a document that check refused.
    if (doc == nullptr || doc->text.size() > largest_read_document) return nullptr;
    const LineIndex lines(doc->text);
    return hover_at(*reader_, doc->text, lines, offset_of(lines, position));
}

Json Server::completion(const Json& params) {
    const auto position = position_in(params, "position");
    Document* doc = document(params);
    if (doc == nullptr || doc->text.size() > largest_read_document) return Json::array();
    // The function items are built on the first completion and kept until the settings change.
    if (!function_items_) function_items_ = function_items(options_.settings);
    const LineIndex lines(doc->text);
    return completion_at(*reader_, doc->text, lines, offset_of(lines, position), *function_items_);
}

Json Server::signature_help(const Json& params) {
    const auto position = position_in(params, "position");
    Document* doc = document(params);
    if (doc == nullptr || doc->text.size() > largest_read_document) return nullptr;
    const LineIndex lines(doc->text);
    return signature_at(*reader_, doc->text, offset_of(lines, position));
}

Json Server::code_action(const Json& params) {
    const Json& range = member(params, "range");
    const auto start = position_in(range, "start"), end = position_in(range, "end");
    Json actions = Json::array();
    Document* doc = document(params);
    if (doc == nullptr || doc->text.size() > largest_read_document) return actions;
    const LineIndex lines(doc->text);
    const std::size_t from = offset_of(lines, start), to = offset_of(lines, end);
    const std::string uri = uri_of(params);
    for (const Finding& finding : reading(*doc).findings)
        if (finding.range.offset <= to && from <= finding.range.end())
            if (Json action = lsp::code_action(finding, lines, options_.language, uri); !action.is_null())
                actions.push_back(std::move(action));
    return actions;
}

int serve(std::istream& in, std::ostream& out, Options defaults) {
#ifdef SIGPIPE
    // A client that vanishes makes writes fail, which ends the loop below.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    Server server(defaults);
    while (true) {
        const Framed framed = read_message(in);
        std::vector<Json> replies;
        switch (framed.status) {
        // The input closing ends the loop with status 0, whether or not exit was received.
        case Framed::Status::end: return 0;
        case Framed::Status::malformed:
        case Framed::Status::too_large:
            // Malformed or oversized messages are logged as errors and skipped; serving goes on.
            replies.push_back(notification("window/logMessage",
                                           {{"type", 1}, {"message", "tavrelo: skipped " + framed.problem}}));
            break;
        case Framed::Status::message: replies = server.handle_text(framed.body); break;
        }
        for (const Json& reply : replies) out << lsp::framed(reply);
        out.flush();
        // A failed write, for example to a client that is gone, ends the loop with status 1.
        if (!out) return 1;
        if (server.exited()) return server.exit_status();
    }
}

}  // namespace tavrelo::cli::lsp

namespace tavrelo::cli {

int serve_editor(std::istream& in, std::ostream& out, const Settings& settings) {
    // The given settings become the defaults that the workspace file and the client's options can
    // then change.
    return lsp::serve(in, out, {settings});
}

}  // namespace tavrelo::cli
