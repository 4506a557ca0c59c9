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

constexpr Record records[] = {
    entry("恢复BEEP寄存器到默认值", "BEEP_DeInit", {.clipboard_block = 100}),
        prototype("void BEEP_DeInit(void);"),
        description("恢复 BEEP 寄存器到默认值"),
        no_params(),
        returns(no_return),
        call(),

    entry("初始化BEEP", "BEEP_Init", {.clipboard_block = 100}),
        prototype("void BEEP_Init(BEEP_Frequency_TypeDef BEEP_Frequency);"),
        description("初始化 BEEP"),
        group("参数1: 频率"), choice(1004, frequency_list),
        returns(no_return),
        call(),

    entry("启用或关闭BEEP", "BEEP_Cmd", {.clipboard_block = 100}),
        prototype("void BEEP_Cmd(FunctionalState NewState);"),
        description("启用或关闭 BEEP"),
        group(param1_new_state), on_off(off),
        returns(no_return),
        call(),

    // The field opens on the name of a variable holding the measured
    // frequency; the user may type the frequency itself (110000 to 150000).
    entry("校准内部低速振荡器频率", "BEEP_LSICalibrationConfig", {.clipboard_block = 100}),
        prototype("void BEEP_LSICalibrationConfig(u32 LSIFreqHz);"),
        description("校准内部低速振荡器频率,必须在BEEP关闭的情况下调用该函数。"),
        group("参数：32位内部低速振荡器频频率，单位为Hz。"), text_field(1004, "u32_LSIFreqHz"),
        returns(no_return),
        call(),
};

}  // namespace

const Module beep{"蜂鸣器(BEEP)", "BEEP", records};

}  // namespace tavrelo::modules
