#include "catalogue/edition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <map>
#include <string>

namespace tavrelo {
namespace {

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The integer names of the classic headers; V2.3 takes them from <stdint.h>.
constexpr TypeRename legacy_integers[] = {
    {"u8", "uint8_t"}, {"u16", "uint16_t"}, {"u32", "uint32_t"},
    {"s8", "int8_t"},  {"s16", "int16_t"},  {"s32", "int32_t"},
};

template <typename Rename>
const Rename* find_rename(std::span<const Rename> renames, std::string_view word) {
    for (const Rename& r : renames)
        if (r.classic == word) return &r;
    return nullptr;
}

// Every whole word of `text` that `replace` knows is replaced.
template <typename Replace>
std::string replace_words(std::string_view text, Replace replace) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_word_char(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_word_char(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        const std::string_view replacement = replace(word);
        out += replacement.empty() ? word : replacement;
        i = end;
    }
    return out;
}

// Identifiers as V2.3 spells them: the module's token renames and type names.
std::string v23_words(std::string_view text, const EditionChanges* changes) {
    return replace_words(text, [&](std::string_view word) -> std::string_view {
        if (const auto* r = find_rename(std::span<const TypeRename>(legacy_integers), word)) return r->v23;
        if (changes == nullptr) return {};
        if (const auto* r = find_rename(changes->types, word)) return r->v23;
        if (const auto* r = find_rename(changes->renames, word)) return r->v23;
        return {};
    });
}

// Owns every text, list and record the V2.3 tree is made of; entries hand out
// views into it, so nothing here moves once made. A module's tree is made the
// first time it is asked for; the programs read the catalogue from one thread
// (and the Windows toolchain's threading model has no std::mutex).
struct Store {
    std::deque<std::string> texts;
    std::deque<std::vector<Choice>> choices;
    std::deque<ChoiceList> lists;
    std::map<const Module*, std::vector<std::vector<Record>>> trees;  // one record run per V2.3 entry

    const char* keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

Store& store() {
    static Store the_store;
    return the_store;
}

const EntryChange* entry_change(const EditionChanges* changes, std::string_view function) {
    if (changes == nullptr) return nullptr;
    for (const EntryChange& c : changes->entries)
        if (c.function == function) return &c;
    return nullptr;
}

const BoxChange* box_change(const EditionChanges* changes, std::string_view function, int control) {
    if (changes == nullptr) return nullptr;
    for (const BoxChange& c : changes->boxes)
        if (c.function == function && c.control == control) return &c;
    return nullptr;
}

bool contains(std::span<const int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The box's V2.3 list: the classic items V2.3 keeps, renamed where V2.3 spells
// them otherwise, then the items V2.3 adds. The classic list itself where
// nothing changes.
const ChoiceList* v23_list(Store& s, const ChoiceList& list, const BoxChange* box, const EditionChanges* changes) {
    auto withdrawn = [&](const std::string& token) {
        return box != nullptr && std::find(box->withdrawn.begin(), box->withdrawn.end(), token) != box->withdrawn.end();
    };
    auto rename_of = [&](const std::string& token) {
        const TokenRename* rename = box ? find_rename(box->renamed, token) : nullptr;
        if (rename == nullptr && changes != nullptr) rename = find_rename(changes->renames, token);
        return rename;
    };
    bool changed = box != nullptr && !box->added.empty();
    for (std::size_t i = 0; i < list.size() && !changed; ++i) {
        const std::string token = list.token(i);
        changed = withdrawn(token) || rename_of(token) != nullptr;
    }
    if (!changed) return &list;

    std::vector<Choice> items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string token = list.token(i);
        if (withdrawn(token)) continue;
        if (const TokenRename* rename = rename_of(token))
            items.push_back({rename->display.empty() ? std::string_view(s.keep(list.display(i))) : rename->display,
                             rename->v23});
        else
            items.push_back({s.keep(list.display(i)), s.keep(token)});
    }
    if (box != nullptr) items.insert(items.end(), box->added.begin(), box->added.end());
    const auto& kept = s.choices.emplace_back(std::move(items));
    return &s.lists.emplace_back(std::span<const Choice>(kept));
}

// The argument text without the arguments that hold a dropped control.
std::string drop_arguments(std::string_view args, std::span<const int> dropped) {
    std::vector<std::string_view> kept;
    int depth = 0;
    std::size_t start = 0;
    auto take = [&](std::string_view argument) {
        for (int id : dropped) {
            const std::string piece = "${" + std::to_string(id);
            const auto at = argument.find(piece);
            const auto after = at + piece.size();
            if (at != std::string_view::npos && after < argument.size() &&
                (argument[after] == '}' || argument[after] == '?'))
                return;
        }
        while (!argument.empty() && argument.front() == ' ') argument.remove_prefix(1);
        kept.push_back(argument);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == '(' || args[i] == '{') ++depth;
        if (args[i] == ')' || args[i] == '}') --depth;
        if (args[i] == ',' && depth == 0) {
            take(args.substr(start, i - start));
            start = i + 1;
        }
    }
    take(args.substr(start));
    std::string out;
    for (std::string_view argument : kept) {
        if (!out.empty()) out += ", ";
        out += argument;
    }
    return out;
}

// "参数6:模式" becomes "参数5:模式" when an earlier parameter was dropped.
std::string renumber_caption(std::string_view caption, int dropped_before) {
    constexpr std::string_view word = "参数";
    if (dropped_before == 0 || !caption.starts_with(word)) return std::string(caption);
    const char* digits = caption.data() + word.size();
    int number = 0;
    auto [end, ec] = std::from_chars(digits, caption.data() + caption.size(), number);
    if (ec != std::errc() || end == digits) return std::string(caption);
    return std::string(word) + std::to_string(number - dropped_before) + std::string(end, caption.data() + caption.size());
}

bool is_control(RecordKind kind) {
    return kind == RecordKind::radio || kind == RecordKind::choice || kind == RecordKind::text_field;
}

bool holds(const Record& r, int id) {
    if (r.kind == RecordKind::radio) return r.number[0] == id || r.number[1] == id;
    return is_control(r.kind) && r.number[0] == id;
}

std::string v23_prototype(std::string_view prototype, std::string_view function, const EditionChanges* changes) {
    std::string text = v23_words(prototype, changes);
    // A prototype written without its opening parenthesis or its return type.
    const std::string call = std::string(function) + "(";
    if (text.find(call) == std::string::npos) {
        for (auto at = text.find(function); at != std::string::npos; at = text.find(function, at + 1))
            if (at == 0 || !is_word_char(text[at - 1])) {
                text.insert(at + function.size(), 1, '(');
                break;
            }
    }
    if (text.starts_with(call)) text = "void " + text;
    return text;
}

// The prototype with its parameters named `names` ("A, B"), in order.
std::string rename_parameters(std::string text, std::string_view names) {
    std::size_t start = text.find('(');
    if (start == std::string::npos) return text;
    ++start;
    while (!names.empty()) {
        const auto comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        const std::size_t close = text.rfind(')');
        std::size_t end = text.find(',', start);
        if (end == std::string::npos || end > close) end = close;
        std::size_t last = end;
        while (last > start && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
        std::size_t first = last;
        while (first > start && is_word_char(text[first - 1])) --first;
        text.replace(first, last - first, name);
        start = end + name.size() - (last - first) + 1;
    }
    return text;
}

std::vector<Record> v23_records(Store& s, const Entry& entry, const EditionChanges* changes) {
    const EntryChange* change = entry_change(changes, entry.function());
    const std::span<const int> dropped = change ? change->dropped : std::span<const int>{};
    const auto all = entry.records();

    // Groups left without a control lose their caption and labels too.
    std::vector<bool> skip(all.size(), false);
    int dropped_groups = 0;
    std::vector<int> dropped_before(all.size(), 0);
    for (std::size_t i = 0; i < all.size(); ++i) {
        dropped_before[i] = dropped_groups;
        if (all[i].kind != RecordKind::group) continue;
        std::size_t end = i + 1;
        bool had = false, has = false;
        while (end < all.size() && all[end].kind != RecordKind::group &&
               (is_control(all[end].kind) || all[end].kind == RecordKind::label)) {
            if (is_control(all[end].kind)) {
                had = true;
                has = has || std::none_of(dropped.begin(), dropped.end(), [&](int id) { return holds(all[end], id); });
            }
            ++end;
        }
        if (had && !has) {
            for (std::size_t j = i; j < end; ++j) skip[j] = true;
            ++dropped_groups;
        }
    }

    std::vector<Record> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Record r = all[i];
        if (skip[i]) continue;
        switch (r.kind) {
        case RecordKind::prototype:
            if (change && !change->prototype.empty())
                r.text[0] = s.keep(std::string(change->prototype));
            else if (change && !change->parameter_names.empty())
                r.text[0] = s.keep(rename_parameters(v23_prototype(r.text[0], entry.function(), changes),
                                                     change->parameter_names));
            else
                r.text[0] = s.keep(v23_prototype(r.text[0], entry.function(), changes));
            break;
        case RecordKind::description:
            out.push_back(r);
            if (change && change->absent) out.push_back(note(absent_function_note.data()));
            continue;
        case RecordKind::group:
            r.text[0] = s.keep(renumber_caption(r.text[0], dropped_before[i]));
            break;
        case RecordKind::radio:
            if (std::any_of(dropped.begin(), dropped.end(), [&](int id) { return holds(r, id); })) continue;
            r.text[2] = s.keep(v23_words(r.text[2], changes));
            r.text[3] = s.keep(v23_words(r.text[3], changes));
            break;
        case RecordKind::choice:
            if (contains(dropped, r.number[0])) continue;
            r.list = v23_list(s, *r.list, box_change(changes, entry.function(), r.number[0]), changes);
            break;
        case RecordKind::text_field:
            if (contains(dropped, r.number[0])) continue;
            r.text[0] = s.keep(v23_words(r.text[0], changes));
            break;
        case RecordKind::snippet:
            if (change && change->absent) {
                r.family = Family::none;
                break;
            }
            if (r.text[1] != panel_arguments) r.text[1] = s.keep(drop_arguments(v23_words(r.text[1], changes), dropped));
            r.text[2] = s.keep(v23_words(r.text[2], changes));
            r.text[3] = s.keep(v23_words(r.text[3], changes));
            break;
        default:
            break;
        }
        out.push_back(r);
    }
    return out;
}

// The V2.3 tree of a module, made once.
const std::vector<std::vector<Record>>& v23_tree(const Module& module) {
    Store& s = store();
    auto found = s.trees.find(&module);
    if (found != s.trees.end()) return found->second;
    std::vector<std::vector<Record>> tree;
    for (Entry e : module) tree.push_back(v23_records(s, e, module.v23));
    if (module.v23 != nullptr) {
        const auto added = module.v23->added;
        for (std::size_t i = 0; i < added.size();) {
            std::size_t end = i + 1;
            while (end < added.size() && added[end].kind != RecordKind::entry) ++end;
            tree.emplace_back(added.begin() + i, added.begin() + end);
            i = end;
        }
    }
    return s.trees.emplace(&module, std::move(tree)).first->second;
}

}  // namespace

std::vector<Entry> entries(const Module& module, Edition edition) {
    std::vector<Entry> out;
    if (edition == Edition::classic) {
        for (Entry e : module) out.push_back(e);
        return out;
    }
    int position = 1;
    for (const auto& records : v23_tree(module)) out.emplace_back(module, position++, records, edition);
    return out;
}

std::string function_tip(const Entry& entry) {
    std::string tip(entry.function());
    if (!entry.writes_snippet()) tip += "（" + std::string(absent_function_note) + "）";
    return tip;
}

std::optional<Entry> in_edition(const Entry& entry, Edition edition) {
    if (entry.edition() == edition) return entry;
    if (edition == Edition::classic) {
        if (entry.position() > entry.module().size()) return std::nullopt;  // only V2.3 has it
        return entry.module().entry(entry.position());
    }
    const auto& tree = v23_tree(entry.module());
    return Entry(entry.module(), entry.position(), tree[entry.position() - 1], edition);
}

Entry as_edition(const Entry& entry, Edition edition) {
    if (entry.edition() != Edition::classic || edition == Edition::classic) return entry;
    return *in_edition(entry, edition);
}

std::optional<Entry> find_entry(const Catalogue& catalogue, std::string_view reference, Edition edition) {
    if (edition == Edition::classic) return catalogue.find(reference);
    if (auto colon = reference.find(':'); colon != std::string_view::npos) {
        const Module* m = catalogue.module(reference.substr(0, colon));
        const auto digits = reference.substr(colon + 1);
        int position = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
        if (m == nullptr || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        const auto& tree = v23_tree(*m);
        if (position < 1 || position > static_cast<int>(tree.size())) return std::nullopt;
        return Entry(*m, position, tree[position - 1], edition);
    }
    std::optional<Entry> found;
    for (const Module* m : catalogue.modules)
        for (const Entry& e : entries(*m, edition)) {
            if (e.function() != reference) continue;
            if (found) return std::nullopt;  // ambiguous
            found = e;
        }
    return found;
}

int entry_count(const Catalogue& catalogue, Edition edition) {
    if (edition == Edition::classic) return catalogue.entry_count();
    int n = 0;
    for (const Module* m : catalogue.modules) n += static_cast<int>(v23_tree(*m).size());
    return n;
}

}  // namespace tavrelo
