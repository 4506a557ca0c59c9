// The catalogue: the About entry, then the modules in tree order.
#include "catalogue/search_index.h"
#include "catalogue/vocabulary.h"
#include "modules/modules.h"

namespace tavrelo {

namespace modules {
extern const Vocabulary vocabulary;  // vocabulary.cpp
#ifdef TAVRELO_SEARCH_TABLES
extern const search_index::Prebuilt search_tables;  // written at build time by tools/search_index.cpp
constexpr const search_index::Prebuilt* search_index = &search_tables;
#else
constexpr const search_index::Prebuilt* search_index = nullptr;  // search builds it at its first use
#endif
}  // namespace modules

namespace {

#define TAVRELO_MODULE_ADDRESS(name) &modules::name,
constexpr const Module* tree_order[] = {TAVRELO_MODULES(TAVRELO_MODULE_ADDRESS)};
#undef TAVRELO_MODULE_ADDRESS

}  // namespace

const Catalogue& catalogue() {
    static constexpr Catalogue the_catalogue{"Tavrelo v1.0 By Korvane", {"关于Tavrelo"}, tree_order,
                                                 &modules::vocabulary, modules::search_index};
    return the_catalogue;
}

}  // namespace tavrelo
