// TIM5: the 16-bit timer with three capture/compare channels, input capture
// and PWM input, a trigger input from TIM6 or TIM1, a trigger output, slave
// modes and an encoder interface.
#include <span>

#include "modules/modules.h"
#include "modules/tim1.h"
#include "modules/tim2.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// TIM2's texts: the prescaler, the channel and capture lists, the flags.
constexpr ChoiceList prescaler_list{tim2_prescalers, "TIM5_"};
constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, "TIM5_"};
constexpr ChoiceList output_state_list{tim2_output_states, "TIM5_"};
constexpr ChoiceList output_polarity_list{tim2_output_polarities, "TIM5_"};
constexpr ChoiceList channel_list{tim2_channels, "TIM5_"};
constexpr ChoiceList input_polarity_list{tim2_input_polarities, "TIM5_"};
constexpr ChoiceList input_selection_list{tim2_input_selections, "TIM5_"};
constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, "TIM5_"};
constexpr ChoiceList interrupt_list{tim2_interrupts, "TIM5_"};
constexpr ChoiceList event_list{tim2_events, "TIM5_"};
// One list for the flag status and the clear-flag panels.
constexpr ChoiceList flag_list{tim2_capture_flags, tim2_overcapture_flags, "TIM5_"};

// Five modes without active-on-match, then the two forced levels.
constexpr ChoiceList channel_mode_list{tim2_channel_modes, timer_forced_actions, "TIM5_"};

// Each single polarity panel names its own channel, low level first.
constexpr ChoiceList oc1_polarity_list{tim2_channel_polarities, "TIM5_"};
constexpr ChoiceList oc2_polarity_list{tim1_oc2_polarities, "TIM5_"};
constexpr ChoiceList oc3_polarity_list{tim1_oc3_polarities, "TIM5_"};

// TIM1's texts: trigger output (without OC3REF), slave modes, encoder.
constexpr ChoiceList trigger_output_list{std::span{tim1_trigger_outputs}.first(6), "TIM5_"};
constexpr ChoiceList slave_mode_list{tim1_slave_modes, "TIM5_"};
constexpr ChoiceList encoder_mode_list{tim1_encoder_modes, "TIM5_"};
constexpr ChoiceList encoder_polarity_list{tim1_encoder_polarities, "TIM5_"};

// The rows every timer shares.
constexpr ChoiceList update_source_list{timer_update_sources, "TIM5_"};
constexpr ChoiceList one_pulse_list{timer_one_pulse_modes, "TIM5_"};
constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM5_"};
constexpr ChoiceList forced_action_list{timer_forced_actions, "TIM5_"};

constexpr Choice input_triggers[] = {
    {"TIM6 TRIG 输出", "TIM5_TS_TIM6"},
    {"TIM1 TRIG 输出", "TIM5_TS_TIM1"},
};
constexpr ChoiceList input_trigger_list{input_triggers};

constexpr const char* no_return = "返回值：无";
constexpr const char* no_return_ascii = "返回值:无";

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("恢复TIM5相关寄存器到默认值", "TIM5_DeInit", {.template_id = 489, .clipboard_block = 100}),
        prototype("void TIM5_DeInit(void);"),
        description("恢复 TIM5 寄存器到默认值"),
        no_params(),
        returns(no_return),
        call("TIM5_DeInit"),

    entry("初始化TIM5时基单元", "TIM5_TimeBaseInit", {.template_id = 490, .clipboard_block = 300}),
        prototype("void TIM5_TimeBaseInit(TIM5_Prescaler_TypeDef TIM5_Prescaler,\n"
                  "                       u16 TIM5_Period);"),
        description("初始化TIM5时基单元"),
        group("参数1:预分频器(TIM5_PSCR) "), choice(1004, prescaler_list),
        group("参数2:16位自动装载值(TIM5_ARRH,TIM5_ARRL)"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM5_TimeBaseInit"),

    entry("初始化捕获/比较通道1", "TIM5_OC1Init", {.template_id = 488, .clipboard_block = 300}),
        prototype("void TIM5_OC1Init(...);"),
        description("初始化通道1"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        call("TIM5_OC1Init"),

    entry("初始化捕获/比较通道2", "TIM5_OC2Init", {.template_id = 492, .clipboard_block = 300}),
        prototype("void TIM5_OC2Init(...);"),
        description("初始化通道2"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        call("TIM5_OC2Init"),

    entry("初始化捕获/比较通道3", "TIM5_OC3Init", {.template_id = 493, .clipboard_block = 300}),
        prototype("void TIM5_OC3Init(...);"),
        description("初始化通道3"),
        group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, output_polarity_list),
        returns(no_return),
        call("TIM5_OC3Init"),

    entry("输入捕获设置", "TIM5_ICInit", {.template_id = 496, .clipboard_block = 300}),
        prototype("void TIM5_ICInit(.....);"),
        description("输入捕获设置"),
        group("1:输入捕获通道"), choice(1004, channel_list),
        group("2:捕捉极性"), choice(1005, input_polarity_list),
        group("3:捕获输入脚"), choice(1006, input_selection_list),
        group("4:捕捉预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        call("TIM5_ICInit"),

    entry("配置PWM输入模式", "TIM5_PWMIConfig", {.template_id = 497, .clipboard_block = 300}),
        prototype("void TIM5_PWMIConfig(.....);"),
        description("配置PWM输入模式"),
        group("1:通道"), choice(1004, channel_list),
        group("2:极性"), choice(1005, input_polarity_list),
        group("3:输入脚"), choice(1006, input_selection_list),
        group("4:预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        call("TIM5_PWMIConfig"),

    entry("启用或关闭定时器5", "TIM5_Cmd", {.template_id = 498, .clipboard_block = 100}),
        prototype("void TIM5_Cmd(FunctionalState NewState);"),
        description("启用或关闭定时器5"),
        group("参数1:状态"), on_off(off),
        returns(no_return_ascii),
        call("TIM5_Cmd"),

    // Opens on, as the channel enable panel does.
    entry("中断配置", "TIM5_ITConfig", {.template_id = 500, .clipboard_block = 100}),
        prototype("void TIM5_ITConfig(TIM5_IT_TypeDef TIM5_IT, \n"
                  "                   FunctionalState NewState);"),
        description("中断配置"),
        group("参数1: 中断"), choice(1004, interrupt_list),
        group("参数2: 状态"), on_off(on),
        returns(no_return),
        call("TIM5_ITConfig"),

    entry("禁止时钟/触发控制器", "TIM5_InternalClockConfig", {.template_id = 501, .clipboard_block = 100}),
        prototype("void TIM5_InternalClockConfig(void);"),
        description("禁止时钟/触发控制器"),
        no_params(),
        returns(no_return),
        call("TIM5_InternalClockConfig"),

    entry("选择输入触发源", "TIM5_SelectInputTrigger", {.template_id = 506, .clipboard_block = 300}),
        prototype("void TIM5_SelectInputTrigger(.....);"),
        description("选择输入触发源"),
        group("1:触发源"), choice(1004, input_trigger_list),
        returns(no_return),
        call("TIM5_SelectInputTrigger"),

    entry("允许或禁止更新事件", "TIM5_UpdateDisableConfig", {.template_id = 507, .clipboard_block = 100}),
        prototype("void TIM5_UpdateDisableConfig(FunctionalState Newstate);"),
        description("允许或禁止更新事件"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM5_UpdateDisableConfig"),

    entry("选择更新请求源", "TIM5_UpdateRequestConfig", {.template_id = 508, .clipboard_block = 300}),
        prototype("void TIM5_UpdateRequestConfig(\n"
                  "     TIM5_UpdateSource_TypeDef TIM5_UpdateSource);"),
        description("选择更新请求源"),
        group("1:请求源"), choice(1004, update_source_list),
        returns(no_return),
        call("TIM5_UpdateRequestConfig"),

    entry("设置单脉冲模式(TIM5_CR1_OPM)", "TIM5_SelectOnePulseMode", {.template_id = 510, .clipboard_block = 300}),
        prototype("void TIM5_SelectOnePulseMode(TIM5_OPMode_TypeDef TIM5_OPMode);"),
        description("设置单脉冲模式(TIM5_CR1_OPM)"),
        group("参数1: 模式"), choice(1004, one_pulse_list),
        returns(no_return_ascii),
        call("TIM5_SelectOnePulseMode"),

    entry("主模式选择(TIM5_CR2_MMS)", "TIM5_SelectOutputTrigger", {.template_id = 511, .clipboard_block = 300}),
        prototype("void TIM5_SelectOutputTrigger(\n"
                  "     TIM5_TRGOSource_TypeDef TIM5_TRGOSource);"),
        description("主模式选择(TIM5_CR2_MMS)"),
        group("参数1: 模式"), choice(1004, trigger_output_list),
        returns(no_return_ascii),
        call("TIM5_SelectOutputTrigger"),

    entry("从模式选择(TIM5_SMCR_SMS)", "TIM5_SelectSlaveMode", {.template_id = 512, .clipboard_block = 300}),
        prototype("void TIM5_SelectSlaveMode(TIM5_SlaveMode_TypeDef TIM5_SlaveMode);"),
        description("从模式选择(TIM5_SMCR_SMS)"),
        group("参数1: 模式"), choice(1004, slave_mode_list),
        returns(no_return_ascii),
        call("TIM5_SelectSlaveMode"),

    entry("配置TIM5编码器接口", "TIM5_EncoderInterfaceConfig", {.template_id = 514, .clipboard_block = 300}),
        prototype("void TIM5_EncoderInterfaceConfig(.....);"),
        description("配置TIM5编码器接口"),
        group("1:编码器模式(TIM5_SMCR_SMS)"), choice(1004, encoder_mode_list),
        group("2:比较1触发模式"), choice(1005, encoder_polarity_list),
        group("3:比较2触发模式"), choice(1006, encoder_polarity_list),
        returns(no_return),
        call("TIM5_EncoderInterfaceConfig"),

    entry("设置TIM5预分频值", "TIM5_PrescalerConfig", {.template_id = 515, .clipboard_block = 300}),
        prototype("void TIM5_PrescalerConfig(TIM5_Prescaler_TypeDef Prescaler,\n"
                  "     TIM5_PSCReloadMode_TypeDef TIM5_PSCReloadMode);"),
        description("设置TIM5预分频值"),
        group("参数1:预分频值(TIM5->PSCR)"), choice(1004, prescaler_list),
        group("参数2:产生更新事件(TIM5_EGR_UG)"), choice(1005, prescaler_reload_list),
        returns(no_return_ascii),
        call("TIM5_PrescalerConfig"),

    entry("强制TIM5通道1(OC1REF)输出电平", "TIM5_ForcedOC1Config", {.template_id = 517, .clipboard_block = 300}),
        prototype("void TIM5_ForcedOC1Config(\n"
                  "     TIM5_ForcedAction_TypeDef TIM5_ForcedAction);"),
        description("强制TIM5通道1(OC1REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM5_ForcedOC1Config"),

    entry("强制TIM5通道2(OC2REF)输出电平", "TIM5_ForcedOC2Config", {.template_id = 518, .clipboard_block = 300}),
        prototype("void TIM5_ForcedOC2Config(\n"
                  "     TIM5_ForcedAction_TypeDef TIM5_ForcedAction);"),
        description("强制TIM5通道2(OC2REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM5_ForcedOC2Config"),

    entry("强制TIM5通道3(OC3REF)输出电平", "TIM5_ForcedOC3Config", {.template_id = 519, .clipboard_block = 300}),
        prototype("void TIM5_ForcedOC3Config(\n"
                  "     TIM5_ForcedAction_TypeDef TIM5_ForcedAction);"),
        description("强制TIM5通道3(OC3REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM5_ForcedOC3Config"),

    entry("自动预装载允许位(TIM5_CR1_ARPE)", "TIM5_ARRPreloadConfig", {.template_id = 521, .clipboard_block = 100}),
        prototype("void TIM5_ARRPreloadConfig(FunctionalState Newstate);"),
        description("自动预装载允许位(TIM5_CR1_ARPE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM5_ARRPreloadConfig"),

    entry("捕获/比较预装载控制位(TIM5_CR2_CCPC)", "TIM5_CCPreloadControl", {.template_id = 523, .clipboard_block = 100}),
        prototype("void TIM5_CCPreloadControl(FunctionalState Newstate);"),
        description("捕获/比较预装载控制位(TIM5_CR2_CCPC)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM5_CCPreloadControl"),

    entry("输出比较1预装载使能(TIM5_CCMR1_OC1PE)", "TIM5_OC1PreloadConfig", {.template_id = 524, .clipboard_block = 100}),
        prototype("void TIM5_OC1PreloadConfig(FunctionalState Newstate);"),
        description("输出比较1预装载使能(TIM5_CCMR1_OC1PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM5_OC1PreloadConfig"),

    entry("输出比较2预装载使能(TIM5_CCMR2_OC2PE)", "TIM5_OC2PreloadConfig", {.template_id = 525, .clipboard_block = 100}),
        prototype("void TIM5_OC2PreloadConfig(FunctionalState Newstate);"),
        description("输出比较2预装载使能(TIM5_CCMR2_OC2PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM5_OC2PreloadConfig"),

    entry("输出比较3预装载使能(TIM5_CCMR3_OC3PE)", "TIM5_OC3PreloadConfig", {.template_id = 526, .clipboard_block = 100}),
        prototype("void TIM5_OC3PreloadConfig(FunctionalState Newstate);"),
        description("输出比较3预装载使能(TIM5_CCMR3_OC3PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM5_OC3PreloadConfig"),

    entry("由软件产生一个事件(TIM5->EGR)", "TIM5_GenerateEvent", {.template_id = 532, .clipboard_block = 300}),
        prototype("void TIM5_GenerateEvent(\n"
                  "     TIM5_EventSource_TypeDef TIM5_EventSource);"),
        description("由软件产生一个事件(TIM5->EGR)"),
        group("参数1: 事件"), choice(1004, event_list),
        returns(no_return_ascii),
        call("TIM5_GenerateEvent"),

    entry("输出比较1极性(TIM5_CCER1_CC1P)", "TIM5_OC1PolarityConfig", {.template_id = 533, .clipboard_block = 300}),
        prototype("void TIM5_OC1PolarityConfig(\n"
                  "     TIM5_OCPolarity_TypeDef TIM5_OCPolarity);"),
        description("输出比较1极性(TIM5_CCER1_CC1P)"),
        group("参数1: 极性"), choice(1004, oc1_polarity_list),
        returns(no_return_ascii),
        call("TIM5_OC1PolarityConfig"),

    // The descriptions of channels 2 and 3 name other registers than their tree labels.
    entry("输出比较2极性(TIM5_CCER2_CC2P)", "TIM5_OC2PolarityConfig", {.template_id = 535, .clipboard_block = 300}),
        prototype("void TIM5_OC2PolarityConfig(\n"
                  "     TIM5_OCPolarity_TypeDef TIM5_OCPolarity);"),
        description("输出比较2极性(TIM5_CCER1_CC2P)"),
        group("参数1: 极性"), choice(1004, oc2_polarity_list),
        returns(no_return_ascii),
        call("TIM5_OC2PolarityConfig"),

    entry("输出比较3极性(TIM5_CCER3_CC3P)", "TIM5_OC3PolarityConfig", {.template_id = 537, .clipboard_block = 300}),
        prototype("void TIM5_OC3PolarityConfig(\n"
                  "     TIM5_OCPolarity_TypeDef TIM5_OCPolarity);"),
        description("输出比较3极性(TIM5_CCER2_CC3P)"),
        group("参数1: 极性"), choice(1004, oc3_polarity_list),
        returns(no_return_ascii),
        call("TIM5_OC3PolarityConfig"),

    entry("输入捕获/比较输出使能(TIM5_CCERx_CCxE)", "TIM5_CCxCmd", {.template_id = 540, .clipboard_block = 100}),
        prototype("void TIM5_CCxCmd(TIM5_Channel_TypeDef TIM5_Channel,\n"
                  "                 FunctionalState Newstate);"),
        description("输入捕获/比较输出使能(TIM5_CCERx_CCxE)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数2: 状态"), on_off(on, "使能", "禁止"),
        returns(no_return),
        call("TIM5_CCxCmd"),

    // The second group repeats the first one's number.
    entry("选择TIM5输出比较模式(TIM5_CCMR_OCM)", "TIM5_SelectOCxM", {.template_id = 542, .clipboard_block = 100}),
        prototype("void TIM5_SelectOCxM(TIM5_Channel_TypeDef TIM5_Channel,\n"
                  "     TIM5_OCMode_TypeDef TIM5_OCMode);"),
        description("选择TIM5输出比较模式(TIM5_CCMR_OCM)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数1: 模式"), choice(1005, channel_mode_list),
        returns(no_return),
        call("TIM5_SelectOCxM"),

    entry("设置TIM5计数器寄存器的值(TIM5->CNTR)", "TIM5_SetCounter", {.template_id = 543, .clipboard_block = 100}),
        prototype("void TIM5_SetCounter(u16 Counter);"),
        description("设置TIM5计数器寄存器的值(TIM5->CNTR)"),
        group("参数1: 计数值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM5_SetCounter"),

    entry("设置TIM5自动重寄存器的值(TIM5->ARR)", "TIM5_SetAutoreload", {.template_id = 544, .clipboard_block = 100}),
        prototype("void TIM5_SetAutoreload(u16 Autoreload);"),
        description("设置TIM5自动重寄存器的值(TIM5->ARR)"),
        group("参数1: 装载值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM5_SetAutoreload"),

    entry("设置TIM5捕捉比较1寄存器的值(TIM5->CCR1)", "TIM5_SetCompare1", {.template_id = 545, .clipboard_block = 100}),
        prototype("void TIM5_SetCompare1(u16 Compare1);"),
        description("设置TIM5捕捉比较1寄存器的值(TIM5->CCR1)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM5_SetCompare1"),

    entry("设置TIM5捕捉比较2寄存器的值(TIM5->CCR2)", "TIM5_SetCompare2", {.template_id = 546, .clipboard_block = 100}),
        prototype("void TIM5_SetCompare2(u16 Compare2);"),
        description("设置TIM5捕捉比较2寄存器的值(TIM5->CCR2)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM5_SetCompare2"),

    entry("设置TIM5捕捉比较3寄存器的值(TIM5->CCR3)", "TIM5_SetCompare3", {.template_id = 547, .clipboard_block = 100}),
        prototype("void TIM5_SetCompare3(u16 Compare3);"),
        description("设置TIM5捕捉比较3寄存器的值(TIM5->CCR3)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM5_SetCompare3"),

    entry("设置TIM5输入捕捉1分频器(TIM5_CCMR_IC1PSC)", "TIM5_SetIC1Prescaler", {.template_id = 549, .clipboard_block = 300}),
        prototype("void TIM5_SetIC1Prescaler(TIM5_ICPSC_TypeDef TIM5_IC1Prescaler);"),
        description("设置TIM5输入捕捉1分频器(TIM5_CCMR_IC1PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM5_SetIC1Prescaler"),

    entry("设置TIM5输入捕捉2分频器(TIM5_CCMR_IC2PSC)", "TIM5_SetIC2Prescaler", {.template_id = 550, .clipboard_block = 300}),
        prototype("void TIM5_SetIC2Prescaler(TIM5_ICPSC_TypeDef TIM5_IC2Prescaler);"),
        description("设置TIM5输入捕捉2分频器(TIM5_CCMR_IC2PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM5_SetIC2Prescaler"),

    entry("设置TIM5输入捕捉3分频器(TIM5_CCMR_IC3PSC)", "TIM5_SetIC3Prescaler", {.template_id = 551, .clipboard_block = 300}),
        prototype("void TIM5_SetIC3Prescaler(TIM5_ICPSC_TypeDef TIM5_IC3Prescaler);"),
        description("设置TIM5输入捕捉3分频器(TIM5_CCMR_IC3PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM5_SetIC3Prescaler"),

    entry("获取TIM5输入捕捉1值", "TIM5_GetCapture1", {.template_id = 553, .clipboard_block = 100}),
        prototype("u16 TIM5_GetCapture1(void);"),
        description("获取TIM5输入捕捉1值"),
        no_params(),
        returns("返回值：十六位无符号数值"),
        assigned_call("u16 u16_value", "TIM5_GetCapture1"),

    entry("获取TIM5输入捕捉2值", "TIM5_GetCapture2", {.template_id = 554, .clipboard_block = 100}),
        prototype("u16 TIM5_GetCapture2(void);"),
        description("获取TIM5输入捕捉2的值"),
        no_params(),
        returns("返回值：十六位无符号数值"),
        assigned_call("u16 u16_value", "TIM5_GetCapture2"),

    entry("获取TIM5输入捕捉3值", "TIM5_GetCapture3", {.template_id = 555, .clipboard_block = 100}),
        prototype("u16 TIM5_GetCapture3(void);"),
        description("获取TIM5输入捕捉3的值"),
        no_params(),
        returns("返回值：十六位无符号数值"),
        assigned_call("u16 u16_value", "TIM5_GetCapture3"),

    entry("获取TIM5计数器的值", "TIM5_GetCounter", {.template_id = 557, .clipboard_block = 100}),
        prototype("u16 TIM5_GetCounter(void);"),
        description("获取TIM5计数器的值"),
        no_params(),
        returns("返回值：十六位无符号数值"),
        assigned_call("u16 u16_value", "TIM5_GetCounter"),

    entry("获取TIM5预分频值", "TIM5_GetPrescaler", {.template_id = 558, .clipboard_block = 100}),
        prototype("TIM5_Prescaler_TypeDef TIM5_GetPrescaler(void);"),
        description("获取TIM5预分频值"),
        no_params(),
        returns("返回值：分频值"),
        assigned_call("TIM5_Prescaler_TypeDef psc", "TIM5_GetPrescaler"),

    entry("返回指定标志位置位状态", "TIM5_GetFlagStatus", {.template_id = 559, .clipboard_block = 300}),
        prototype("FlagStatus TIM5_GetFlagStatus(TIM5_FLAG_TypeDef TIM5_FLAG);"),
        description("返回指定标志位置位状态"),
        group("参数1:标志"), choice(1004, flag_list),
        returns("返回值：置位状态"),
        assigned_call("FlagStatus fs", "TIM5_GetFlagStatus", "//fs=RESET or SET"),

    entry("清除指定标志位", "TIM5_ClearFlag", {.template_id = 560, .clipboard_block = 300}),
        prototype("void TIM5_ClearFlag(TIM5_FLAG_TypeDef TIM5_FLAG);"),
        description("清除指定标志位"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(no_return),
        call("TIM5_ClearFlag"),

    entry("检测指定中断标志位置位状态", "TIM5_GetITStatus", {.template_id = 561, .clipboard_block = 300}),
        prototype("ITStatus TIM5_GetITStatus(TIM5_IT_TypeDef TIM5_IT);"),
        description("检测指定中断标志位置位状态"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns("返回值：置位状态"),
        assigned_call("ITStatus its", "TIM5_GetITStatus", "//its=RESET or SET"),

    entry("清除指定中断标志", "TIM5_ClearITPendingBit", {.template_id = 562, .clipboard_block = 300}),
        prototype("void TIM5_ClearITPendingBit(TIM5_IT_TypeDef TIM5_IT);"),
        description("清除指定中断标志"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(no_return),
        call("TIM5_ClearITPendingBit"),
};

}  // namespace

const Module tim5{"定时器5(TIM5)", "TIM5", records};

}  // namespace tavrelo::modules
