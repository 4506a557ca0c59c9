// FLASH: program memory, data EEPROM and option bytes; unlocking, byte,
// word and block programming, low-power behaviour and flags.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice memory_types[] = {
    {"FLASH", "FLASH_MEMTYPE_PROG"},
    {"EEPROM", "FLASH_MEMTYPE_DATA"},
};
// Each row is shown as FLASH or EEPROM and written as the PROG or DATA token. Unlock, lock, block
// erase, block programming and the wait for the last operation all use it, so five entries change
// with it.
constexpr ChoiceList memory_type_list{memory_types};

// The four rows match, in order and text, the comment lines in the FLASH_GetLowPowerMode snippet.
// The setter and the getter both carry the same remark about the manual in their descriptions, so
// the list, the snippet and both remarks go together.
constexpr Choice low_power_modes[] = {
    {"当MCU在停机(Halt)模式时FLASH处于掉电模式", "FLASH_LPMODE_POWERDOWN"},
    {"当MCU在停机(Halt)模式时FLASH处于运行模式", "FLASH_LPMODE_STANDBY"},
    {"当MCU在活跃停机模式时FLASH处于掉电模式", "FLASH_LPMODE_POWERDOWN_STANDBY"},
    {"当MCU在活跃停机模式时FLASH处于运行模式", "FLASH_LPMODE_STANDBY_POWERDOWN"},
};
constexpr ChoiceList low_power_list{low_power_modes};

// Each label matches the comment line that the FLASH_GetProgrammingTime snippet prints for the
// same token. The setter and the read-back therefore describe a token alike, and a relabel here
// should be made there too.
constexpr Choice programming_times[] = {
    {"编程时间为标准编程时间的一半(1/2 tprog)", "FLASH_PROGRAMTIME_STANDARD"},
    {"编程时间固定为标准编程时间(tprog)", "FLASH_PROGRAMTIME_TPROG"},
};
constexpr ChoiceList programming_time_list{programming_times};

// Only the third group of the block-programming entry uses this list. The block number and the
// buffer name in that entry are plain text fields.
constexpr Choice programming_modes[] = {
    {"标准", "FLASH_PROGRAMMODE_STANDARD"},
    {"快速", "FLASH_PROGRAMMODE_FAST"},
};
constexpr ChoiceList programming_mode_list{programming_modes};

// These five flags serve FLASH_GetFlagStatus alone. Its return text and result comment come from
// the shared texts, so this list is the only part of that query owned by this module.
constexpr Choice flags[] = {
    {"高压结束标志", "FLASH_FLAG_HVOFF"},
    {"EEPROM区域解锁标志", "FLASH_FLAG_DUL"},
    {"编程结束(写或擦除操作)标志", "FLASH_FLAG_EOP"},
    {"闪存存储器锁定标志", "FLASH_FLAG_PUL"},
    {"试图向被保护页进行写操作的标志", "FLASH_FLAG_WR_PG_DIS"},
};
constexpr ChoiceList flag_list{flags};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复FLASH相关寄存器到默认值"), "void FLASH_DeInit(void);", no_return, "恢复 FLASH 相关寄存器到默认值"),

    choice_call(entry("解锁FLASH或EEPROM"),
        "void FLASH_Unlock(FLASH_MemType_TypeDef MemType);", "参数1:存储类型", memory_type_list),

    choice_call(entry("锁定FLASH或EEPROM"),
        "void FLASH_Lock(FLASH_MemType_TypeDef MemType);", "参数1:存储类型", memory_type_list),

    new_state_call(entry("启用或关闭FLASH中断模式"), "void FLASH_ITConfig(FunctionalState NewState);", off),

    field_call(entry("擦除一个字节"), "void FLASH_EraseByte(u32 Address);",
        "参数1:32位地址", text_field(1005, "0x00000000")),

    two_control_call(entry("写入一个字节"), "void FLASH_ProgramByte(u32 Address, u8 Data);",
        "参数1：32位地址", text_field(1005, "0x00000000"), "参数2：8位数值", text_field(1014, "0x00")),

    status_query(entry("读一个字节"), "u8 FLASH_ReadByte(u32 Address);",
        "参数1:32位地址", text_field(1005, "0x00000000"), "返回值：一个字节", "r_byte"),

    two_control_call(entry("写入一个32位字"), "void FLASH_ProgramWord(u32 Address, u32 Data);",
        "参数1：32位地址", text_field(1005, "0x00000000"), "参数2：32位数值", text_field(1014, "0x00000000")),

    status_query(entry("读选项字节"), "u16 FLASH_ReadOptionByte(u16 Address);", "参数1：16位地址",
        text_field(1005, "0x0000"), "返回值：16位值(8位选项字节值和8位补码)", "opt_byte", "//返回值：8位选项字节和8位补码"),

    two_control_call(entry("编程选项字节"), "void FLASH_ProgramOptionByte(u16 Address, u8 Data);",
        "参数1：16位地址", text_field(1005, "0x0000"), "参数2：8位数值", text_field(1014, "0x00")),

    field_call(entry("擦除选项字节"),
        "void FLASH_EraseOptionByte(u16 Address);", "参数1：16位地址", text_field(1005, "0x0000")),

    // The remark in the description is the panel's own: the reference manual
    // contradicts itself on these modes, and the panel says so.
    choice_call(entry("选择MCU进入低功耗时FLASH的行为"),
        "void FLASH_SetLowPowerMode(FLASH_LPMode_TypeDef LPMode);", "参数1:行为", low_power_list, no_return,
        "选择MCU进入低功耗时FLASH的行为(手册写得很矛盾，请自已判断)"),

    choice_call(entry("设置固定的编程时间"),
        "void FLASH_SetProgrammingTime(FLASH_ProgramTime_TypeDef ProgTime);", "参数1:时间",
        programming_time_list),

    value_read(entry("返回FLASH在低功耗模式下的行为"),
        "FLASH_LPMode_TypeDef FLASH_GetLowPowerMode(void);", "返回值：行为", "lp_mode",
        "//返回值:\n"
        "//FLASH_LPMODE_POWERDOWN 当MCU在停机(Halt)模式时FLASH处于掉电模式\n"
        "//FLASH_LPMODE_STANDBY 当MCU在停机(Halt)模式时FLASH处于运行模式\n"
        "//FLASH_LPMODE_POWERDOWN_STANDBY 当MCU在活跃停机模式时FLASH处于掉电模式\n"
        "//FLASH_LPMODE_STANDBY_POWERDOWN 当MCU在活跃停机模式时FLASH处于运行模式", "获取FLASH在低功耗模式下的行为(手册写得很矛盾，请自已判断)"),

    value_read(entry("获取固定编程时间"),
        "FLASH_ProgramTime_TypeDef FLASH_GetProgrammingTime(void);", "返回值：时间", "prog_time",
        "//返回值:\n"
        "//FLASH_PROGRAMTIME_STANDARD 编程时间为标准编程时间的一半\n"
        "//FLASH_PROGRAMTIME_TPROG 编程时间固定为标准编程时间"),

    value_read(entry("获得引导区大小"), "u32 FLASH_GetBootSize(void);",
        "返回值：32位BOOT存储区字节数", "boot_size", "//返回32位BOOT存储区字节数"),

    status_query(entry("返回指定的标志状态"),
        "FlagStatus FLASH_GetFlagStatus(FLASH_Flag_TypeDef FLASH_FLAG);", "参数1:标志", flag_list,
        set_status_return, "flag_status", reset_set_comment),

    two_control_call(entry("块擦除"),
        "void FLASH_EraseBlock(u16 BlockNum, FLASH_MemType_TypeDef MemType);", "参数1:块号",
        text_field(1005, "0x0000"), "参数2:存储类型", choice(1004, memory_type_list)),

    entry("块编程"),
        prototype("void FLASH_ProgramBlock(\n"
                  "     u16 BlockNum, FLASH_MemType_TypeDef MemType,\n"
                  "     FLASH_ProgramMode_TypeDef ProgMode, u8 *Buffer);"),
        description(),
        group("参数1:块号"), text_field(1005, "0x0000"),
        group("参数2:存储类型"), choice(1004, memory_type_list),
        group("参数3:编程模式"), choice(1006, programming_mode_list),
        group("参数4:字节缓冲区"), text_field(1014, "block_buffer"),
        returns(no_return),
        call(),

    status_query(entry("等待一个存储器操作完成"), "FLASH_Status_TypeDef FLASH_WaitForLastOperation(\n"
        "     FLASH_MemType_TypeDef MemType);", "参数1:存储类型", memory_type_list, status_return, "status",
        "//返回值:\n"
        "//FLASH_STATUS_END_HIGH_VOLTAGE 高压结束\n"
        "//FLASH_STATUS_SUCCESSFUL_OPERATION 完成操作\n"
        "//FLASH_STATUS_TIMEOUT 超时错误\n"
        "//FLASH_STATUS_WRITE_PROTECTION_ERROR 试图写保护页")
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "FLASH_Unlock", .parameter_names = "FLASH_MemType"},
    {.function = "FLASH_Lock", .parameter_names = "FLASH_MemType"},
    {.function = "FLASH_SetLowPowerMode", .parameter_names = "FLASH_LPMode"},
    {.function = "FLASH_SetProgrammingTime", .parameter_names = "FLASH_ProgTime"},
    {.function = "FLASH_EraseBlock", .parameter_names = "BlockNum, FLASH_MemType"},
    {.function = "FLASH_ProgramBlock", .parameter_names = "BlockNum, FLASH_MemType, FLASH_ProgMode, Buffer"},
    {.function = "FLASH_WaitForLastOperation", .parameter_names = "FLASH_MemType"},
};
// Each row gives one function's parameter names for V2.3, comma-separated in prototype order, one
// name per parameter. For example, FLASH_EraseBlock's BlockNum and MemType become BlockNum and
// FLASH_MemType. FLASH_ProgramBlock's four parameters map in the same way, with Buffer unchanged.
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

// These are the same four fields as in the positional form used in clk, written here with
// designated initializers.
const Module flash{.label = "FLASH与EEPROM", .name = "FLASH", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
