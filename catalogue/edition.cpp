/*
 * Derives each module's tree of entries for a library edition or a device from the catalogue's
 * base tables, and serves lookups over those trees. An edition with no base uses the module's own
 * records, with elided prototypes made whole. A derived edition rewrites each of its base's
 * entries through edition_records, which renames identifiers, drops controls and changes lists,
 * then appends the module's added entries. A device's tree is its edition's tree with absent
 * entries marked hidden and lists cut to the device's tokens. Every derived text, list and tree
 * lives in one process-wide Store built on first request, and Entries point into it.
 */
#include "catalogue/edition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "catalogue/device.h"

namespace tavrelo {
namespace {

// The cast keeps negative char values out of isalnum, where they are undefined.
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The integer names of the classic headers; V2.3 takes them from <stdint.h>.
constexpr TypeRename legacy_integers[] = {
    {"u8", "uint8_t"}, {"u16", "uint16_t"}, {"u32", "uint32_t"},
    {"s8", "int8_t"},  {"s16", "int16_t"},  {"s32", "int32_t"},
};
// Changes V2.3 makes in every module: only the integer type names, applied wherever edition_words
// rewrites a text.
constexpr EditionChanges v23_common{.types = legacy_integers};

// A module without its own table yields null, and Changes then searches only the common changes.
const EditionChanges* declared_v23(const Module& module) { return module.v23; }

// The editions table in the order a setting lists it. Another edition is its
// row (beside V2.3's, below) and its place here.
constexpr Edition the_editions[] = {Edition::classic, Edition::v23};

// Linear search by classic spelling; the first match wins and null means none. Serves TypeRename
// and TokenRename alike.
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
    // A word is a maximal run of letters, digits and underscores; everything else is copied one
    // byte at a time. Replacement is whole-word only: with u8→uint8_t, "u8 x" becomes "uint8_t x"
    // but "u8x" is untouched.
    while (i < text.size()) {
        if (!is_word_char(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_word_char(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        const std::string_view replacement = replace(word);
        // An empty answer from replace means keep the word.
        out += replacement.empty() ? word : replacement;
        i = end;
    }
    return out;
}

// What an edition changes in one module: its row's changes for every module
// and the module's own.
struct Changes {
    const EditionChanges* common = nullptr;
    const EditionChanges* module = nullptr;

    // The first item `pick` finds in the module's changes, then the common ones.
    template <typename Pick>
    auto find(Pick pick) const -> decltype(pick(*module)) {
        // The module's own changes are searched first, so they override a common change for the
        // same item; the result is null when neither has it.
        for (const EditionChanges* c : {module, common})
            if (c != nullptr)
                if (auto found = pick(*c)) return found;
        return nullptr;
    }
};

// Identifiers as the edition spells them: type names, then token renames.
std::string edition_words(std::string_view text, const Changes& changes) {
    return replace_words(text, [&](std::string_view word) -> std::string_view {
        // Type names are checked common first, then module, and before any token rename, so a word
        // that is both keeps the type's spelling.
        for (const EditionChanges* c : {changes.common, changes.module})
            if (c != nullptr)
                if (const auto* r = find_rename(c->types, word)) return r->v23;
        if (const auto* r = changes.find([&](const EditionChanges& c) { return find_rename(c.renames, word); }))
            return r->v23;
        return {};
    });
}

// A module's entries in one edition, or as one device offers them: each
// entry's records, by position.
struct Tree {
    // Indexed by position minus one; hidden runs parallel to it and is all false in edition trees.
    std::vector<std::span<const Record>> entries;
    std::vector<bool> hidden;  // the device lacks it
};

// Owns every text, list and record the derived trees are made of; entries
// hand out views into it, so nothing here moves once made. A module's tree is
// made the first time it is asked for; the programs read the catalogue from
// one thread (and the Windows toolchain's threading model has no std::mutex).
struct Store {
    // Deques and maps keep existing elements in place as they grow, which lets keep hand out
    // pointers and spans that stay valid for the program's life.
    std::deque<std::string> texts;
    std::deque<std::vector<Choice>> choices;
    std::deque<ChoiceList> lists;
    std::deque<std::vector<Record>> records;
    // Keyed by row and module pointers, so each tree is built once per pair and returned by
    // reference thereafter.
    std::map<std::pair<const EditionRow*, const Module*>, Tree> edition_trees;
    std::map<std::pair<const Device*, const Module*>, Tree> device_trees;
    // Maps a device and a base list to the list it offers, which is the base list itself when
    // nothing is cut.
    std::map<std::pair<const Device*, const ChoiceList*>, const ChoiceList*> device_lists;

    const char* keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
    std::span<const Record> keep(std::vector<Record> run) { return records.emplace_back(std::move(run)); }
    // The Choice vector is kept first and the ChoiceList views it, so the list's rows outlive the
    // call.
    const ChoiceList* keep(std::vector<Choice> items) {
        const auto& kept = choices.emplace_back(std::move(items));
        return &lists.emplace_back(std::span<const Choice>(kept));
    }
};

Store& store() {
    // Built on first call and kept until exit.
    static Store the_store;
    return the_store;
}

// An entry's change is found by its function name, module changes before common ones.
const EntryChange* entry_change(const Changes& changes, std::string_view function) {
    return changes.find([&](const EditionChanges& c) -> const EntryChange* {
        for (const EntryChange& change : c.entries)
            if (change.function == function) return &change;
        return nullptr;
    });
}

// A box change is found by function name and control id together.
const BoxChange* box_change(const Changes& changes, std::string_view function, int control) {
    return changes.find([&](const EditionChanges& c) -> const BoxChange* {
        for (const BoxChange& change : c.boxes)
            if (change.function == function && change.control == control) return &change;
        return nullptr;
    });
}

bool contains(std::span<const int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The box's list in the edition: the base list's items the edition keeps,
// renamed where it spells them otherwise, then the items it adds. The base
// list itself where nothing changes.
const ChoiceList* edition_list(Store& s, const ChoiceList& list, const BoxChange* box, const Changes& changes) {
    // Tokens compared here are whole tokens, the list's token prefix included.
    auto withdrawn = [&](const std::string& token) {
        return box != nullptr && std::find(box->withdrawn.begin(), box->withdrawn.end(), token) != box->withdrawn.end();
    };
    // A rename on the box itself is preferred over one in the module or common changes.
    auto rename_of = [&](const std::string& token) {
        const TokenRename* rename = box ? find_rename(box->renamed, token) : nullptr;
        if (rename == nullptr)
            rename = changes.find([&](const EditionChanges& c) { return find_rename(c.renames, token); });
        return rename;
    };
    // This first pass only decides whether anything changes, stopping at the first withdrawn or
    // renamed item. An unchanged list is returned as the same pointer, with no copy.
    bool changed = box != nullptr && !box->added.empty();
    for (std::size_t i = 0; i < list.size() && !changed; ++i) {
        const std::string token = list.token(i);
        changed = withdrawn(token) || rename_of(token) != nullptr;
    }
    if (!changed) return &list;

    // Items after a withdrawn one move up, so an index taken in the base list may name another
    // item here. Display and token strings are copied into the store, since display() and token()
    // return temporaries.
    std::vector<Choice> items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string token = list.token(i);
        if (withdrawn(token)) continue;
        // A rename without its own display keeps the base row's display text.
        if (const TokenRename* rename = rename_of(token))
            items.push_back({rename->display.empty() ? std::string_view(s.keep(list.display(i))) : rename->display,
                             rename->v23});
        else
            items.push_back({s.keep(list.display(i)), s.keep(token)});
    }
    // Added items go after every kept item.
    if (box != nullptr) items.insert(items.end(), box->added.begin(), box->added.end());
    return s.keep(std::move(items));
}

// The argument text without the arguments that hold a dropped control.
std::string drop_arguments(std::string_view args, std::span<const int> dropped) {
    // Splits at commas outside () and {}, so a nested call or a ${...} placeholder stays one
    // argument. Leading spaces are trimmed and kept arguments rejoined with ", ". Example: "GPIOA,
    // ${2}, ${3}" with 2 dropped gives "GPIOA, ${3}".
    std::vector<std::string_view> kept;
    int depth = 0;
    std::size_t start = 0;
    auto take = [&](std::string_view argument) {
        for (int id : dropped) {
            const std::string piece = "${" + std::to_string(id);
            const auto at = argument.find(piece);
            const auto after = at + piece.size();
            // Requiring } or ? after the id stops ${1 from matching ${12}.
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
    // Only a caption of 参数 followed by digits is renumbered; anything else, or a caption with
    // nothing dropped before it, comes back unchanged. word.size() counts bytes, which is what
    // places from_chars at the digits.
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

// A radio record holds both buttons' ids, in number[0] and number[1]; the other controls hold one
// id, in number[0].
bool holds(const Record& r, int id) {
    if (r.kind == RecordKind::radio) return r.number[0] == id || r.number[1] == id;
    return is_control(r.kind) && r.number[0] == id;
}

// After the words are renamed, a prototype lacking "function(" gets a '(' inserted right after the
// first occurrence of the name that starts a word. One that then begins with the call gets "void "
// in front. Example: "UART1_Init(...)" becomes "void UART1_Init(...)".
std::string edition_prototype(std::string_view prototype, std::string_view function, const Changes& changes) {
    std::string text = edition_words(prototype, changes);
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
    // Each name replaces the last identifier before the next comma, or before the last ')' for the
    // final parameter, with surrounding spaces trimmed. Example: "void f(u8 a, u16 b)" with "X, Y"
    // becomes "void f(u8 X, u16 Y)".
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
        // start moves past the comma, shifted by how much the replacement lengthened or shortened
        // the text.
        start = end + name.size() - (last - first) + 1;
    }
    return text;
}

// One entry's records in the edition, from its records in the base edition.
std::vector<Record> edition_records(Store& s, std::span<const Record> all, const Changes& changes,
                                    const EditionRow& row) {
    // Works in two passes. The first finds groups whose every control is dropped and counts, for
    // each record, how many such groups come before it. The second copies records, skipping those
    // groups and dropped controls and rewriting the rest by kind.
    const std::string_view function = all.front().text[1];
    const EntryChange* change = entry_change(changes, function);
    const std::span<const int> dropped = change ? change->dropped : std::span<const int>{};

    // Groups left without a control lose their caption and labels too.
    std::vector<bool> skip(all.size(), false);
    int dropped_groups = 0;
    std::vector<int> dropped_before(all.size(), 0);
    for (std::size_t i = 0; i < all.size(); ++i) {
        dropped_before[i] = dropped_groups;
        if (all[i].kind != RecordKind::group) continue;
        // A group spans the controls and labels after it, up to the next group or any other kind
        // of record.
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
        // Only a group that had a control and kept none is skipped; a group with no control at all
        // stays.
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
            // An explicit replacement prototype wins over renamed parameters, which win over the
            // plain word renames.
            if (change && !change->prototype.empty())
                r.text[0] = s.keep(std::string(change->prototype));
            else if (change && !change->parameter_names.empty())
                r.text[0] = s.keep(rename_parameters(edition_prototype(r.text[0], function, changes),
                                                     change->parameter_names));
            else
                r.text[0] = s.keep(edition_prototype(r.text[0], function, changes));
            break;
        case RecordKind::description:
            out.push_back(r);
            // An entry the edition lacks gets this row's absent note right after its description.
            // The continue keeps the description from being pushed twice.
            if (change && change->absent) out.push_back(note(s.keep(std::string(row.absent_note))));
            continue;
        case RecordKind::note:
            // A function the base edition lacks: this edition lacks it too, and says so itself.
            if (row.base != nullptr && r.text[0] == row.base->absent_note && !row.base->absent_note.empty())
                r.text[0] = s.keep(std::string(row.absent_note));
            break;
        case RecordKind::group:
            r.text[0] = s.keep(renumber_caption(r.text[0], dropped_before[i]));
            break;
        case RecordKind::radio:
            // A radio pair goes if either of its buttons is dropped.
            if (std::any_of(dropped.begin(), dropped.end(), [&](int id) { return holds(r, id); })) continue;
            r.text[2] = s.keep(edition_words(r.text[2], changes));
            r.text[3] = s.keep(edition_words(r.text[3], changes));
            break;
        case RecordKind::choice:
            if (contains(dropped, r.number[0])) continue;
            // The list may come back as the very base list when the edition changes none of its
            // items.
            r.list = edition_list(s, *r.list, box_change(changes, function, r.number[0]), changes);
            break;
        case RecordKind::text_field:
            if (contains(dropped, r.number[0])) continue;
            r.text[0] = s.keep(edition_words(r.text[0], changes));
            break;
        case RecordKind::snippet:
            // An absent function's snippet is kept and marked Family::none, without rewriting its
            // texts.
            if (change && change->absent) {
                r.family = Family::none;
                break;
            }
            // The panel_arguments marker is left as it is; any other argument text gets renamed
            // words and loses the dropped controls' arguments.
            if (r.text[1] != panel_arguments) r.text[1] = s.keep(drop_arguments(edition_words(r.text[1], changes), dropped));
            r.text[2] = s.keep(edition_words(r.text[2], changes));
            r.text[3] = s.keep(edition_words(r.text[3], changes));
            break;
        default:
            break;
        }
        out.push_back(r);
    }
    return out;
}

// "void UART1_Init(...);": a table that gives no parameters.
bool elided(std::string_view prototype) {
    // True only when the parentheses hold nothing but dots, as in "(...)"; "()" counts as not
    // elided.
    const auto open = prototype.find('('), close = prototype.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1) return false;
    const std::string_view inside = prototype.substr(open + 1, close - open - 1);
    return inside.find_first_not_of('.') == std::string_view::npos;
}

// An entry of the edition that derives from none, its elided prototype made
// whole from what a derived edition declares of it, in this edition's type
// names (uint32_t read back as u32).
std::span<const Record> with_whole_prototype(Store& s, std::span<const Record> records, const Module& module,
                                             const EditionRow& row) {
    // Looks for an edition whose base is this row and whose change for the entry gives a
    // prototype; the first one found wins. A base_prototype is used as written, else the derived
    // prototype is mapped back through the type renames. With nothing found, the records are
    // returned untouched.
    const auto prototype = std::find_if(records.begin(), records.end(),
                                        [](const Record& r) { return r.kind == RecordKind::prototype; });
    if (prototype == records.end() || !elided(prototype->text[0])) return records;
    for (Edition edition : editions()) {
        const EditionRow& derived = edition.row();
        if (derived.base != &row) continue;
        const Changes changes{derived.common, derived.changes ? derived.changes(module) : nullptr};
        const EntryChange* change = entry_change(changes, records.front().text[1]);
        if (change == nullptr || (change->prototype.empty() && change->base_prototype.empty())) continue;
        std::string whole(change->base_prototype);
        if (whole.empty())
            whole = replace_words(change->prototype, [&](std::string_view word) -> std::string_view {
                for (const EditionChanges* c : {changes.common, changes.module})
                    if (c != nullptr)
                        for (const TypeRename& r : c->types)
                            if (r.v23 == word) return r.classic;
                return {};
            });
        std::vector<Record> out(records.begin(), records.end());
        // The prototype record's offset in the copy equals its offset in the original span.
        out[static_cast<std::size_t>(prototype - records.begin())].text[0] = s.keep(std::move(whole));
        return s.keep(std::move(out));
    }
    return records;
}

// A module's tree in an edition, made once: the module's own entries for the
// edition that derives from none, else its base's tree changed.
const Tree& edition_tree(const EditionRow& row, const Module& module) {
    // Trees are memoized per row and module. A derived row first builds its base's tree
    // recursively, so V2.3 starts from classic trees that already have whole prototypes.
    Store& s = store();
    const auto key = std::make_pair(&row, &module);
    if (const auto found = s.edition_trees.find(key); found != s.edition_trees.end()) return found->second;
    Tree tree;
    if (row.base == nullptr) {
        for (Entry e : module) tree.entries.push_back(with_whole_prototype(s, e.records(), module, row));
    } else {
        // This reference stays valid across the emplace below, because std::map never moves its
        // nodes.
        const Tree& base = edition_tree(*row.base, module);
        const Changes changes{row.common, row.changes ? row.changes(module) : nullptr};
        for (const auto& records : base.entries) tree.entries.push_back(s.keep(edition_records(s, records, changes, row)));
        if (changes.module != nullptr) {
            const auto added = changes.module->added;
            // Added records are cut into entries at each entry-kind record. They land after the
            // base's entries, so every base position keeps its number.
            for (std::size_t i = 0; i < added.size();) {
                std::size_t end = i + 1;
                while (end < added.size() && added[end].kind != RecordKind::entry) ++end;
                tree.entries.push_back(added.subspan(i, end - i));
                i = end;
            }
        }
    }
    tree.hidden.assign(tree.entries.size(), false);
    return s.edition_trees.emplace(key, std::move(tree)).first->second;
}

// The list as the device offers it: without the items it lacks.
const ChoiceList* device_list(Store& s, const ChoiceList& list, const Device& device) {
    // Memoized for both outcomes; an unchanged list maps to itself.
    const auto key = std::make_pair(&device, &list);
    if (const auto found = s.device_lists.find(key); found != s.device_lists.end()) return found->second;
    bool lacks = false;
    // The rebuilt list stores every kept token in full, the list's token prefix included, since
    // token() already applied it.
    for (std::size_t i = 0; i < list.size() && !lacks; ++i) lacks = !device.has_token(list.token(i));
    const ChoiceList* offered = &list;
    if (lacks) {
        std::vector<Choice> items;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (std::string token = list.token(i); device.has_token(token))
                items.push_back({s.keep(list.display(i)), s.keep(std::move(token))});
        offered = s.keep(std::move(items));
    }
    return s.device_lists.emplace(key, offered).first->second;
}

// A module's tree as a device offers it, made once: its edition's tree with
// what the device lacks hidden and its lists cut to the device's items.
const Tree& device_tree(const Device& device, const Module& module) {
    Store& s = store();
    const auto key = std::make_pair(&device, &module);
    if (const auto found = s.device_trees.find(key); found != s.device_trees.end()) return found->second;
    // Built over the tree of the device's own edition, whatever the edition setting says.
    const Tree& base = edition_tree(device.edition.row(), module);
    Tree tree;
    const bool has_module = device.has_module(module.name);
    for (std::size_t i = 0; i < base.entries.size(); ++i) {
        std::span<const Record> records = base.entries[i];
        // Hidden entries keep their place and records, so positions match the edition tree and
        // at() with hidden_too can still reach them.
        const bool hidden = !has_module || !device.has_entry(module.name, static_cast<int>(i) + 1);
        if (!hidden) {
            std::vector<Record> offered(records.begin(), records.end());
            bool changed = false;
            for (Record& r : offered)
                if (r.kind == RecordKind::choice) {
                    const ChoiceList* list = device_list(s, *r.list, device);
                    changed = changed || list != r.list;
                    r.list = list;
                }
            // Records are copied into the store only when some list was actually cut.
            if (changed) records = s.keep(std::move(offered));
        }
        tree.entries.push_back(records);
        tree.hidden.push_back(hidden);
    }
    return s.device_trees.emplace(key, std::move(tree)).first->second;
}

const Tree& tree_of(const Module& module, const Settings& settings) {
    // A chosen device overrides the edition setting.
    return settings.device ? device_tree(*settings.device, module) : edition_tree(edition_of(settings).row(), module);
}

// The entry at `position` of the settings' tree, offered or not.
std::optional<Entry> at(const Module& module, int position, const Settings& settings, bool hidden_too = false) {
    const Tree& tree = tree_of(module, settings);
    // Positions are 1-based; 0, negatives and positions past the tree give nothing.
    if (position < 1 || position > static_cast<int>(tree.entries.size())) return std::nullopt;
    const auto i = static_cast<std::size_t>(position - 1);
    if (tree.hidden[i] && !hidden_too) return std::nullopt;
    return Entry(module, position, tree.entries[i], edition_of(settings), settings.device);
}

// The entry of `settings` at the place of `entry`, where it is the same function.
std::optional<Entry> counterpart(const Entry& entry, const Settings& settings, bool hidden_too) {
    auto found = at(entry.module(), entry.position(), settings, hidden_too);
    if (found && found->function() != entry.function()) return std::nullopt;  // another edition's own entry
    return found;
}

}  // namespace

// The classic row has no base. V2.3 derives from it, taking per-module changes from each Module's
// v23 table plus the common integer renames.
extern const EditionRow classic_edition_row{.name = "classic", .caption = "经典"};
extern const EditionRow v23_edition_row{.name = "2.3",
                                        .caption = "V2.3",
                                        .absent_note = absent_function_note,
                                        .base = &classic_edition_row,
                                        .changes = declared_v23,
                                        .common = &v23_common};

std::span<const Edition> editions() { return the_editions; }

// An exact, case-sensitive match on each edition's name().
std::optional<Edition> edition_named(std::string_view name) {
    for (Edition edition : editions())
        if (edition.name() == name) return edition;
    return std::nullopt;
}

// A device's edition wins over the edition setting.
Edition edition_of(const Settings& settings) { return settings.device ? settings.device->edition : settings.edition; }

// Without a device, every module is offered.
bool offers(const Settings& settings, const Module& module) {
    return settings.device == nullptr || settings.device->has_module(module.name);
}

std::vector<const Module*> offered_modules(const Catalogue& catalogue, const Settings& settings) {
    std::vector<const Module*> out;
    for (const Module* m : catalogue.modules)
        if (offers(settings, *m)) out.push_back(m);
    return out;
}

// Positions are tree positions, so hidden entries leave gaps: with entry 2 hidden, the result
// holds positions 1 and 3.
std::vector<Entry> entries(const Module& module, const Settings& settings) {
    std::vector<Entry> out;
    const Tree& tree = tree_of(module, settings);
    for (std::size_t i = 0; i < tree.entries.size(); ++i)
        if (!tree.hidden[i])
            out.emplace_back(module, static_cast<int>(i) + 1, tree.entries[i], edition_of(settings), settings.device);
    return out;
}

std::vector<Entry> entries(const Module& module, Edition edition) { return entries(module, Settings{.edition = edition}); }

std::string function_tip(const Entry& entry) {
    std::string tip(entry.function());
    // An entry that writes no snippet gets its edition's absent note in full-width parentheses.
    if (!entry.writes_snippet()) tip += "（" + std::string(entry.edition().absent_note()) + "）";
    return tip;
}

// Hidden entries are not returned.
std::optional<Entry> in_settings(const Entry& entry, const Settings& settings) {
    return counterpart(entry, settings, false);
}

std::optional<Entry> in_edition(const Entry& entry, Edition edition) { return in_settings(entry, {.edition = edition}); }

Entry read_in(const Entry& entry, const Settings& settings) {
    const Edition edition = edition_of(settings);
    if (entry.read_from_tree(edition, settings.device)) return entry;  // read already
    // A classic entry moves even within its edition: the tree makes its
    // elided prototype whole.
    const bool moves = entry.edition() == Edition::classic || (entry.edition() == edition && settings.device != nullptr);
    // An entry of an edition other than classic is kept as it is, unless the settings are of its
    // own edition and name a device. Hidden entries are still read, and an entry with no
    // counterpart is returned itself.
    if (!moves) return entry;
    return counterpart(entry, settings, true).value_or(entry);
}

Entry as_edition(const Entry& entry, Edition edition) { return read_in(entry, {.edition = edition}); }

std::optional<Entry> find_entry(const Catalogue& catalogue, std::string_view reference, const Settings& settings) {
    // "MODULE:N" needs a known module and the whole rest to parse as an int, so "CLK:10x" gives
    // nothing; hidden entries are not found.
    if (auto colon = reference.find(':'); colon != std::string_view::npos) {
        const Module* m = catalogue.module(reference.substr(0, colon));
        const auto digits = reference.substr(colon + 1);
        int position = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
        if (m == nullptr || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return at(*m, position, settings);
    }
    // A bare function name must match exactly one offered entry across all modules; a second match
    // makes the result empty.
    std::optional<Entry> found;
    for (const Module* m : catalogue.modules)
        for (const Entry& e : entries(*m, settings)) {
            if (e.function() != reference) continue;
            if (found) return std::nullopt;  // ambiguous
            found = e;
        }
    return found;
}

std::optional<Entry> find_entry(const Catalogue& catalogue, std::string_view reference, Edition edition) {
    return find_entry(catalogue, reference, Settings{.edition = edition});
}

int entry_count(const Catalogue& catalogue, const Settings& settings) {
    int n = 0;
    // Counts offered entries only, building each module's entry list to do so.
    for (const Module* m : catalogue.modules) n += static_cast<int>(entries(*m, settings).size());
    return n;
}

int entry_count(const Catalogue& catalogue, Edition edition) { return entry_count(catalogue, Settings{.edition = edition}); }

}  // namespace tavrelo
