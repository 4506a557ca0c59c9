// AWU: the auto-wakeup unit's time base, its LSI calibration, idle mode and
// flag.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice time_bases[] = {
    {"无自动唤醒中断", "AWU_TIMEBASE_NO_IT"},
    {"0.25 毫秒", "AWU_TIMEBASE_250US"},
    {"0.5 毫秒", "AWU_TIMEBASE_500US"},
    {"1 毫秒", "AWU_TIMEBASE_1MS"},
    {"2 毫秒", "AWU_TIMEBASE_2MS"},
    {"4 毫秒", "AWU_TIMEBASE_4MS"},
    {"8 毫秒", "AWU_TIMEBASE_8MS"},
    {"16 毫秒", "AWU_TIMEBASE_16MS"},
    {"32 毫秒", "AWU_TIMEBASE_32MS"},
    {"64 毫秒", "AWU_TIMEBASE_64MS"},
    {"128 毫秒", "AWU_TIMEBASE_128MS"},
    {"256 毫秒", "AWU_TIMEBASE_256MS"},
    {"512 毫秒", "AWU_TIMEBASE_512MS"},
    {"1 秒", "AWU_TIMEBASE_1S"},
    {"2 秒", "AWU_TIMEBASE_2S"},
    {"12 秒", "AWU_TIMEBASE_12S"},
    {"30 秒", "AWU_TIMEBASE_30S"},
};
constexpr ChoiceList time_base_list{time_bases};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复AWU寄存器到默认值"), "void AWU_DeInit(void);", no_return, "恢复 AWU 寄存器到默认值"),

    choice_call(entry("初始化AWU"), "void AWU_Init(AWU_Timebase_TypeDef AWU_TimeBase);", "参数1: 时基选择",
        time_base_list),

    new_state_call(entry("启用或关闭AWU"), "void AWU_Cmd(FunctionalState NewState);", off),

    // The field opens on the name of a variable holding the measured
    // frequency; the user may type the frequency itself (110000 to 150000).
    field_call(entry("校准内部低速振荡器频率"), "void AWU_LSICalibrationConfig(u32 LSIFreqHz);",
        "参数：32位内部低速振荡器频频率，单位为Hz。", text_field(1004, "u32_LSIFreqHz")),

    bare_call(entry("进入空闲模式"), "void AWU_IdleModeEnable(void);", no_return, "AWU进入空闲模式"),

    bare_call(entry("重新初始化AWU计数器"), "void AWU_ReInitCounter(void);"),

    value_read(entry("获得AWU状态"), "FlagStatus AWU_GetFlagStatus(void);",
        status_return, reset_set_notes, "flag_status", flag_status_test)
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr EntryChange v23_entries[] = {
    {.function = "AWU_ReInitCounter", .absent = true},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module awu{"自动唤醒(AWU)", "AWU", completed<records>, &v23};

}  // namespace tavrelo::modules
