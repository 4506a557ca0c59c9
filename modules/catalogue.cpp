// The catalogue: the About entry, then the modules in tree order.
#include "catalogue/vocabulary.h"
#include "modules/modules.h"

namespace tavrelo {

namespace modules {
extern const Vocabulary vocabulary;  // vocabulary.cpp
}

namespace {

#define TAVRELO_MODULE_ADDRESS(name) &modules::name,
constexpr const Module* tree_order[] = {TAVRELO_MODULES(TAVRELO_MODULE_ADDRESS)};
#undef TAVRELO_MODULE_ADDRESS

}  // namespace

const Catalogue& catalogue() {
    static constexpr Catalogue the_catalogue{"Tavrelo v1.0 By Korvane", {"关于Tavrelo", 128}, tree_order,
                                                 &modules::vocabulary};
    return the_catalogue;
}

}  // namespace tavrelo
