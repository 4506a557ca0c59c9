// Finding an entry the way developers type: words in any order, each found
// somewhere in the entry (its function name, label, description, its module's
// label, its parameter captions, the texts and tokens of its lists); a word
// may be the initials of the name (`tim4tbi` finds TIM4_TimeBaseInit), a run
// of Chinese characters (`推挽`), a token of another library edition, and a
// word of five letters or more may hold one typo.
//
//   search(catalogue(), "tim4 timebase", settings)   the hits, best first
//   label_ranges(hit)                                 what to highlight in hit_label(hit.entry)
//   why_text(hit)                                     what matched, in one line
//
// The catalogue is passed in, so a program using only the core's search links
// without the modules.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/settings.h"

namespace tavrelo {

// Where one word of the query was found.
enum class MatchPlace : unsigned char {
    name,         // the function name: a part of it, or its letters in order
    label,        // the entry's label
    description,  // the entry's description
    module,       // the label of the entry's module, "定时器4(TIM4)"
    caption,      // a parameter group's caption, or a fixed text inside a group
    choice,       // a list item's display text, "高速推挽输出低电平"
    token,        // a token the panel can write
    other_token,  // a token another edition writes for the same item
};

struct WordMatch {
    MatchPlace place = MatchPlace::name;
    bool typo = false;               // found with one letter missing, added, changed or two swapped
    Edition spelled_in{};            // other_token: the edition that writes it
    std::string_view text;           // the text it was found in, as the entry shows it
    std::uint16_t at = 0, size = 0;  // where in `text` (names: see SearchHit::label_bits)
};

struct SearchHit {
    enum class Rank : unsigned char {
        exact_name,   // the function name itself, any case
        name_prefix,  // the name starts with the query
        name,         // the name holds every word, or their letters in order
        text,         // a word is found in the entry's texts, the others in its name or texts
        token,        // a word is found only in a token the panel can write
    };
    Entry entry;
    Rank rank;
    bool typo = false;  // a word was read with one typo; such hits follow the others
    int score = 0;      // within a rank: higher is better

    // The bytes of hit_label(entry) ("label  function") that matched.
    static constexpr std::size_t label_bits_size = 256;
    std::bitset<label_bits_size> label_bits;
    // Why the first words matched, one per word in query order; words past
    // the last one still had to match.
    static constexpr std::size_t explained_words = 4;
    std::array<WordMatch, explained_words> matches{};
    std::uint8_t match_count = 0;
};

// The entries of `catalogue` the settings offer (their edition, their
// device) that match `query`, best first: by rank, hits with a typo after the
// others, by score, then in tree order. An empty or blank query matches
// nothing. The index behind it is built once per catalogue and settings, on
// first use, and kept: hits point into it. Search from one thread.
std::vector<SearchHit> search(const Catalogue& catalogue, std::string_view query, const Settings& settings = {});
// The same, into `hits` (emptied first), whose storage a caller searching
// at every key press can keep.
void search_into(const Catalogue& catalogue, std::string_view query, const Settings& settings,
                 std::vector<SearchHit>& hits);
// The query as search reads it: without the spaces and tabs around it.
std::string_view trimmed_query(std::string_view query);

// A run of bytes, [begin, end).
struct TextRange {
    std::size_t begin, end;
    bool operator==(const TextRange&) const = default;
};
// The matched runs of hit_label(hit.entry), in order, for a front end to
// highlight.
std::vector<TextRange> label_ranges(const SearchHit& hit);
// A text cut into runs that alternate between not matched and matched,
// starting with a run not matched (empty when the text starts with a match).
std::vector<std::string_view> split_at_ranges(std::string_view text, const std::vector<TextRange>& ranges);
// What matched, for `tavrelo-cli search --why`: matched characters in
// brackets, one part per place, "函数名 [TIM4]_[T]ime[B]ase[I]nit；标签 初始化TIM4[时基]单元".
std::string why_text(const SearchHit& hit);

}  // namespace tavrelo
