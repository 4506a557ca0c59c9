/*
 * Builds the rows of the tree from a catalogue, either the whole list or the hits of a search, and
 * tells which rows the arrow keys reach. A row points to its module by index in the same vector,
 * so each module row is pushed before its entries, and an entry's parent is the size of the vector
 * just before its module went in. catalogue_rows takes each module's expansion from the caller's
 * set. hit_rows expands every module so that all hits show at once, and row_visible reads that
 * flag through the parent index.
 */
#include "catalogue/navigation.h"

#include <algorithm>

#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/search_results.h"
#include "catalogue/session.h"

namespace tavrelo {
namespace {

// Unicode's White_Space characters.
bool is_blank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

TreeRow module_row(const Module& module, bool expanded) {
    return {.kind = TreeRow::Kind::module,
            .text = std::string(module.label),
            .reference = std::string(module.name),
            .expanded = expanded};
}

// An entry that writes no snippet is still listed but greyed.
TreeRow entry_row(const Entry& entry, int parent, std::string text) {
    return {.kind = TreeRow::Kind::entry,
            .parent = parent,
            .text = std::move(text),
            .reference = reference_of(entry),
            .entry = entry,
            .greyed = !entry.writes_snippet()};
}

}  // namespace

// Decodes one UTF-8 character at a time. A byte sequence that does not decode makes the query a
// real search, and the empty query counts as blank.
bool blank_query(std::string_view query) {
    while (!query.empty()) {
        const Utf8Char c = next_utf8(query);
        if (!c.valid || !is_blank(c.code)) return false;
        query.remove_prefix(c.length);
    }
    return true;
}

std::vector<TreeRow> catalogue_rows(const Catalogue& catalogue, const Settings& settings,
                                    const std::set<std::string, std::less<>>& expanded) {
    std::vector<TreeRow> rows;
    rows.push_back({.kind = TreeRow::Kind::about, .text = std::string(catalogue.about.label)});
    for (const Module* module : offered_modules(catalogue, settings)) {
        // The index the module row is about to take; its entries store it as their parent.
        const int parent = static_cast<int>(rows.size());
        rows.push_back(module_row(*module, expanded.contains(module->name)));
        for (const Entry& entry : entries(*module, settings)) rows.push_back(entry_row(entry, parent, std::string(entry.label())));
    }
    return rows;
}

std::vector<TreeRow> hit_rows(const Catalogue& catalogue, std::string_view query, const Settings& settings) {
    const std::vector<SearchHit> hits = search(catalogue, query, settings);
    std::vector<TreeRow> rows;
    if (hits.empty()) {
        rows.push_back({.kind = TreeRow::Kind::nothing_found, .text = no_hits_text(catalogue, query, settings)});
        return rows;
    }
    for (const ModuleHits& group : hits_by_module(hits)) {
        const int parent = static_cast<int>(rows.size());
        rows.push_back(module_row(*group.module, true));
        for (const Entry& entry : group.entries) {
            // Each grouped entry is matched back to its hit by its module's address and its
            // position, so that its highlight ranges and note come from the hit that found it.
            const auto hit = std::find_if(hits.begin(), hits.end(), [&](const SearchHit& h) {
                return &h.entry.module() == &entry.module() && h.entry.position() == entry.position();
            });
            TreeRow row = entry_row(entry, parent, hit_label(entry));
            row.ranges = label_ranges(*hit);
            row.note = vocabulary_note(*hit);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool row_visible(const std::vector<TreeRow>& rows, int row) {
    // Indices out of range, including -1, are never visible. A top-level row such as About or a
    // module, whose parent is -1, always is.
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    const TreeRow& shown = rows[static_cast<std::size_t>(row)];
    if (shown.kind == TreeRow::Kind::nothing_found) return false;
    return shown.parent < 0 || rows[static_cast<std::size_t>(shown.parent)].expanded;
}

}  // namespace tavrelo
