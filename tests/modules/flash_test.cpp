/*
 * Checks the FLASH module's generated code: each row names an entry, the settings applied to its
 * panel and the exact CRLF-terminated text expected. Settings-free rows record each panel as it
 * opens. The remaining rows cover the memory-type list, the interrupt switch, the last item of
 * each list and the free-text fields.
 */
#include <gtest/gtest.h>

#include "module_cases.h"

namespace tavrelo::testing {
namespace {

// Default literals follow the parameter width: eight hex digits for byte and word addresses, four
// for option-byte and block addresses. Return-value comments mix the ASCII colon and the
// full-width one, and each string must match byte for byte, so each read panel's colon style is
// part of its expected output. In FLASH:19, "1004=1" with "1006=1" gives FLASH_MEMTYPE_DATA and
// FLASH_PROGRAMMODE_FAST.
const SnippetCase flash_cases[] = {
    // Every entry as its panel opens.
    {"FLASH:1", {}, "FLASH_DeInit();\r\n"},
    {"FLASH:2", {}, "FLASH_Unlock(FLASH_MEMTYPE_PROG);\r\n"},
    {"FLASH:3", {}, "FLASH_Lock(FLASH_MEMTYPE_PROG);\r\n"},
    {"FLASH:4", {}, "FLASH_ITConfig(DISABLE);\r\n"},
    {"FLASH:5", {}, "FLASH_EraseByte(0x00000000);\r\n"},
    {"FLASH:6", {}, "FLASH_ProgramByte(0x00000000, 0x00);\r\n"},
    {"FLASH:7", {}, "u8 r_byte;\r\nr_byte = FLASH_ReadByte(0x00000000);\r\n"},
    {"FLASH:8", {}, "FLASH_ProgramWord(0x00000000, 0x00000000);\r\n"},
    {"FLASH:9", {},
     "u16 opt_byte;\r\nopt_byte = FLASH_ReadOptionByte(0x0000);\r\n//返回值：8位选项字节和8位补码\r\n"},
    {"FLASH:10", {}, "FLASH_ProgramOptionByte(0x0000, 0x00);\r\n"},
    {"FLASH:11", {}, "FLASH_EraseOptionByte(0x0000);\r\n"},
    {"FLASH:12", {}, "FLASH_SetLowPowerMode(FLASH_LPMODE_POWERDOWN);\r\n"},
    {"FLASH:13", {}, "FLASH_SetProgrammingTime(FLASH_PROGRAMTIME_STANDARD);\r\n"},
    {"FLASH:14", {},
     "FLASH_LPMode_TypeDef lp_mode;\r\n"
     "lp_mode = FLASH_GetLowPowerMode();\r\n"
     "//返回值:\r\n"
     "//FLASH_LPMODE_POWERDOWN 当MCU在停机(Halt)模式时FLASH处于掉电模式\r\n"
     "//FLASH_LPMODE_STANDBY 当MCU在停机(Halt)模式时FLASH处于运行模式\r\n"
     "//FLASH_LPMODE_POWERDOWN_STANDBY 当MCU在活跃停机模式时FLASH处于掉电模式\r\n"
     "//FLASH_LPMODE_STANDBY_POWERDOWN 当MCU在活跃停机模式时FLASH处于运行模式\r\n"},
    {"FLASH:15", {},
     "FLASH_ProgramTime_TypeDef prog_time;\r\n"
     "prog_time = FLASH_GetProgrammingTime();\r\n"
     "//返回值:\r\n"
     "//FLASH_PROGRAMTIME_STANDARD 编程时间为标准编程时间的一半\r\n"
     "//FLASH_PROGRAMTIME_TPROG 编程时间固定为标准编程时间\r\n"},
    {"FLASH:16", {}, "u32 boot_size;\r\nboot_size = FLASH_GetBootSize();\r\n//返回32位BOOT存储区字节数\r\n"},
    {"FLASH:17", {},
     "FlagStatus flag_status;\r\n"
     "flag_status = FLASH_GetFlagStatus(FLASH_FLAG_HVOFF);\r\n"
     "//返回值：\r\n"  // full-width colon, unlike the value reads above
     "//RESET 复位状态\r\n"
     "//SET 置位状态\r\n"},
    {"FLASH:18", {}, "FLASH_EraseBlock(0x0000, FLASH_MEMTYPE_PROG);\r\n"},
    {"FLASH:19", {}, "FLASH_ProgramBlock(0x0000, FLASH_MEMTYPE_PROG, FLASH_PROGRAMMODE_STANDARD, block_buffer);\r\n"},
    {"FLASH:20", {},
     "FLASH_Status_TypeDef status;\r\n"
     "status = FLASH_WaitForLastOperation(FLASH_MEMTYPE_PROG);\r\n"
     "//返回值:\r\n"
     "//FLASH_STATUS_END_HIGH_VOLTAGE 高压结束\r\n"
     "//FLASH_STATUS_SUCCESSFUL_OPERATION 完成操作\r\n"
     "//FLASH_STATUS_TIMEOUT 超时错误\r\n"
     "//FLASH_STATUS_WRITE_PROTECTION_ERROR 试图写保护页\r\n"},

    // "EEPROM" writes the data memory type in every panel that offers it.
    {"FLASH:2", {"1004=1"}, "FLASH_Unlock(FLASH_MEMTYPE_DATA);\r\n"},
    {"FLASH:3", {"1004=1"}, "FLASH_Lock(FLASH_MEMTYPE_DATA);\r\n"},
    {"FLASH:18", {"1004=1"}, "FLASH_EraseBlock(0x0000, FLASH_MEMTYPE_DATA);\r\n"},
    {"FLASH:19", {"1004=1", "1006=1"}, "FLASH_ProgramBlock(0x0000, FLASH_MEMTYPE_DATA, FLASH_PROGRAMMODE_FAST, block_buffer);\r\n"},
    {"FLASH:20", {"1004=1"},
     "FLASH_Status_TypeDef status;\r\n"
     "status = FLASH_WaitForLastOperation(FLASH_MEMTYPE_DATA);\r\n"
     "//返回值:\r\n"
     "//FLASH_STATUS_END_HIGH_VOLTAGE 高压结束\r\n"
     "//FLASH_STATUS_SUCCESSFUL_OPERATION 完成操作\r\n"
     "//FLASH_STATUS_TIMEOUT 超时错误\r\n"
     "//FLASH_STATUS_WRITE_PROTECTION_ERROR 试图写保护页\r\n"},

    // The switch, and the last item of each list.
    {"FLASH:4", {"1002"}, "FLASH_ITConfig(ENABLE);\r\n"},
    {"FLASH:12", {"1004=3"}, "FLASH_SetLowPowerMode(FLASH_LPMODE_STANDBY_POWERDOWN);\r\n"},
    {"FLASH:13", {"1004=1"}, "FLASH_SetProgrammingTime(FLASH_PROGRAMTIME_TPROG);\r\n"},
    {"FLASH:17", {"1004=4"},
     "FlagStatus flag_status;\r\n"
     "flag_status = FLASH_GetFlagStatus(FLASH_FLAG_WR_PG_DIS);\r\n"
     "//返回值：\r\n//RESET 复位状态\r\n//SET 置位状态\r\n"},

    // Text fields: written as typed, cleared to nothing, full at 24 characters.
    {"FLASH:5", {"1005="}, "FLASH_EraseByte();\r\n"},
    {"FLASH:6", {"1005=0x4000", "1014=255"}, "FLASH_ProgramByte(0x4000, 255);\r\n"},
    {"FLASH:7", {"1005=FLASH_DATA_START_PHYSICA"},
     "u8 r_byte;\r\nr_byte = FLASH_ReadByte(FLASH_DATA_START_PHYSICA);\r\n"},
    {"FLASH:19", {"1005=", "1014=buf"}, "FLASH_ProgramBlock(, FLASH_MEMTYPE_PROG, FLASH_PROGRAMMODE_STANDARD, buf);\r\n"},
};

// In the text-field rows, "1005=" leaves the address empty and the call keeps its comma, as in
// FLASH_ProgramBlock(, ...). "1005=FLASH_DATA_START_PHYSICA" is exactly 24 characters, a value
// that fills the field.
TEST(FlashModule, Snippets) { expect_snippets(flash_cases); }
// The settings-free rows FLASH:1 to FLASH:20 at the head of the table, one per entry, are the
// default cases this test looks for. In the later rows, "1004=1" picks FLASH_MEMTYPE_DATA wherever
// a panel offers a memory-type list.
TEST(FlashModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("FLASH", flash_cases); }

}  // namespace
}  // namespace tavrelo::testing
