// Search hits as the desktop programs' trees show them: under their modules,
// the modules in the order of their best hit, each module's hits in the
// search's order (by rank, then tree order). An entry reads "label  function",
// so the library's name is seen beside the Chinese one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/search.h"

namespace tavrelo {

struct ModuleHits {
    const Module* module;
    std::vector<Entry> entries;
};

inline std::vector<ModuleHits> hits_by_module(const std::vector<SearchHit>& hits) {
    std::vector<ModuleHits> groups;
    for (const SearchHit& hit : hits) {
        auto group = groups.begin();
        while (group != groups.end() && group->module != &hit.entry.module()) ++group;
        if (group == groups.end()) group = groups.insert(groups.end(), {&hit.entry.module(), {}});
        group->entries.push_back(hit.entry);
    }
    return groups;
}

inline std::string hit_label(const Entry& entry) {
    return std::string(entry.label()) + "  " + std::string(entry.function());
}

// What the tree shows when nothing matches the query.
inline std::string no_hits_text(std::string_view query) {
    return "没有找到“" + std::string(trimmed_query(query)) + "”";
}

}  // namespace tavrelo
