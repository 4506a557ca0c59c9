// The catalogue: the About entry and the library modules in tree order, each
// a constant table of records (see record.h). Entry is a light view over the
// records of one function entry.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/record.h"
#include "catalogue/settings.h"

namespace tavrelo {

struct Module;
struct EditionChanges;

// The prototype parameter a control fills. Empty where the prototype does
// not list its parameters ("(...)").
struct Parameter {
    int position = 0;        // 1-based; 0 when the control fills none
    std::string_view type;   // "GPIO_Pin_TypeDef", "u8", "GPIO_TypeDef*"
    std::string_view name;   // "GPIO_Pin"
    // A value of an enumerated type, which a cast can name: "…TypeDef", no pointer.
    bool is_enum() const;
};

struct RadioPair {
    int ids[2];                    // display order, left then right
    std::string_view captions[2];  // display order
    int checked;                   // checked when the panel opens
    int on;                        // whose check means on
    std::string_view on_word = "ENABLE", off_word = "DISABLE";  // what the call writes
    Parameter parameter = {};
    int partner(int id) const { return id == ids[0] ? ids[1] : ids[0]; }
};

class Entry {
public:
    Entry(const Module& module, int position, std::span<const Record> records,
          Edition edition = Edition::classic)
        : module_(&module), position_(position), records_(records), edition_(edition) {}
    // An entry of the tree of settings whose edition is `edition`
    // (edition.cpp): read_in hands it on as it is for the same settings, so
    // it is resolved once however many parts of a request read it.
    Entry(const Module& module, int position, std::span<const Record> records, Edition edition,
          const Device* device)
        : module_(&module), position_(position), records_(records), edition_(edition), device_(device),
          from_tree_(true) {}
    bool read_from_tree(Edition edition, const Device* device) const {
        return from_tree_ && edition_ == edition && device_ == device;
    }

    const Module& module() const { return *module_; }
    int position() const { return position_; }  // 1-based, in tree order
    // The library edition the entry is read in (see edition.h).
    Edition edition() const { return edition_; }
    // False for an entry whose function the edition lacks: its panel is shown
    // disabled and it writes no snippet.
    bool writes_snippet() const;

    std::string_view label() const { return records_.front().text[0]; }
    std::string_view function() const { return records_.front().text[1]; }
    // Where the entry is declared, for a reader looking for it.
    std::string_view declared_in() const { return records_.front().text[2]; }
    int declared_at_line() const { return records_.front().number[2]; }

    std::string_view prototype() const { return first_text(RecordKind::prototype); }
    std::string_view description() const;
    std::string_view returns() const { return first_text(RecordKind::returns); }
    bool no_params() const;                 // the panel shows "参数：无"
    std::string_view params_line() const;   // the parameter line shown instead of groups, if any
    // The panel answers the dialog's start-up message with 1: it has a
    // control, or says so.
    bool answers_start_up() const;

    // The panel's records after the entry line, top to bottom.
    std::span<const Record> panel() const { return records_.subspan(1); }
    std::span<const Record> records() const { return records_; }  // the entry line and its panel
    const Record* snippet() const;           // the snippet record, never null in a valid table
    const Record* control(int id) const;     // the radio, choice or text record holding id, or null
    std::optional<RadioPair> radio_pair(int id) const;  // the pair holding button id

private:
    std::string_view first_text(RecordKind kind) const;

    const Module* module_;
    int position_;
    std::span<const Record> records_;
    Edition edition_ = Edition::classic;
    const Device* device_ = nullptr;
    bool from_tree_ = false;
};

RadioPair radio_pair_of(const Record& radio);

// Walks a module's records entry by entry.
class EntryIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Entry;

    EntryIterator() = default;
    EntryIterator(const Module* module, std::size_t offset, int position)
        : module_(module), offset_(offset), position_(position) {}
    Entry operator*() const;
    EntryIterator& operator++();
    EntryIterator operator++(int) { auto copy = *this; ++*this; return copy; }
    bool operator==(const EntryIterator& other) const { return offset_ == other.offset_; }

private:
    std::size_t entry_end() const;
    const Module* module_ = nullptr;
    std::size_t offset_ = 0;
    int position_ = 1;
};

struct Module {
    std::string_view label;  // tree label, "时钟管理"
    std::string_view name;   // library module, "CLK"
    std::span<const Record> records;
    // What library V2.3 does otherwise (edition.h); none: only the changes
    // the core computes (type names).
    const EditionChanges* v23 = nullptr;

    // The classic tree; edition.h walks either.
    EntryIterator begin() const { return {this, 0, 1}; }
    EntryIterator end() const { return {this, records.size(), 0}; }
    int size() const;                             // number of entries
    std::optional<Entry> entry(int position) const;  // 1-based
};

struct AboutEntry {
    std::string_view label;  // "关于Tavrelo"
};

struct Vocabulary;
namespace search_index {
struct Prebuilt;
}

struct Catalogue {
    std::string_view title;
    AboutEntry about;
    std::span<const Module* const> modules;  // tree order
    const Vocabulary* vocabulary = nullptr;   // the words search knows (vocabulary.h); none: only the texts'
    // Search's index of each edition, made at build time (search_index.h);
    // none: search builds it at its first use.
    const search_index::Prebuilt* search_index = nullptr;

    const Module* module(std::string_view name) const;
    // "CLK:10" or a library function name that occurs once.
    std::optional<Entry> find(std::string_view reference) const;
    int entry_count() const;
};

// The program's catalogue; it lives with the modules.
const Catalogue& catalogue();

}  // namespace tavrelo
