// GPIO: port reset and set-up, writing ports and port bits, reading port
// data and pin levels, external pull-ups.
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// The ports show and write their own identifiers.
constexpr Choice ports[] = {
    {"GPIOA"}, {"GPIOB"}, {"GPIOC"}, {"GPIOD"}, {"GPIOE"}, {"GPIOF"}, {"GPIOG"}, {"GPIOH"}, {"GPIOI"},
};
constexpr ChoiceList port_list{ports};

// GPIO_PIN_0 to GPIO_PIN_7, then the nibbles and the whole port.
constexpr Choice pin_groups[] = {
    {"GPIO_PIN_LNIB"},
    {"GPIO_PIN_HNIB"},
    {"GPIO_PIN_ALL"},
};
constexpr ChoiceList pin_list{
    NumberRule{.count = 8, .display_prefix = "GPIO_PIN_", .token_is_display = true},
    pin_groups};

constexpr Choice modes[] = {
    {"浮动输入无中断功能", "GPIO_MODE_IN_FL_NO_IT"},
    {"上拉输入无中断功能", "GPIO_MODE_IN_PU_NO_IT"},
    {"浮动输入有中断功能", "GPIO_MODE_IN_FL_IT"},
    {"上拉输入有中断功能", "GPIO_MODE_IN_PU_IT"},
    {"快速开漏输出低电平", "GPIO_MODE_OUT_OD_LOW_FAST"},
    {"高速推挽输出低电平", "GPIO_MODE_OUT_PP_LOW_FAST"},
    {"低速开漏输出低电平", "GPIO_MODE_OUT_OD_LOW_SLOW"},
    {"低速推挽输出低电平", "GPIO_MODE_OUT_PP_LOW_SLOW"},
    {"高速开漏输出高阻态", "GPIO_MODE_OUT_OD_HIZ_FAST"},
    {"高速推挽输出高电平", "GPIO_MODE_OUT_PP_HIGH_FAST"},
    {"低速开漏输出高阻态", "GPIO_MODE_OUT_OD_HIZ_SLOW"},
    {"低速推挽输出高电平", "GPIO_MODE_OUT_PP_HIGH_SLOW"},
};
constexpr ChoiceList mode_list{modes};

// "0x00" to "0xFF"; the value written is the one shown.
constexpr ChoiceList port_value_list{NumberRule{
    .count = 256, .radix = Radix::hex, .width = 2, .display_prefix = "0x", .token_is_display = true}};

// The first two groups of every panel that works on a port's pins; the pin
// list is shown with what its three group choices select.
constexpr Record port_and_pins[] = {
    group("参数1: 端口"), choice(1004, port_list),
    group("参数2: 引脚"), choice(1005, pin_list, combinable),
        label("GPIO_PIN_LNIB:  选择PIN_0 至 PIN_3"),
        label("GPIO_PIN_HNIB:  选择PIN_4 至 PIN_7"),
        label("GPIO_PIN_ALL:  PIN_0 至 PIN_7 全选"),
};

// A call on a port's pins and nothing else: FUNC(PORT, PINS);
constexpr auto pins_call(Record entry, const char* prototype_lines, const char* description_lines) {
    return groups_call(entry, prototype_lines, port_and_pins, no_return, description_lines);
}

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    choice_call(entry("恢复指定端口的寄存器到默认值"), "void GPIO_DeInit(GPIO_TypeDef* GPIOx);", "参数1: 端口",
        port_list, no_return, "恢复指定端口寄存器到默认值"),

    entry("初始化端口位"),
        prototype("void GPIO_Init(GPIO_TypeDef* GPIOx, \n"
                  "               GPIO_Pin_TypeDef GPIO_Pin,\n"
                  "               GPIO_Mode_TypeDef GPIO_Mode);"),
        description(),
        port_and_pins,
        group("参数3: 模式"), choice(1006, mode_list),
        returns(no_return),
        call(),

    two_control_call(entry("输出数值到指定端口"), "void GPIO_Write(GPIO_TypeDef* GPIOx, u8 PortVal);",
        "参数1: 端口", choice(1004, port_list), "参数2: 数值", choice(1005, port_value_list), no_return,
        "输出一个8位数值到指定的端口,该端口必须配置为输出"),

    pins_call(entry("置指定端口位为高电平"),
        "void GPIO_WriteHigh(GPIO_TypeDef* GPIOx, GPIO_Pin_TypeDef PortPins);", "置指定端口位为高电平,该端口必须配置为输出"),

    pins_call(entry("置指定端口位为低电平"),
        "void GPIO_WriteLow(GPIO_TypeDef* GPIOx, GPIO_Pin_TypeDef PortPins);", "置指定端口位为低电平,该端口必须配置为输出"),

    pins_call(entry("取反指定端口位电平"), "void GPIO_WriteReverse(GPIO_TypeDef* GPIOx,\n"
        "                       GPIO_Pin_TypeDef PortPins);", "取反指定端口位电平,该端口必须配置为输出"),

    status_query(entry("读指定端口输入数据"), "u8 GPIO_ReadInputData(GPIO_TypeDef* GPIOx);",
        "参数1: 端口", port_list, "返回值：8位的数值", "port_value", "", "读取指定端口输入数据,该端口必须配置为输入"),

    status_query(entry("读指定端口输出数据"), "u8 GPIO_ReadOutputData(GPIO_TypeDef* GPIOx);",
        "参数1: 端口", port_list, "返回值：8位的数值", "port_value", "", "读取指定端口输出数据,该端口必须配置为输出"),

    entry("读指定端口位电平状态"),
        prototype("BitStatus GPIO_ReadInputPin(GPIO_TypeDef* GPIOx,\n"
                  "                            GPIO_Pin_TypeDef GPIO_Pin);"),
        description("读指定端口位电平状态,该端口必须配置为输入"),
        port_and_pins,
        returns("返回值：电平状态"),
        note("    RESET,复位状态，低电平"),
        note("    SET,置位状态，高电平"),
        assigned_call("bit_status",
                     "if (bit_status == SET)  //SET or RESET\n{};"),

    entry("配置指定端口位的上拉电阻"),
        prototype("void GPIO_ExternalPullUpConfig(GPIO_TypeDef* GPIOx,\n"
                  "                               GPIO_Pin_TypeDef GPIO_Pin,\n"
                  "                               FunctionalState NewState);"),
        description(),
        port_and_pins,
        group("参数3: 新的状态"), on_off(off),
        returns(no_return),
        call()
);

}  // namespace

const Module gpio{"通用输入输出端口(GPIO)", "GPIO", completed<records>};

}  // namespace tavrelo::modules
