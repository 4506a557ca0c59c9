// IWDG: write access, prescaler and reload of the independent watchdog.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice write_accesses[] = {
    {"允许写", "IWDG_WriteAccess_Enable"},
    {"禁止写", "IWDG_WriteAccess_Disable"},
};
constexpr ChoiceList write_access_list{write_accesses};

constexpr Choice prescalers[] = {
    {"4 分频", "IWDG_Prescaler_4"},
    {"8 分频", "IWDG_Prescaler_8"},
    {"16 分频", "IWDG_Prescaler_16"},
    {"32 分频", "IWDG_Prescaler_32"},
    {"64 分频", "IWDG_Prescaler_64"},
    {"128 分频", "IWDG_Prescaler_128"},
    {"256 分频", "IWDG_Prescaler_256"},
};
constexpr ChoiceList prescaler_list{prescalers};

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("允许或禁止写访问预分频器和重载寄存器", "IWDG_WriteAccessCmd", {.clipboard_block = 150}),
        prototype("void IWDG_WriteAccessCmd(IWDG_WriteAccess_TypeDef IWDG_WriteAccess);"),
        description(),
        group("参数1: 写权限"), choice(1004, write_access_list),
        returns(no_return),
        call(),

    entry("设置IWDG预分频值", "IWDG_SetPrescaler", {.clipboard_block = 150}),
        prototype("void IWDG_SetPrescaler(IWDG_Prescaler_TypeDef IWDG_Prescaler);"),
        description(),
        group("参数1: 预分频值"), choice(1004, prescaler_list),
        returns(no_return),
        call(),

    // The reload value opens at 0x00, under the range the panel has always
    // named.
    entry("设置IWDG重载值", "IWDG_SetReload", {.clipboard_block = 100}),
        prototype("void IWDG_SetReload(u8 Reload);"),
        description(),
        group("参数："), label("重载值:0x00-0xff"), text_field(1004, "0x00"),
        returns(no_return),
        call(),

    entry("重载IWDG计数器", "IWDG_ReloadCounter", {.clipboard_block = 100}),
        prototype("void IWDG_ReloadCounter(void);"),
        description("重载IWDG计数器。"),
        no_params(),
        returns(no_return),
        call(),

    entry("启动独立看门狗", "IWDG_Enable", {.clipboard_block = 100}),
        prototype("void IWDG_Enable(void);"),
        description(),
        no_params(),
        returns(no_return),
        call(),
};

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "IWDG_SetReload", .parameter_names = "IWDG_Reload"},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module iwdg{"独立看门狗(IWDG)", "IWDG", records, &v23};

}  // namespace tavrelo::modules
