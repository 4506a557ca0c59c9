/*
 * Pins the RST module's flag read and flag clear snippets, untouched and at the ends of the flag
 * list.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Both entries index one flag list running 0 to 4, so 1004=4 writes RST_FLAG_WWDGF in either
// entry.
const SnippetCase rst_cases[] = {
    // Every entry as its panel opens.
    {"RST:1", {}, "FlagStatus fs;\r\nfs = RST_GetFlagStatus(RST_FLAG_EMCF);\r\n//fs= RESET or SET\r\n"},
    {"RST:2", {}, "RST_ClearFlag(RST_FLAG_EMCF);\r\n"},

    // Ends of the flag list.
    {"RST:1", {"1004=4"}, "FlagStatus fs;\r\nfs = RST_GetFlagStatus(RST_FLAG_WWDGF);\r\n//fs= RESET or SET\r\n"},
    {"RST:2", {"1004=2"}, "RST_ClearFlag(RST_FLAG_ILLOPF);\r\n"},
    {"RST:2", {"1004=4"}, "RST_ClearFlag(RST_FLAG_WWDGF);\r\n"},
};

TEST(RstModule, Snippets) { expect_snippets(rst_cases); }
TEST(RstModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("RST", rst_cases); }

}  // namespace
}  // namespace tavrelo::testing
