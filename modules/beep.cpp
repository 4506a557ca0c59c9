// BEEP: the beeper's frequency, switch and LSI calibration.
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice frequencies[] = {
    {"1KHz", "BEEP_FREQUENCY_1KHZ"},
    {"2KHz", "BEEP_FREQUENCY_2KHZ"},
    {"4KHz", "BEEP_FREQUENCY_4KHZ"},
};
constexpr ChoiceList frequency_list{frequencies};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复BEEP寄存器到默认值"), "void BEEP_DeInit(void);", no_return, "恢复 BEEP 寄存器到默认值"),

    choice_call(entry("初始化BEEP"), "void BEEP_Init(BEEP_Frequency_TypeDef BEEP_Frequency);",
        "参数1: 频率", frequency_list, no_return, "初始化 BEEP"),

    new_state_call(entry("启用或关闭BEEP"), "void BEEP_Cmd(FunctionalState NewState);", off, "启用或关闭 BEEP"),

    // The field opens on the name of a variable holding the measured
    // frequency; the user may type the frequency itself (110000 to 150000).
    field_call(entry("校准内部低速振荡器频率"),
        "void BEEP_LSICalibrationConfig(u32 LSIFreqHz);", "参数：32位内部低速振荡器频频率，单位为Hz。",
        text_field(1004, "u32_LSIFreqHz"), no_return, "校准内部低速振荡器频率,必须在BEEP关闭的情况下调用该函数。")
);

}  // namespace

const Module beep{"蜂鸣器(BEEP)", "BEEP", completed<records>};

}  // namespace tavrelo::modules
