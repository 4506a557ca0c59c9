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

constexpr auto records = module_table(
    choice_call(entry("允许或禁止写访问预分频器和重载寄存器"),
        "void IWDG_WriteAccessCmd(IWDG_WriteAccess_TypeDef IWDG_WriteAccess);", "参数1: 写权限",
        write_access_list),

    choice_call(entry("设置IWDG预分频值"),
        "void IWDG_SetPrescaler(IWDG_Prescaler_TypeDef IWDG_Prescaler);", "参数1: 预分频值", prescaler_list),

    // The reload value opens at 0x00, under the range the panel has always
    // named.
    entry("设置IWDG重载值"),
        prototype("void IWDG_SetReload(u8 Reload);"),
        description(),
        group("参数："), label("重载值:0x00-0xff"), text_field(1004, "0x00"),
        returns(no_return),
        call(),

    bare_call(entry("重载IWDG计数器"), "void IWDG_ReloadCounter(void);", no_return, "重载IWDG计数器。"),

    bare_call(entry("启动独立看门狗"), "void IWDG_Enable(void);")
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "IWDG_SetReload", .parameter_names = "IWDG_Reload"},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module iwdg{"独立看门狗(IWDG)", "IWDG", completed<records>, &v23};

}  // namespace tavrelo::modules
