// The timer entries that two or more of the six timers share, each declared
// once (the rule is in module_text.h). Each is a run of records as a module
// table holds them: the entry line, its panel top to bottom, its snippet.
// The module that lists an entry gives it the module's number and lists, as
// the `Timer` argument (Tim2Tim3Lists, Tim4Tim6Lists in timer_lists.h; TIM1's
// and TIM5's in their files), spells it, and gives its template number where
// that breaks the module's sequence:
//     using tim = TimerEntries<Tim2Tim3Lists<'3'>>;
//     constexpr auto records = module_table(
//         tim::spelled<tim::deinit>,  // TIM3_DeInit
//         ...);
// An entry per channel is written once, "#" for the channel:
// tim::spelled<tim::set_compare, '2'> is TIM3_SetCompare2.
// The entries' types are spelled out (Records<7>, not auto), so that a
// module instantiates only the entries it lists.
// An entry uses only the lists of its own choice boxes, so a module gives
// only the lists of the entries it lists. The interrupt configuration takes
// several interrupts OR-ed together in every timer; the clear-flag,
// clear-pending-bit and event panels take several where the module's
// library does (Timer::clear_and_event_picks).
//
// Where sisters spell an entry differently, the variants stand side by side:
// one under the plain name, the others named for what sets them apart.
#pragma once

#include "catalogue/record.h"
#include "modules/module_text.h"
#include "modules/shared_texts.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {

// A timer's enable bit: the switch under "参数1:状态", 允许 (ENABLE) left of
// 禁止 (DISABLE), opening off; no return value, ASCII colon.
constexpr Records<7> enable_bit_call(Record entry, const char* prototype_lines,
                                     const char* description_lines = same_as_label) {
    return switch_call(entry, prototype_lines, param1_state, on_off(off, "允许", "禁止"), no_return_ascii,
                       description_lines);
}

template <class Timer>
struct TimerEntries {
    static constexpr char unit = Timer::module_number;

    // A shared entry as this timer lists it: spelled<cmd> is TIM3_Cmd for TIM3, "定时器n" in
    // its label "定时器3"; spelled<set_compare, '2'> is TIM3_SetCompare2, "#" the channel.
    template <const auto& shared, char channel = '\0'>
    static constexpr auto spelled = Spelled<shared, unit, channel, "TIMn", "定时器n">::records;
    // per_channel<"TIMn_SetIC#Prescaler", '2'> is "TIM3_SetIC2Prescaler" for TIM3.
    template <ModuleText pattern, char channel>
    static constexpr const char* per_channel = numbered_text<numbered_text<pattern, "TIMn", unit>, "#", channel>.text;

    // ---- every timer --------------------------------------------------------

    static constexpr Records<6> deinit = bare_call(entry("恢复TIMn相关寄存器到默认值"),
        "void TIMn_DeInit(void);", no_return, "恢复 TIMn 寄存器到默认值");

    static constexpr Records<7> cmd = switch_call(entry("启用或关闭定时器n"),
        "void TIMn_Cmd(FunctionalState NewState);", param1_state, on_off(off), no_return_ascii);

    static constexpr Records<7> update_disable_config = enable_bit_call(entry("允许或禁止更新事件"),
        "void TIMn_UpdateDisableConfig(FunctionalState Newstate);");

    static constexpr Records<7> update_request_config = choice_call(entry("选择更新请求源"),
        "void TIMn_UpdateRequestConfig(\n     TIMn_UpdateSource_TypeDef TIMn_UpdateSource);", "1:请求源",
        Timer::update_source_list);

    static constexpr Records<7> select_one_pulse_mode = choice_call(
        entry("设置单脉冲模式(TIMn_CR1_OPM)"),
        "void TIMn_SelectOnePulseMode(TIMn_OPMode_TypeDef TIMn_OPMode);", "参数1: 模式",
        Timer::one_pulse_mode_list, no_return_ascii);

    static constexpr Records<7> generate_event = choice_call(entry("由软件产生一个事件(TIMn->EGR)"),
        "void TIMn_GenerateEvent(\n     TIMn_EventSource_TypeDef TIMn_EventSource);", "参数1: 事件",
        choice(1004, Timer::event_list, Timer::clear_and_event_picks), no_return_ascii);

    static constexpr Records<7> get_flag_status = status_query(entry("返回指定标志位置位状态"),
        "FlagStatus TIMn_GetFlagStatus(TIMn_FLAG_TypeDef TIMn_FLAG);", "参数1:标志", Timer::flag_list,
        set_status_return, "fs", fs_comment);

    static constexpr Records<7> clear_flag = choice_call(entry("清除指定标志位"),
        "void TIMn_ClearFlag(TIMn_FLAG_TypeDef TIMn_FLAG);", "参数1:标志",
        choice(1004, Timer::flag_list, Timer::clear_and_event_picks));

    static constexpr Records<7> get_it_status = status_query(entry("检测指定中断标志位置位状态"),
        "ITStatus TIMn_GetITStatus(TIMn_IT_TypeDef TIMn_IT);", "参数1:中断标志", Timer::interrupt_list,
        set_status_return, "its", its_comment);

    static constexpr Records<7> clear_it_pending_bit = choice_call(entry("清除指定中断标志"),
        "void TIMn_ClearITPendingBit(TIMn_IT_TypeDef TIMn_IT);", "参数1:中断标志",
        choice(1004, Timer::interrupt_list, Timer::clear_and_event_picks));

    // ---- the 16-bit timers: TIM1, TIM2, TIM3 and TIM5 -----------------------

    static constexpr Record ic_init[] = {
        entry("输入捕获设置"),
            prototype("void TIMn_ICInit(.....);"),
            description(),
            group("1:输入捕获通道"), choice(1004, Timer::channel_list),
            group("2:捕捉极性"), choice(1005, Timer::input_polarity_list),
            group("3:捕获输入脚"), choice(1006, Timer::input_selection_list),
            group("4:捕捉预分频"), choice(1007, Timer::input_prescaler_list),
            group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
            returns(no_return),
            call(),
    };

    static constexpr Record pwmi_config[] = {
        entry("配置PWM输入模式"),
            prototype("void TIMn_PWMIConfig(.....);"),
            description(),
            group("1:通道"), choice(1004, Timer::channel_list),
            group("2:极性"), choice(1005, Timer::input_polarity_list),
            group("3:输入脚"), choice(1006, Timer::input_selection_list),
            group("4:预分频"), choice(1007, Timer::input_prescaler_list),
            group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
            returns(no_return),
            call(),
    };

    static constexpr Records<9> ccx_cmd = two_control_call(entry("输入捕获/比较输出使能(TIMn_CCERx_CCxE)"),
        "void TIMn_CCxCmd(TIMn_Channel_TypeDef TIMn_Channel,\n                 FunctionalState Newstate);",
        "参数1: 通道", choice(1004, Timer::channel_list), "参数2: 状态", on_off(on, "使能", "禁止"));

    // Both groups are captioned "参数1" on this panel.
    static constexpr Records<9> select_ocxm = two_control_call(entry("选择TIMn输出比较模式(TIMn_CCMR_OCM)"),
        "void TIMn_SelectOCxM(TIMn_Channel_TypeDef TIMn_Channel,\n     TIMn_OCMode_TypeDef TIMn_OCMode);",
        "参数1: 通道", choice(1004, Timer::channel_list), "参数1: 模式", choice(1005, Timer::channel_mode_list));

    static constexpr Records<7> arr_preload_config = enable_bit_call(entry("自动预装载允许位(TIMn_CR1_ARPE)"),
        "void TIMn_ARRPreloadConfig(FunctionalState Newstate);");

    static constexpr Records<7> cc_preload_control = enable_bit_call(entry("捕获/比较预装载控制位(TIMn_CR2_CCPC)"),
        "void TIMn_CCPreloadControl(FunctionalState Newstate);");

    static constexpr Records<7> oc1_polarity_config = choice_call(
        entry("输出比较1极性(TIMn_CCER1_CC1P)"),
        "void TIMn_OC1PolarityConfig(\n     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);", "参数1: 极性",
        Timer::oc1_polarity_list, no_return_ascii);

    static constexpr Records<7> set_counter = field_call(entry("设置TIMn计数器寄存器的值(TIMn->CNTR)"),
        "void TIMn_SetCounter(u16 Counter);", "参数1: 计数值", text_field(1005, "0x0000"));

    static constexpr Records<6> get_counter = value_read(entry("获取TIMn计数器的值"),
        "u16 TIMn_GetCounter(void);", u16_return, "u16_value");

    // ---- as TIM1 and TIM5 spell them (some TIM6 too) ------------------------

    // A blank ends the first line of the prototype (TIM2, TIM3, TIM4 and TIM6 have none).
    static constexpr Records<9> it_config_trailing_blank = two_control_call(entry("中断配置"),
        "void TIMn_ITConfig(TIMn_IT_TypeDef TIMn_IT, \n                   FunctionalState NewState);",
        "参数1: 中断", choice(1004, Timer::interrupt_list, combinable), "参数2: 状态", on_off(on));

    // TIM1, TIM5 and TIM6.
    static constexpr Records<6> internal_clock_config = bare_call(
        entry("禁止时钟/触发控制器"), "void TIMn_InternalClockConfig(void);");

    // From channel 2 on, the description names a different register than
    // the tree label does (CCER1 for channel 2, CCER2 for channel 3).
    static constexpr Records<7> oc2_polarity_config = choice_call(
        entry("输出比较2极性(TIMn_CCER2_CC2P)"),
        "void TIMn_OC2PolarityConfig(\n     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);", "参数1: 极性",
        Timer::oc2_polarity_list, no_return_ascii, "输出比较2极性(TIMn_CCER1_CC2P)");

    static constexpr Records<7> oc3_polarity_config = choice_call(
        entry("输出比较3极性(TIMn_CCER3_CC3P)"),
        "void TIMn_OC3PolarityConfig(\n     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);", "参数1: 极性",
        Timer::oc3_polarity_list, no_return_ascii, "输出比较3极性(TIMn_CCER2_CC3P)");

    static constexpr Records<7> set_autoreload = field_call(entry("设置TIMn自动重寄存器的值(TIMn->ARR)"),
        "void TIMn_SetAutoreload(u16 Autoreload);", "参数1: 装载值", text_field(1005, "0x0000"));

    static constexpr Records<7> select_input_trigger = choice_call(entry("选择输入触发源"),
        "void TIMn_SelectInputTrigger(.....);", "1:触发源", Timer::input_trigger_list);

    // TIM1, TIM5 and TIM6.
    static constexpr Records<7> select_output_trigger = choice_call(
        entry("主模式选择(TIMn_CR2_MMS)"),
        "void TIMn_SelectOutputTrigger(\n     TIMn_TRGOSource_TypeDef TIMn_TRGOSource);", "参数1: 模式",
        Timer::trigger_output_list, no_return_ascii);

    // TIM1, TIM5 and TIM6.
    static constexpr Records<7> select_slave_mode = choice_call(entry("从模式选择(TIMn_SMCR_SMS)"),
        "void TIMn_SelectSlaveMode(TIMn_SlaveMode_TypeDef TIMn_SlaveMode);", "参数1: 模式",
        Timer::slave_mode_list, no_return_ascii);

    // TIM1 and TIM6.
    static constexpr Records<7> select_master_slave_mode = enable_bit_call(entry("主/从模式选择(TIMn_SMCR_MSM)"),
        "void TIMn_SelectMasterSlaveMode(FunctionalState NewState);");

    static constexpr Record encoder_interface_config[] = {
        entry("配置TIMn编码器接口"),
            prototype("void TIMn_EncoderInterfaceConfig(.....);"),
            description(),
            group("1:编码器模式(TIMn_SMCR_SMS)"), choice(1004, Timer::encoder_mode_list),
            group("2:比较1触发模式"), choice(1005, Timer::encoder_polarity_list),
            group("3:比较2触发模式"), choice(1006, Timer::encoder_polarity_list),
            returns(no_return),
            call(),
    };

    // ---- as TIM2 and TIM3 spell them (some TIM4, TIM5 or TIM6 too) ----------

    // TIM2, TIM3 and TIM5.
    static constexpr Records<9> time_base_init = two_control_call(entry("初始化TIMn时基单元"),
        "void TIMn_TimeBaseInit(TIMn_Prescaler_TypeDef TIMn_Prescaler,\n"
        "                       u16 TIMn_Period);", "参数1:预分频器(TIMn_PSCR) ",
        choice(1004, Timer::prescaler_list), "参数2:16位自动装载值(TIMn_ARRH,TIMn_ARRL)", text_field(1005, "0x0000"));

    // One per channel ("#"); TIM2 has a third.
    static constexpr Record oc_init[] = {
        entry("初始化输出比较通道#"),
            prototype("void TIMn_OC#Init(...);"),
            description("初始化通道#"),
            group("参数1:输出比较模式"), choice(1004, Timer::output_compare_mode_list),
            group("参数2:禁止或启用输出比较"), choice(1005, Timer::output_state_list),
            group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
            group("参数4:输出比较极性"), choice(1006, Timer::output_polarity_list),
            returns(no_return),
            call(),
    };

    // TIM2, TIM3, TIM4 and TIM6; its switch opens on.
    static constexpr Records<9> it_config = two_control_call(entry("中断配置"),
        "void TIMn_ITConfig(TIMn_IT_TypeDef TIMn_IT,\n                   FunctionalState NewState);",
        "参数1: 中断", choice(1004, Timer::interrupt_list, combinable), "参数2: 状态", on_off(on));

    // The library has no such function; the label says so and the call is kept.
    static constexpr Records<6> internal_clock_config_marked_missing = bare_call(
        entry("禁止时钟/触发控制器(无此函数)"), "void TIMn_InternalClockConfig(void);");

    // TIM2, TIM3, TIM4 and TIM6.
    static constexpr Records<9> prescaler_config = two_control_call(entry("设置TIMn预分频值"),
        "void TIMn_PrescalerConfig(TIMn_Prescaler_TypeDef Prescaler,\n"
        "     TIMn_PSCReloadMode_TypeDef TIMn_PSCReloadMode);", "参数1:预分频值(TIMn->PSCR)",
        choice(1004, Timer::prescaler_list), "参数2:产生更新事件(TIMn_EGR_UG)",
        choice(1005, Timer::prescaler_reload_list));

    // The label names the register the description names.
    static constexpr Records<7> oc2_polarity_config_label_as_description = choice_call(
        entry("输出比较2极性(TIMn_CCER1_CC2P)"),
        "void TIMn_OC2PolarityConfig(\n     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);", "参数1: 极性",
        Timer::oc2_polarity_list, no_return_ascii);

    // The group says "重装载值" where TIM1 and TIM5 say "装载值".
    static constexpr Records<7> set_autoreload_reload_value = field_call(entry("设置TIMn自动重寄存器的值(TIMn->ARR)"),
        "void TIMn_SetAutoreload(u16 Autoreload);", "参数1: 重装载值", text_field(1005, "0x0000"));

    static constexpr Records<6> get_prescaler = value_read(entry("获取TIMn预分频值"),
        "TIMn_Prescaler_TypeDef  TIMn_GetPrescaler(void);", u16_return, "psc");

    // ---- the 8-bit timers: TIM4 and TIM6 ------------------------------------

    static constexpr Records<9> time_base_init_8bit = two_control_call(entry("初始化TIMn时基单元"),
        "void TIMn_TimeBaseInit(TIMn_Prescaler_TypeDef TIMn_Prescaler,\n"
        "                       u8 TIMn_Period);", "参数1:预分频器(TIMn_PSCR) ",
        choice(1004, Timer::prescaler_list), "参数2:8位自动装载值(TIMn_ARR)", text_field(1005, "0x00"));

    // The description names the bit "APPRE", the tree label "ARPE".
    static constexpr Records<7> arr_preload_config_8bit = enable_bit_call(entry("自动预装载允许位(TIMn_CR1_ARPE)"),
        "void TIMn_ARRPreloadConfig(FunctionalState Newstate);", "自动预装载允许位(TIMn_CR1_APPRE)");

    static constexpr Records<7> set_counter_8bit = field_call(entry("设置TIMn计数器寄存器的值(TIMn->CNTR)"),
        "void TIMn_SetCounter(u8 Counter);", "参数1: 计数值", text_field(1005, "0x00"));

    static constexpr Records<7> set_autoreload_8bit = field_call(entry("设置TIMn自动重寄存器的值(TIMn->ARR)"),
        "void TIMn_SetAutoreload(u8 Autoreload);", "参数1: 重装载值", text_field(1005, "0x00"));

    static constexpr Records<6> get_counter_8bit = value_read(entry("获取TIMn计数器的值"),
        "u8 TIMn_GetCounter(void);", "返回值：8位无符号数值", "u8_value");

    static constexpr Records<6> get_prescaler_8bit = value_read(entry("获取TIMn预分频值"),
        "TIMn_Prescaler_TypeDef  TIMn_GetPrescaler(void);", "返回值：8位无符号数值", "psc");

    // ---- one entry per channel, `channel` from '1' to the timer's last -----

    static constexpr Records<7> oc_preload_config = enable_bit_call(entry("输出比较#预装载使能(TIMn_CCMR#_OC#PE)"),
        "void TIMn_OC#PreloadConfig(FunctionalState Newstate);");

    static constexpr Records<7> set_compare = field_call(entry("设置TIMn捕捉比较#寄存器的值(TIMn->CCR#)"),
        "void TIMn_SetCompare#(u16 Compare#);", "参数1: 16位无符号值", text_field(1005, "0x0000"));

    static constexpr Records<7> forced_oc_config = choice_call(entry("强制TIMn通道#(OC#REF)输出电平"),
        "void TIMn_ForcedOC#Config(\n     TIMn_ForcedAction_TypeDef TIMn_ForcedAction);", "参数1: 电平",
        Timer::forced_action_list, no_return_ascii);

    // TIM2's and TIM3's: the label and description end with the mode bits, (TIMn_CCMR_OC1M).
    static constexpr Records<7> forced_oc_config_naming_ccmr = choice_call(
        entry("强制TIMn通道#(OC#REF)输出电平(TIMn_CCMR_OC#M)"),
        "void TIMn_ForcedOC#Config(\n     TIMn_ForcedAction_TypeDef TIMn_ForcedAction);", "参数1: 电平",
        Timer::forced_action_list, no_return_ascii);

    static constexpr Records<7> set_ic_prescaler = choice_call(
        entry("设置TIMn输入捕捉#分频器(TIMn_CCMR_IC#PSC)"),
        "void TIMn_SetIC#Prescaler(TIMn_ICPSC_TypeDef TIMn_IC#Prescaler);", "参数1: 分频值",
        Timer::input_prescaler_list, no_return_ascii);

    // TIM2's and TIM3's: the library's declarations are shown without their return type.
    static constexpr Records<7> set_ic_prescaler_no_return_type = choice_call(
        entry("设置TIMn输入捕捉#分频器(TIMn_CCMR_IC#PSC)"),
        "TIMn_SetIC#Prescaler(TIMn_ICPSC_TypeDef TIMn_IC#Prescaler);", "参数1: 分频值",
        Timer::input_prescaler_list, no_return_ascii);

    // From channel 2 on, the description says "的值".
    template <char channel>
    static constexpr Records<6> get_capture = value_read(
        entry(per_channel<"获取TIMn输入捕捉#值", channel>, per_channel<"TIMn_GetCapture#", channel>),
        per_channel<"u16 TIMn_GetCapture#(void);", channel>, u16_return, "u16_value", "",
        channel == '1' ? same_as_label : per_channel<"获取TIMn输入捕捉#的值", channel>);

    // TIM2's and TIM3's: the description is the label, on every channel.
    static constexpr Records<6> get_capture_short = value_read(entry("获取TIMn输入捕捉#值"),
        "u16 TIMn_GetCapture#(void);", u16_return, "u16_value");
};

}  // namespace tavrelo::modules
