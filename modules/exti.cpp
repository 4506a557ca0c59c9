// EXTI: the trigger of the ports' external interrupts and of the top-level
// interrupt (TLI).
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// Only ports A to E have an external interrupt line.
constexpr Choice ports[] = {
    {"端口 A", "EXTI_PORT_GPIOA"},
    {"端口 B", "EXTI_PORT_GPIOB"},
    {"端口 C", "EXTI_PORT_GPIOC"},
    {"端口 D", "EXTI_PORT_GPIOD"},
    {"端口 E", "EXTI_PORT_GPIOE"},
};
// The setter and the getter of the port sensitivity share this list, so both panels offer the same
// five ports in the same order.
constexpr ChoiceList port_list{ports};

// These four rows appear in the same order, and with the same texts, as the comment lines that the
// getter's snippet prints for EXTI_GetExtIntSensitivity. A change here needs the same change in
// that snippet.
constexpr Choice sensitivities[] = {
    {"下降沿和低电平触发", "EXTI_SENSITIVITY_FALL_LOW"},
    {"仅上升沿触发", "EXTI_SENSITIVITY_RISE_ONLY"},
    {"仅下降沿触发", "EXTI_SENSITIVITY_FALL_ONLY"},
    {"上升沿和下降沿触发", "EXTI_SENSITIVITY_RISE_FALL"},
};
constexpr ChoiceList sensitivity_list{sensitivities};

// Unlike the port triggers, the TLI trigger has only two rows. The getter's snippet lists the same
// two tokens with the same meanings, so the two should change together.
constexpr Choice tli_sensitivities[] = {
    {"下降沿触发", "EXTI_TLISENSITIVITY_FALL_ONLY"},
    {"上升沿触发", "EXTI_TLISENSITIVITY_RISE_ONLY"},
};
constexpr ChoiceList tli_sensitivity_list{tli_sensitivities};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复 EXTI 寄存器到默认值"), "void EXTI_DeInit(void);", no_return, "恢复 EXTI 相关寄存器到默认值"),

    two_control_call(entry("设置指定端口的外部中断触发方式"),
        "void EXTI_SetExtIntSensitivity(\n"
        "     EXTI_Port_TypeDef Port,\n"
        "     EXTI_Sensitivity_TypeDef SensitivityValue);", "参数1:端口", choice(1004, port_list), "参数2:触发方式",
        choice(1005, sensitivity_list)),

    choice_call(entry("设置高级中断触发方式"), "void EXTI_SetTLISensitivity(\n"
        "     EXTI_TLISensitivity_TypeDef SensitivityValue);", "参数1:触发方式", tli_sensitivity_list),

    status_query(entry("获取指定端口的外部中断触发方式"),
        "EXTI_Sensitivity_TypeDef EXTI_GetExtIntSensitivity(\n"
        "                         EXTI_Port_TypeDef Port);", "参数1:端口", port_list, "返回值：触发方式", "sensitivity",
        "//返回值：\n"
        "//EXTI_SENSITIVITY_FALL_LOW 下降沿和低电平触发\n"
        "//EXTI_SENSITIVITY_RISE_ONLY 仅上升沿触发\n"
        "//EXTI_SENSITIVITY_FALL_ONLY 仅下降沿触发\n"
        "//EXTI_SENSITIVITY_RISE_FALL 上升沿和下降沿触发"),

    // The first comment line has two blanks before its meaning, the second one.
    value_read(entry("获取高级中断触发方式"),
        "EXTI_TLISensitivity_TypeDef EXTI_GetTLISensitivity(void);", "返回值：触发方式", "tli_sensitivity",
        "//返回值：\n"
        "//EXTI_TLISENSITIVITY_FALL_ONLY  下降沿触发\n"
        "//EXTI_TLISENSITIVITY_RISE_ONLY 上升沿触发")
);

}  // namespace

// There is no fourth argument here. Unlike clk, flash and i2c, this module gives no V2.3 changes.
const Module exti{"外部中断管理(EXTI)", "EXTI", completed<records>};

}  // namespace tavrelo::modules
