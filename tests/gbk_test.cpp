// GBK conversion: what Windows' code page 936 writes, on every platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "catalogue/gbk.h"

#if __has_include(<iconv.h>)
#include <iconv.h>
#endif

namespace tavrelo {
namespace {

std::string utf8_of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

TEST(Gbk, CharactersAsWindowsWritesThem) {
    struct Case {
        char32_t character;
        const char* bytes;
    };
    const Case cases[] = {
        {U'a', "a"},
        {U'时', "\xCA\xB1"},
        {U'\u3000', "\xA1\xA1"},        // ideographic space
        {U'\uE000', "\xAA\xA1"},        // the user-defined areas, in order:
        {U'\uE233', "\xAF\xFE"},        //   AAA1 to AFFE,
        {U'\uE234', "\xF8\xA1"},        //   F8A1 to FEFE,
        {U'\uE4C5', "\xFE\xFE"},
        {U'\uE4C6', "\xA1\x40"},        //   A140 to A7A0,
        {U'\uE765', "\xA7\xA0"},
        {U'\uE766', "\xA2\xAB"},        //   then the free codes of the symbol rows
        {U'\u20AC', "\x80"},            // the euro sign is one byte
        {U'\uF8F5', "\xFF"},
        {U'\u00C0', "\xA8\xA4"},        // near match: written as U+00E0
        {U'\u00A2', "\xA1\xE9"},        // near match: written as U+FFE0
        {U'\u00A9', "?"},
        {U'\uFFFD', "?"},
        {U'\U0001F600', "??"},          // one '?' per UTF-16 half
        {U'\U00020000', "??"},
        {U'\U0010FFFF', "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<std::uint32_t>(c.character));
        EXPECT_EQ(to_gbk(utf8_of(c.character)), c.bytes);
    }
    EXPECT_EQ(to_gbk("CLK_HSECmd(ENABLE);  //启用\r\n"), "CLK_HSECmd(ENABLE);  //\xC6\xF4\xD3\xC3\r\n");
    EXPECT_EQ(to_gbk(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// Bytes that are no UTF-8 never reach the converter from the programs; each
// stretch of them still becomes one '?' and the text after it survives.
TEST(Gbk, BytesThatAreNoUtf8) {
    EXPECT_EQ(to_gbk("a\x80" "b"), "a?b");
    EXPECT_EQ(to_gbk("a\x80\x80" "b"), "a??b");
    EXPECT_EQ(to_gbk("a\xE6\x97" "b"), "a?b");      // cut short
    EXPECT_EQ(to_gbk("a\xE6\x97"), "a?");
    EXPECT_EQ(to_gbk("a\xC0\xAF" "b"), "a??b");     // overlong
    EXPECT_EQ(to_gbk("a\xED\xA0\x80" "b"), "a???b"); // a surrogate
    EXPECT_EQ(to_gbk("\xF4\x90\x80\x80"), "????");  // beyond U+10FFFF
    EXPECT_EQ(to_gbk("\xFF"), "?");
}

// The whole basic plane against what Windows writes (the digest that
// tools/gbk/check.sh prints from Wine's answers).
TEST(Gbk, TheBasicPlaneAsWindowsWritesIt) {
    std::uint64_t digest = 0xCBF29CE484222325u;  // FNV-1a
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        for (char byte : to_gbk(utf8_of(c))) digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001B3u;
    }
    EXPECT_EQ(digest, 0x57A54EEA52112AF8u);
}

// Reading GBK back: every double-byte code is the character that is written
// as that code again; what is no GBK is refused whole.
TEST(Gbk, ReadBackCodeByCode) {
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const auto text = from_gbk(code);
            ASSERT_TRUE(text.has_value()) << std::hex << lead << " " << trail;
            EXPECT_EQ(to_gbk(*text), code) << std::hex << lead << " " << trail;
        }
    EXPECT_EQ(from_gbk("// \xB5\xE3\xC1\xC1LED \x80\n"), "// 点亮LED €\n");
    for (std::string_view bad : {"\x81", "a\x81\x7F", "\xFF", "\x81\x30"}) EXPECT_FALSE(from_gbk(bad)) << bad;
}

#if __has_include(<iconv.h>)
// Where the C library's CP936 has a character, the same bytes; where it has
// none, '?' except for the characters only Windows writes: 2,150 of the
// private-use area and 412 others (near matches, the euro sign, U+F8F5).
TEST(Gbk, AgreesWithIconvWhereIconvHasTheCharacter) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int agreed = 0, private_use = 0, others = 0;
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string in = utf8_of(c);
        char out[8];
        char* in_p = in.data();
        char* out_p = out;
        std::size_t in_left = in.size(), out_left = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool has = iconv(cd, &in_p, &in_left, &out_p, &out_left) != static_cast<std::size_t>(-1);
        const std::string ours = to_gbk(in);
        if (has) {
            EXPECT_EQ(ours, std::string(out, out_p)) << "U+" << std::hex << static_cast<std::uint32_t>(c);
            ++agreed;
        } else if (ours != "?") {
            ++(c >= 0xE000 && c <= 0xF8FF ? private_use : others);
        }
    }
    iconv_close(cd);
    EXPECT_GT(agreed, 21000);
    EXPECT_EQ(private_use, 2150);
    EXPECT_EQ(others, 412);
}
#endif

}  // namespace
}  // namespace tavrelo
