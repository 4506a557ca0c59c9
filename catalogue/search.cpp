#include "catalogue/search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/panel_view.h"
#include "catalogue/search_index.h"
#include "catalogue/vocabulary.h"

namespace tavrelo {
namespace {

using Rank = SearchHit::Rank;

constexpr std::size_t min_token_query = 3;  // fewer characters match nearly every list
constexpr std::size_t min_typo_word = 5;    // shorter words would find too much with a typo
constexpr std::size_t max_fuzzy = 64;       // letters of a word, and of a name, read in order

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The characters a text holds, one bit each for letters, digits and '_', one
// for every other ASCII character and one for the bytes of other characters:
// a word whose characters the text lacks cannot be in it, and with one typo
// it can lack one of them at most.
std::uint64_t mask_of(char c) {
    const char l = lower(c);
    if (is_lower(l)) return std::uint64_t{1} << (l - 'a');
    if (is_digit(l)) return std::uint64_t{1} << (26 + l - '0');
    if (l == '_') return std::uint64_t{1} << 36;
    return std::uint64_t{1} << (static_cast<unsigned char>(l) < 0x80 ? 37 : 38);
}
std::uint64_t mask_of(std::string_view text) {
    std::uint64_t mask = 0;
    for (char c : text) mask |= mask_of(c);
    return mask;
}

using search_index::Piece;

MatchPlace place_of(const Piece& piece) { return static_cast<MatchPlace>(piece.place); }

// An edition by its place in editions(), as the tables number it.
std::uint8_t edition_number(Edition edition) {
    const auto all = editions();
    return static_cast<std::uint8_t>(std::find(all.begin(), all.end(), edition) - all.begin());
}

// Texts laid end to end, lower-cased, each ending in '\n' (no searched text
// holds one once line breaks are folded, and a query never does). Every
// place a match can start is kept, sorted by the rest of its text from there:
// the places a query occurs then lie side by side, found by two binary
// searches, so a search costs the length of the query and the number of its
// occurrences, not the length of the texts.
class Haystack {
public:
    Haystack() = default;
    explicit Haystack(const search_index::Haystack& tables) : t_(tables) {}

    // Calls found(piece, offset in the piece) for every occurrence of the query.
    template <typename Found>
    void find(std::string_view query, Found found) const {
        if (!query.empty() && (static_cast<unsigned char>(query[0]) & 0xC0) == 0x80) {
            // Half a character, which no place starts: read the texts through.
            for (std::size_t at = t_.text.find(query); at != std::string::npos; at = t_.text.find(query, at + 1)) {
                const auto piece = std::partition_point(t_.pieces.begin(), t_.pieces.end(), [&](const Piece& p) {
                    return p.start + p.size < at;
                });
                if (at + query.size() <= piece->start + piece->size)
                    found(static_cast<std::uint32_t>(piece - t_.pieces.begin()), static_cast<std::uint32_t>(at - piece->start));
            }
            return;
        }
        const auto [first, last] = occurrences(query);
        for (std::size_t i = first; i < last; ++i) {
            const std::uint32_t piece = t_.place_pieces[i];
            found(piece, t_.places[i] - t_.pieces[piece].start);
        }
    }

    bool contains(std::string_view query) const {
        bool any = false;
        find(query, [&](std::uint32_t, std::uint32_t) { any = true; });
        return any;
    }

    std::size_t piece_count() const { return t_.pieces.size(); }
    const Piece& piece(std::uint32_t p) const { return t_.pieces[p]; }
    std::string_view folded(std::uint32_t p) const { return t_.text.substr(t_.pieces[p].start, t_.pieces[p].size); }
    std::string_view shown(std::uint32_t p) const { return t_.shown.substr(t_.pieces[p].start, t_.pieces[p].size); }

private:
    // The text from `at` to the end of its own text, compared with the
    // query only as far as the query goes: below 0 when it sorts before
    // the query, 0 when it starts with it, above 0 when it sorts after.
    int compare(std::uint32_t at, std::string_view query) const {
        for (const char q : query) {
            const char c = t_.text[at++];
            if (c == '\n') return -1;  // the text ends first
            if (c != q) return static_cast<unsigned char>(c) < static_cast<unsigned char>(q) ? -1 : 1;
        }
        return 0;
    }
    // The range of places where the query occurs.
    std::pair<std::size_t, std::size_t> occurrences(std::string_view query) const {
        const auto first = std::partition_point(t_.places.begin(), t_.places.end(),
                                                [&](std::uint32_t at) { return compare(at, query) < 0; });
        const auto last =
            std::partition_point(first, t_.places.end(), [&](std::uint32_t at) { return compare(at, query) == 0; });
        return {static_cast<std::size_t>(first - t_.places.begin()), static_cast<std::size_t>(last - t_.places.begin())};
    }

    search_index::Haystack t_;
};

void add_text(search_index::BuiltHaystack& hay, std::string_view text, int owner, MatchPlace place, Edition edition = {}) {
    hay.pieces.push_back({static_cast<std::uint32_t>(hay.text.size()), static_cast<std::uint32_t>(text.size()), owner,
                          static_cast<std::uint8_t>(place), edition_number(edition), mask_of(text)});
    for (char c : text) {
        hay.text += c == '\n' ? ' ' : lower(c);
        hay.shown += c == '\n' ? ' ' : c;
    }
    hay.text += '\n';
    hay.shown += '\n';
}

// Sorts the places; called once every text is in (a few milliseconds for a
// whole edition).
void sort_places(search_index::BuiltHaystack& hay) {
    const std::string_view all = hay.text;
    std::vector<std::uint32_t> end_at(all.size());  // the '\n' ending each byte's text
    for (std::size_t at = all.size(); at-- > 0;)
        end_at[at] = all[at] == '\n' ? static_cast<std::uint32_t>(at) : end_at[at + 1];
    auto rest = [&](std::uint32_t at) { return all.substr(at, end_at[at] - at); };
    // The first eight bytes, read as one number, order the places with a
    // radix sort; the rest of the text then orders places whose first eight
    // bytes are the same.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed, spare;
    for (std::uint32_t at = 0; at < all.size(); ++at) {
        // A query starts at a character's first byte: a Chinese character's
        // other two bytes need no place.
        if (all[at] == '\n' || (static_cast<unsigned char>(all[at]) & 0xC0) == 0x80) continue;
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
        const auto end = std::find_if(run, keyed.end(), [&](const auto& place) { return place.first != run->first; });
        std::sort(run, end, [&](const auto& a, const auto& b) { return rest(a.second) < rest(b.second); });
        run = end;
    }
    // The piece of each place, in 16 bits: an edition has a few thousand texts.
    if (hay.pieces.size() > UINT16_MAX) throw std::length_error("search index: too many texts");
    std::vector<std::uint16_t> piece_at(all.size());
    for (std::size_t p = 0; p < hay.pieces.size(); ++p)
        std::fill_n(piece_at.begin() + hay.pieces[p].start, hay.pieces[p].size + 1, static_cast<std::uint16_t>(p));
    hay.places.clear();
    hay.place_pieces.clear();
    for (const auto& [key, at] : keyed) {
        hay.places.push_back(at);
        hay.place_pieces.push_back(piece_at[at]);
    }
}

// A function name as the name matcher reads it.
struct Name {
    std::string_view folded;
    std::uint64_t mask;
    std::uint64_t after_delimiter;  // positions starting the name or following '_'
    std::uint64_t hump;             // positions starting a CamelCase hump or a run of digits
    std::uint64_t starts;           // mask_of the characters at those positions
};

// A name's row of the tables, its folded spelling added to `blob`.
search_index::Name name_row(std::string_view name, std::string& blob) {
    search_index::Name n{{static_cast<std::uint32_t>(blob.size()), static_cast<std::uint32_t>(name.size())},
                         mask_of(name), 0, 0, 0};
    for (std::size_t j = 0; j < name.size(); ++j) {
        blob += lower(name[j]);
        if (j >= 64) continue;
        const char c = name[j], before = j > 0 ? name[j - 1] : '_';
        const char after = j + 1 < name.size() ? name[j + 1] : '\0';
        if (before == '_') n.after_delimiter |= std::uint64_t{1} << j;
        else if ((is_upper(c) && (is_lower(before) || (is_upper(before) && is_lower(after)))) ||
                 (is_digit(c) && !is_digit(before)) || (!is_digit(c) && is_digit(before)))
            n.hump |= std::uint64_t{1} << j;
        else
            continue;
        n.starts |= mask_of(c);
    }
    return n;
}

// How well a word's letters, in order, fit a name, in the manner of the
// editor pickers: every letter counts, more at the start of a word of the
// name (after '_' most, at a CamelCase hump or a digit a little less) and
// in a run of letters that follow each other; the first letter counts
// double, and more at the very start, where the module is named; a gap
// costs; the whole word standing as typed at a word's start counts most. The word's first letter must start a word of the name, unless the
// whole word stands in the name as typed. INT_MIN when it does not fit;
// `bits` gets the name's matched positions.
constexpr int letter_score = 16, delimiter_bonus = 10, hump_bonus = 8, run_bonus = 8, module_bonus = 10;
constexpr int gap_open = 3, gap_extend = 1, whole_word_bonus = 8;

int name_score(const Name& name, std::string_view word, std::uint64_t& bits) {
    const std::string_view text = name.folded;
    const std::size_t m = word.size(), n = text.size();
    if (m == 0 || m > n || m > max_fuzzy || n > max_fuzzy) return INT_MIN;
    auto bonus = [&](std::size_t j) {
        return (name.after_delimiter >> j & 1) ? delimiter_bonus : (name.hump >> j & 1) ? hump_bonus : 0;
    };
    if (m == 1) {  // the first key press, where every name is asked
        int best = INT_MIN;
        for (std::size_t j = 0; j < n; ++j)
            if (text[j] == word[0]) {
                const int s = letter_score + 2 * bonus(j) + (j == 0 ? module_bonus : 0) +
                              (bonus(j) != 0 ? whole_word_bonus : 0);  // as below, for one letter
                if (s > best) best = s, bits = std::uint64_t{1} << j;
            }
        return best;
    }
    // Most names fail at once: the word's letters in order from the first
    // place it may start, or not at all.
    std::size_t start = 0;
    while (start + m <= n && (text[start] != word[0] || (bonus(start) == 0 && text.compare(start, m, word) != 0)))
        ++start;
    if (start + m > n) return INT_MIN;
    for (std::size_t i = 1, j = start + 1;; ++j) {
        if (i == m) break;
        if (j == n) return INT_MIN;
        if (text[j] == word[i]) ++i;
    }
    struct Cell {
        int score;
        std::uint8_t at, back;
    };
    std::array<std::array<Cell, max_fuzzy>, max_fuzzy> cells;
    std::array<std::uint8_t, max_fuzzy> count{};
    for (std::size_t j = start; j + m <= n; ++j)
        if (text[j] == word[0] && (bonus(j) != 0 || text.compare(j, m, word) == 0))
            cells[0][count[0]++] = {letter_score + 2 * bonus(j) + (j == 0 ? module_bonus : 0),
                                    static_cast<std::uint8_t>(j), 0};
    for (std::size_t i = 1; i < m; ++i) {
        if (count[i - 1] == 0) return INT_MIN;
        const std::size_t first = cells[i - 1][0].at + 1u;
        for (std::size_t j = first; j + (m - i) <= n; ++j) {
            if (text[j] != word[i]) continue;
            int best = INT_MIN;
            std::uint8_t back = 0;
            for (std::uint8_t k = 0; k < count[i - 1] && cells[i - 1][k].at < j; ++k) {
                const Cell& before = cells[i - 1][k];
                const std::size_t gap = j - before.at - 1;
                const int s = before.score + (gap == 0 ? run_bonus : -gap_open - gap_extend * static_cast<int>(gap - 1));
                if (s > best) best = s, back = k;
            }
            if (best != INT_MIN) cells[i][count[i]++] = {best + letter_score + bonus(j), static_cast<std::uint8_t>(j), back};
        }
    }
    if (count[m - 1] == 0) return INT_MIN;
    std::uint8_t k = 0;
    for (std::uint8_t c = 1; c < count[m - 1]; ++c)
        if (cells[m - 1][c].score > cells[m - 1][k].score) k = c;
    int score = cells[m - 1][k].score;
    bits = 0;
    for (std::size_t i = m; i-- > 0;) {
        bits |= std::uint64_t{1} << cells[i][k].at;
        k = cells[i][k].back;
    }
    // A word found whole at the start of a word of the name beats the same
    // letters strewn: "flag" is ADC1_GetFlagStatus before FLASH_GetLowPowerMode.
    for (std::size_t j = text.find(word, start); j != std::string_view::npos; j = text.find(word, j + 1)) {
        if (bonus(j) == 0) continue;
        int whole = static_cast<int>(m) * (letter_score + whole_word_bonus) + 2 * bonus(j) +
                    (j == 0 ? module_bonus : 0) + run_bonus * static_cast<int>(m - 1);
        for (std::size_t i = 1; i < m; ++i) whole += bonus(j + i);
        if (whole > score) score = whole, bits = (m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1) << j;
    }
    return score;
}

// Where `word` stands in `text` with one letter missing, added or changed, or
// two neighbours swapped: the first such run, or none.
struct Near {
    bool found = false;
    std::size_t begin = 0, end = 0;
};

Near near_occurrence(std::string_view text, std::string_view word) {
    const std::size_t m = word.size();
    if (m == 0 || m > max_fuzzy) return {};
    // cost, from at [i]: the fewest edits turning word[0, i) into a run of
    // text ending here, and where that run starts; for this column, the one
    // before and the one before that (for swapped neighbours), in three
    // columns taking turns.
    struct Cell {
        std::uint8_t cost;
        std::uint32_t from;
    };
    std::array<std::array<Cell, max_fuzzy + 1>, 3> columns;
    Cell* before2 = columns[0].data();
    Cell* before = columns[1].data();
    Cell* now = columns[2].data();
    Near near;
    for (std::size_t i = 0; i <= m; ++i) before[i] = before2[i] = {static_cast<std::uint8_t>(std::min<std::size_t>(i, 2)), 0};
    for (std::size_t j = 1; j <= text.size(); ++j) {
        now[0] = {0, static_cast<std::uint32_t>(j)};
        const char t = text[j - 1];
        for (std::size_t i = 1; i <= m; ++i) {
            Cell c{static_cast<std::uint8_t>(before[i - 1].cost + (word[i - 1] == t ? 0 : 1)), before[i - 1].from};
            if (now[i - 1].cost + 1 < c.cost) c = {static_cast<std::uint8_t>(now[i - 1].cost + 1), now[i - 1].from};  // a letter added
            if (before[i].cost + 1 < c.cost) c = {static_cast<std::uint8_t>(before[i].cost + 1), before[i].from};  // a letter missing
            if (i >= 2 && j >= 2 && word[i - 1] == text[j - 2] && word[i - 2] == t && before2[i - 2].cost + 1 < c.cost)
                c = {static_cast<std::uint8_t>(before2[i - 2].cost + 1), before2[i - 2].from};
            now[i] = {std::min<std::uint8_t>(c.cost, 2), c.from};
        }
        // The longest run from the first that fits: "writebyet" is "WriteByte", not "WriteByt".
        if (near.found && now[m].cost > 1) return near;
        if (now[m].cost <= 1) near = {true, now[m].from, j};
        Cell* const oldest = before2;
        before2 = before, before = now, now = oldest;
    }
    return near;
}

// The index of one edition and device: its tables, prebuilt or built here,
// and what the catalogue's tree gives at no cost.
struct Index {
    using Word = search_index::Word;

    Settings settings;                   // what it offers
    std::vector<const Module*> modules;  // offered, tree order
    std::vector<int> module_of;          // per entry, its module's number in `modules`
    std::vector<std::uint32_t> module_first;  // per module, the number of its first entry
    // Per module, its entries in tree order, once an entry of it is asked
    // for: a search from the command line needs few of them.
    mutable std::vector<std::vector<Entry>> module_entries;
    search_index::Tables tables;
    Haystack texts, tokens;              // over tables.texts and tables.tokens
    std::span<const std::string> elsewhere;  // with a device: every name of the edition, folded, sorted
    std::unique_ptr<search_index::Built> built;  // what the tables point into, when built here

    std::size_t size() const { return module_of.size(); }
    const Entry& entry(std::size_t e) const {
        const auto m = static_cast<std::size_t>(module_of[e]);
        if (module_entries[m].empty()) module_entries[m] = entries(*modules[m], settings);
        return module_entries[m][e - module_first[m]];
    }
    std::string_view text(search_index::Run run) const { return {tables.blob.data() + run.at, run.size}; }
    Name name(std::size_t e) const {
        const search_index::Name& n = tables.names[e];
        return {text(n.folded), n.mask, n.after_delimiter, n.hump, n.starts};
    }
    std::size_t list_count() const { return tables.list_starts.empty() ? 0 : tables.list_starts.size() - 1; }
    // The entries showing a list, tree order.
    std::span<const std::uint16_t> entries_of(std::size_t list) const {
        return tables.list_entries.subspan(tables.list_starts[list], tables.list_starts[list + 1] - tables.list_starts[list]);
    }
    // The vocabulary, folded: per word, the pieces it stands for (as
    // written), the modules it names, whether it is a small word.
    const Word* word(std::string_view folded) const {
        const auto at = first_word(folded);
        return at != tables.words.end() && text(at->folded) == folded ? &*at : nullptr;
    }
    std::span<const Word>::iterator first_word(std::string_view folded) const {
        return std::lower_bound(tables.words.begin(), tables.words.end(), folded,
                                [&](const Word& w, std::string_view f) { return text(w.folded) < f; });
    }
    std::span<const search_index::Run> means(const Word& w) const {
        return tables.means.subspan(w.means_begin, w.means_end - w.means_begin);
    }
    std::span<const std::uint8_t> modules_of(const Word& w) const {
        return tables.word_modules.subspan(w.modules_begin, w.modules_end - w.modules_begin);
    }
};

// The modules the settings offer, and how many entries each offers: as
// `sizes` says, or from each module's tree (which is then kept).
void walk(const Catalogue& catalogue, const Settings& settings, Index& index,
          std::optional<std::span<const std::uint16_t>> sizes = std::nullopt) {
    index.settings = settings;
    index.modules = offered_modules(catalogue, settings);
    index.module_entries.resize(index.modules.size());
    for (std::size_t m = 0; m < index.modules.size(); ++m) {
        index.module_first.push_back(static_cast<std::uint32_t>(index.module_of.size()));
        std::size_t size = 0;
        if (!sizes) size = (index.module_entries[m] = entries(*index.modules[m], settings)).size();
        else if (m < sizes->size()) size = (*sizes)[m];
        index.module_of.insert(index.module_of.end(), size, static_cast<int>(m));
    }
}

bool is_identifier(std::string_view token) {
    return !token.empty() && (is_lower(lower(token[0])) || token[0] == '_');
}

// The tokens of each list box of an entry, in panel order.
std::vector<std::vector<std::string>> tokens_of(const Entry& entry, const Settings& settings) {
    std::vector<std::vector<std::string>> boxes;
    for (const Group& group : panel_view(entry, settings).groups)
        for (const Control& control : group.controls)
            if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                auto& tokens = boxes.emplace_back();
                for (std::size_t i = 0; i < box->list->size(); ++i) tokens.push_back(box->list->token(i));
            }
    return boxes;
}

std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// Calls each(word) for the words of a text separated by spaces.
template <typename Each>
void for_each_word(std::string_view text, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) each(text.substr(at, end - at));
        at = end + 1;
    }
}

search_index::Run add_to_blob(std::string& blob, std::string_view text) {
    const search_index::Run run{static_cast<std::uint32_t>(blob.size()), static_cast<std::uint32_t>(text.size())};
    blob += text;
    return run;
}

void add_vocabulary(search_index::Built& built, const Catalogue& catalogue, std::span<const Module* const> offered) {
    struct Word {
        std::string folded;
        std::string_view spelled;  // as the vocabulary writes it
        std::vector<std::string_view> means;
        std::vector<std::uint8_t> modules;
        bool small = false;
    };
    std::vector<Word> words;
    std::unordered_map<std::string, std::size_t> at;  // where each folded word is in words
    auto word = [&](std::string_view spelled) -> Word& {
        std::string f = folded(spelled);
        const auto [place, added] = at.try_emplace(f, words.size());
        if (added) words.push_back(Word{std::move(f), spelled, {}, {}, false});
        return words[place->second];
    };
    // Every module's name is a word known, read with no typo: "uart2" on a
    // chip without UART2 is not UART1.
    for (const Module* module : catalogue.modules) word(module->name);
    for (std::size_t m = 0; m < offered.size(); ++m) word(offered[m]->name).modules.push_back(static_cast<std::uint8_t>(m));
    if (const Vocabulary* vocabulary = catalogue.vocabulary) {
        for (const Term& term : vocabulary->terms) {
            // Only what a developer types stands for the library's words:
            // those are found as typed.
            auto stands = [&](std::string_view spelled) {
                Word& w = word(spelled);
                for_each_word(term.means, [&](std::string_view piece) {
                    if (folded(piece) != w.folded) w.means.push_back(piece);
                });
            };
            for_each_word(term.typed, stands);
        }
        for (const ModuleNames& names : vocabulary->module_names)
            for_each_word(names.names, [&](std::string_view spelled) {
                Word& w = word(spelled);
                for_each_word(names.modules, [&](std::string_view name) {
                    for (std::size_t m = 0; m < offered.size(); ++m)
                        if (offered[m]->name == name) w.modules.push_back(static_cast<std::uint8_t>(m));
                });
            });
        for_each_word(vocabulary->small_words, [&](std::string_view spelled) { word(spelled).small = true; });
    }
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.folded < b.folded; });
    for (const Word& w : words) {
        search_index::Word& row = built.words.emplace_back();
        row.folded = add_to_blob(built.blob, w.folded);
        row.spelled = add_to_blob(built.blob, w.spelled);
        row.means_begin = static_cast<std::uint32_t>(built.means.size());
        for (std::string_view piece : w.means) built.means.push_back(add_to_blob(built.blob, piece));
        row.means_end = static_cast<std::uint32_t>(built.means.size());
        row.modules_begin = static_cast<std::uint32_t>(built.word_modules.size());
        built.word_modules.insert(built.word_modules.end(), w.modules.begin(), w.modules.end());
        row.modules_end = static_cast<std::uint32_t>(built.word_modules.size());
        row.small = w.small;
    }
}

}  // namespace

search_index::Built search_index::build(const Catalogue& catalogue, const Settings& settings) {
    Built built;
    Index index;
    walk(catalogue, settings, index);
    built.entries = static_cast<std::uint32_t>(index.size());
    for (const auto& module : index.module_entries) built.module_sizes.push_back(static_cast<std::uint16_t>(module.size()));
    std::vector<const ChoiceList*> lists;  // each list once, however many panels show it
    std::vector<std::vector<std::uint16_t>> entries_of;  // per list number, the entries showing it, tree order
    auto& texts = built.texts;
    auto& tokens = built.tokens;
    for (std::size_t e = 0; e < index.size(); ++e) {
        const Entry& entry = index.entry(e);
        const Module* module = index.modules[static_cast<std::size_t>(index.module_of[e])];
        const int n = static_cast<int>(e);
        built.names.push_back(name_row(entry.function(), built.blob));
        add_text(texts, entry.label(), n, MatchPlace::label);
        add_text(texts, entry.description(), n, MatchPlace::description);
        add_text(texts, module->label, n, MatchPlace::module);
        const PanelView view = panel_view(entry, settings);
        for (const Group& group : view.groups) {
            add_text(texts, group.caption, n, MatchPlace::caption);
            for (const Control& control : group.controls) {
                if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                    auto at = std::find(lists.begin(), lists.end(), box->list);
                    const auto list = static_cast<int>(at - lists.begin());
                    if (at == lists.end()) {
                        lists.push_back(box->list);
                        entries_of.emplace_back();
                        for (std::size_t i = 0; i < box->list->size(); ++i) {
                            const std::string token = box->list->token(i), display = box->list->display(i);
                            // Identifiers only: a number ("0x1F") is no way to find a function.
                            if (is_identifier(token)) add_text(tokens, token, ~list, MatchPlace::token);
                            if (display != token && mask_of(display) & mask_of('\x80'))
                                add_text(texts, display, ~list, MatchPlace::choice);
                        }
                    }
                    auto& showing = entries_of[static_cast<std::size_t>(list)];
                    if (showing.empty() || showing.back() != n) showing.push_back(static_cast<std::uint16_t>(n));
                } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                    if (pair->on_word != "ENABLE") add_text(tokens, pair->on_word, n, MatchPlace::token);
                    if (pair->off_word != "DISABLE") add_text(tokens, pair->off_word, n, MatchPlace::token);
                } else if (const auto* label = std::get_if<Label>(&control)) {
                    add_text(texts, label->text, n, MatchPlace::caption);
                }
            }
        }
        add_text(texts, view.returns, n, MatchPlace::returns);
        // The prototype's parameters, as every edition names and types them.
        std::vector<std::string> parameters;
        for (Edition edition : editions()) {
            const Settings edition_settings{.edition = edition};
            const std::optional<Entry> there =
                edition == edition_of(settings) ? entry : in_settings(entry, edition_settings);
            if (!there) continue;
            const std::string_view prototype =
                edition == edition_of(settings) ? view.prototype : panel_view(*there, edition_settings).prototype;
            for (const Parameter& parameter : prototype_parameters(prototype))
                for (std::string_view text : {parameter.type, parameter.name})
                    if (is_identifier(text) && std::find(parameters.begin(), parameters.end(), text) == parameters.end())
                        parameters.emplace_back(text);
        }
        for (const std::string& parameter : parameters) add_text(tokens, parameter, n, MatchPlace::parameter);
        // The tokens another edition writes where this one writes others
        // (whatever the device: a token is found, not offered).
        const auto here = tokens_of(entry, settings);
        for (Edition other : editions()) {
            if (other == edition_of(settings)) continue;
            const Settings other_settings{.edition = other};
            const std::optional<Entry> there = in_settings(entry, other_settings);
            if (!there) continue;
            for (const auto& box : tokens_of(*there, other_settings))
                for (const std::string& token : box) {
                    const bool ours = std::any_of(here.begin(), here.end(), [&](const auto& tokens) {
                        return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
                    });
                    // A token the device lacks is not on it, in any spelling.
                    const bool on_device = settings.device == nullptr || settings.device->has_token(token);
                    if (!ours && on_device && is_identifier(token))
                        add_text(tokens, token, n, MatchPlace::other_token, other);
                }
        }
    }
    sort_places(texts);
    sort_places(tokens);
    if (index.size() > UINT16_MAX) throw std::length_error("search index: too many entries");
    for (const auto& showing : entries_of) {
        built.list_starts.push_back(static_cast<std::uint32_t>(built.list_entries.size()));
        built.list_entries.insert(built.list_entries.end(), showing.begin(), showing.end());
    }
    built.list_starts.push_back(static_cast<std::uint32_t>(built.list_entries.size()));
    add_vocabulary(built, catalogue, index.modules);
    // The edition's names on every device: one the device lacks is named
    // so, not mistaken for a typo of a name it has.
    if (settings.device != nullptr) {
        for (const Module* module : offered_modules(catalogue, {.edition = edition_of(settings)}))
            for (const Entry& entry : entries(*module, edition_of(settings))) built.elsewhere.push_back(folded(entry.function()));
        std::sort(built.elsewhere.begin(), built.elsewhere.end());
    }
    return built;
}

namespace {

// The index of the settings: the catalogue's prebuilt tables of the edition
// where it has them for the tree searched (no device chosen, every entry),
// otherwise built.
std::unique_ptr<Index> make_index(const Catalogue& catalogue, const Settings& settings) {
    auto index = std::make_unique<Index>();
    const std::size_t edition = edition_number(edition_of(settings));
    const search_index::Prebuilt* prebuilt = catalogue.search_index;
    if (settings.device == nullptr && prebuilt != nullptr && edition < prebuilt->editions.size()) {
        const search_index::Tables& tables = prebuilt->editions[edition];
        walk(catalogue, settings, *index, tables.module_sizes);
        if (index->modules.size() == tables.module_sizes.size() && index->size() == tables.entries)
            index->tables = tables;
        else
            index = std::make_unique<Index>();  // tables of another catalogue
    }
    if (index->tables.entries == 0) {
        walk(catalogue, settings, *index);
        index->built = std::make_unique<search_index::Built>(search_index::build(catalogue, settings));
        index->tables = index->built->view();
        index->elsewhere = index->built->elsewhere;
    }
    index->texts = Haystack(index->tables.texts);
    index->tokens = Haystack(index->tables.tokens);
    return index;
}

const Index& index_for(const Catalogue& catalogue, const Settings& settings) {
    struct Built {
        const Catalogue* catalogue;
        Settings settings;
        std::unique_ptr<Index> index;
    };
    // One per edition and device the user has searched in; the programs
    // search from one thread.
    static std::vector<Built> built;
    Settings key = settings;
    key.casts = false;  // casts change snippets, not what a panel shows
    static const Built* last = nullptr;  // the one asked for at every key press
    if (last != nullptr && last->catalogue == &catalogue && last->settings == key) return *last->index;
    for (const Built& b : built)
        if (b.catalogue == &catalogue && b.settings == key) return *(last = &b)->index;
    built.push_back(Built{&catalogue, key, make_index(catalogue, key)});
    last = nullptr;  // the vector may have moved
    return *built.back().index;
}

// The best a word did in one entry.
struct Found {
    std::uint32_t stamp = 0;  // which word it belongs to; older ones are stale
    Rank rank;
    bool typo;
    int score;
    WordMatch match;
    std::uint64_t name_bits;
    bool as_typed = false;  // the word itself was found here, not only what it stands for
    // Found only as letters strewn over a name ("led" in I2C_AcknowledgeConfig):
    // beside other words, it counts as half a word.
    bool strewn = false;
    std::string_view last_means;  // the vocabulary piece last found for the word here
    bool better_than(const Found& other) const {
        if (typo != other.typo) return !typo;
        if (rank != other.rank) return rank < other.rank;
        return score > other.score;
    }
};

// What each place is worth beside the others of its rank.
int place_score(MatchPlace place) {
    switch (place) {
    case MatchPlace::label: return 40;
    case MatchPlace::description: return 30;
    case MatchPlace::module: return 25;
    case MatchPlace::returns: return 22;
    case MatchPlace::caption: return 20;
    case MatchPlace::parameter: return 20;
    case MatchPlace::choice: return 15;
    case MatchPlace::token: return 20;
    case MatchPlace::other_token: return 10;
    case MatchPlace::name: break;
    }
    return 0;
}

Rank place_rank(MatchPlace place) {
    return place == MatchPlace::token || place == MatchPlace::other_token ? Rank::token : Rank::text;
}

bool is_ascii(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
bool is_alnum(char c) { return is_lower(lower(c)) || is_digit(c); }

// Where a word piece stands whole in a name, from the start of a word of the
// name to the end of one ("reverse" in GPIO_WriteReverse, "it" in
// TIM4_ITConfig, not in ITC_DeInit): its positions, or 0.
std::uint64_t whole_piece_bits(const Name& name, std::string_view piece) {
    const std::string_view text = name.folded;
    const std::size_t m = piece.size();
    for (std::size_t j = text.find(piece); j != std::string_view::npos && j + m <= 64; j = text.find(piece, j + 1)) {
        const std::uint64_t starts = name.after_delimiter | name.hump;
        const bool begins = (starts >> j & 1) != 0;
        const bool ends = j + m == text.size() || text[j + m] == '_' || (starts >> (j + m) & 1) != 0;
        if (begins && ends) return (m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1) << j;
    }
    return 0;
}

// Each word of the query, found in every entry it can be found in.
class WordFinder {
public:
    explicit WordFinder(const Index& index) : index_(index) {}

    // The next word: what it finds goes into `found`, stamped `stamp`.
    void start(std::uint32_t stamp, std::vector<Found>& found) {
        found_ = &found;
        found_->resize(index_.size());
        stamp_ = stamp;
        any_ = false;
        touched_.clear();
    }
    bool any() const { return any_; }
    // The entries the word was found in, each once.
    const std::vector<std::uint32_t>& touched() const { return touched_; }
    void touch(std::size_t entry) { touched_.push_back(static_cast<std::uint32_t>(entry)); }

    // The word (lower-cased) as typed; one typo forgiven where it is
    // nowhere as typed, if `typos`.
    void find(std::string_view word, bool typos) {
        const std::uint64_t mask = mask_of(word), first = mask_of(word[0]);
        for (std::size_t e = 0; e < index_.size(); ++e) {
            if ((mask & ~index_.tables.names[e].mask) != 0) continue;
            const Name name = index_.name(e);
            // The word starts a word of the name, or stands in it as typed.
            if ((name.starts & first) == 0 && name.folded.find(word) == std::string::npos) continue;
            std::uint64_t bits = 0;
            const int score = name_score(name, word, bits);
            if (score == INT_MIN) continue;
            const Rank rank = name.folded == word              ? Rank::exact_name
                              : name.folded.starts_with(word) ? Rank::name_prefix
                                                               : Rank::name;
            offer(static_cast<int>(e), rank, false, score, {MatchPlace::name, false, {}, {}}, bits,
                  strewn(name, bits));
        }
        find_in_texts(word, false);
        // One typo forgiven, where the word as typed is nowhere.
        if (typos && !any_ && word.size() >= min_typo_word && (mask & mask_of('\x80')) == 0) find_near(word, mask);
    }

    // A piece the vocabulary word `typed` stands for: a Latin piece whole
    // in names and identifiers, a Chinese one anywhere in the texts.
    void find_meaning(std::string_view typed, std::string_view piece) {
        typed_ = typed;
        means_ = piece;
        const std::string folded_piece = folded(piece);
        const bool latin = is_ascii(piece);
        const std::uint64_t mask = mask_of(folded_piece);
        for (std::size_t e = 0; latin && e < index_.size(); ++e) {
            if ((mask & ~index_.tables.names[e].mask) != 0) continue;  // a letter the name lacks
            if (const std::uint64_t bits = whole_piece_bits(index_.name(e), folded_piece))
                offer(static_cast<int>(e), Rank::name, false,
                      static_cast<int>(folded_piece.size()) * (letter_score + whole_word_bonus),
                      {MatchPlace::name, false, {}, {}}, bits);
        }
        find_in_texts(folded_piece, latin);
        typed_ = means_ = {};
    }

    // A word naming the module `module` (the vocabulary's `typed` for it):
    // each of its entries, as if the module's name, which starts each of
    // their names, had been typed.
    void find_module(std::string_view typed, int module) {
        const Module& m = *index_.modules[static_cast<std::size_t>(module)];
        const std::size_t size = std::min<std::size_t>(m.name.size(), 63);
        for (std::size_t e = 0; e < index_.size(); ++e)
            if (index_.module_of[e] == module) {
                Found& best = (*found_)[e];
                const Found candidate{stamp_, Rank::name_prefix, false,
                                      static_cast<int>(size) * (letter_score + whole_word_bonus) + module_bonus,
                                      {MatchPlace::name, false, {}, {}, 0, 0, typed, m.name},
                                      (std::uint64_t{1} << size) - 1, false};
                if (best.stamp != stamp_) best = candidate, touch(e);
                else if (candidate.better_than(best)) best = {candidate.stamp, candidate.rank, false, candidate.score,
                                                              candidate.match, candidate.name_bits, best.as_typed};
                any_ = true;
            }
    }

private:
    // Letters matched in runs that do not each start a word of the name.
    static bool strewn(const Name& name, std::uint64_t bits) {
        const std::uint64_t run_starts = bits & ~(bits << 1);
        return (run_starts & ~(name.after_delimiter | name.hump)) != 0;
    }

    // The word in the texts, and in the tokens when it is long enough; a
    // Latin vocabulary piece only where it stands between word boundaries.
    void find_in_texts(std::string_view word, bool whole) {
        list_seen_.assign(index_.list_count(), 0);
        // Per text, the round (this word, or this piece of its meaning)
        // that last offered it; kept between searches, as search's scratch is.
        static std::vector<std::uint32_t> texts_offered, tokens_offered;
        static std::uint32_t round = 0;
        if (++round == 1 || texts_offered.size() != index_.texts.piece_count() ||
            tokens_offered.size() != index_.tokens.piece_count()) {
            texts_offered.assign(index_.texts.piece_count(), 0);
            tokens_offered.assign(index_.tokens.piece_count(), 0);
            round = 1;
        }
        // A list's texts are offered to its entries once: the first of them will do.
        auto in = [&](const Haystack& hay) {
            return [&](std::uint32_t p, std::uint32_t at) {
                const Piece& piece = hay.piece(p);
                if (whole) {
                    const std::string_view text = hay.folded(p);
                    const std::size_t end = at + word.size();
                    if ((at > 0 && is_alnum(text[at - 1])) || (end < text.size() && is_lower(text[end]))) return;
                }
                // A text offered again for the word says no more, unless
                // it now starts with it.
                std::uint32_t& offered = (&hay == &index_.texts ? texts_offered : tokens_offered)[p];
                if (offered == round && at != 0) return;
                offered = round;
                if (piece.owner < 0) {
                    const int place = place_of(piece) == MatchPlace::token ? 1 : 2;
                    char& seen = list_seen_[static_cast<std::size_t>(~piece.owner)];
                    if (seen & place) return;
                    seen = static_cast<char>(seen | place);
                }
                offer_piece(hay, p, at, word.size(), false);
            };
        };
        index_.texts.find(word, in(index_.texts));
        if (word.size() >= min_token_query || whole) index_.tokens.find(word, in(index_.tokens));
    }

    void offer(int entry, Rank rank, bool typo, int score, const WordMatch& match, std::uint64_t name_bits,
               bool strewn = false) {
        any_ = true;
        const bool as_typed = typed_.empty();
        // What a word stands for says less than the word itself.
        if (!as_typed) score = score * 3 / 4;
        Found& best = (*found_)[static_cast<std::size_t>(entry)];
        bool as_typed_here = as_typed, strewn_only = strewn;
        int more = 0;
        if (best.stamp == stamp_) {
            // Each further piece a word stands for, found in the entry, adds
            // to its score (where the word itself is not found): "主频" is
            // 系统时钟 and Freq in CLK_GetClockFreq.
            if (!as_typed && !best.as_typed && best.last_means.data() != means_.data()) more = score / 4;
            as_typed_here = best.as_typed || as_typed;
            strewn_only = best.strewn && strewn;
            best.last_means = means_;
            const bool better = typo != best.typo ? !typo : rank != best.rank ? rank < best.rank : score > best.score;
            if (!better) {
                best.as_typed = as_typed_here;
                best.strewn = strewn_only;
                best.score += more;
                return;
            }
        } else {
            touch(static_cast<std::size_t>(entry));
        }
        best.stamp = stamp_;
        best.rank = rank;
        best.typo = typo;
        best.score = score + more;
        best.match = match;
        if (!as_typed) best.match.typed = typed_, best.match.means = means_;
        best.name_bits = name_bits;
        best.as_typed = as_typed_here;
        best.strewn = strewn_only;
        best.last_means = means_;
    }

    void offer_piece(const Haystack& hay, std::uint32_t p, std::size_t at, std::size_t size, bool typo) {
        const Piece& piece = hay.piece(p);
        const WordMatch match{place_of(piece), typo, editions()[piece.edition], hay.shown(p), static_cast<std::uint16_t>(at),
                              static_cast<std::uint16_t>(size)};
        // A text that is the word itself, or starts with it, says most; a
        // shorter text says more than a longer one.
        const int score = place_score(place_of(piece)) + (size == piece.size ? 4 : at == 0 ? 2 : 0) +
                          static_cast<int>(size * 4 / std::max<std::size_t>(piece.size, 1));
        if (piece.owner >= 0) {
            offer(piece.owner, place_rank(place_of(piece)), typo, score, match, 0);
        } else {
            for (int entry : index_.entries_of(static_cast<std::size_t>(~piece.owner)))
                offer(entry, place_rank(place_of(piece)), typo, score, match, 0);
        }
    }

    void find_near(std::string_view word, std::uint64_t mask) {
        // One edit leaves the word's first or last part as typed, and a text
        // holds every character of the word but one at least.
        const std::size_t half = word.size() / 2;
        const std::string_view head = word.substr(0, half - 1), tail = word.substr(half + 1);
        auto may_hold = [&](std::uint64_t text_mask, std::string_view text) {
            return std::popcount(mask & ~text_mask) <= 1 &&
                   (text.find(head) != std::string_view::npos || text.find(tail) != std::string_view::npos);
        };
        for (std::size_t e = 0; e < index_.size(); ++e) {
            const Name name = index_.name(e);
            if (!may_hold(name.mask, name.folded)) continue;
            const Near near = near_occurrence(name.folded, word);
            if (!near.found) continue;
            std::uint64_t bits = 0;
            for (std::size_t j = near.begin; j < near.end && j < 64; ++j) bits |= std::uint64_t{1} << j;
            offer(static_cast<int>(e), Rank::name, true, letter_score * static_cast<int>(word.size() - 1),
                  {MatchPlace::name, true, {}, {}}, bits);
        }
        // The texts holding the head or the tail, found through the index,
        // read in their order, each only around where they hold it: a run
        // with one edit is at most one longer than the word, and starts
        // where its head stands or ends where its tail does.
        for (const Haystack* hay : {&index_.texts, &index_.tokens}) {
            pieces_.clear();
            const std::size_t m = word.size(), before_tail = m - tail.size();
            hay->find(head, [&](std::uint32_t p, std::uint32_t at) { pieces_.push_back({p, at, at + m}); });
            hay->find(tail, [&](std::uint32_t p, std::uint32_t at) {
                pieces_.push_back({p, at > before_tail ? at - before_tail : std::size_t{0}, at + tail.size()});
            });
            std::sort(pieces_.begin(), pieces_.end(), [](const Held& a, const Held& b) { return a.piece < b.piece; });
            for (auto run = pieces_.begin(); run != pieces_.end();) {
                const std::uint32_t p = run->piece;
                std::size_t from = run->begin, to = run->end;
                for (; run != pieces_.end() && run->piece == p; ++run) from = std::min(from, run->begin), to = std::max(to, run->end);
                if (std::popcount(mask & ~hay->piece(p).mask) > 1) continue;
                from = from > 2 ? from - 2 : 0;
                const Near near = near_occurrence(hay->folded(p).substr(from, to + 2 - from), word);
                if (near.found) offer_piece(*hay, p, from + near.begin, near.end - near.begin, true);
            }
        }
    }

    const Index& index_;
    std::vector<Found>* found_ = nullptr;
    std::vector<char> list_seen_;
    std::uint32_t stamp_ = 0;
    bool any_ = false;
    std::string_view typed_, means_;  // the vocabulary word being read, and the piece it stands for
    std::vector<std::uint32_t> touched_;
    // Scratch of find_near: a text and where in it a run may stand.
    struct Held {
        std::uint32_t piece;
        std::size_t begin, end;
    };
    std::vector<Held> pieces_;
};

// The words of a query: split at spaces, tabs and ideographic spaces, folded
// to lower case.
std::vector<std::string> words_of(std::string_view query) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= query.size(); ++i) {
        std::size_t gap = 0;
        if (i == query.size() || query[i] == ' ' || query[i] == '\t') gap = 1;
        else if (query.substr(i).starts_with("\u3000")) gap = 3;
        if (gap == 0) {
            word += lower(query[i]);
            continue;
        }
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
        i += gap - 1;
    }
    return words;
}

std::size_t character_size(std::string_view text, std::size_t at) {
    std::size_t size = 1;
    while (at + size < text.size() && (static_cast<unsigned char>(text[at + size]) & 0xC0) == 0x80) ++size;
    return size;
}

// The query cut to what search reads: its first characters, whole.
std::string_view cut_query(std::string_view query) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < query.size() && n < max_query_characters; ++n) at += character_size(query, at);
    return query.substr(0, at);
}

// A run of Chinese found nowhere as typed, read as the vocabulary's words it
// is made of, longest first ("看门狗刷新" is 看门狗 and 刷新); what lies
// between them stays a word of its own.
std::vector<std::string> segments(const Index& index, const std::string& word) {
    std::vector<std::string> parts;
    std::string rest;
    for (std::size_t at = 0; at < word.size();) {
        std::size_t longest = 0;
        for (std::size_t size = character_size(word, at); at + size <= word.size();
             size += character_size(word, at + size)) {
            if (index.word(std::string_view(word).substr(at, size))) longest = size;
            if (at + size == word.size()) break;
        }
        if (longest == 0) {
            const std::size_t size = character_size(word, at);
            rest += word.substr(at, size);
            at += size;
            continue;
        }
        if (!rest.empty()) parts.push_back(std::move(rest));
        rest.clear();
        parts.push_back(word.substr(at, longest));
        at += longest;
    }
    if (!rest.empty()) parts.push_back(std::move(rest));
    return parts;
}

// The modules a word shaped like a function name names: a module's name
// (or another of its names), '_', more; null for any other word.
const Index::Word* function_module(const Index& index, std::string_view word) {
    const std::size_t bar = word.find('_');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == word.size() || word.size() > max_fuzzy) return nullptr;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return is_alnum(c) || c == '_'; })) return nullptr;
    const Index::Word* module = index.word(word.substr(0, bar));
    return module != nullptr && !index.modules_of(*module).empty() ? module : nullptr;
}

// Letters added, missing, changed, or two neighbours swapped, to turn a into
// b; `limit` + 1 once past `limit`.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit || b.size() > max_fuzzy)
        return limit + 1;
    std::array<std::size_t, max_fuzzy + 1> before{}, last{}, now{};
    for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        now[0] = i;
        std::size_t row_best = now[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            now[j] = std::min({last[j] + 1, now[j - 1] + 1, last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) now[j] = std::min(now[j], before[j - 2] + 1);
            row_best = std::min(row_best, now[j]);
        }
        if (row_best > limit) return limit + 1;
        before.swap(last);
        last.swap(now);
    }
    return std::min(last[b.size()], limit + 1);
}

void set_bits(SearchHit& hit, std::size_t at, std::size_t size) {
    for (std::size_t i = at; i < at + size && i < SearchHit::label_bits_size; ++i) hit.label_bits.set(i);
}

// What a word found: the entries (its findings in each, in the slot it was
// found into, carry its stamp) and what the ranking asks of it.
struct Findings {
    const void* index = nullptr;  // the index it was found in
    std::string word;
    std::uint32_t stamp = 0;
    std::vector<std::uint32_t> touched;  // the entries it was found in, each once
    std::vector<char> nearest;           // per touched entry: its name is one nearest to the word
    bool names_module = false;           // the word names modules
};

// Finds a word of the query everywhere, into `slot`.
void find_word(const Index& index, const std::string& word, std::uint32_t stamp, std::vector<Found>& slot,
               Findings& findings) {
    WordFinder finder(index);
    finder.start(stamp, slot);
    // A word the vocabulary knows, or its plural.
    const Index::Word* vocabulary = index.word(word);
    if (vocabulary == nullptr && word.size() > 3 && word.ends_with('s'))
        vocabulary = index.word(std::string_view(word).substr(0, word.size() - 1));
    // A word being typed that starts one the vocabulary knows
    // ("watchd"), found nowhere as typed, is read as that word rather
    // than with a typo.
    const Index::Word* completed = nullptr;
    if (vocabulary == nullptr && word.size() >= 4) {
        const auto at = index.first_word(word);
        if (at != index.tables.words.end() && index.text(at->folded).starts_with(word)) completed = &*at;
    }
    finder.find(word, vocabulary == nullptr && completed == nullptr);
    if (vocabulary == nullptr && !finder.any()) vocabulary = completed;
    if (vocabulary != nullptr) {
        const std::string_view spelled = index.text(vocabulary->spelled);
        for (search_index::Run piece : index.means(*vocabulary)) finder.find_meaning(spelled, index.text(piece));
        for (int module : index.modules_of(*vocabulary))
            if (folded(index.modules[static_cast<std::size_t>(module)]->name) != word)
                finder.find_module(spelled, module);
    }
    // A name mistyped: the names of its module nearest to it, whatever
    // its length.
    static std::vector<std::size_t> distance;
    std::size_t nearest = SIZE_MAX;  // the distance of the nearest names
    const Index::Word* module_word = function_module(index, word);
    if (module_word != nullptr) distance.assign(index.size(), SIZE_MAX);
    auto of_module = [&](std::size_t e) {
        const auto named = index.modules_of(*module_word);
        return std::find(named.begin(), named.end(), index.module_of[e]) != named.end();
    };
    auto starts_a_name = [&] {
        for (std::size_t e = 0; e < index.size(); ++e)
            if (of_module(e) && index.name(e).folded.starts_with(word)) return true;
        return false;
    };
    if (module_word != nullptr && !std::binary_search(index.elsewhere.begin(), index.elsewhere.end(), word) &&
        !starts_a_name()) {
        std::size_t best = std::max<std::size_t>(1, word.size() / 4);
        const std::uint64_t mask = mask_of(word);
        for (std::size_t e = 0; e < index.size(); ++e)
            // Each character the name lacks takes an edit at least.
            if (of_module(e) && static_cast<std::size_t>(std::popcount(mask & ~index.tables.names[e].mask)) <= best)
                best = std::min(best, distance[e] = edit_distance(word, index.name(e).folded, best));
        for (std::size_t e = 0; e < index.size(); ++e) {
            if (distance[e] > best) continue;
            nearest = best;
            Found& f = slot[e];
            const std::size_t size = index.tables.names[e].folded.size;
            const std::uint64_t all = size >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
            if (f.stamp != stamp) {
                f = {stamp, Rank::name, true, letter_score * static_cast<int>(word.size()),
                     {MatchPlace::name, true, {}, {}}, all, false};
                finder.touch(e);
            }
        }
    }
    findings.index = &index;
    findings.word = word;
    findings.stamp = stamp;
    findings.touched = finder.touched();
    findings.nearest.clear();
    for (const std::uint32_t e : findings.touched) findings.nearest.push_back(nearest != SIZE_MAX && distance[e] == nearest);
    findings.names_module = vocabulary != nullptr && !index.modules_of(*vocabulary).empty();
}

}  // namespace

void search_into(const Catalogue& catalogue, std::string_view query, const Settings& settings,
                 std::vector<SearchHit>& hits) {
    hits.clear();
    query = cut_query(trimmed_query(query));
    if (query.empty() || query.find('\n') != std::string_view::npos) return;
    const Index& index = index_for(catalogue, settings);

    // The words as read: a run of Chinese found in no label that the
    // vocabulary reads whole as its words, or one found nowhere, is read as
    // the vocabulary's words it holds; two words the vocabulary knows as one ("system clock") are
    // one; small words count only alone.
    std::vector<std::string> words;
    bool reread = false;
    for (std::string& word : words_of(query)) {
        if (!is_ascii(word) && !index.word(word)) {
            std::vector<std::string> parts = segments(index, word);
            const bool known = std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return index.word(p); });
            bool in_label = false;
            index.texts.find(word, [&](std::uint32_t p, std::uint32_t) {
                in_label = in_label || place_of(index.texts.piece(p)) == MatchPlace::label;
            });
            if (parts.size() > 1 && ((known && !in_label) || !index.texts.contains(word))) {
                for (std::string& part : parts) words.push_back(std::move(part));
                reread = true;
                continue;
            }
        }
        words.push_back(std::move(word));
    }
    for (std::size_t w = 0; w + 1 < words.size(); ++w)
        if (index.word(words[w] + "_" + words[w + 1])) {
            words[w] += "_" + words[w + 1];
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(w) + 1);
            reread = true;
        }
    const bool all_small = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
        const Index::Word* known = index.word(word);
        return known != nullptr && known->small;
    });
    const std::size_t read = words.size();
    std::erase_if(words, [&](const std::string& word) {
        const Index::Word* known = index.word(word);
        return !all_small && known != nullptr && known->small;
    });
    const bool small_left_out = words.size() != read;
    if (words.size() > max_query_words) words.resize(max_query_words);
    if (words.empty()) return;

    // Scratch kept between searches: a search at every key press allocates
    // little. Each explained word keeps what it found in every entry; the
    // words after them share one.
    static std::array<std::vector<Found>, SearchHit::explained_words + 1> found;
    static std::uint32_t stamp = 0;
    struct Tally {
        std::uint8_t words = 0, modules = 0;  // words matched; module words among them
        std::uint8_t halves = 0;              // words matched, in halves: a strewn match is one
        bool nearest = false, typo = false, as_typed = true;
        Rank rank = Rank::exact_name;
        int score = 0;
    };
    static std::vector<Tally> tally;
    tally.assign(index.size(), Tally{});
    std::array<std::uint32_t, SearchHit::explained_words> stamps{};
    std::size_t known = 0, module_words = 0;

    // What the first words found, kept with their slots: a word typed again
    // (the first of "tim4 timebase" at each key of the second) is not
    // searched again.
    static std::array<Findings, SearchHit::explained_words + 1> findings;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        const std::size_t s = std::min(w, SearchHit::explained_words);
        std::vector<Found>& slot = found[s];
        Findings& these = findings[s];
        if (w < stamps.size() && these.index == &index && these.word == word) {
            stamps[w] = these.stamp;
        } else {
            if (++stamp == 0) {  // after four billion words: no stale mark may pass for new
                for (auto& old : found) old.assign(old.size(), Found{});
                for (Findings& old : findings) old.index = nullptr;
                stamp = 1;
            }
            if (w < stamps.size()) stamps[w] = stamp;
            find_word(index, word, stamp, slot, these);
        }
        module_words += these.names_module;
        for (std::size_t i = 0; i < these.touched.size(); ++i) {
            const std::uint32_t e = these.touched[i];
            const Found& f = slot[e];
            Tally& t = tally[e];
            ++t.words;
            t.halves += f.strewn && words.size() > 1 ? 1 : 2;
            t.modules += these.names_module;
            t.nearest = t.nearest || these.nearest[i];
            t.typo = t.typo || f.typo;
            t.as_typed = t.as_typed && f.as_typed;
            t.rank = std::max(t.rank, f.rank);
            t.score += f.score;
        }
        known += !these.touched.empty();
    }
    // A word found nowhere: the query means something the catalogue lacks,
    // unless it is one of few beside words found.
    const std::size_t unknown = words.size() - known;
    if (known == 0 || (unknown > 0 && (known < 2 || unknown >= known))) return;

    // The nearest names first, then more words matched, then without a typo,
    // rank, score; tree order among equals. No order of "most used" modules
    // is added: the tree already opens with CLK and GPIO, and sister modules
    // (TIM1…TIM6, UART1…UART3) in number order let a reader find the one
    // meant among equal hits at a glance, where a popularity order would
    // move TIM4 above TIM1 for some words and not for others.
    struct Candidate {
        std::uint64_t key;
        std::uint32_t entry;
    };
    static std::vector<Candidate> candidates;
    candidates.clear();
    constexpr int max_score = (1 << 24) - 1;
    for (std::uint32_t e = 0; e < tally.size(); ++e) {
        const Tally& t = tally[e];
        if (t.words == 0 || t.modules < module_words) continue;  // a module word keeps the hits to its modules
        candidates.push_back({std::uint64_t{!t.nearest} << 62 | std::uint64_t(63 - std::min<int>(t.halves, 63)) << 56 |
                                  std::uint64_t{t.typo} << 55 | std::uint64_t(t.rank) << 52 |
                                  std::uint64_t(max_score - std::clamp(t.score, 0, max_score)) << 20 | e,
                              e});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    const std::size_t explained = std::min(words.size(), SearchHit::explained_words);
    hits.reserve(candidates.size());
    // Each hit starts as a copy of one blank: a search at every key press
    // makes hundreds.
    if (candidates.empty()) return;
    const SearchHit blank{index.entry(candidates.front().entry), Rank::exact_name};
    for (const Candidate& c : candidates) {
        const Tally& t = tally[c.entry];
        SearchHit& hit = hits.emplace_back(blank);
        hit.entry = index.entry(c.entry);
        hit.rank = t.rank;
        hit.typo = t.typo;
        hit.score = t.score;
        hit.nearest_name = t.nearest;
        hit.words_matched = t.words;
        hit.words_strewn = static_cast<std::uint8_t>(2 * t.words - t.halves);
        hit.as_typed = t.as_typed && !small_left_out && !reread && t.words == words.size();
        const std::size_t function_at = hit.entry.label().size() + 2;
        for (std::size_t w = 0; w < explained; ++w) {
            const Found& f = found[w][c.entry];
            if (f.stamp != stamps[w]) continue;
            WordMatch& match = hit.matches[hit.match_count++] = f.match;
            if (f.match.place == MatchPlace::name) {
                match.text = hit.entry.function();  // left out of each finding: it is the hit's own
                hit.label_bits |= std::bitset<SearchHit::label_bits_size>(f.name_bits) << function_at;
            } else if (f.match.place == MatchPlace::label) {
                set_bits(hit, f.match.at, f.match.size);
            }
        }
    }
}

std::string query_notice(std::string_view query) {
    query = trimmed_query(query);
    if (cut_query(query).size() < query.size())
        return "搜索词过长：只按前 " + std::to_string(max_query_characters) + " 个字查找";
    if (words_of(query).size() > max_query_words)
        return "搜索词过多：只按前 " + std::to_string(max_query_words) + " 个词查找";
    return {};
}

std::string vocabulary_note(const SearchHit& hit) {
    std::string note;
    for (std::size_t i = 0; i < hit.match_count; ++i) {
        const WordMatch& match = hit.matches[i];
        if (match.typed.empty()) continue;
        std::string part(match.typed);
        part.append(" → ").append(match.means);
        if (note.find(part) != std::string::npos) continue;
        if (!note.empty()) note += "，";
        note += part;
    }
    return note;
}
std::string_view trimmed_query(std::string_view query) {
    while (!query.empty() && (query.front() == ' ' || query.front() == '\t')) query.remove_prefix(1);
    while (!query.empty() && (query.back() == ' ' || query.back() == '\t')) query.remove_suffix(1);
    return query;
}

std::vector<SearchHit> search(const Catalogue& catalogue, std::string_view query, const Settings& settings) {
    std::vector<SearchHit> hits;
    search_into(catalogue, query, settings, hits);
    return hits;
}

std::vector<TextRange> label_ranges(const SearchHit& hit) {
    const std::string_view label = hit.entry.label(), function = hit.entry.function();
    const std::size_t size = label.size() + 2 + function.size();
    auto byte = [&](std::size_t i) { return i < label.size() ? label[i] : i < label.size() + 2 ? ' ' : function[i - label.size() - 2]; };
    auto continues = [&](std::size_t i) { return i < size && (static_cast<unsigned char>(byte(i)) & 0xC0) == 0x80; };
    std::vector<TextRange> ranges;
    for (std::size_t i = 0; i < size && i < SearchHit::label_bits_size; ++i) {
        if (!hit.label_bits.test(i)) continue;
        std::size_t begin = i, end = i + 1;
        while (end < size && end < SearchHit::label_bits_size && hit.label_bits.test(end)) ++end;
        i = end;
        // Whole characters: a query may end inside one.
        while (begin > 0 && continues(begin)) --begin;
        while (continues(end)) ++end;
        if (!ranges.empty() && ranges.back().end >= begin) ranges.back().end = end;
        else ranges.push_back({begin, end});
    }
    return ranges;
}

std::vector<std::string_view> split_at_ranges(std::string_view text, const std::vector<TextRange>& ranges) {
    std::vector<std::string_view> runs;
    std::size_t at = 0;
    for (const TextRange& range : ranges) {
        const std::size_t begin = std::min(range.begin, text.size()), end = std::min(range.end, text.size());
        if (begin < at) continue;
        runs.push_back(text.substr(at, begin - at));
        runs.push_back(text.substr(begin, end - begin));
        at = end;
    }
    if (at < text.size()) runs.push_back(text.substr(at));
    return runs;
}

std::string why_text(const SearchHit& hit) {
    auto bracketed = [](std::string_view text, std::vector<TextRange> ranges) {
        std::sort(ranges.begin(), ranges.end(), [](const TextRange& a, const TextRange& b) { return a.begin < b.begin; });
        std::vector<TextRange> merged;
        for (const TextRange& r : ranges)
            if (!merged.empty() && r.begin <= merged.back().end) merged.back().end = std::max(merged.back().end, r.end);
            else merged.push_back(r);
        ranges = merged;
        std::string out;
        const auto runs = split_at_ranges(text, ranges);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (i % 2) out += '[';
            out += runs[i];
            if (i % 2) out += ']';
        }
        return out;
    };
    auto place_word = [](MatchPlace place) -> std::string_view {
        switch (place) {
        case MatchPlace::name: return "函数名";
        case MatchPlace::label: return "标签";
        case MatchPlace::description: return "说明";
        case MatchPlace::module: return "模块";
        case MatchPlace::caption: return "参数";
        case MatchPlace::parameter: return "原型";
        case MatchPlace::returns: return "返回值";
        case MatchPlace::choice: return "选项";
        case MatchPlace::token: return "标识符";
        case MatchPlace::other_token: break;
        }
        return {};
    };
    const std::string_view label = hit.entry.label();
    const auto all = label_ranges(hit);
    std::string why;
    std::vector<bool> told(hit.match_count, false);
    for (std::size_t i = 0; i < hit.match_count; ++i) {
        if (told[i]) continue;
        const WordMatch& match = hit.matches[i];
        std::string part;
        bool typo = false;
        if (match.place == MatchPlace::other_token) {
            part = std::string(match.spelled_in.caption()) + " 写作 " + std::string(match.text);
            typo = match.typo;
            told[i] = true;
        } else {
            // Every word found in the same text is told in one part.
            std::vector<TextRange> ranges;
            if (match.place == MatchPlace::name || match.place == MatchPlace::label) {
                const std::size_t begin = match.place == MatchPlace::name ? label.size() + 2 : 0;
                for (const TextRange& r : all)
                    if (r.begin >= begin && r.end <= begin + match.text.size())
                        ranges.push_back({r.begin - begin, r.end - begin});
            }
            std::string through;  // the vocabulary words that led here
            for (std::size_t j = i; j < hit.match_count; ++j) {
                const WordMatch& other = hit.matches[j];
                if (told[j] || other.place != match.place || other.text.data() != match.text.data()) continue;
                told[j] = true;
                typo = typo || other.typo;
                if (match.place != MatchPlace::name && match.place != MatchPlace::label)
                    ranges.push_back({other.at, static_cast<std::size_t>(other.at) + other.size});
                if (other.typed.empty()) continue;
                if (!through.empty()) through += "，";
                through.append(other.typed).append(" → ").append(other.means);
            }
            part = std::string(place_word(match.place)) + " " + bracketed(match.text, ranges);
            if (!through.empty()) part += "（" + through + "）";
        }
        if (typo) part += "（差一个字母）";
        if (!why.empty()) why += "；";
        why += part;
    }
    return why;
}

}  // namespace tavrelo
