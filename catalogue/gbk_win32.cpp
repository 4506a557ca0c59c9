/*
 * Windows build of to_gbk: UTF-8 goes to UTF-16, then to code page 936 through the system's own
 * conversion. Each call runs twice, first for the size and then to write.
 */
#include <windows.h>

#include "catalogue/gbk.h"

namespace tavrelo {

std::string to_gbk(std::string_view utf8) {
    // A zero input length makes MultiByteToWideChar fail, so empty text returns here.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int wide_length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wide_length);
    const int length = WideCharToMultiByte(936, 0, wide.data(), wide_length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(936, 0, wide.data(), wide_length, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace tavrelo
