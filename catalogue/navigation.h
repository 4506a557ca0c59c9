// What the tree shows, as rows every front end draws the same way: the
// catalogue under the current edition and chip, or, while a search is under
// way, its hits under their modules. The session (session.h) holds the rows,
// which of them is selected and which modules are expanded; a front end
// fills its tree or list from them and finds its item by a row's index or
// reference, never by formatting or parsing one.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/search.h"
#include "catalogue/settings.h"

namespace tavrelo {

struct TreeRow {
    enum class Kind : std::uint8_t {
        about,          // 关于Tavrelo, first in the catalogue tree
        module,         // a module node
        entry,          // an entry of the catalogue, or a hit
        nothing_found,  // the one line of a search that found nothing: 没有找到“…”, or what the chip lacks
    };
    Kind kind = Kind::entry;
    int parent = -1;        // the module row an entry sits under; -1 at the top
    std::string text;       // as shown: the label, "label  function" for a hit
    std::string reference;  // "GPIO:1"; the module's name for a module; "" for About and the none line
    std::optional<Entry> entry;  // an entry's, for its tooltip (function_tip)
    bool greyed = false;    // an entry the edition lacks: shown, greyed; its panel says why
    bool expanded = false;  // a module showing its entries
    // A hit: the matched runs of `text` to highlight, and why words that are
    // not its own found it ("翻转 → 取反"), empty when none did.
    std::vector<TextRange> ranges;
    std::string note;
};

// A query of nothing but blanks (spaces, tabs, line breaks, the ideographic
// space U+3000 a Chinese input method types, and every other Unicode space)
// is no search: the tree stays.
bool blank_query(std::string_view query);

// About, then the modules the settings offer, each with its entries; the
// modules named in `expanded` are expanded.
std::vector<TreeRow> catalogue_rows(const Catalogue& catalogue, const Settings& settings,
                                    const std::set<std::string, std::less<>>& expanded);
// The hits of `query` under their modules (search_results.h), every module
// expanded; the one nothing_found line when there are none.
std::vector<TreeRow> hit_rows(const Catalogue& catalogue, std::string_view query, const Settings& settings);

// The rows a user moving with the arrow keys passes: all but entries under a
// collapsed module, and the none line.
bool row_visible(const std::vector<TreeRow>& rows, int row);

}  // namespace tavrelo
