// Finding the entry a user means: MODULE:N or a function name, in any case,
// with the nearest names or the valid range when nothing fits.
#include <charconv>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/edition.h"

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

Entry entry_at(std::string_view reference, std::string_view module_part, std::string_view number, Edition edition) {
    const Module* module = module_named(module_part);
    if (module == nullptr)
        throw Failure{"unknown module " + quoted(module_part) + " in " + quoted(reference) +
                      did_you_mean(module_part, module_names())};
    int position = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), position);
    const bool is_number = ec == std::errc() && end == number.data() + number.size();
    const std::vector<Entry> in_tree = entries(*module, edition);
    if (is_number && position >= 1 && position <= static_cast<int>(in_tree.size())) return in_tree[position - 1];
    throw Failure{"no entry " + quoted(reference) + ": " + std::string(module->name) + " has entries 1 to " +
                  std::to_string(in_tree.size())};
}

}  // namespace

std::string reference_of(const Entry& entry) {
    return std::string(entry.module().name) + ":" + std::to_string(entry.position());
}

Entry find_entry(std::string_view reference, Edition edition) {
    if (auto entry = tavrelo::find_entry(catalogue(), reference, edition)) return *entry;
    if (const auto colon = reference.find(':'); colon != std::string_view::npos)
        return entry_at(reference, reference.substr(0, colon), reference.substr(colon + 1), edition);

    std::vector<Entry> found;
    std::vector<std::string_view> functions;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, edition)) {
            if (equal_ignoring_case(entry.function(), reference)) found.push_back(entry);
            functions.push_back(entry.function());
        }
    if (found.size() == 1) return found.front();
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
