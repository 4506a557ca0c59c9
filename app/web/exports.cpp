// The interface as C functions for the page's JavaScript. Each answer stays
// valid until the next call of the same function.
#include <emscripten/emscripten.h>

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

EMSCRIPTEN_KEEPALIVE const char* tavrelo_search(const char* query, const char* page_settings) {
    static std::string answer;
    return keep(answer, tavrelo::web::search_json(query, page_settings));
}

EMSCRIPTEN_KEEPALIVE const char* tavrelo_snippet(const char* reference, const char* settings, const char* page_settings) {
    static std::string answer;
    return keep(answer, tavrelo::web::snippet_json(reference, settings, page_settings));
}

}
