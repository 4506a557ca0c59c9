#include "catalogue/search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <string>

#include "catalogue/edition.h"
#include "catalogue/panel_view.h"

namespace tavrelo {
namespace {

constexpr std::size_t min_token_query = 3;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Texts laid end to end, lower-cased, each ending in '\n' (no searched text
// holds one once line breaks are folded, and a query never does). Every
// place a match can start is kept, sorted by the rest of its text from there:
// the places a query occurs then lie side by side, found by two binary
// searches, so a search costs the length of the query and the number of its
// occurrences, not the length of the texts.
class Haystack {
public:
    void add(std::string_view piece, int owner) {
        for (char c : piece) text_ += c == '\n' ? ' ' : lower(c);
        text_ += '\n';
        owner_at_.resize(text_.size(), owner);
    }

    // Sorts the places; called once every text is in (a few milliseconds
    // for a whole edition, at its first search).
    void finish() {
        const std::string_view all = text_;
        std::vector<std::uint32_t> end_at(all.size());  // the '\n' ending each byte's text
        for (std::size_t at = all.size(); at-- > 0;)
            end_at[at] = all[at] == '\n' ? static_cast<std::uint32_t>(at) : end_at[at + 1];
        auto rest = [&](std::uint32_t at) { return all.substr(at, end_at[at] - at); };
        // The first eight bytes, read as one number, order the places with
        // a radix sort; the rest of the text then orders places whose first
        // eight bytes are the same.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed, spare;
        for (std::uint32_t at = 0; at < all.size(); ++at) {
            if (all[at] == '\n') continue;
            std::uint64_t key = 0;
            for (std::uint32_t i = 0; i < 8; ++i)
                key = key << 8 | (at + i < end_at[at] ? static_cast<unsigned char>(all[at + i]) : 0u);
            keyed.emplace_back(key, at);
        }
        spare.resize(keyed.size());
        for (int shift = 0; shift < 64; shift += 8) {
            std::array<std::size_t, 257> next{};
            for (const auto& place : keyed) ++next[(place.first >> shift & 0xFF) + 1];
            for (std::size_t b = 1; b < next.size(); ++b) next[b] += next[b - 1];
            for (const auto& place : keyed) spare[next[place.first >> shift & 0xFF]++] = place;
            keyed.swap(spare);
        }
        for (auto run = keyed.begin(); run != keyed.end();) {
            const auto end =
                std::find_if(run, keyed.end(), [&](const auto& place) { return place.first != run->first; });
            std::sort(run, end, [&](const auto& a, const auto& b) { return rest(a.second) < rest(b.second); });
            run = end;
        }
        places_.clear();
        owners_.clear();
        for (const auto& [key, at] : keyed) {
            places_.push_back(at);
            owners_.push_back(owner_at_[at]);
        }
        owner_at_ = {};
    }

    // Calls found(owner, place) for every occurrence of the query, where
    // place says whether it starts its text and whether it is the whole
    // text. An owner whose texts hold the query more than once is called
    // more than once.
    enum class Place : unsigned char { whole, start, inside };
    template <typename Found>
    void find(std::string_view query, Found found) const {
        const auto [first, last] = occurrences(query);
        for (std::size_t i = first; i < last; ++i) {
            const std::uint32_t at = places_[i];
            found(owners_[i], at != 0 && text_[at - 1] != '\n'      ? Place::inside
                              : text_[at + query.size()] == '\n' ? Place::whole
                                                                  : Place::start);
        }
    }

    // Calls found(owner) for every occurrence of the query, as find does.
    template <typename Found>
    void find_owners(std::string_view query, Found found) const {
        const auto [first, last] = occurrences(query);
        std::for_each(owners_.begin() + static_cast<std::ptrdiff_t>(first),
                      owners_.begin() + static_cast<std::ptrdiff_t>(last), found);
    }

private:
    // The text from `at` to the end of its own text, compared with the
    // query only as far as the query goes: below 0 when it sorts before
    // the query, 0 when it starts with it, above 0 when it sorts after.
    int compare(std::uint32_t at, std::string_view query) const {
        for (const char q : query) {
            const char c = text_[at++];
            if (c == '\n') return -1;  // the text ends first
            if (c != q) return static_cast<unsigned char>(c) < static_cast<unsigned char>(q) ? -1 : 1;
        }
        return 0;
    }
    // The range of places_ where the query occurs.
    std::pair<std::size_t, std::size_t> occurrences(std::string_view query) const {
        const auto first = std::partition_point(places_.begin(), places_.end(),
                                                [&](std::uint32_t at) { return compare(at, query) < 0; });
        const auto last =
            std::partition_point(first, places_.end(), [&](std::uint32_t at) { return compare(at, query) == 0; });
        return {static_cast<std::size_t>(first - places_.begin()), static_cast<std::size_t>(last - places_.begin())};
    }

    std::string text_;
    std::vector<int> owner_at_;          // while building: the owner of each byte of text_
    std::vector<std::uint32_t> places_;  // where a match can start, sorted by the text from there
    std::vector<int> owners_;            // the owner of the text each place lies in
};

struct Index {
    std::vector<Entry> entries;  // tree order
    Haystack names, other_text, tokens;
    std::vector<std::vector<int>> entries_of;  // per list number in `tokens`, the entries showing it, tree order
};

Index build_index(const Settings& settings) {
    Index index;
    std::vector<const ChoiceList*> lists;  // each list once, however many panels show it
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, settings.edition)) {
            const int n = static_cast<int>(index.entries.size());
            index.entries.push_back(entry);
            index.names.add(entry.function(), n);
            index.other_text.add(entry.label(), n);
            index.other_text.add(entry.description(), n);
            for (const Group& group : panel_view(entry, settings).groups)
                for (const Control& control : group.controls) {
                    if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                        auto at = std::find(lists.begin(), lists.end(), box->list);
                        const auto list = static_cast<int>(at - lists.begin());
                        if (at == lists.end()) {
                            lists.push_back(box->list);
                            index.entries_of.emplace_back();
                            // Identifiers only: a number ("0x1F") is no way to find a function.
                            for (std::size_t i = 0; i < box->list->size(); ++i)
                                if (const std::string token = box->list->token(i);
                                    !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_'))
                                    index.tokens.add(token, list);
                        }
                        auto& showing = index.entries_of[static_cast<std::size_t>(list)];
                        if (showing.empty() || showing.back() != n) showing.push_back(n);
                    } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                        // Radio words are few and mostly ENABLE/DISABLE; they
                        // stand with the entry's other texts.
                        if (pair->on_word != "ENABLE") index.other_text.add(pair->on_word, n);
                        if (pair->off_word != "DISABLE") index.other_text.add(pair->off_word, n);
                    }
                }
        }
    index.names.finish();
    index.other_text.finish();
    index.tokens.finish();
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

void search_into(std::string_view query, const Settings& settings, std::vector<SearchHit>& hits) {
    hits.clear();
    query = trimmed_query(query);
    if (query.empty() || query.find('\n') != std::string_view::npos) return;
    const Index& index = index_for(settings);
    std::string wanted(query);
    for (char& c : wanted) c = lower(c);

    // Each entry's best rank so far, and per rank a bit for each entry
    // holding it: reading the bits back gives tree order within a rank,
    // whether one entry matched or all of them.
    using Rank = SearchHit::Rank;
    constexpr std::size_t rank_count = 5;
    constexpr auto none = static_cast<Rank>(rank_count);
    const std::size_t entry_count = index.entries.size();
    const std::size_t words = (entry_count + 63) / 64;
    std::vector<Rank> ranks(entry_count, none);
    std::vector<std::uint64_t> holding(rank_count * words, 0);
    auto improve = [&](int entry, Rank rank) {
        const auto e = static_cast<std::size_t>(entry);
        Rank& best = ranks[e];
        if (rank >= best) return;
        const std::uint64_t bit = std::uint64_t{1} << (e % 64);
        if (best != none) holding[static_cast<std::size_t>(best) * words + e / 64] &= ~bit;
        holding[static_cast<std::size_t>(rank) * words + e / 64] |= bit;
        best = rank;
    };
    index.names.find(wanted, [&](int entry, Haystack::Place place) {
        improve(entry, place == Haystack::Place::whole   ? Rank::exact_name
                       : place == Haystack::Place::start ? Rank::name_prefix
                                                         : Rank::name);
    });
    index.other_text.find_owners(wanted, [&](int entry) { improve(entry, Rank::text); });
    // A token is looked for from three characters on: fewer match nearly every list.
    if (wanted.size() >= min_token_query) {
        std::vector<char> list_seen(index.entries_of.size(), 0);
        index.tokens.find_owners(wanted, [&](int list) {
            char& seen = list_seen[static_cast<std::size_t>(list)];
            if (seen) return;
            seen = 1;
            for (int entry : index.entries_of[static_cast<std::size_t>(list)]) improve(entry, Rank::token);
        });
    }

    // Best rank first, tree order within a rank.
    std::size_t total = 0;
    for (std::uint64_t word : holding) total += static_cast<std::size_t>(std::popcount(word));
    hits.reserve(total);
    for (std::size_t i = 0; i < holding.size(); ++i)
        for (std::uint64_t word = holding[i]; word != 0; word &= word - 1) {
            const std::size_t e = i % words * 64 + static_cast<std::size_t>(std::countr_zero(word));
            hits.push_back({index.entries[e], static_cast<Rank>(i / words)});
        }
}

std::string_view trimmed_query(std::string_view query) {
    while (!query.empty() && (query.front() == ' ' || query.front() == '\t')) query.remove_prefix(1);
    while (!query.empty() && (query.back() == ' ' || query.back() == '\t')) query.remove_suffix(1);
    return query;
}

std::vector<SearchHit> search(std::string_view query, const Settings& settings) {
    std::vector<SearchHit> hits;
    search_into(query, settings, hits);
    return hits;
}

}  // namespace tavrelo
