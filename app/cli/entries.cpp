// Finding the entry a user means: MODULE:N or a function name, in any case,
// with the nearest names or the valid range when nothing fits.
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/session.h"

namespace tavrelo::cli {
namespace {

// Gives the first catalogue module whose name equals this one ignoring case, or nullptr when none
// does.
const Module* module_named(std::string_view name) {
    for (const Module* module : catalogue().modules)
        if (equal_ignoring_case(module->name, name)) return module;
    return nullptr;
}

// The module names in catalogue order, for the did_you_mean hint.
std::vector<std::string_view> module_names() {
    std::vector<std::string_view> names;
    for (const Module* module : catalogue().modules) names.push_back(module->name);
    return names;
}

// Why MODULE:N names no entry.
[[noreturn]] void no_entry_at(std::string_view reference, std::string_view module_part, Edition edition) {
    // module_part is the text before the first colon. An unknown module gets a Failure with the
    // nearest names; a known module gets a Failure with its range, counted from the edition's
    // entries and not from a device's.
    const Module* module = module_named(module_part);
    if (module == nullptr)
        throw Failure{"unknown module " + quoted(module_part) + " in " + quoted(reference) +
                      did_you_mean(module_part, module_names())};
    throw Failure{"no entry " + quoted(reference) + ": " + std::string(module->name) + " has entries 1 to " +
                  std::to_string(entries(*module, edition).size())};
}

// Why the edition's tree has no entry by that name.
[[noreturn]] void no_entry_named(std::string_view reference, Edition edition) {
    // One pass collects both the entries whose function name equals the reference ignoring case
    // and every function name for the hint.
    std::vector<Entry> found;
    std::vector<std::string_view> functions;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, edition)) {
            if (equal_ignoring_case(entry.function(), reference)) found.push_back(entry);
            functions.push_back(entry.function());
        }
    // A name shared by several entries is ambiguous, so the Failure lists their MODULE:N
    // references to choose from.
    if (found.size() > 1) {
        std::vector<std::string> references;
        for (const Entry& entry : found) references.push_back(reference_of(entry));
        throw Failure{quoted(reference) + " names " + std::to_string(found.size()) + " entries, " +
                      joined(references) + "; give one as MODULE:N"};
    }
    // A module name that has entries in this edition gets a Failure giving its first and last
    // reference.
    if (const Module* module = module_named(reference); module != nullptr && !entries(*module, edition).empty()) {
        const std::vector<Entry> tree = entries(*module, edition);
        throw Failure{quoted(reference) + " is a module; its entries are " + reference_of(tree.front()) + " to " +
                      reference_of(tree.back())};
    }
    // A Failure points to the first other edition that does have an entry by this name.
    for (Edition other : editions())
        if (other != edition && entry_named(reference, other))
            throw Failure{quoted(reference) + " is an entry of library " + std::string(other.name()) +
                          " only; add --library=" + std::string(other.name())};
    // As a last resort, the nearest function names of this edition, or else a generic hint, go
    // into the Failure.
    std::string hint = did_you_mean(reference, functions);
    if (hint.empty()) hint = " (use MODULE:N, for example CLK:10, or a function name)";
    throw Failure{"unknown entry " + quoted(reference) + hint};
}

}  // namespace

// The edition comes from the settings, and entry_named resolves the reference; a colon in the
// reference chooses the MODULE:N explanation for a failed lookup.
Entry find_entry(std::string_view reference, const Settings& settings) {
    const Edition edition = edition_of(settings);
    const auto entry = entry_named(reference, edition);
    // Both helpers are [[noreturn]] and always throw, so past this block an entry is certain.
    if (!entry) {
        if (const auto colon = reference.find(':'); colon != std::string_view::npos)
            no_entry_at(reference, reference.substr(0, colon), edition);
        no_entry_named(reference, edition);
    }
    // A device hides what it lacks.
    if (!in_settings(*entry, settings))
        throw Failure{reference_of(*entry) + " " + std::string(entry->function()) + " is not on device " +
                      std::string(device_name(settings.device)) + " (use --device=all for every device)"};
    return *entry;
}

}  // namespace tavrelo::cli
