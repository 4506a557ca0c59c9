// Search's index of one edition as flat tables: texts in one blob, every
// other field a number or a run of the blob, so the tables can be written out
// at build time (tools/search_index.cpp) and compiled into the program as
// constant data that needs no work at start-up. Search reads the tables the
// catalogue carries for its edition, and builds them at its first use where
// it carries none (a device's tree, a catalogue of tests).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/settings.h"

namespace tavrelo {

struct Catalogue;

namespace search_index {

// A run of bytes of the blob.
struct Run {
    std::uint32_t at, size;
};

// A function name as the name matcher reads it: folded to lower case, with
// one bit per character kind it holds and per position where a word of it
// starts (only the first 64 positions).
struct Name {
    Run folded;
    std::uint64_t mask;
    std::uint64_t after_delimiter;  // positions starting the name or following '_'
    std::uint64_t hump;             // positions starting a CamelCase hump or a run of digits
    std::uint64_t starts;           // mask of the characters at those positions
};

// One searched text of a haystack.
struct Piece {
    std::uint32_t start, size;  // in the haystack's text
    std::int32_t owner;         // an entry's number, or ~list for a list's texts
    std::uint8_t place;         // a MatchPlace (search.h)
    std::uint8_t edition;       // the edition writing it, by its place in editions()
    std::uint64_t mask;         // the characters it holds
};

// Texts laid end to end, each ending in '\n', folded to lower case and as
// shown; every place a match can start, sorted by the text from there.
struct Haystack {
    std::string_view text, shown;
    std::span<const Piece> pieces;
    std::span<const std::uint32_t> places;
    std::span<const std::uint16_t> place_pieces;  // the piece each place lies in
};

// A word of the vocabulary: what it stands for, the modules it names.
struct Word {
    Run folded, spelled;
    std::uint32_t means_begin, means_end;      // in Tables::means
    std::uint32_t modules_begin, modules_end;  // in Tables::word_modules
    bool small;                                // it says nothing of the task
};

struct Tables {
    std::uint32_t entries = 0;  // the entries indexed, in tree order
    std::string_view blob;
    std::span<const Name> names;  // per entry
    // Labels, descriptions, module labels, captions, returns (owned by
    // entries) and list items' display texts (owned by lists).
    Haystack texts;
    // List tokens (owned by lists), radio words, prototypes' parameters and
    // other editions' tokens (owned by entries).
    Haystack tokens;
    // Per list, where its entries start in list_entries; one more at the end.
    std::span<const std::uint32_t> list_starts;
    std::span<const std::uint16_t> list_entries;
    std::span<const Word> words;  // sorted by their folded spelling
    std::span<const Run> means;
    std::span<const std::uint8_t> word_modules;  // by their place among the offered modules
    std::span<const std::uint16_t> module_sizes;  // per offered module, how many entries it offers
};

// What the catalogue carries: the tables of each edition, in editions()
// order, for the whole catalogue (no device chosen).
struct Prebuilt {
    std::span<const Tables> editions;
};

// The tables built at run time, owning what they point into.
struct BuiltHaystack {
    std::string text, shown;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> places;
    std::vector<std::uint16_t> place_pieces;
    Haystack view() const { return {text, shown, pieces, places, place_pieces}; }
};
struct Built {
    std::uint32_t entries = 0;
    std::string blob;
    std::vector<Name> names;
    BuiltHaystack texts, tokens;
    std::vector<std::uint32_t> list_starts;
    std::vector<std::uint16_t> list_entries;
    std::vector<Word> words;
    std::vector<Run> means;
    std::vector<std::uint8_t> word_modules;
    std::vector<std::uint16_t> module_sizes;
    std::vector<std::string> elsewhere;  // with a device: every name of the edition, folded, sorted
    Tables view() const {
        return {entries,      blob,  names, texts.view(), tokens.view(), list_starts, list_entries,
                words,        means, word_modules, module_sizes};
    }
};

// The index of what `settings` offer of `catalogue`, built (a few
// milliseconds: every panel is laid out).
Built build(const Catalogue& catalogue, const Settings& settings);

}  // namespace search_index
}  // namespace tavrelo
