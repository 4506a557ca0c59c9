// Library editions. The record tables describe the classic library; what
// library V2.3 does differently is declared beside each module's entries as an
// `EditionChanges` table, and the core derives the V2.3 tree from both:
//
//   - a list item V2.3 spells otherwise keeps its place and writes the V2.3
//     token (`TokenRename`, for the whole module or `BoxChange::renamed` for
//     one box); where V2.3 split a value in two, the renamed item takes one
//     half and says so in its display text, the other half is added;
//   - items V2.3 accepts that the list lacks are appended after the existing
//     ones, so an existing index keeps its meaning (`BoxChange::added`), and
//     items the parameter refuses in V2.3 are not offered
//     (`BoxChange::withdrawn`; the items after them move up);
//   - arguments V2.3 dropped lose their control and their argument
//     (`EntryChange::dropped`);
//   - prototypes: `u8`/`u16`/`u32` (and `s8`…) become `uint8_t`…, the
//     module's `TypeRename`s apply, a missing return type becomes `void`, all
//     computed; parameters take V2.3's names (`EntryChange::parameter_names`);
//     only the prototypes that cannot be computed (elided parameter lists,
//     dropped parameters) are typed (`EntryChange::prototype`);
//   - an entry whose function V2.3 lacks (`EntryChange::absent`) stays in the
//     tree at its place, so MODULE:N names the same entry in both editions; its
//     panel says "V2.3 库中无此函数" and it writes no snippet;
//   - entries only V2.3 has (`EditionChanges::added`, records as in a module
//     table) follow the module's own entries.
//
// For front ends: hold the entries of the edition the user chose and pass
// them to everything else.
//
//   for (const Entry& e : entries(module, edition)) ...  the module's tree
//   find_entry(catalogue(), "I2C:12", edition)            by MODULE:N or function name
//   as_edition(entry, edition)                            a kept classic entry moved over
//                                                         (on an edition switch)
//   in_edition(entry, edition)                            the same, none for an entry
//                                                         the other tree lacks
//   entry.edition()
//   entry.writes_snippet()                                false: draw the panel with its
//                                                         controls and Copy disabled
//   entry_count(catalogue(), edition)
//
// `panel_view(entry, settings)`, `build_snippet(entry, controls, settings)`
// and `PanelState(entry, settings.edition)` read a classic entry in the
// settings' edition themselves; `layout_panel(entry)` lays out the entry it is
// given, so give it the edition's entry. `for (Entry e : *module)` and
// `Catalogue::find` walk the classic tree, as before.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace tavrelo {

// A list item V2.3 writes with another token. `display` replaces the item's
// text where the V2.3 value is one half of a split one; empty keeps it.
struct TokenRename {
    std::string_view classic;
    std::string_view v23;
    std::string_view display = {};
};

// A type V2.3 names otherwise, in prototypes and declarations. The legacy
// integer names (u8 → uint8_t …) are known to the core and need no entry.
struct TypeRename {
    std::string_view classic;
    std::string_view v23;
};

// What V2.3 changes in one choice box, named by its entry's function.
struct BoxChange {
    std::string_view function;
    int control;
    std::span<const Choice> added = {};                 // tokens whole, after the list's own items
    std::span<const std::string_view> withdrawn = {};   // tokens (classic spelling) V2.3 refuses here
    // Renames for this box only, before the module's: an item of another
    // type that V2.3 names by the parameter's own member of the same value.
    std::span<const TokenRename> renamed = {};
};

// What V2.3 changes in one entry, named by its function.
struct EntryChange {
    std::string_view function;
    std::string_view prototype = {};  // the whole V2.3 prototype, where the core cannot compute it
    // V2.3's parameter names in order, "A, B", where they differ from the
    // classic prototype's; the prototype keeps its lines.
    std::string_view parameter_names = {};
    std::span<const int> dropped = {};  // controls whose argument V2.3 no longer takes
    bool absent = false;              // V2.3 has no such function
};

struct EditionChanges {
    std::span<const TokenRename> renames = {};  // for every list of the module
    std::span<const TypeRename> types = {};
    std::span<const BoxChange> boxes = {};
    std::span<const EntryChange> entries = {};
    std::span<const Record> added = {};  // entries V2.3 has and the classic tree lacks
};

// The note on the panel of an entry whose function the edition lacks.
inline constexpr std::string_view absent_function_note = "V2.3 库中无此函数";
// A tree item's tooltip: the function's name, and the note where the
// entry's edition lacks the function.
std::string function_tip(const Entry& entry);

// The module's entries in `edition`, in tree order.
std::vector<Entry> entries(const Module& module, Edition edition);
// "MODULE:N" or a function name that occurs once, in `edition`'s tree.
std::optional<Entry> find_entry(const Catalogue& catalogue, std::string_view reference, Edition edition);
// The same entry in `edition`: none for an entry the other tree lacks.
std::optional<Entry> in_edition(const Entry& entry, Edition edition);
// A classic entry read in `edition`; an entry of another edition stays as it
// is. What panel_view, build_snippet and PanelState do with their entry.
Entry as_edition(const Entry& entry, Edition edition);
int entry_count(const Catalogue& catalogue, Edition edition);

}  // namespace tavrelo
