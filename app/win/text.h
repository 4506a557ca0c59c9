// UTF-8 (the catalogue's text) to and from UTF-16 (the W functions' text).
#pragma once

#include <string>
#include <string_view>

namespace tavrelo::win {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace tavrelo::win
