/*
 * Checks snippet tables against the catalogue. For each case, the entry is looked up, a PanelState
 * is opened on it and each setting is applied in turn; the built snippet must then equal the
 * expected text. The coverage check gathers the positions of setting-free cases for a module and
 * requires one for each of its entries.
 */
#include "module_cases.h"

#include <gtest/gtest.h>

#include <set>

#include "catalogue/panel_state.h"

namespace tavrelo::testing {

void expect_snippets(std::span<const SnippetCase> cases) {
    for (const SnippetCase& c : cases) {
        std::string context(c.entry);
        for (auto s : c.settings) {
            context += ' ';
            context += s;
        }
        // The trace joins the entry and its settings with spaces, e.g. "ADC1:6 1004=1 1003", so
        // any failure names its case.
        SCOPED_TRACE(context);
        const auto entry = catalogue().find(c.entry);
        ASSERT_TRUE(entry.has_value()) << "no entry " << c.entry;
        PanelState state(*entry);
        // A missing entry or a rejected setting returns from the whole function, so later cases in
        // the table are not checked in that run.
        for (auto setting : c.settings)
            ASSERT_EQ(state.apply(setting), PanelState::Result::ok) << "setting " << setting;
        EXPECT_EQ(build_snippet(*entry, state), c.expected);
    }
}

void expect_every_default_covered(std::string_view module, std::span<const SnippetCase> cases) {
    std::set<int> covered;
    for (const SnippetCase& c : cases) {
        // Only cases with no settings count as defaults. Entries of other modules are skipped, and
        // repeated positions collapse in the set.
        if (c.settings.size() != 0) continue;
        if (auto entry = catalogue().find(c.entry); entry && entry->module().name == module)
            covered.insert(entry->position());
    }
    const Module* m = catalogue().module(module);
    ASSERT_NE(m, nullptr);
    for (Entry e : *m) EXPECT_TRUE(covered.count(e.position())) << module << ":" << e.position() << " " << e.function();
}

}  // namespace tavrelo::testing
