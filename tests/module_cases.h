// Tables of snippet cases for the module tests: an entry, the settings made
// on its freshly opened panel (as the command line writes them: "1002",
// "1004=3", "1005=TEXT"), and the exact snippet expected.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tavrelo::testing {

struct SnippetCase {
    std::string_view entry;  // "CLK:10" or a unique function name
    std::initializer_list<std::string_view> settings;
    std::string_view expected;  // UTF-8, CR LF line ends
};

// Checks every case, reporting each mismatch with its entry and settings.
void expect_snippets(std::span<const SnippetCase> cases);

// Checks that every entry of `module` appears in `cases` with no settings,
// so a module table covers each entry's default snippet.
void expect_every_default_covered(std::string_view module, std::span<const SnippetCase> cases);

}  // namespace tavrelo::testing
