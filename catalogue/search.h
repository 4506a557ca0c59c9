// Finding an entry in one step: by its function name (any part, any case),
// its Chinese label or description, or any token its panel can write
// (GPIO_MODE_OUT_PP_LOW_FAST finds GPIO_Init).
#pragma once

#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/settings.h"

namespace tavrelo {

struct SearchHit {
    enum class Rank : unsigned char {
        exact_name,   // the function name itself, any case
        name_prefix,  // the name starts with the query
        name,         // the name holds it
        text,         // the label or the description holds it
        token,        // a token the panel can write holds it
    };
    Entry entry;
    Rank rank;
};

// The entries matching `query`, best first, tree order within a rank. An
// empty or blank query matches nothing. The index behind it is built once
// per edition, on first use.
std::vector<SearchHit> search(std::string_view query, const Settings& settings = {});
// The query as search reads it: without the spaces and tabs around it.
std::string_view trimmed_query(std::string_view query);
// The same, into `hits` (emptied first), whose storage a caller searching
// at every key press can keep.
void search_into(std::string_view query, const Settings& settings, std::vector<SearchHit>& hits);

}  // namespace tavrelo
