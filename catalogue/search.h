// Finding an entry the way developers type: words in any order, each found
// somewhere in the entry (its function name, label, description, its module's
// label and other names, its parameter captions, its prototype's parameters in
// either edition, its return value, the texts and tokens of its lists); a word
// may be the initials of the name (`tim4tbi` finds TIM4_TimeBaseInit), a run
// of Chinese characters (`推挽`), a token of another library edition, a task
// word of the catalogue's vocabulary (`invert` finds GPIO_WriteReverse through
// 取反), and a word of five letters or more may hold one typo. Not every word
// need match: an entry matching more words ranks above one matching fewer;
// small words ("how", "的") count for nothing; a module's name (`tim4`,
// `串口1`) keeps the hits to that module. A word shaped like a function name
// that no name starts with puts the names nearest to it first (`GPIO_Intt`).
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
    parameter,    // a prototype's parameter name or type, in either edition
    returns,      // what the return value means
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
    // Found through the vocabulary: the word typed ("翻转") and the piece it
    // stands for that was found ("取反"); both empty for a word found as typed.
    std::string_view typed, means;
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
    // A function name nearest to a word shaped like one: these come first.
    bool nearest_name = false;
    // Every word of the query was found in the entry as typed (or with one
    // typo), none through the vocabulary, none left out.
    bool as_typed = true;
    std::uint8_t words_matched = 0;  // how many of the query's words (small words aside) it matched
    std::uint8_t words_strewn = 0;   // of those, found only as letters strewn over the name: each counts half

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
// device) that match `query`, best first: the nearest names, then by the
// number of words matched, hits with a typo after the others, by rank (the
// weakest word's), by score, then in tree order. An empty or blank query
// matches nothing, nor does one with a word found nowhere unless at least two
// other words are found and outnumber such words. Only the first
// `max_query_characters` characters and `max_query_words` words are read. The index behind it is built once per catalogue and settings, on
// first use, and kept: hits point into it. Search from one thread.
std::vector<SearchHit> search(const Catalogue& catalogue, std::string_view query, const Settings& settings = {});
// The same, into `hits` (emptied first), whose storage a caller searching
// at every key press can keep.
void search_into(const Catalogue& catalogue, std::string_view query, const Settings& settings,
                 std::vector<SearchHit>& hits);
// The query as search reads it: without the spaces and tabs around it.
std::string_view trimmed_query(std::string_view query);

// A query longer than this is cut: a pasted page must not freeze the window.
inline constexpr std::size_t max_query_characters = 100, max_query_words = 12;
// What a front end shows beside the hits of a query search cut short
// ("搜索词过长：只按前 100 个字查找"); empty for any other query.
std::string query_notice(std::string_view query);

// The vocabulary words that carried a hit, for a front end to show beside
// the highlight: "翻转 → 取反", several joined by "，"; empty when none did.
std::string vocabulary_note(const SearchHit& hit);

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
