/*
 * Converts text between UTF-8 and code page 936 using the generated rows in gbk_table, one UTF-8
 * string of characters per lead byte. to_gbk maps each decoded character through a 65536-entry
 * table from code point to GBK code, and from_gbk finds a character by its byte offset in its row.
 * Both tables are function-local statics, built on the first call and kept for the run. next_utf8
 * decodes one character at a time, both here and while the tables are built.
 */
#include "catalogue/gbk.h"

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/gbk_table.h"

namespace tavrelo {

// The lead byte fixes the length and the first payload bits, and each continuation byte adds six
// more. For "é" (C3 A9): C3 gives length 2 and code 3, then (3 << 6) | 0x29 = 0xE9.
Utf8Char next_utf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
    else return {0, 1, false};
    if (lead == 0xE0) low = 0xA0;         // overlong
    else if (lead == 0xED) high = 0x9F;   // surrogates
    else if (lead == 0xF0) low = 0x90;    // overlong
    else if (lead == 0xF4) high = 0x8F;   // beyond U+10FFFF
    for (std::size_t i = 1; i < length; ++i) {
        const bool fits = i < text.size() && byte(i) >= (i == 1 ? low : 0x80) && byte(i) <= (i == 1 ? high : 0xBF);
        // The reported length stops before the byte that failed, so that byte is read again as a
        // new character. For E4 B8 41 this gives length 2, and 'A' comes next.
        if (!fits) return {0, i, false};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length, true};
}

namespace {

// Code page 936 for every character of the basic plane: one byte below
// 0x100, else the two bytes high then low.
using CodeTable = std::array<std::uint16_t, 0x10000>;

CodeTable make_code_table() {
    CodeTable table;
    // ASCII maps to itself; every other code stays '?' unless a row or a one-way entry sets it.
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = c < 0x80 ? static_cast<std::uint16_t>(c) : '?';
    for (int row = 0; row < gbk_table::row_count; ++row) {
        std::string_view characters = gbk_table::rows[row];
        unsigned trail = 0x40;
        while (!characters.empty()) {
            const Utf8Char c = next_utf8(characters);
            // The code is the row's lead byte over the trail byte. The third character of row 0
            // has trail 0x42, so its code is 0x8142.
            table[c.code] = static_cast<std::uint16_t>((0x81 + row) << 8 | trail);
            characters.remove_prefix(c.length);
            trail += trail == 0x7E ? 2 : 1;  // 0x7F is no trail byte
        }
    }
    // These run last, so they override any code a row gave. from_gbk reads only the rows, so these
    // codes never come back as the source character.
    for (const gbk_table::OneWay& w : gbk_table::one_way) table[w.from] = w.to;
    return table;
}

}  // namespace

std::string to_gbk(std::string_view utf8) {
    static const CodeTable table = make_code_table();
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Char c = next_utf8(utf8);
        utf8.remove_prefix(c.length);
        if (!c.valid) {
            out += '?';
        } else if (c.code > 0xFFFF) {
            out += "??";
        } else {
            const std::uint16_t code = table[c.code];
            // Codes up to 0xFF (ASCII, '?', single-byte one-way codes) take one byte, others two,
            // high byte first.
            if (code > 0xFF) out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
    }
    return out;
}

std::optional<std::string> from_gbk(std::string_view bytes) {
    // Per lead byte, where each trail byte's character starts in its row.
    static const auto starts = [] {
        std::vector<std::array<std::uint16_t, 0x100>> table(gbk_table::row_count);
        for (int row = 0; row < gbk_table::row_count; ++row) {
            std::string_view characters = gbk_table::rows[row];
            std::size_t at = 0;
            // The trail byte steps over 0x7F, as in make_code_table, so the offsets match the
            // order in which codes were assigned.
            for (unsigned trail = 0x40; trail <= 0xFE && at < characters.size(); trail += trail == 0x7E ? 2 : 1) {
                table[row][trail] = static_cast<std::uint16_t>(at);
                at += next_utf8(characters.substr(at)).length;
            }
        }
        return table;
    }();
    std::string out;
    // Two GBK bytes become at most three UTF-8 bytes, so one and a half times the input suffices.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            continue;
        }
        // Windows reads 0x80 in code page 936 as the euro sign, U+20AC.
        if (lead == 0x80) {
            out += "\u20AC";
            continue;
        }
        // A lead byte of 0xFF, or a lead byte as the last byte, makes the whole input invalid, not
        // just one '?'.
        if (lead == 0xFF || i + 1 == bytes.size()) return std::nullopt;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return std::nullopt;
        const std::string_view row = gbk_table::rows[lead - 0x81];
        const std::size_t at = starts[lead - 0x81][trail];
        if (at >= row.size()) return std::nullopt;
        // Copies just the one UTF-8 character that starts at this offset.
        out += row.substr(at, next_utf8(row.substr(at)).length);
    }
    return out;
}

}  // namespace tavrelo
