// Library editions. The record tables describe the classic library; each
// other edition is a row of the editions table (`editions()`, settings.h)
// that derives from another edition and changes its tree. What library V2.3
// does differently is declared beside each module's entries as an
// `EditionChanges` table (`Module::v23`), and the core derives the V2.3 tree
// from both; another edition is one more row and its own tables:
//
//   - a list item the edition spells otherwise keeps its place and writes the
//     new token (`TokenRename`, for the whole module or `BoxChange::renamed`
//     for one box); where V2.3 split a value in two, the renamed item takes
//     one half and says so in its display text, the other half is added;
//   - items the edition accepts that the list lacks are appended after the
//     existing ones, so an existing index keeps its meaning
//     (`BoxChange::added`), and items the parameter refuses are not offered
//     (`BoxChange::withdrawn`; the items after them move up);
//   - arguments the edition dropped lose their control and their argument
//     (`EntryChange::dropped`);
//   - prototypes: the row's common type renames (V2.3: `u8`/`u16`/`u32`,
//     `s8`… become `uint8_t`…) and the module's `TypeRename`s apply, a
//     missing return type becomes `void`, all computed; parameters take the
//     edition's names (`EntryChange::parameter_names`); only the prototypes
//     that cannot be computed (elided parameter lists, dropped parameters)
//     are typed (`EntryChange::prototype`);
//   - an entry whose function the edition lacks (`EntryChange::absent`) stays
//     in the tree at its place, so MODULE:N names the same entry in every
//     edition; its panel says the row's note ("V2.3 库中无此函数") and it
//     writes no snippet;
//   - entries only the edition has (`EditionChanges::added`, records as in a
//     module table) follow the module's own entries.
//
// The second dimension, the device (device.h), hides what a device lacks
// from the tree of its edition. Both are read from `Settings`.
//
// For front ends: hold the entries of the settings the user chose and pass
// them to everything else.
//
//   for (Edition e : editions()) ... e.name(), e.caption()   the edition setting
//   offered_modules(catalogue(), settings)                    the tree's modules
//   for (const Entry& e : entries(module, settings)) ...      a module's tree
//   find_entry(catalogue(), "I2C:12", settings)               by MODULE:N or function name
//   in_settings(entry, settings)                              a kept entry in new settings
//                                                             (none where they lack it)
//   read_in(entry, settings)                                  the entry as the settings read
//                                                             it (a classic one moved over)
//   entry.edition(), entry.edition().absent_note()
//   entry.writes_snippet()                                    false: draw the panel with its
//                                                             controls and Copy disabled
//   entry_count(catalogue(), settings)
//
// The same functions over an `Edition` read every device's tree of it.
// `panel_view(entry, settings)` and `build_snippet(entry, controls,
// settings)` read an entry in the settings themselves, `PanelState(entry,
// edition)` a classic entry in the edition; `layout_panel(entry)` lays out the
// entry it is given, so give it the settings' entry. `for (Entry e : *module)`
// and `Catalogue::find` walk the classic tree, as before.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace tavrelo {

// A list item an edition writes with another token: `classic` is the base
// edition's spelling, `v23` the edition's own. `display` replaces the item's
// text where the new value is one half of a split one; empty keeps it.
struct TokenRename {
    std::string_view classic;
    std::string_view v23;
    std::string_view display = {};
};

// A type an edition names otherwise, in prototypes and declarations (from
// the base edition's name to its own). V2.3's legacy integer names (u8 →
// uint8_t …) are its row's common changes and need no entry.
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
    // The base edition's whole prototype, where its table elides the
    // parameters ("void UART3_Init(...);") and `prototype`, in the base
    // edition's type names, would not be it (a parameter dropped). Without
    // it an elided prototype is `prototype` in the base edition's names.
    std::string_view base_prototype = {};
};

struct EditionChanges {
    std::span<const TokenRename> renames = {};  // for every list of the module
    std::span<const TypeRename> types = {};
    std::span<const BoxChange> boxes = {};
    std::span<const EntryChange> entries = {};
    std::span<const Record> added = {};  // entries the edition has and its base lacks
};

// V2.3's note on the panel of an entry whose function it lacks; any entry's
// is `entry.edition().absent_note()`.
inline constexpr std::string_view absent_function_note = "V2.3 库中无此函数";
// A tree item's tooltip: the function's name, and the note where the
// entry's edition lacks the function.
std::string function_tip(const Entry& entry);

// The catalogue's modules the settings offer (a device's own), in tree order.
std::vector<const Module*> offered_modules(const Catalogue& catalogue, const Settings& settings);
bool offers(const Settings& settings, const Module& module);

// The module's entries the settings offer, in tree order; positions are the
// whole tree's, so MODULE:N names one entry whatever the device.
std::vector<Entry> entries(const Module& module, const Settings& settings);
std::vector<Entry> entries(const Module& module, Edition edition);
// "MODULE:N" or a function name that occurs once, among the offered entries.
std::optional<Entry> find_entry(const Catalogue& catalogue, std::string_view reference, const Settings& settings);
std::optional<Entry> find_entry(const Catalogue& catalogue, std::string_view reference, Edition edition);
// The same entry as the settings offer it: none where they lack it.
std::optional<Entry> in_settings(const Entry& entry, const Settings& settings);
std::optional<Entry> in_edition(const Entry& entry, Edition edition);
// A classic entry read in the settings' edition, and any entry of that
// edition with the device's lists; an entry of another edition stays as it
// is. What panel_view and build_snippet do with their entry.
Entry read_in(const Entry& entry, const Settings& settings);
Entry as_edition(const Entry& entry, Edition edition);
int entry_count(const Catalogue& catalogue, const Settings& settings);
int entry_count(const Catalogue& catalogue, Edition edition);
// The edition the settings write: a device's facts bring their own.
Edition edition_of(const Settings& settings);

}  // namespace tavrelo
