// The interface as C functions for the page's JavaScript. Texts come in as
// UTF-8 in memory the page allocated (a pane of megabytes does not fit on the
// stack); each answer stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "app/web/interface.h"

namespace {

const char* keep(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tavrelo_settings() {
    static std::string answer;
    return keep(answer, tavrelo::web::settings_json());
}

EMSCRIPTEN_KEEPALIVE const char* tavrelo_tree(const char* page_settings) {
    static std::string answer;
    return keep(answer, tavrelo::web::tree_json(page_settings));
}

EMSCRIPTEN_KEEPALIVE const char* tavrelo_panel(const char* reference, const char* settings, const char* page_settings) {
    static std::string answer;
    return keep(answer, tavrelo::web::panel_json(reference, settings, page_settings));
}

EMSCRIPTEN_KEEPALIVE const char* tavrelo_act(const char* action, const char* argument) {
    static std::string answer;
    return keep(answer, tavrelo::web::session_act(action, argument));
}

// `pane` null: no pane was kept; `unreadable`: why the kept pane could not be read, or "".
EMSCRIPTEN_KEEPALIVE const char* tavrelo_restore(const char* state, const char* pane, const char* unreadable) {
    static std::string answer;
    return keep(answer, tavrelo::web::session_restore(
                            state, pane != nullptr ? std::optional<std::string_view>(pane) : std::nullopt,
                            unreadable));
}

EMSCRIPTEN_KEEPALIVE const char* tavrelo_kept() {
    static std::string answer;
    return keep(answer, tavrelo::web::session_kept());
}

EMSCRIPTEN_KEEPALIVE const char* tavrelo_help() {
    static std::string answer;
    return keep(answer, tavrelo::web::help_json());
}

}
