// Finding the entry a user means: MODULE:N or a function name, in any case,
// with the nearest names or the valid range when nothing fits.
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/edition.h"
#include "catalogue/session.h"

namespace tavrelo::cli {
namespace {

const Module* module_named(std::string_view name) {
    for (const Module* module : catalogue().modules)
        if (equal_ignoring_case(module->name, name)) return module;
    return nullptr;
}

std::vector<std::string_view> module_names() {
    std::vector<std::string_view> names;
    for (const Module* module : catalogue().modules) names.push_back(module->name);
    return names;
}

// Why MODULE:N names no entry.
[[noreturn]] void no_entry_at(std::string_view reference, std::string_view module_part, Edition edition) {
    const Module* module = module_named(module_part);
    if (module == nullptr)
        throw Failure{"unknown module " + quoted(module_part) + " in " + quoted(reference) +
                      did_you_mean(module_part, module_names())};
    throw Failure{"no entry " + quoted(reference) + ": " + std::string(module->name) + " has entries 1 to " +
                  std::to_string(entries(*module, edition).size())};
}

}  // namespace

Entry find_entry(std::string_view reference, Edition edition) {
    if (auto entry = entry_named(reference, edition)) return *entry;
    // Nothing fits: say why.
    if (const auto colon = reference.find(':'); colon != std::string_view::npos)
        no_entry_at(reference, reference.substr(0, colon), edition);
    std::vector<Entry> found;
    std::vector<std::string_view> functions;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, edition)) {
            if (equal_ignoring_case(entry.function(), reference)) found.push_back(entry);
            functions.push_back(entry.function());
        }
    if (found.size() > 1) {
        std::vector<std::string> references;
        for (const Entry& entry : found) references.push_back(reference_of(entry));
        throw Failure{quoted(reference) + " names " + std::to_string(found.size()) + " entries, " +
                      joined(references) + "; give one as MODULE:N"};
    }
    if (const Module* module = module_named(reference))
        throw Failure{quoted(reference) + " is a module; its entries are " + std::string(module->name) + ":1 to " +
                      std::string(module->name) + ":" + std::to_string(entries(*module, edition).size())};
    const Edition other = edition == Edition::classic ? Edition::v23 : Edition::classic;
    if (auto entry = tavrelo::find_entry(catalogue(), reference, other))
        throw Failure{quoted(reference) + " is an entry of library " + std::string(edition_name(other)) +
                      " only; add --library=" + std::string(edition_name(other))};
    std::string hint = did_you_mean(reference, functions);
    if (hint.empty()) hint = " (use MODULE:N, for example CLK:10, or a function name)";
    throw Failure{"unknown entry " + quoted(reference) + hint};
}

}  // namespace tavrelo::cli
