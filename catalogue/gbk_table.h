// Code page 936 as data (generated into gbk_table.cpp by tools/gbk/make_table.py).
#pragma once

#include <cstdint>
#include <span>

namespace tavrelo::gbk_table {

inline constexpr int row_count = 0xFE - 0x81 + 1;  // lead bytes 0x81 to 0xFE

// Per lead byte, UTF-8: the characters its 190 codes stand for, trail bytes
// 0x40 to 0xFE without 0x7F, in code order.
extern const char* const rows[row_count];

// A character written as the code of another one, or as a single byte.
struct OneWay {
    char16_t from;
    std::uint16_t to;  // a double-byte code, or one byte when below 0x100
};
extern const std::span<const OneWay> one_way;

}  // namespace tavrelo::gbk_table
