// The help page (F1 on every windowed front end): how to use the program,
// its keys, its settings and how search reads a query, in one Chinese text
// that each front end shows as it is. Its key lines follow keys.h's table.
#pragma once

#include <string_view>

namespace tavrelo::help {

inline constexpr std::string_view title = "快捷键与用法";

// UTF-8, "\n" line ends. Paragraphs are parted by an empty line, each
// opening with its heading line; a key line is the key, a tab, what it does.
std::string_view text();

}  // namespace tavrelo::help
