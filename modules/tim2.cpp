// TIM2: a 16-bit counter with a power-of-two prescaler and three
// capture/compare channels. TIM3 and TIM5 show the same list texts with their
// own identifiers, so the rows live in tim2.h.
#include "modules/modules.h"
#include "modules/tim2.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr ChoiceList prescaler_list{tim2_prescalers, "TIM2_"};
constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, "TIM2_"};
constexpr ChoiceList channel_mode_list{tim2_channel_modes, timer_forced_actions, "TIM2_"};
constexpr ChoiceList output_state_list{tim2_output_states, "TIM2_"};
constexpr ChoiceList output_polarity_list{tim2_output_polarities, "TIM2_"};
constexpr ChoiceList channel_polarity_list{tim2_channel_polarities, "TIM2_"};
constexpr ChoiceList channel_list{tim2_channels, "TIM2_"};
constexpr ChoiceList input_polarity_list{tim2_input_polarities, "TIM2_"};
constexpr ChoiceList input_selection_list{tim2_input_selections, "TIM2_"};
constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, "TIM2_"};
constexpr ChoiceList interrupt_list{tim2_interrupts, "TIM2_"};
constexpr ChoiceList update_source_list{timer_update_sources, "TIM2_"};
constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, "TIM2_"};
constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM2_"};
constexpr ChoiceList forced_action_list{timer_forced_actions, "TIM2_"};
constexpr ChoiceList event_list{tim2_events, "TIM2_"};
// One list for the flag status and the clear-flag panels.
constexpr ChoiceList flag_list{tim2_capture_flags, tim2_overcapture_flags, "TIM2_"};

constexpr const char* no_return = "返回值：无";
constexpr const char* no_return_ascii = "返回值:无";  // the switch, mode and level panels
constexpr const char* value_return = "返回值：十六位无符号数值";
constexpr const char* status_return = "返回值：置位状态";

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("恢复TIM2相关寄存器到默认值", "TIM2_DeInit", 364, 100),
        prototype("void TIM2_DeInit(void);"),
        description("恢复 TIM2 寄存器到默认值"),
        no_params(),
        returns(no_return),
        bare_call("TIM2_DeInit"),

    entry("初始化TIM2时基单元", "TIM2_TimeBaseInit", 365, 300),
        prototype("void TIM2_TimeBaseInit(TIM2_Prescaler_TypeDef TIM2_Prescaler,\n"
                  "                       u16 TIM2_Period);"),
        description("初始化TIM2时基单元"),
        group("参数1:预分频器(TIM2_PSCR) "), choice(1004, prescaler_list),
        group("参数2:16位自动装载值(TIM2_ARRH,TIM2_ARRL)"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM2_TimeBaseInit", "${1004}, ${1005}"),

    entry("初始化输出比较通道1", "TIM2_OC1Init", 366, 300),
        prototype("void TIM2_OC1Init(...);"),
        description("初始化通道1"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        choice_call("TIM2_OC1Init", "${1004}, ${1005}, ${1014}, ${1006}"),

    entry("初始化输出比较通道2", "TIM2_OC2Init", 367, 300),
        prototype("void TIM2_OC2Init(...);"),
        description("初始化通道2"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        choice_call("TIM2_OC2Init", "${1004}, ${1005}, ${1014}, ${1006}"),

    entry("初始化输出比较通道3", "TIM2_OC3Init", 368, 300),
        prototype("void TIM2_OC3Init(...);"),
        description("初始化通道3"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        choice_call("TIM2_OC3Init", "${1004}, ${1005}, ${1014}, ${1006}"),

    entry("输入捕获设置", "TIM2_ICInit", 369, 300),
        prototype("void TIM2_ICInit(.....);"),
        description("输入捕获设置"),
        group("1:输入捕获通道"), choice(1004, channel_list),
        group("2:捕捉极性"), choice(1005, input_polarity_list),
        group("3:捕获输入脚"), choice(1006, input_selection_list),
        group("4:捕捉预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        choice_call("TIM2_ICInit", "${1004}, ${1005}, ${1006}, ${1007}, ${1008}"),

    entry("配置PWM输入模式", "TIM2_PWMIConfig", 370, 300),
        prototype("void TIM2_PWMIConfig(.....);"),
        description("配置PWM输入模式"),
        group("1:通道"), choice(1004, channel_list),
        group("2:极性"), choice(1005, input_polarity_list),
        group("3:输入脚"), choice(1006, input_selection_list),
        group("4:预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        choice_call("TIM2_PWMIConfig", "${1004}, ${1005}, ${1006}, ${1007}, ${1008}"),

    entry("启用或关闭定时器2", "TIM2_Cmd", 371, 100),
        prototype("void TIM2_Cmd(FunctionalState NewState);"),
        description("启用或关闭定时器2"),
        group("参数1:状态"), on_off(off),
        returns(no_return_ascii),
        switch_call("TIM2_Cmd"),

    entry("中断配置", "TIM2_ITConfig", 372, 100),
        prototype("void TIM2_ITConfig(TIM2_IT_TypeDef TIM2_IT,\n"
                  "                   FunctionalState NewState);"),
        description("中断配置"),
        group("参数1: 中断"), choice(1004, interrupt_list),
        group("参数2: 状态"), on_off(on),
        returns(no_return),
        switch_call("TIM2_ITConfig", "${1004}"),

    // The library has no such function; the label says so and the call is kept.
    entry("禁止时钟/触发控制器(无此函数)", "TIM2_InternalClockConfig", 373, 100),
        prototype("void TIM2_InternalClockConfig(void);"),
        description("禁止时钟/触发控制器(无此函数)"),
        no_params(),
        returns(no_return),
        bare_call("TIM2_InternalClockConfig"),

    entry("允许或禁止更新事件", "TIM2_UpdateDisableConfig", 374, 100),
        prototype("void TIM2_UpdateDisableConfig(FunctionalState Newstate);"),
        description("允许或禁止更新事件"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM2_UpdateDisableConfig"),

    entry("选择更新请求源", "TIM2_UpdateRequestConfig", 375, 300),
        prototype("void TIM2_UpdateRequestConfig(\n"
                  "     TIM2_UpdateSource_TypeDef TIM2_UpdateSource);"),
        description("选择更新请求源"),
        group("1:请求源"), choice(1004, update_source_list),
        returns(no_return),
        choice_call("TIM2_UpdateRequestConfig", "${1004}"),

    entry("设置单脉冲模式(TIM2_CR1_OPM)", "TIM2_SelectOnePulseMode", 376, 300),
        prototype("void TIM2_SelectOnePulseMode(TIM2_OPMode_TypeDef TIM2_OPMode);"),
        description("设置单脉冲模式(TIM2_CR1_OPM)"),
        group("参数1: 模式"), choice(1004, one_pulse_mode_list),
        returns(no_return_ascii),
        choice_call("TIM2_SelectOnePulseMode", "${1004}"),

    entry("设置TIM2预分频值", "TIM2_PrescalerConfig", 377, 300),
        prototype("void TIM2_PrescalerConfig(TIM2_Prescaler_TypeDef Prescaler,\n"
                  "     TIM2_PSCReloadMode_TypeDef TIM2_PSCReloadMode);"),
        description("设置TIM2预分频值"),
        group("参数1:预分频值(TIM2->PSCR)"), choice(1004, prescaler_list),
        group("参数2:产生更新事件(TIM2_EGR_UG)"), choice(1005, prescaler_reload_list),
        returns(no_return),
        choice_call("TIM2_PrescalerConfig", "${1004}, ${1005}"),

    entry("强制TIM2通道1(OC1REF)输出电平(TIM2_CCMR_OC1M)", "TIM2_ForcedOC1Config", 378, 300),
        prototype("void TIM2_ForcedOC1Config(\n"
                  "     TIM2_ForcedAction_TypeDef TIM2_ForcedAction);"),
        description("强制TIM2通道1(OC1REF)输出电平(TIM2_CCMR_OC1M)"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        choice_call("TIM2_ForcedOC1Config", "${1004}"),

    entry("强制TIM2通道2(OC2REF)输出电平(TIM2_CCMR_OC2M)", "TIM2_ForcedOC2Config", 379, 300),
        prototype("void TIM2_ForcedOC2Config(\n"
                  "     TIM2_ForcedAction_TypeDef TIM2_ForcedAction);"),
        description("强制TIM2通道2(OC2REF)输出电平(TIM2_CCMR_OC2M)"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        choice_call("TIM2_ForcedOC2Config", "${1004}"),

    entry("强制TIM2通道3(OC3REF)输出电平(TIM2_CCMR_OC3M)", "TIM2_ForcedOC3Config", 380, 300),
        prototype("void TIM2_ForcedOC3Config(\n"
                  "     TIM2_ForcedAction_TypeDef TIM2_ForcedAction);"),
        description("强制TIM2通道3(OC3REF)输出电平(TIM2_CCMR_OC3M)"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        choice_call("TIM2_ForcedOC3Config", "${1004}"),

    entry("自动预装载允许位(TIM2_CR1_ARPE)", "TIM2_ARRPreloadConfig", 381, 100),
        prototype("void TIM2_ARRPreloadConfig(FunctionalState Newstate);"),
        description("自动预装载允许位(TIM2_CR1_ARPE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM2_ARRPreloadConfig"),

    entry("捕获/比较预装载控制位(TIM2_CR2_CCPC)", "TIM2_CCPreloadControl", 382, 100),
        prototype("void TIM2_CCPreloadControl(FunctionalState Newstate);"),
        description("捕获/比较预装载控制位(TIM2_CR2_CCPC)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM2_CCPreloadControl"),

    entry("输出比较1预装载使能(TIM2_CCMR1_OC1PE)", "TIM2_OC1PreloadConfig", 383, 100),
        prototype("void TIM2_OC1PreloadConfig(FunctionalState Newstate);"),
        description("输出比较1预装载使能(TIM2_CCMR1_OC1PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM2_OC1PreloadConfig"),

    entry("输出比较2预装载使能(TIM2_CCMR2_OC2PE)", "TIM2_OC2PreloadConfig", 384, 100),
        prototype("void TIM2_OC2PreloadConfig(FunctionalState Newstate);"),
        description("输出比较2预装载使能(TIM2_CCMR2_OC2PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM2_OC2PreloadConfig"),

    entry("输出比较3预装载使能(TIM2_CCMR3_OC3PE)", "TIM2_OC3PreloadConfig", 385, 100),
        prototype("void TIM2_OC3PreloadConfig(FunctionalState Newstate);"),
        description("输出比较3预装载使能(TIM2_CCMR3_OC3PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM2_OC3PreloadConfig"),

    entry("由软件产生一个事件(TIM2->EGR)", "TIM2_GenerateEvent", 386, 300),
        prototype("void TIM2_GenerateEvent(\n"
                  "     TIM2_EventSource_TypeDef TIM2_EventSource);"),
        description("由软件产生一个事件(TIM2->EGR)"),
        group("参数1: 事件"), choice(1004, event_list),
        returns(no_return_ascii),
        choice_call("TIM2_GenerateEvent", "${1004}"),

    entry("输出比较1极性(TIM2_CCER1_CC1P)", "TIM2_OC1PolarityConfig", 387, 300),
        prototype("void TIM2_OC1PolarityConfig(\n"
                  "     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);"),
        description("输出比较1极性(TIM2_CCER1_CC1P)"),
        group("参数1: 极性"), choice(1004, channel_polarity_list),
        returns(no_return_ascii),
        choice_call("TIM2_OC1PolarityConfig", "${1004}"),

    entry("输出比较2极性(TIM2_CCER1_CC2P)", "TIM2_OC2PolarityConfig", 388, 300),
        prototype("void TIM2_OC2PolarityConfig(\n"
                  "     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);"),
        description("输出比较2极性(TIM2_CCER1_CC2P)"),
        group("参数1: 极性"), choice(1004, channel_polarity_list),
        returns(no_return_ascii),
        choice_call("TIM2_OC2PolarityConfig", "${1004}"),

    entry("输出比较3极性(TIM2_CCER2_CC3P)", "TIM2_OC3PolarityConfig", 389, 300),
        prototype("void TIM2_OC3PolarityConfig(\n"
                  "     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);"),
        description("输出比较3极性(TIM2_CCER2_CC3P)"),
        group("参数1: 极性"), choice(1004, channel_polarity_list),
        returns(no_return_ascii),
        choice_call("TIM2_OC3PolarityConfig", "${1004}"),

    entry("输入捕获/比较输出使能(TIM2_CCERx_CCxE)", "TIM2_CCxCmd", 390, 100),
        prototype("void TIM2_CCxCmd(TIM2_Channel_TypeDef TIM2_Channel,\n"
                  "                 FunctionalState Newstate);"),
        description("输入捕获/比较输出使能(TIM2_CCERx_CCxE)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数2: 状态"), on_off(on, "使能", "禁止"),
        returns(no_return),
        switch_call("TIM2_CCxCmd", "${1004}"),

    // Both groups are captioned "参数1" on this panel.
    entry("选择TIM2输出比较模式(TIM2_CCMR_OCM)", "TIM2_SelectOCxM", 391, 100),
        prototype("void TIM2_SelectOCxM(TIM2_Channel_TypeDef TIM2_Channel,\n"
                  "     TIM2_OCMode_TypeDef TIM2_OCMode);"),
        description("选择TIM2输出比较模式(TIM2_CCMR_OCM)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数1: 模式"), choice(1005, channel_mode_list),
        returns(no_return),
        choice_call("TIM2_SelectOCxM", "${1004}, ${1005}"),

    entry("设置TIM2计数器寄存器的值(TIM2->CNTR)", "TIM2_SetCounter", 392, 100),
        prototype("void TIM2_SetCounter(u16 Counter);"),
        description("设置TIM2计数器寄存器的值(TIM2->CNTR)"),
        group("参数1: 计数值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM2_SetCounter", "${1005}"),

    entry("设置TIM2自动重寄存器的值(TIM2->ARR)", "TIM2_SetAutoreload", 393, 100),
        prototype("void TIM2_SetAutoreload(u16 Autoreload);"),
        description("设置TIM2自动重寄存器的值(TIM2->ARR)"),
        group("参数1: 重装载值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM2_SetAutoreload", "${1005}"),

    entry("设置TIM2捕捉比较1寄存器的值(TIM2->CCR1)", "TIM2_SetCompare1", 394, 100),
        prototype("void TIM2_SetCompare1(u16 Compare1);"),
        description("设置TIM2捕捉比较1寄存器的值(TIM2->CCR1)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM2_SetCompare1", "${1005}"),

    entry("设置TIM2捕捉比较2寄存器的值(TIM2->CCR2)", "TIM2_SetCompare2", 395, 100),
        prototype("void TIM2_SetCompare2(u16 Compare2);"),
        description("设置TIM2捕捉比较2寄存器的值(TIM2->CCR2)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM2_SetCompare2", "${1005}"),

    entry("设置TIM2捕捉比较3寄存器的值(TIM2->CCR3)", "TIM2_SetCompare3", 396, 100),
        prototype("void TIM2_SetCompare3(u16 Compare3);"),
        description("设置TIM2捕捉比较3寄存器的值(TIM2->CCR3)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        choice_call("TIM2_SetCompare3", "${1005}"),

    // The library's declarations of the three capture prescaler setters are
    // shown without their return type.
    entry("设置TIM2输入捕捉1分频器(TIM2_CCMR_IC1PSC)", "TIM2_SetIC1Prescaler", 397, 300),
        prototype("TIM2_SetIC1Prescaler(TIM2_ICPSC_TypeDef TIM2_IC1Prescaler);"),
        description("设置TIM2输入捕捉1分频器(TIM2_CCMR_IC1PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        choice_call("TIM2_SetIC1Prescaler", "${1004}"),

    entry("设置TIM2输入捕捉2分频器(TIM2_CCMR_IC2PSC)", "TIM2_SetIC2Prescaler", 398, 300),
        prototype("TIM2_SetIC2Prescaler(TIM2_ICPSC_TypeDef TIM2_IC2Prescaler);"),
        description("设置TIM2输入捕捉2分频器(TIM2_CCMR_IC2PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        choice_call("TIM2_SetIC2Prescaler", "${1004}"),

    entry("设置TIM2输入捕捉3分频器(TIM2_CCMR_IC3PSC)", "TIM2_SetIC3Prescaler", 399, 300),
        prototype("TIM2_SetIC3Prescaler(TIM2_ICPSC_TypeDef TIM2_IC3Prescaler);"),
        description("设置TIM2输入捕捉3分频器(TIM2_CCMR_IC3PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        choice_call("TIM2_SetIC3Prescaler", "${1004}"),

    entry("获取TIM2输入捕捉1值", "TIM2_GetCapture1", 400, 100),
        prototype("u16 TIM2_GetCapture1(void);"),
        description("获取TIM2输入捕捉1值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM2_GetCapture1"),

    entry("获取TIM2输入捕捉2值", "TIM2_GetCapture2", 401, 100),
        prototype("u16 TIM2_GetCapture2(void);"),
        description("获取TIM2输入捕捉2值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM2_GetCapture2"),

    entry("获取TIM2输入捕捉3值", "TIM2_GetCapture3", 402, 100),
        prototype("u16 TIM2_GetCapture3(void);"),
        description("获取TIM2输入捕捉3值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM2_GetCapture3"),

    entry("获取TIM2计数器的值", "TIM2_GetCounter", 403, 100),
        prototype("u16 TIM2_GetCounter(void);"),
        description("获取TIM2计数器的值"),
        no_params(),
        returns(value_return),
        value_read("u16 u16_value", "TIM2_GetCounter"),

    entry("获取TIM2预分频值", "TIM2_GetPrescaler", 404, 100),
        prototype("TIM2_Prescaler_TypeDef  TIM2_GetPrescaler(void);"),
        description("获取TIM2预分频值"),
        no_params(),
        returns(value_return),
        value_read("TIM2_Prescaler_TypeDef psc", "TIM2_GetPrescaler"),

    entry("返回指定标志位置位状态", "TIM2_GetFlagStatus", 405, 300),
        prototype("FlagStatus TIM2_GetFlagStatus(TIM2_FLAG_TypeDef TIM2_FLAG);"),
        description("返回指定标志位置位状态"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(status_return),
        status_query("FlagStatus fs", "TIM2_GetFlagStatus", "${1004}", "//fs=RESET or SET"),

    entry("清除指定标志位", "TIM2_ClearFlag", 406, 300),
        prototype("void TIM2_ClearFlag(TIM2_FLAG_TypeDef TIM2_FLAG);"),
        description("清除指定标志位"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(no_return),
        choice_call("TIM2_ClearFlag", "${1004}"),

    entry("检测指定中断标志位置位状态", "TIM2_GetITStatus", 407, 300),
        prototype("ITStatus TIM2_GetITStatus(TIM2_IT_TypeDef TIM2_IT);"),
        description("检测指定中断标志位置位状态"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(status_return),
        status_query("ITStatus its", "TIM2_GetITStatus", "${1004}", "//its=RESET or SET"),

    entry("清除指定中断标志", "TIM2_ClearITPendingBit", 408, 300),
        prototype("void TIM2_ClearITPendingBit(TIM2_IT_TypeDef TIM2_IT);"),
        description("清除指定中断标志"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(no_return),
        choice_call("TIM2_ClearITPendingBit", "${1004}"),
};

}  // namespace

const Module tim2{"定时器2(TIM2)", "TIM2", records};

}  // namespace tavrelo::modules
