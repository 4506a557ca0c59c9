// Conversion of snippets to the Chinese code page (GBK, code page 936), the
// 8-bit text that the Windows clipboard's CF_TEXT and older editors expect.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrelo {

// Converts as Windows' code page 936 does (WideCharToMultiByte with the
// default character), on every platform alike: GBK, the private-use
// characters of the code page's user-defined areas (U+E000 is AA A1), the
// euro sign as 0x80, Windows' near matches for some other characters (U+00C0
// as the code of U+00E0), and '?' for every other character. A character
// beyond U+FFFF becomes "??", one '?' per UTF-16 half, and each stretch of
// bytes that is no UTF-8 one '?'.
std::string to_gbk(std::string_view utf8);

// GBK bytes (code page 936, as Windows reads them: the euro sign at 0x80)
// as UTF-8; nothing when they are not valid GBK.
std::optional<std::string> from_gbk(std::string_view bytes);

// The character at the front of UTF-8 text. Where the text holds no valid
// UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF), `valid` is false and `length` covers the bytes to skip:
// the longest start of a sequence found there, at least one byte.
struct Utf8Char {
    char32_t code;
    std::size_t length;
    bool valid;
};
Utf8Char next_utf8(std::string_view text);  // text must not be empty

}  // namespace tavrelo
