// Conversion of snippets to the Chinese code page (GBK, code page 936), the
// 8-bit text that the Windows clipboard's CF_TEXT and older editors expect.
#pragma once

#include <string>
#include <string_view>

namespace tavrelo {

// The platform's converter does the work (iconv, or WideCharToMultiByte on
// Windows). A character that GBK lacks becomes '?'.
std::string to_gbk(std::string_view utf8);

}  // namespace tavrelo
