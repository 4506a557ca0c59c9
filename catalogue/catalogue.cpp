/*
 * Answers questions about catalogue entries by scanning records in order, and finds an entry by a
 * module-and-position reference or by a function name that only one entry has. An entry is the run
 * of records from one entry record up to the next; EntryIterator walks those runs, and the lookups
 * in Module and Catalogue reuse that walk, so each costs time in proportion to the records it
 * scans.
 */
#include "catalogue/catalogue.h"

#include <charconv>

namespace tavrelo {

// Copies fields by position: the first two numbers and texts fill the pair's arrays, and the third
// and fourth of each follow in order.
RadioPair radio_pair_of(const Record& radio) {
    return {{radio.number[0], radio.number[1]}, {radio.text[0], radio.text[1]}, radio.number[2], radio.number[3],
            radio.text[2], radio.text[3]};
}

// An exact match of the text; an entry without a params line gives an empty view, so the answer is
// false.
bool Entry::no_params() const { return params_line() == "参数：无"; }

std::string_view Entry::params_line() const { return first_text(RecordKind::params_line); }

// True as soon as any record has one of these four kinds; an empty panel gives false.
bool Entry::answers_start_up() const {
    for (const Record& r : panel())
        if (r.kind == RecordKind::answers_start_up || r.kind == RecordKind::radio || r.kind == RecordKind::choice ||
            r.kind == RecordKind::text_field)
            return true;
    return false;
}

std::string_view Entry::description() const {
    // Only the first description record counts; the same_as_label marker stands for the label, and
    // with no such record the view is empty.
    for (const Record& r : panel())
        if (r.kind == RecordKind::description) return r.text[0] != same_as_label ? r.text[0] : label();
    return {};
}

std::string_view Entry::first_text(RecordKind kind) const {
    for (const Record& r : panel())
        if (r.kind == kind) return r.text[0];
    return {};
}

bool Entry::writes_snippet() const {
    const Record* s = snippet();
    return s != nullptr && s->family != Family::none;
}

const Record* Entry::snippet() const {
    for (const Record& r : panel())
        if (r.kind == RecordKind::snippet) return &r;
    return nullptr;
}

const Record* Entry::control(int id) const {
    for (const Record& r : panel()) {
        switch (r.kind) {
        case RecordKind::radio:
            // A radio record answers to either of its two ids; the first record that matches wins.
            if (r.number[0] == id || r.number[1] == id) return &r;
            break;
        case RecordKind::choice:
        case RecordKind::text_field:
            if (r.number[0] == id) return &r;
            break;
        default:
            break;
        }
    }
    return nullptr;
}

std::optional<RadioPair> Entry::radio_pair(int id) const {
    const Record* r = control(id);
    if (r == nullptr || r->kind != RecordKind::radio) return std::nullopt;
    return radio_pair_of(*r);
}

// Expects offset_ to sit on an entry record; with kinds [entry, a, b, entry] and offset 0, the
// scan stops at 3.
std::size_t EntryIterator::entry_end() const {
    const auto& records = module_->records;
    std::size_t end = offset_ + 1;
    while (end < records.size() && records[end].kind != RecordKind::entry) ++end;
    return end;
}

Entry EntryIterator::operator*() const {
    return Entry(*module_, position_, module_->records.subspan(offset_, entry_end() - offset_));
}

EntryIterator& EntryIterator::operator++() {
    // Moves to the next entry record, or to the end of the records, and keeps position_ counting
    // the entries passed.
    offset_ = entry_end();
    ++position_;
    return *this;
}

int Module::size() const {
    int n = 0;
    for (const Record& r : records) n += r.kind == RecordKind::entry;
    return n;
}

// Positions are the order of iteration, so this walks the module until it reaches one, and gives
// nullopt past the last.
std::optional<Entry> Module::entry(int position) const {
    for (Entry e : *this)
        if (e.position() == position) return e;
    return std::nullopt;
}

const Module* Catalogue::module(std::string_view name) const {
    for (const Module* m : modules)
        if (m->name == name) return m;
    return nullptr;
}

// "CLK:22" splits into a module name and decimal digits; an unknown module, "CLK:" with no digits,
// or any trailing characters give nullopt.
std::optional<Entry> Catalogue::find(std::string_view reference) const {
    if (auto colon = reference.find(':'); colon != std::string_view::npos) {
        const Module* m = module(reference.substr(0, colon));
        const auto digits = reference.substr(colon + 1);
        int position = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
        if (m == nullptr || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return m->entry(position);
    }
    std::optional<Entry> found;
    for (const Module* m : modules) {
        for (Entry e : *m) {
            if (e.function() != reference) continue;
            // Two entries with the same function make the name ambiguous, so nothing is returned.
            if (found) return std::nullopt;  // ambiguous
            found = e;
        }
    }
    return found;
}

// Counts every entry record in every module.
int Catalogue::entry_count() const {
    int n = 0;
    for (const Module* m : modules) n += m->size();
    return n;
}

}  // namespace tavrelo
