#include "catalogue/search.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "catalogue/edition.h"
#include "catalogue/panel_view.h"

namespace tavrelo {
namespace {

constexpr std::size_t min_token_query = 3;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// Texts laid end to end, each ending in '\n' (no searched text holds one
// once line breaks are folded), so that one pass over the buffer finds the
// query in all of them; `owner` maps each text back to what it belongs to.
struct Haystack {
    std::string text;
    std::vector<std::size_t> starts;  // offset of each text
    std::vector<int> owners;

    void add(std::string_view piece, int owner) {
        starts.push_back(text.size());
        owners.push_back(owner);
        for (char c : piece) text += c == '\n' ? ' ' : lower(c);
        text += '\n';
    }
    // Calls found(owner) for every text holding the query.
    template <typename Found>
    void find(std::string_view query, Found found) const {
        std::size_t at = 0;
        while (true) {
            const std::size_t offset = std::string_view(text).find(query, at);
            if (offset == std::string_view::npos) return;
            const auto index = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) -
                                                        starts.begin() - 1);
            found(owners[index]);
            // Go on after this text: one hit per text is enough.
            at = index + 1 < starts.size() ? starts[index + 1] : text.size();
        }
    }
};

struct Index {
    std::vector<Entry> entries;           // tree order
    std::vector<std::string> names;       // lower-case function names
    Haystack name_text, other_text, tokens;
    std::vector<std::vector<int>> lists_of;  // per entry, its lists' numbers in `tokens`
    std::size_t list_count = 0;
};

Index build_index(const Settings& settings) {
    Index index;
    std::vector<const ChoiceList*> lists;  // each list once, however many panels show it
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, settings.edition)) {
            const int n = static_cast<int>(index.entries.size());
            index.entries.push_back(entry);
            index.names.push_back(lowered(entry.function()));
            index.name_text.add(entry.function(), n);
            index.other_text.add(entry.label(), n);
            index.other_text.add(entry.description(), n);
            std::vector<int> own;
            for (const Group& group : panel_view(entry, settings).groups)
                for (const Control& control : group.controls) {
                    if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                        auto at = std::find(lists.begin(), lists.end(), box->list);
                        if (at == lists.end()) {
                            at = lists.insert(lists.end(), box->list);
                            // Identifiers only: a number ("0x1F") is no way to find a function.
                            for (std::size_t i = 0; i < box->list->size(); ++i)
                                if (const std::string token = box->list->token(i);
                                    !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_'))
                                    index.tokens.add(token, static_cast<int>(at - lists.begin()));
                        }
                        own.push_back(static_cast<int>(at - lists.begin()));
                    } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                        // Radio words are few and mostly ENABLE/DISABLE; they
                        // stand with the entry's other texts.
                        if (pair->on_word != "ENABLE") index.other_text.add(pair->on_word, n);
                        if (pair->off_word != "DISABLE") index.other_text.add(pair->off_word, n);
                    }
                }
            index.lists_of.push_back(std::move(own));
        }
    index.list_count = lists.size();
    return index;
}

const Index& index_for(const Settings& settings) {
    if (settings.edition == Edition::v23) {
        static const Index v23 = build_index({.edition = Edition::v23});
        return v23;
    }
    static const Index classic = build_index({});
    return classic;
}

}  // namespace

std::vector<SearchHit> search(std::string_view query, const Settings& settings) {
    while (!query.empty() && (query.front() == ' ' || query.front() == '\t')) query.remove_prefix(1);
    while (!query.empty() && (query.back() == ' ' || query.back() == '\t')) query.remove_suffix(1);
    if (query.empty() || query.find('\n') != std::string_view::npos) return {};
    const Index& index = index_for(settings);
    const std::string wanted = lowered(query);

    constexpr auto none = static_cast<SearchHit::Rank>(255);
    std::vector<SearchHit::Rank> ranks(index.entries.size(), none);
    auto improve = [&](int entry, SearchHit::Rank rank) {
        if (ranks[entry] == none || rank < ranks[entry]) ranks[entry] = rank;
    };
    index.name_text.find(wanted, [&](int entry) {
        const std::string& name = index.names[entry];
        improve(entry, name == wanted                ? SearchHit::Rank::exact_name
                       : name.starts_with(wanted)    ? SearchHit::Rank::name_prefix
                                                     : SearchHit::Rank::name);
    });
    index.other_text.find(wanted, [&](int entry) { improve(entry, SearchHit::Rank::text); });
    // A token is looked for from three characters on: fewer match nearly every list.
    std::vector<char> list_matches(index.list_count, 0);
    bool any_list = false;
    if (wanted.size() >= min_token_query)
        index.tokens.find(wanted, [&](int list) { list_matches[list] = any_list = true; });
    if (any_list)
        for (std::size_t e = 0; e < index.entries.size(); ++e)
            for (int list : index.lists_of[e])
                if (list_matches[list]) improve(static_cast<int>(e), SearchHit::Rank::token);

    std::vector<SearchHit> hits;
    for (std::size_t e = 0; e < ranks.size(); ++e)
        if (ranks[e] != none) hits.push_back({index.entries[e], ranks[e]});
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) { return a.rank < b.rank; });
    return hits;
}

}  // namespace tavrelo
