// TIM3: the two-channel sister of TIM2. Its entries follow TIM2's in the
// same order without the channel-3 entries, and its lists show TIM2's texts
// (the rows in tim2.h) with TIM3's identifiers.
#include <span>

#include "modules/modules.h"
#include "modules/tim2.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// The leading rows of a TIM2 list: the ones for channels 1 and 2.
template <std::size_t N>
constexpr std::span<const Choice> first(const Choice (&rows)[N], std::size_t count) {
    return std::span<const Choice>{rows}.first(count);
}

constexpr ChoiceList prescaler_list{tim2_prescalers, "TIM3_"};
constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, "TIM3_"};
constexpr ChoiceList channel_mode_list{tim2_channel_modes, timer_forced_actions, "TIM3_"};
constexpr ChoiceList output_state_list{tim2_output_states, "TIM3_"};
constexpr ChoiceList output_polarity_list{tim2_output_polarities, "TIM3_"};
constexpr ChoiceList channel_polarity_list{tim2_channel_polarities, "TIM3_"};
constexpr ChoiceList channel_list{first(tim2_channels, 2), "TIM3_"};
constexpr ChoiceList input_polarity_list{tim2_input_polarities, "TIM3_"};
constexpr ChoiceList input_selection_list{tim2_input_selections, "TIM3_"};
constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, "TIM3_"};
// TIM3 has no third capture/compare interrupt: the interrupt configuration
// panel offers the same three interrupts as the status and pending-bit panels.
constexpr ChoiceList interrupt_list{first(tim2_interrupts, 3), "TIM3_"};
constexpr ChoiceList update_source_list{timer_update_sources, "TIM3_"};
constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, "TIM3_"};
constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM3_"};
constexpr ChoiceList forced_action_list{timer_forced_actions, "TIM3_"};
constexpr ChoiceList event_list{first(tim2_events, 3), "TIM3_"};
// One list for the flag status and the clear-flag panels.
constexpr ChoiceList flag_list{first(tim2_capture_flags, 3), first(tim2_overcapture_flags, 2), "TIM3_"};

constexpr const char* no_return = "返回值：无";
constexpr const char* no_return_ascii = "返回值:无";  // the switch, mode and level panels
constexpr const char* value_return = "返回值：十六位无符号数值";
constexpr const char* status_return = "返回值：置位状态";

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("恢复TIM3相关寄存器到默认值", "TIM3_DeInit", 409, 100),
        prototype("void TIM3_DeInit(void);"),
        description("恢复 TIM3 寄存器到默认值"),
        no_params(),
        returns(no_return),
        bare_call("TIM3_DeInit"),

    entry("初始化TIM3时基单元", "TIM3_TimeBaseInit", 410, 300),
        prototype("void TIM3_TimeBaseInit(TIM3_Prescaler_TypeDef TIM3_Prescaler,\n"
                  "                       u16 TIM3_Period);"),
        description("初始化TIM3时基单元"),
        group("参数1:预分频器(TIM3_PSCR) "), choice(1004, prescaler_list),
        group("参数2:16位自动装载值(TIM3_ARRH,TIM3_ARRL)"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM3_TimeBaseInit", "${1004}, ${1005}"),

    entry("初始化输出比较通道1", "TIM3_OC1Init", 411, 300),
        prototype("void TIM3_OC1Init(...);"),
        description("初始化通道1"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        choice_call("TIM3_OC1Init", "${1004}, ${1005}, ${1014}, ${1006}"),

    entry("初始化输出比较通道2", "TIM3_OC2Init", 412, 300),
        prototype("void TIM3_OC2Init(...);"),
        description("初始化通道2"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        choice_call("TIM3_OC2Init", "${1004}, ${1005}, ${1014}, ${1006}"),

    entry("输入捕获设置", "TIM3_ICInit", 414, 300),
        prototype("void TIM3_ICInit(.....);"),
        description("输入捕获设置"),
        group("1:输入捕获通道"), choice(1004, channel_list),
        group("2:捕捉极性"), choice(1005, input_polarity_list),
        group("3:捕获输入脚"), choice(1006, input_selection_list),
        group("4:捕捉预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        choice_call("TIM3_ICInit", "${1004}, ${1005}, ${1006}, ${1007}, ${1008}"),

    entry("配置PWM输入模式", "TIM3_PWMIConfig", 415, 300),
        prototype("void TIM3_PWMIConfig(.....);"),
        description("配置PWM输入模式"),
        group("1:通道"), choice(1004, channel_list),
        group("2:极性"), choice(1005, input_polarity_list),
        group("3:输入脚"), choice(1006, input_selection_list),
        group("4:预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        choice_call("TIM3_PWMIConfig", "${1004}, ${1005}, ${1006}, ${1007}, ${1008}"),

    entry("启用或关闭定时器3", "TIM3_Cmd", 416, 100),
        prototype("void TIM3_Cmd(FunctionalState NewState);"),
        description("启用或关闭定时器3"),
        group("参数1:状态"), on_off(off),
        returns(no_return_ascii),
        switch_call("TIM3_Cmd"),

    entry("中断配置", "TIM3_ITConfig", 417, 100),
        prototype("void TIM3_ITConfig(TIM3_IT_TypeDef TIM3_IT,\n"
                  "                   FunctionalState NewState);"),
        description("中断配置"),
        group("参数1: 中断"), choice(1004, interrupt_list),
        group("参数2: 状态"), on_off(on),
        returns(no_return),
        switch_call("TIM3_ITConfig", "${1004}"),

    // The library has no such function; the label says so and the call is kept.
    entry("禁止时钟/触发控制器(无此函数)", "TIM3_InternalClockConfig", 418, 100),
        prototype("void TIM3_InternalClockConfig(void);"),
        description("禁止时钟/触发控制器(无此函数)"),
        no_params(),
        returns(no_return),
        bare_call("TIM3_InternalClockConfig"),

    entry("允许或禁止更新事件", "TIM3_UpdateDisableConfig", 419, 100),
        prototype("void TIM3_UpdateDisableConfig(FunctionalState Newstate);"),
        description("允许或禁止更新事件"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM3_UpdateDisableConfig"),

    entry("选择更新请求源", "TIM3_UpdateRequestConfig", 420, 300),
        prototype("void TIM3_UpdateRequestConfig(\n"
                  "     TIM3_UpdateSource_TypeDef TIM3_UpdateSource);"),
        description("选择更新请求源"),
        group("1:请求源"), choice(1004, update_source_list),
        returns(no_return),
        choice_call("TIM3_UpdateRequestConfig", "${1004}"),

    entry("设置单脉冲模式(TIM3_CR1_OPM)", "TIM3_SelectOnePulseMode", 421, 300),
        prototype("void TIM3_SelectOnePulseMode(TIM3_OPMode_TypeDef TIM3_OPMode);"),
        description("设置单脉冲模式(TIM3_CR1_OPM)"),
        group("参数1: 模式"), choice(1004, one_pulse_mode_list),
        returns(no_return_ascii),
        choice_call("TIM3_SelectOnePulseMode", "${1004}"),

    entry("设置TIM3预分频值", "TIM3_PrescalerConfig", 422, 300),
        prototype("void TIM3_PrescalerConfig(TIM3_Prescaler_TypeDef Prescaler,\n"
                  "     TIM3_PSCReloadMode_TypeDef TIM3_PSCReloadMode);"),
        description("设置TIM3预分频值"),
        group("参数1:预分频值(TIM3->PSCR)"), choice(1004, prescaler_list),
        group("参数2:产生更新事件(TIM3_EGR_UG)"), choice(1005, prescaler_reload_list),
        returns(no_return),
        choice_call("TIM3_PrescalerConfig", "${1004}, ${1005}"),

    entry("强制TIM3通道1(OC1REF)输出电平(TIM3_CCMR_OC1M)", "TIM3_ForcedOC1Config", 423, 300),
        prototype("void TIM3_ForcedOC1Config(\n"
                  "     TIM3_ForcedAction_TypeDef TIM3_ForcedAction);"),
        description("强制TIM3通道1(OC1REF)输出电平(TIM3_CCMR_OC1M)"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        choice_call("TIM3_ForcedOC1Config", "${1004}"),

    entry("强制TIM3通道2(OC2REF)输出电平(TIM3_CCMR_OC2M)", "TIM3_ForcedOC2Config", 424, 300),
        prototype("void TIM3_ForcedOC2Config(\n"
                  "     TIM3_ForcedAction_TypeDef TIM3_ForcedAction);"),
        description("强制TIM3通道2(OC2REF)输出电平(TIM3_CCMR_OC2M)"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        choice_call("TIM3_ForcedOC2Config", "${1004}"),

    entry("自动预装载允许位(TIM3_CR1_ARPE)", "TIM3_ARRPreloadConfig", 426, 100),
        prototype("void TIM3_ARRPreloadConfig(FunctionalState Newstate);"),
        description("自动预装载允许位(TIM3_CR1_ARPE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM3_ARRPreloadConfig"),

    entry("捕获/比较预装载控制位(TIM3_CR2_CCPC)", "TIM3_CCPreloadControl", 427, 100),
        prototype("void TIM3_CCPreloadControl(FunctionalState Newstate);"),
        description("捕获/比较预装载控制位(TIM3_CR2_CCPC)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM3_CCPreloadControl"),

    entry("输出比较1预装载使能(TIM3_CCMR1_OC1PE)", "TIM3_OC1PreloadConfig", 428, 100),
        prototype("void TIM3_OC1PreloadConfig(FunctionalState Newstate);"),
        description("输出比较1预装载使能(TIM3_CCMR1_OC1PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM3_OC1PreloadConfig"),

    entry("输出比较2预装载使能(TIM3_CCMR2_OC2PE)", "TIM3_OC2PreloadConfig", 429, 100),
        prototype("void TIM3_OC2PreloadConfig(FunctionalState Newstate);"),
        description("输出比较2预装载使能(TIM3_CCMR2_OC2PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM3_OC2PreloadConfig"),

    entry("由软件产生一个事件(TIM3->EGR)", "TIM3_GenerateEvent", 431, 300),
        prototype("void TIM3_GenerateEvent(\n"
                  "     TIM3_EventSource_TypeDef TIM3_EventSource);"),
        description("由软件产生一个事件(TIM3->EGR)"),
        group("参数1: 事件"), choice(1004, event_list),
        returns(no_return_ascii),
        choice_call("TIM3_GenerateEvent", "${1004}"),

    entry("输出比较1极性(TIM3_CCER1_CC1P)", "TIM3_OC1PolarityConfig", 432, 300),
        prototype("void TIM3_OC1PolarityConfig(\n"
                  "     TIM3_OCPolarity_TypeDef TIM3_OCPolarity);"),
        description("输出比较1极性(TIM3_CCER1_CC1P)"),
        group("参数1: 极性"), choice(1004, channel_polarity_list),
        returns(no_return_ascii),
        choice_call("TIM3_OC1PolarityConfig", "${1004}"),

    entry("输出比较2极性(TIM3_CCER1_CC2P)", "TIM3_OC2PolarityConfig", 433, 300),
        prototype("void TIM3_OC2PolarityConfig(\n"
                  "     TIM3_OCPolarity_TypeDef TIM3_OCPolarity);"),
        description("输出比较2极性(TIM3_CCER1_CC2P)"),
        group("参数1: 极性"), choice(1004, channel_polarity_list),
        returns(no_return_ascii),
        choice_call("TIM3_OC2PolarityConfig", "${1004}"),

    entry("输入捕获/比较输出使能(TIM3_CCERx_CCxE)", "TIM3_CCxCmd", 435, 100),
        prototype("void TIM3_CCxCmd(TIM3_Channel_TypeDef TIM3_Channel,\n"
                  "                 FunctionalState Newstate);"),
        description("输入捕获/比较输出使能(TIM3_CCERx_CCxE)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数2: 状态"), on_off(on, "使能", "禁止"),
        returns(no_return),
        switch_call("TIM3_CCxCmd", "${1004}"),

    // Both groups are captioned "参数1" on this panel.
    entry("选择TIM3输出比较模式(TIM3_CCMR_OCM)", "TIM3_SelectOCxM", 436, 100),
        prototype("void TIM3_SelectOCxM(TIM3_Channel_TypeDef TIM3_Channel,\n"
                  "     TIM3_OCMode_TypeDef TIM3_OCMode);"),
        description("选择TIM3输出比较模式(TIM3_CCMR_OCM)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数1: 模式"), choice(1005, channel_mode_list),
        returns(no_return),
        choice_call("TIM3_SelectOCxM", "${1004}, ${1005}"),

    entry("设置TIM3计数器寄存器的值(TIM3->CNTR)", "TIM3_SetCounter", 437, 100),
        prototype("void TIM3_SetCounter(u16 Counter);"),
        description("设置TIM3计数器寄存器的值(TIM3->CNTR)"),
        group("参数1: 计数值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM3_SetCounter", "${1005}"),

    entry("设置TIM3自动重寄存器的值(TIM3->ARR)", "TIM3_SetAutoreload", 438, 100),
        prototype("void TIM3_SetAutoreload(u16 Autoreload);"),
        description("设置TIM3自动重寄存器的值(TIM3->ARR)"),
        group("参数1: 重装载值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM3_SetAutoreload", "${1005}"),

    entry("设置TIM3捕捉比较1寄存器的值(TIM3->CCR1)", "TIM3_SetCompare1", 439, 100),
        prototype("void TIM3_SetCompare1(u16 Compare1);"),
        description("设置TIM3捕捉比较1寄存器的值(TIM3->CCR1)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM3_SetCompare1", "${1005}"),

    entry("设置TIM3捕捉比较2寄存器的值(TIM3->CCR2)", "TIM3_SetCompare2", 440, 100),
        prototype("void TIM3_SetCompare2(u16 Compare2);"),
        description("设置TIM3捕捉比较2寄存器的值(TIM3->CCR2)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM3_SetCompare2", "${1005}"),

    // The library's declarations of the two capture prescaler setters are
    // shown without their return type.
    entry("设置TIM3输入捕捉1分频器(TIM3_CCMR_IC1PSC)", "TIM3_SetIC1Prescaler", 442, 300),
        prototype("TIM3_SetIC1Prescaler(TIM3_ICPSC_TypeDef TIM3_IC1Prescaler);"),
        description("设置TIM3输入捕捉1分频器(TIM3_CCMR_IC1PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        choice_call("TIM3_SetIC1Prescaler", "${1004}"),

    entry("设置TIM3输入捕捉2分频器(TIM3_CCMR_IC2PSC)", "TIM3_SetIC2Prescaler", 443, 300),
        prototype("TIM3_SetIC2Prescaler(TIM3_ICPSC_TypeDef TIM3_IC2Prescaler);"),
        description("设置TIM3输入捕捉2分频器(TIM3_CCMR_IC2PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        choice_call("TIM3_SetIC2Prescaler", "${1004}"),

    entry("获取TIM3输入捕捉1值", "TIM3_GetCapture1", 445, 100),
        prototype("u16 TIM3_GetCapture1(void);"),
        description("获取TIM3输入捕捉1值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM3_GetCapture1"),

    entry("获取TIM3输入捕捉2值", "TIM3_GetCapture2", 446, 100),
        prototype("u16 TIM3_GetCapture2(void);"),
        description("获取TIM3输入捕捉2值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM3_GetCapture2"),

    entry("获取TIM3计数器的值", "TIM3_GetCounter", 448, 100),
        prototype("u16 TIM3_GetCounter(void);"),
        description("获取TIM3计数器的值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM3_GetCounter"),

    entry("获取TIM3预分频值", "TIM3_GetPrescaler", 449, 100),
        prototype("TIM3_Prescaler_TypeDef  TIM3_GetPrescaler(void);"),
        description("获取TIM3预分频值"),
        no_params(),
        returns(value_return),
        value_read("TIM3_Prescaler_TypeDef psc", "TIM3_GetPrescaler"),

    entry("返回指定标志位置位状态", "TIM3_GetFlagStatus", 450, 300),
        prototype("FlagStatus TIM3_GetFlagStatus(TIM3_FLAG_TypeDef TIM3_FLAG);"),
        description("返回指定标志位置位状态"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(status_return),
        status_query("FlagStatus fs", "TIM3_GetFlagStatus", "${1004}", "//fs=RESET or SET"),

    entry("清除指定标志位", "TIM3_ClearFlag", 451, 300),
        prototype("void TIM3_ClearFlag(TIM3_FLAG_TypeDef TIM3_FLAG);"),
        description("清除指定标志位"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(no_return),
        choice_call("TIM3_ClearFlag", "${1004}"),

    entry("检测指定中断标志位置位状态", "TIM3_GetITStatus", 452, 300),
        prototype("ITStatus TIM3_GetITStatus(TIM3_IT_TypeDef TIM3_IT);"),
        description("检测指定中断标志位置位状态"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(status_return),
        status_query("ITStatus its", "TIM3_GetITStatus", "${1004}", "//its=RESET or SET"),

    entry("清除指定中断标志", "TIM3_ClearITPendingBit", 453, 300),
        prototype("void TIM3_ClearITPendingBit(TIM3_IT_TypeDef TIM3_IT);"),
        description("清除指定中断标志"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(no_return),
        choice_call("TIM3_ClearITPendingBit", "${1004}"),
};

}  // namespace

const Module tim3{"定时器3(TIM3)", "TIM3", records};

}  // namespace tavrelo::modules
