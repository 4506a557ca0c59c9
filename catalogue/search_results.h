// Search hits as the desktop programs' trees show them: under their modules,
// the modules in the order of their best hit, each module's hits in the
// search's order (by rank, then tree order). An entry reads "label  function",
// so the library's name is seen beside the Chinese one.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/device.h"
#include "catalogue/reader.h"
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

// With a chip chosen, what it lacks of the best hits a query finds on every
// chip: their modules, entries or list items, at most three ("CAN"); empty
// without a chip, or when no other chip has them either.
inline std::vector<std::string> lacking_on_device(const Catalogue& catalogue, std::string_view query,
                                                  const Settings& settings) {
    const Device* device = settings.device;
    if (device == nullptr) return {};
    Settings every_chip = settings;
    every_chip.device = nullptr;
    const std::vector<SearchHit> hits = search(catalogue, query, every_chip);
    std::vector<std::string> lacking;
    for (const SearchHit& hit : hits) {
        // The best hits only: the others matched less of the query.
        const SearchHit& best = hits.front();
        if (hit.words_matched != best.words_matched || hit.rank != best.rank || hit.typo != best.typo) break;
        const Module& module = hit.entry.module();
        std::string what;
        if (!device->has_module(module.name)) {
            what = module.name;
        } else if (!device->has_entry(module.name, hit.entry.position())) {
            what = hit.entry.function();
        } else {
            for (std::size_t i = 0; i < hit.match_count && what.empty(); ++i) {
                const WordMatch& match = hit.matches[i];
                const bool token = match.place == MatchPlace::token || match.place == MatchPlace::other_token;
                if (token && !device->has_token(match.text)) what = match.text;
            }
        }
        if (!what.empty() && std::find(lacking.begin(), lacking.end(), what) == lacking.end()) lacking.push_back(what);
        if (lacking.size() == 3) break;
    }
    return lacking;
}

// What the chip lacks, in the program's language: "STM8S003 没有 CAN、UART2"
// in the windows, "STM8S003 has no CAN, UART2" on the command line.
inline std::string lacking_text(const Device& device, const std::vector<std::string>& lacking, Language language) {
    const bool chinese = language == Language::chinese;
    std::string text = std::string(device.name) + (chinese ? " 没有 " : " has no ");
    for (std::size_t i = 0; i < lacking.size(); ++i) text.append(i == 0 ? "" : chinese ? "、" : ", ").append(lacking[i]);
    return text;
}

// The same with the settings searched in: with a chip chosen, a query whose
// hits only other chips have says what the chip lacks ("STM8S003 没有 CAN").
inline std::string no_hits_text(const Catalogue& catalogue, std::string_view query, const Settings& settings) {
    const std::vector<std::string> lacking = lacking_on_device(catalogue, query, settings);
    if (lacking.empty()) return no_hits_text(query);
    return lacking_text(*settings.device, lacking, Language::chinese);
}

}  // namespace tavrelo
