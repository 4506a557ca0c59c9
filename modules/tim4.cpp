// TIM4: the 8-bit basic timer, with its time base, prescaler, counter and
// auto-reload registers, one update interrupt, flag and event.
#include "modules/modules.h"
#include "modules/tim4.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// One table serves both the time base panel and the prescaler panel.
constexpr ChoiceList prescaler_list{timer8_prescalers, "TIM4_"};
constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM4_"};
constexpr ChoiceList update_source_list{timer_update_sources, "TIM4_"};
constexpr ChoiceList one_pulse_list{timer_one_pulse_modes, "TIM4_"};
// Single choices, still offered in a choice box.
constexpr ChoiceList interrupt_list{timer8_update_interrupt, "TIM4_"};
constexpr ChoiceList flag_list{timer8_update_flag, "TIM4_"};
constexpr ChoiceList event_list{timer8_update_event, "TIM4_"};

constexpr const char* no_return = "返回值：无";
constexpr const char* no_return_ascii = "返回值:无";

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("恢复TIM4相关寄存器到默认值", "TIM4_DeInit", 454, 100),
        prototype("void TIM4_DeInit(void);"),
        description("恢复 TIM4 寄存器到默认值"),
        no_params(),
        returns(no_return),
        bare_call("TIM4_DeInit"),

    entry("初始化TIM4时基单元", "TIM4_TimeBaseInit", 455, 300),
        prototype("void TIM4_TimeBaseInit(TIM4_Prescaler_TypeDef TIM4_Prescaler,\n"
                  "                       u8 TIM4_Period);"),
        description("初始化TIM4时基单元"),
        group("参数1:预分频器(TIM4_PSCR) "), choice(1004, prescaler_list),
        group("参数2:8位自动装载值(TIM4_ARR)"), text_field(1005, "0x00"),
        returns(no_return),
        choice_call("TIM4_TimeBaseInit", "${1004}, ${1005}"),

    entry("启用或关闭定时器4", "TIM4_Cmd", 456, 100),
        prototype("void TIM4_Cmd(FunctionalState NewState);"),
        description("启用或关闭定时器4"),
        group("参数1:状态"), on_off(off),
        returns(no_return_ascii),
        switch_call("TIM4_Cmd"),

    // The only TIM4 switch that opens on.
    entry("中断配置", "TIM4_ITConfig", 457, 100),
        prototype("void TIM4_ITConfig(TIM4_IT_TypeDef TIM4_IT,\n"
                  "                   FunctionalState NewState);"),
        description("中断配置"),
        group("参数1: 中断"), choice(1004, interrupt_list),
        group("参数2: 状态"), on_off(on),
        returns(no_return),
        switch_call("TIM4_ITConfig", "${1004}"),

    entry("允许或禁止更新事件", "TIM4_UpdateDisableConfig", 458, 100),
        prototype("void TIM4_UpdateDisableConfig(FunctionalState Newstate);"),
        description("允许或禁止更新事件"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM4_UpdateDisableConfig"),

    entry("选择更新请求源", "TIM4_UpdateRequestConfig", 459, 300),
        prototype("void TIM4_UpdateRequestConfig(\n"
                  "     TIM4_UpdateSource_TypeDef TIM4_UpdateSource);"),
        description("选择更新请求源"),
        group("1:请求源"), choice(1004, update_source_list),
        returns(no_return),
        choice_call("TIM4_UpdateRequestConfig", "${1004}"),

    entry("设置单脉冲模式(TIM4_CR1_OPM)", "TIM4_SelectOnePulseMode", 460, 300),
        prototype("void TIM4_SelectOnePulseMode(TIM4_OPMode_TypeDef TIM4_OPMode);"),
        description("设置单脉冲模式(TIM4_CR1_OPM)"),
        group("参数1: 模式"), choice(1004, one_pulse_list),
        returns(no_return_ascii),
        choice_call("TIM4_SelectOnePulseMode", "${1004}"),

    entry("设置TIM4预分频值", "TIM4_PrescalerConfig", 461, 300),
        prototype("void TIM4_PrescalerConfig(TIM4_Prescaler_TypeDef Prescaler,\n"
                  "     TIM4_PSCReloadMode_TypeDef TIM4_PSCReloadMode);"),
        description("设置TIM4预分频值"),
        group("参数1:预分频值(TIM4->PSCR)"), choice(1004, prescaler_list),
        group("参数2:产生更新事件(TIM4_EGR_UG)"), choice(1005, prescaler_reload_list),
        returns(no_return),
        choice_call("TIM4_PrescalerConfig", "${1004}, ${1005}"),

    // The description names the bit "APPRE", the tree label "ARPE".
    entry("自动预装载允许位(TIM4_CR1_ARPE)", "TIM4_ARRPreloadConfig", 462, 100),
        prototype("void TIM4_ARRPreloadConfig(FunctionalState Newstate);"),
        description("自动预装载允许位(TIM4_CR1_APPRE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM4_ARRPreloadConfig"),

    entry("由软件产生一个事件(TIM4->EGR)", "TIM4_GenerateEvent", 463, 300),
        prototype("void TIM4_GenerateEvent(\n"
                  "     TIM4_EventSource_TypeDef TIM4_EventSource);"),
        description("由软件产生一个事件(TIM4->EGR)"),
        group("参数1: 事件"), choice(1004, event_list),
        returns(no_return_ascii),
        choice_call("TIM4_GenerateEvent", "${1004}"),

    entry("设置TIM4计数器寄存器的值(TIM4->CNTR)", "TIM4_SetCounter", 464, 100),
        prototype("void TIM4_SetCounter(u8 Counter);"),
        description("设置TIM4计数器寄存器的值(TIM4->CNTR)"),
        group("参数1: 计数值"), text_field(1005, "0x00"),
        returns(no_return),
        choice_call("TIM4_SetCounter", "${1005}"),

    entry("设置TIM4自动重寄存器的值(TIM4->ARR)", "TIM4_SetAutoreload", 465, 100),
        prototype("void TIM4_SetAutoreload(u8 Autoreload);"),
        description("设置TIM4自动重寄存器的值(TIM4->ARR)"),
        group("参数1: 重装载值"), text_field(1005, "0x00"),
        returns(no_return),
        choice_call("TIM4_SetAutoreload", "${1005}"),

    entry("获取TIM4计数器的值", "TIM4_GetCounter", 466, 100),
        prototype("u8 TIM4_GetCounter(void);"),
        description("获取TIM4计数器的值"),
        no_params(),
        returns("返回值：8位无符号数值"),
        value_read("u8 u8_value", "TIM4_GetCounter"),

    entry("获取TIM4预分频值", "TIM4_GetPrescaler", 467, 100),
        prototype("TIM4_Prescaler_TypeDef  TIM4_GetPrescaler(void);"),
        description("获取TIM4预分频值"),
        no_params(),
        returns("返回值：8位无符号数值"),
        value_read("TIM4_Prescaler_TypeDef psc", "TIM4_GetPrescaler"),

    entry("返回指定标志位置位状态", "TIM4_GetFlagStatus", 468, 300),
        prototype("FlagStatus TIM4_GetFlagStatus(TIM4_FLAG_TypeDef TIM4_FLAG);"),
        description("返回指定标志位置位状态"),
        group("参数1:标志"), choice(1004, flag_list),
        returns("返回值：置位状态"),
        status_query("FlagStatus fs", "TIM4_GetFlagStatus", "${1004}", "//fs=RESET or SET"),

    entry("清除指定标志位", "TIM4_ClearFlag", 469, 300),
        prototype("void TIM4_ClearFlag(TIM4_FLAG_TypeDef TIM4_FLAG);"),
        description("清除指定标志位"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(no_return),
        choice_call("TIM4_ClearFlag", "${1004}"),

    entry("检测指定中断标志位置位状态", "TIM4_GetITStatus", 470, 300),
        prototype("ITStatus TIM4_GetITStatus(TIM4_IT_TypeDef TIM4_IT);"),
        description("检测指定中断标志位置位状态"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns("返回值：置位状态"),
        status_query("ITStatus its", "TIM4_GetITStatus", "${1004}", "//its=RESET or SET"),

    entry("清除指定中断标志", "TIM4_ClearITPendingBit", 471, 300),
        prototype("void TIM4_ClearITPendingBit(TIM4_IT_TypeDef TIM4_IT);"),
        description("清除指定中断标志"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(no_return),
        choice_call("TIM4_ClearITPendingBit", "${1004}"),
};

}  // namespace

const Module tim4{"定时器4(TIM4)", "TIM4", records};

}  // namespace tavrelo::modules
