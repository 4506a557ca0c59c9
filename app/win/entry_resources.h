// What the Windows program gives each entry besides its panel: the number of
// its dialog template and the size of the CF_TEXT block its snippet is
// copied in. No platform header: the command line's export and `show
// --layout` write the same numbers.
#pragma once

#include <cstddef>

#include "catalogue/catalogue.h"
#include "resources/resource.h"

namespace tavrelo::win {

inline constexpr int no_template = 0;
inline constexpr int about_template = IDD_ABOUT;

// The entry's dialog template, no_template where the library gives none
// (the entries only library V2.3 has).
int dialog_template(const Entry& entry);

// The size of the CF_TEXT block the entry's snippet is copied in.
int clipboard_block(const Entry& entry);

// The block for a snippet of `gbk_length` bytes: the entry's, or larger when
// the snippet (a long typed value) needs more room with its NUL.
std::size_t block_size(const Entry& entry, std::size_t gbk_length);

}  // namespace tavrelo::win
