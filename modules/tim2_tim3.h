// What TIM2 and TIM3 share. TIM3 is the two-channel sister of TIM2: its
// entries are TIM2's in the same order without the channel-3 entries, with the
// same captions, control ids and snippets, and TIM3 for TIM2 in every text and
// identifier. So each entry is declared once here, with "TIMn" (and
// "定时器n") wherever the module's number goes, and each module file lists the
// entries it has in its tree order:
//     using tim = Tim2Entries<'3'>;
//     constexpr auto records = module_table(tim::deinit, tim::time_base_init, ...);
//
// The list rows live in tim2.h, where TIM1 and TIM5 take them too.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/record.h"
#include "modules/module_text.h"
#include "modules/tim2.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {

// Every entry of the two modules, for TIM `unit` ('2' or '3'). Each is a run
// of records as a module table holds them: the entry line, its panel top to
// bottom, its snippet.
template <char unit>
struct Tim2Entries {
    // Only these two units are accepted because template_at and channels test unit == '2' and fall
    // back to TIM3's values otherwise; any other digit would compile with TIM3's template
    // numbering and two channels.
    static_assert(unit == '2' || unit == '3');

    // n<"TIMn_Cmd"> is "TIM2_Cmd" or "TIM3_Cmd"; n<"定时器n"> is "定时器2" or "定时器3".
    template <ModuleText pattern>
    static constexpr const char* n = spelled_text<spelled_text<pattern, "TIMn", unit>, "定时器n", unit>.text;

    // The templates of the two modules are numbered alike: TIM2's from 364,
    // TIM3's from 409, each entry at its place among TIM2's 45 entries. TIM3
    // thus leaves out the numbers of the channel-3 entries it lacks.
    static constexpr int template_at(int place) { return (unit == '2' ? 364 : 409) + place - 1; }

    // TIM2 has three capture/compare channels, TIM3 two. The lists that name
    // a channel stop at the module's last one: TIM3 has no third
    // capture/compare interrupt, so its interrupt configuration panel offers
    // the same three interrupts as its status and pending-bit panels.
    static constexpr std::size_t channels = unit == '2' ? 3 : 2;
    // Takes the whole row table by reference so N is known, and returns its first count rows.
    // count must not exceed N, since std::span::first requires count <= size. Here the counts are
    // channels (2 or 3) against the 3-row tables, and 1 + channels (3 or 4) against the 4-row
    // tables, so every call fits.
    template <std::size_t N>
    static constexpr std::span<const Choice> up_to(const Choice (&rows)[N], std::size_t count) {
        // The span views the static table in place rather than copying rows, so the cut lists keep
        // tim2.h's row order.
        return std::span<const Choice>{rows}.first(count);
    }

    // Yields "TIM2_" or "TIM3_". Every ChoiceList below is built with it, so the bare tokens of
    // tim2.h and timer_lists.h get the module's own prefix.
    static constexpr std::string_view prefix = n<"TIMn_">;
    // Both modules offer all sixteen prescaler rows; only the lists that name a channel are cut
    // with up_to.
    static constexpr ChoiceList prescaler_list{tim2_prescalers, prefix};
    // Used by the three output compare initialisation panels (oc1_init to oc3_init).
    static constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, prefix};
    // Joins two row sets in order: the five mode rows first, then the forced-level rows from
    // timer_lists.h. Only select_ocxm's mode control uses it.
    static constexpr ChoiceList channel_mode_list{tim2_channel_modes, timer_forced_actions, prefix};
    static constexpr ChoiceList output_state_list{tim2_output_states, prefix};
    static constexpr ChoiceList output_polarity_list{tim2_output_polarities, prefix};
    // Shared by the three single-channel polarity panels, oc1_polarity_config to
    // oc3_polarity_config.
    static constexpr ChoiceList channel_polarity_list{tim2_channel_polarities, prefix};
    // Channels 1 to 3 for TIM2, 1 and 2 for TIM3. Used by ic_init, pwmi_config, ccx_cmd and
    // select_ocxm.
    static constexpr ChoiceList channel_list{up_to(tim2_channels, channels), prefix};
    // This list and the next two feed both capture panels, ic_init and pwmi_config, at controls
    // 1005 to 1007.
    static constexpr ChoiceList input_polarity_list{tim2_input_polarities, prefix};
    static constexpr ChoiceList input_selection_list{tim2_input_selections, prefix};
    static constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, prefix};
    // Update plus one row per channel: 4 rows for TIM2, 3 for TIM3. it_config, get_it_status and
    // clear_it_pending_bit all offer this one list.
    static constexpr ChoiceList interrupt_list{up_to(tim2_interrupts, 1 + channels), prefix};
    // These four lists take rows from timer_lists.h rather than tim2.h, and differ between the two
    // modules only in their prefix.
    static constexpr ChoiceList update_source_list{timer_update_sources, prefix};
    static constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, prefix};
    static constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, prefix};
    static constexpr ChoiceList forced_action_list{timer_forced_actions, prefix};
    // Cut like the interrupt list: the update event plus one capture/compare event per channel, so
    // 4 rows for TIM2 and 3 for TIM3.
    static constexpr ChoiceList event_list{up_to(tim2_events, 1 + channels), prefix};
    // One list for the flag status and the clear-flag panels.
    static constexpr ChoiceList flag_list{up_to(tim2_capture_flags, 1 + channels),
                                          up_to(tim2_overcapture_flags, channels), prefix};

    // The return captions differ in their colon: this one uses the full-width colon,
    // no_return_ascii the ASCII one. Each entry picks the caption its panel shows, so swapping
    // them changes the displayed text.
    static constexpr const char* no_return = "返回值：无";
    static constexpr const char* no_return_ascii = "返回值:无";  // the switch, mode and level panels
    // Shown by the getters, including get_prescaler, whose C return type is the prescaler enum
    // rather than u16.
    static constexpr const char* value_return = "返回值：十六位无符号数值";
    // Shown only by the two status queries, get_flag_status and get_it_status.
    static constexpr const char* status_return = "返回值：置位状态";

    // Place 1, so template 364 for TIM2 and 409 for TIM3. With no parameters, the panel is just
    // no_params() between description and returns.
    static constexpr Record deinit[] = {
        entry(n<"恢复TIMn相关寄存器到默认值">, n<"TIMn_DeInit">, {.template_id = template_at(1), .clipboard_block = 100}),
            prototype(n<"void TIMn_DeInit(void);">),
            description(n<"恢复 TIMn 寄存器到默认值">),
            no_params(),
            returns(no_return),
            call(n<"TIMn_DeInit">),
    };

    // Place 2 (365 / 410). The prescaler choice takes control 1004 and the auto-reload text field
    // 1005, prefilled with 0x0000. The prototype's second line is indented so the second parameter
    // sits under the first.
    static constexpr Record time_base_init[] = {
        entry(n<"初始化TIMn时基单元">, n<"TIMn_TimeBaseInit">, {.template_id = template_at(2), .clipboard_block = 300}),
            prototype(n<"void TIMn_TimeBaseInit(TIMn_Prescaler_TypeDef TIMn_Prescaler,\n"
                        "                       u16 TIMn_Period);">),
            description(n<"初始化TIMn时基单元">),
            group(n<"参数1:预分频器(TIMn_PSCR) ">), choice(1004, prescaler_list),
            group(n<"参数2:16位自动装载值(TIMn_ARRH,TIMn_ARRL)">), text_field(1005, "0x0000"),
            returns(no_return),
            call(n<"TIMn_TimeBaseInit">),
    };

    // Place 3 (366 / 411). Control ids belong to the control, not its position: the pulse-width
    // field is 1014 while the three choices keep 1004 to 1006, so keep each id with its control
    // when groups are reordered.
    static constexpr Record oc1_init[] = {
        entry("初始化输出比较通道1", n<"TIMn_OC1Init">, {.template_id = template_at(3), .clipboard_block = 300}),
            prototype(n<"void TIMn_OC1Init(...);">),
            description("初始化通道1"),
            group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
            group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
            group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
            group("参数4:输出比较极性"), choice(1006, output_polarity_list),
            returns(no_return),
            call(n<"TIMn_OC1Init">),
    };

    // Place 4 (367 / 412). The panel is oc1_init's, with only the channel number changed in its
    // texts.
    static constexpr Record oc2_init[] = {
        entry("初始化输出比较通道2", n<"TIMn_OC2Init">, {.template_id = template_at(4), .clipboard_block = 300}),
            prototype(n<"void TIMn_OC2Init(...);">),
            description("初始化通道2"),
            group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
            group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
            group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
            group("参数4:输出比较极性"), choice(1006, output_polarity_list),
            returns(no_return),
            call(n<"TIMn_OC2Init">),
    };

    // Place 5 (368 / 413). This is a channel-3 entry, so the TIM3 module table leaves it out and
    // TIM3 skips template 413.
    static constexpr Record oc3_init[] = {
        entry("初始化输出比较通道3", n<"TIMn_OC3Init">, {.template_id = template_at(5), .clipboard_block = 300}),
            prototype(n<"void TIMn_OC3Init(...);">),
            description("初始化通道3"),
            group("参数1:输出比较模式"), choice(1004, output_compare_mode_list),
            group("参数2:禁止或启用输出比较"), choice(1005, output_state_list),
            group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
            group("参数4:输出比较极性"), choice(1006, output_polarity_list),
            returns(no_return),
            call(n<"TIMn_OC3Init">),
    };

    // Place 6. Five choices on controls 1004 to 1008. The channel choice offers only the module's
    // channels, and the filter list is used as it stands, not built here with prefix.
    static constexpr Record ic_init[] = {
        entry("输入捕获设置", n<"TIMn_ICInit">, {.template_id = template_at(6), .clipboard_block = 300}),
            prototype(n<"void TIMn_ICInit(.....);">),
            description("输入捕获设置"),
            group("1:输入捕获通道"), choice(1004, channel_list),
            group("2:捕捉极性"), choice(1005, input_polarity_list),
            group("3:捕获输入脚"), choice(1006, input_selection_list),
            group("4:捕捉预分频"), choice(1007, input_prescaler_list),
            group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
            returns(no_return),
            call(n<"TIMn_ICInit">),
    };

    // Place 7. Same five controls and lists as ic_init, only with shorter group captions.
    static constexpr Record pwmi_config[] = {
        entry("配置PWM输入模式", n<"TIMn_PWMIConfig">, {.template_id = template_at(7), .clipboard_block = 300}),
            prototype(n<"void TIMn_PWMIConfig(.....);">),
            description("配置PWM输入模式"),
            group("1:通道"), choice(1004, channel_list),
            group("2:极性"), choice(1005, input_polarity_list),
            group("3:输入脚"), choice(1006, input_selection_list),
            group("4:预分频"), choice(1007, input_prescaler_list),
            group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
            returns(no_return),
            call(n<"TIMn_PWMIConfig">),
    };

    // Place 8 (371 / 416). n<> replaces 定时器n as well as TIMn here, so the caption reads 定时器2 or
    // 定时器3. The on_off state control comes with the ASCII return text.
    static constexpr Record cmd[] = {
        entry(n<"启用或关闭定时器n">, n<"TIMn_Cmd">, {.template_id = template_at(8), .clipboard_block = 100}),
            prototype(n<"void TIMn_Cmd(FunctionalState NewState);">),
            description(n<"启用或关闭定时器n">),
            group("参数1:状态"), on_off(off),
            returns(no_return_ascii),
            call(n<"TIMn_Cmd">),
    };

    // Place 9. The interrupt choice stops at the module's last channel, and the state control is
    // on_off(on), where cmd uses off.
    static constexpr Record it_config[] = {
        entry("中断配置", n<"TIMn_ITConfig">, {.template_id = template_at(9), .clipboard_block = 100}),
            prototype(n<"void TIMn_ITConfig(TIMn_IT_TypeDef TIMn_IT,\n"
                        "                   FunctionalState NewState);">),
            description("中断配置"),
            group("参数1: 中断"), choice(1004, interrupt_list),
            group("参数2: 状态"), on_off(on),
            returns(no_return),
            call(n<"TIMn_ITConfig">),
    };

    // The library has no such function; the label says so and the call is kept.
    static constexpr Record internal_clock_config[] = {
        entry("禁止时钟/触发控制器(无此函数)", n<"TIMn_InternalClockConfig">, {.template_id = template_at(10), .clipboard_block = 100}),
            prototype(n<"void TIMn_InternalClockConfig(void);">),
            description("禁止时钟/触发控制器(无此函数)"),
            no_params(),
            returns(no_return),
            call(n<"TIMn_InternalClockConfig">),
    };

    // Place 11. on_off gets two caption strings for its states along with its initial state. The
    // same three arguments recur on the preload switches.
    static constexpr Record update_disable_config[] = {
        entry("允许或禁止更新事件", n<"TIMn_UpdateDisableConfig">, {.template_id = template_at(11), .clipboard_block = 100}),
            prototype(n<"void TIMn_UpdateDisableConfig(FunctionalState Newstate);">),
            description("允许或禁止更新事件"),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_UpdateDisableConfig">),
    };

    // Place 12. Its one choice, at 1004, lists the shared update-source rows with the module
    // prefix.
    static constexpr Record update_request_config[] = {
        entry("选择更新请求源", n<"TIMn_UpdateRequestConfig">, {.template_id = template_at(12), .clipboard_block = 300}),
            prototype(n<"void TIMn_UpdateRequestConfig(\n"
                        "     TIMn_UpdateSource_TypeDef TIMn_UpdateSource);">),
            description("选择更新请求源"),
            group("1:请求源"), choice(1004, update_source_list),
            returns(no_return),
            call(n<"TIMn_UpdateRequestConfig">),
    };

    // Place 13. Caption and description name the module's register bit through n<>, so they read
    // TIM2_CR1_OPM or TIM3_CR1_OPM.
    static constexpr Record select_one_pulse_mode[] = {
        entry(n<"设置单脉冲模式(TIMn_CR1_OPM)">, n<"TIMn_SelectOnePulseMode">, {.template_id = template_at(13), .clipboard_block = 300}),
            prototype(n<"void TIMn_SelectOnePulseMode(TIMn_OPMode_TypeDef TIMn_OPMode);">),
            description(n<"设置单脉冲模式(TIMn_CR1_OPM)">),
            group("参数1: 模式"), choice(1004, one_pulse_mode_list),
            returns(no_return_ascii),
            call(n<"TIMn_SelectOnePulseMode">),
    };

    // Place 14. The prescaler choice at 1004 reuses prescaler_list from time_base_init, followed
    // by the reload-mode choice at 1005.
    static constexpr Record prescaler_config[] = {
        entry(n<"设置TIMn预分频值">, n<"TIMn_PrescalerConfig">, {.template_id = template_at(14), .clipboard_block = 300}),
            prototype(n<"void TIMn_PrescalerConfig(TIMn_Prescaler_TypeDef Prescaler,\n"
                        "     TIMn_PSCReloadMode_TypeDef TIMn_PSCReloadMode);">),
            description(n<"设置TIMn预分频值">),
            group(n<"参数1:预分频值(TIMn->PSCR)">), choice(1004, prescaler_list),
            group(n<"参数2:产生更新事件(TIMn_EGR_UG)">), choice(1005, prescaler_reload_list),
            returns(no_return),
            call(n<"TIMn_PrescalerConfig">),
    };

    // Places 15 to 17 differ only in the channel number, and all three offer forced_action_list at
    // control 1004.
    static constexpr Record forced_oc1_config[] = {
        entry(n<"强制TIMn通道1(OC1REF)输出电平(TIMn_CCMR_OC1M)">, n<"TIMn_ForcedOC1Config">, {.template_id = template_at(15), .clipboard_block = 300}),
            prototype(n<"void TIMn_ForcedOC1Config(\n"
                        "     TIMn_ForcedAction_TypeDef TIMn_ForcedAction);">),
            description(n<"强制TIMn通道1(OC1REF)输出电平(TIMn_CCMR_OC1M)">),
            group("参数1: 电平"), choice(1004, forced_action_list),
            returns(no_return_ascii),
            call(n<"TIMn_ForcedOC1Config">),
    };

    // Place 16 (379 / 424), channel 2, which both modules have.
    static constexpr Record forced_oc2_config[] = {
        entry(n<"强制TIMn通道2(OC2REF)输出电平(TIMn_CCMR_OC2M)">, n<"TIMn_ForcedOC2Config">, {.template_id = template_at(16), .clipboard_block = 300}),
            prototype(n<"void TIMn_ForcedOC2Config(\n"
                        "     TIMn_ForcedAction_TypeDef TIMn_ForcedAction);">),
            description(n<"强制TIMn通道2(OC2REF)输出电平(TIMn_CCMR_OC2M)">),
            group("参数1: 电平"), choice(1004, forced_action_list),
            returns(no_return_ascii),
            call(n<"TIMn_ForcedOC2Config">),
    };

    // Place 17 (380 / 425). This is a channel-3 entry, so TIM3 does not list it.
    static constexpr Record forced_oc3_config[] = {
        entry(n<"强制TIMn通道3(OC3REF)输出电平(TIMn_CCMR_OC3M)">, n<"TIMn_ForcedOC3Config">, {.template_id = template_at(17), .clipboard_block = 300}),
            prototype(n<"void TIMn_ForcedOC3Config(\n"
                        "     TIMn_ForcedAction_TypeDef TIMn_ForcedAction);">),
            description(n<"强制TIMn通道3(OC3REF)输出电平(TIMn_CCMR_OC3M)">),
            group("参数1: 电平"), choice(1004, forced_action_list),
            returns(no_return_ascii),
            call(n<"TIMn_ForcedOC3Config">),
    };

    // Place 18. Places 18 to 22 are preload switches, all on_off(off) with the same two captions
    // and the ASCII return text.
    static constexpr Record arr_preload_config[] = {
        entry(n<"自动预装载允许位(TIMn_CR1_ARPE)">, n<"TIMn_ARRPreloadConfig">, {.template_id = template_at(18), .clipboard_block = 100}),
            prototype(n<"void TIMn_ARRPreloadConfig(FunctionalState Newstate);">),
            description(n<"自动预装载允许位(TIMn_CR1_ARPE)">),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_ARRPreloadConfig">),
    };

    // Place 19 (382 / 427). Same switch panel as arr_preload_config, for the capture/compare
    // preload bit.
    static constexpr Record cc_preload_control[] = {
        entry(n<"捕获/比较预装载控制位(TIMn_CR2_CCPC)">, n<"TIMn_CCPreloadControl">, {.template_id = template_at(19), .clipboard_block = 100}),
            prototype(n<"void TIMn_CCPreloadControl(FunctionalState Newstate);">),
            description(n<"捕获/比较预装载控制位(TIMn_CR2_CCPC)">),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_CCPreloadControl">),
    };

    // Places 20 to 22 repeat one preload switch per channel. The third, place 22, is used by TIM2
    // only.
    static constexpr Record oc1_preload_config[] = {
        entry(n<"输出比较1预装载使能(TIMn_CCMR1_OC1PE)">, n<"TIMn_OC1PreloadConfig">, {.template_id = template_at(20), .clipboard_block = 100}),
            prototype(n<"void TIMn_OC1PreloadConfig(FunctionalState Newstate);">),
            description(n<"输出比较1预装载使能(TIMn_CCMR1_OC1PE)">),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_OC1PreloadConfig">),
    };

    static constexpr Record oc2_preload_config[] = {
        entry(n<"输出比较2预装载使能(TIMn_CCMR2_OC2PE)">, n<"TIMn_OC2PreloadConfig">, {.template_id = template_at(21), .clipboard_block = 100}),
            prototype(n<"void TIMn_OC2PreloadConfig(FunctionalState Newstate);">),
            description(n<"输出比较2预装载使能(TIMn_CCMR2_OC2PE)">),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_OC2PreloadConfig">),
    };

    // Place 22 (385 / 430), left out of TIM3's table with the other channel-3 entries.
    static constexpr Record oc3_preload_config[] = {
        entry(n<"输出比较3预装载使能(TIMn_CCMR3_OC3PE)">, n<"TIMn_OC3PreloadConfig">, {.template_id = template_at(22), .clipboard_block = 100}),
            prototype(n<"void TIMn_OC3PreloadConfig(FunctionalState Newstate);">),
            description(n<"输出比较3预装载使能(TIMn_CCMR3_OC3PE)">),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_OC3PreloadConfig">),
    };

    // Place 23. The event choice shows update plus one capture/compare event per channel: 4 rows
    // for TIM2, 3 for TIM3.
    static constexpr Record generate_event[] = {
        entry(n<"由软件产生一个事件(TIMn->EGR)">, n<"TIMn_GenerateEvent">, {.template_id = template_at(23), .clipboard_block = 300}),
            prototype(n<"void TIMn_GenerateEvent(\n"
                        "     TIMn_EventSource_TypeDef TIMn_EventSource);">),
            description(n<"由软件产生一个事件(TIMn->EGR)">),
            group("参数1: 事件"), choice(1004, event_list),
            returns(no_return_ascii),
            call(n<"TIMn_GenerateEvent">),
    };

    // Places 24 to 26 share channel_polarity_list, so all three panels show the same OC1 captions
    // whatever channel they set.
    static constexpr Record oc1_polarity_config[] = {
        entry(n<"输出比较1极性(TIMn_CCER1_CC1P)">, n<"TIMn_OC1PolarityConfig">, {.template_id = template_at(24), .clipboard_block = 300}),
            prototype(n<"void TIMn_OC1PolarityConfig(\n"
                        "     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);">),
            description(n<"输出比较1极性(TIMn_CCER1_CC1P)">),
            group("参数1: 极性"), choice(1004, channel_polarity_list),
            returns(no_return_ascii),
            call(n<"TIMn_OC1PolarityConfig">),
    };

    static constexpr Record oc2_polarity_config[] = {
        entry(n<"输出比较2极性(TIMn_CCER1_CC2P)">, n<"TIMn_OC2PolarityConfig">, {.template_id = template_at(25), .clipboard_block = 300}),
            prototype(n<"void TIMn_OC2PolarityConfig(\n"
                        "     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);">),
            description(n<"输出比较2极性(TIMn_CCER1_CC2P)">),
            group("参数1: 极性"), choice(1004, channel_polarity_list),
            returns(no_return_ascii),
            call(n<"TIMn_OC2PolarityConfig">),
    };

    // Place 26 (389 / 434), TIM2 only. Its register text names CCER2, where the other two name
    // CCER1.
    static constexpr Record oc3_polarity_config[] = {
        entry(n<"输出比较3极性(TIMn_CCER2_CC3P)">, n<"TIMn_OC3PolarityConfig">, {.template_id = template_at(26), .clipboard_block = 300}),
            prototype(n<"void TIMn_OC3PolarityConfig(\n"
                        "     TIMn_OCPolarity_TypeDef TIMn_OCPolarity);">),
            description(n<"输出比较3极性(TIMn_CCER2_CC3P)">),
            group("参数1: 极性"), choice(1004, channel_polarity_list),
            returns(no_return_ascii),
            call(n<"TIMn_OC3PolarityConfig">),
    };

    // Place 27. A channel choice plus a state control that starts on and passes its own captions;
    // unlike the plain switches, it shows the full-width return text.
    static constexpr Record ccx_cmd[] = {
        entry(n<"输入捕获/比较输出使能(TIMn_CCERx_CCxE)">, n<"TIMn_CCxCmd">, {.template_id = template_at(27), .clipboard_block = 100}),
            prototype(n<"void TIMn_CCxCmd(TIMn_Channel_TypeDef TIMn_Channel,\n"
                        "                 FunctionalState Newstate);">),
            description(n<"输入捕获/比较输出使能(TIMn_CCERx_CCxE)">),
            group("参数1: 通道"), choice(1004, channel_list),
            group("参数2: 状态"), on_off(on, "使能", "禁止"),
            returns(no_return),
            call(n<"TIMn_CCxCmd">),
    };

    // Both groups are captioned "参数1" on this panel.
    static constexpr Record select_ocxm[] = {
        entry(n<"选择TIMn输出比较模式(TIMn_CCMR_OCM)">, n<"TIMn_SelectOCxM">, {.template_id = template_at(28), .clipboard_block = 100}),
            prototype(n<"void TIMn_SelectOCxM(TIMn_Channel_TypeDef TIMn_Channel,\n"
                        "     TIMn_OCMode_TypeDef TIMn_OCMode);">),
            description(n<"选择TIMn输出比较模式(TIMn_CCMR_OCM)">),
            group("参数1: 通道"), choice(1004, channel_list),
            group("参数1: 模式"), choice(1005, channel_mode_list),
            returns(no_return),
            call(n<"TIMn_SelectOCxM">),
    };

    // Place 29. The single text field takes control 1005, not 1004, like the other 16-bit setters
    // that follow.
    static constexpr Record set_counter[] = {
        entry(n<"设置TIMn计数器寄存器的值(TIMn->CNTR)">, n<"TIMn_SetCounter">, {.template_id = template_at(29), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetCounter(u16 Counter);">),
            description(n<"设置TIMn计数器寄存器的值(TIMn->CNTR)">),
            group("参数1: 计数值"), text_field(1005, "0x0000"),
            returns(no_return),
            call(n<"TIMn_SetCounter">),
    };

    // Place 30. Same layout and field id as set_counter.
    static constexpr Record set_autoreload[] = {
        entry(n<"设置TIMn自动重寄存器的值(TIMn->ARR)">, n<"TIMn_SetAutoreload">, {.template_id = template_at(30), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetAutoreload(u16 Autoreload);">),
            description(n<"设置TIMn自动重寄存器的值(TIMn->ARR)">),
            group("参数1: 重装载值"), text_field(1005, "0x0000"),
            returns(no_return),
            call(n<"TIMn_SetAutoreload">),
    };

    // Places 31 to 33 each set one compare register through a 1005 text field. set_compare3 is
    // used by TIM2 only.
    static constexpr Record set_compare1[] = {
        entry(n<"设置TIMn捕捉比较1寄存器的值(TIMn->CCR1)">, n<"TIMn_SetCompare1">, {.template_id = template_at(31), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetCompare1(u16 Compare1);">),
            description(n<"设置TIMn捕捉比较1寄存器的值(TIMn->CCR1)">),
            group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
            returns(no_return),
            call(n<"TIMn_SetCompare1">),
    };

    static constexpr Record set_compare2[] = {
        entry(n<"设置TIMn捕捉比较2寄存器的值(TIMn->CCR2)">, n<"TIMn_SetCompare2">, {.template_id = template_at(32), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetCompare2(u16 Compare2);">),
            description(n<"设置TIMn捕捉比较2寄存器的值(TIMn->CCR2)">),
            group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
            returns(no_return),
            call(n<"TIMn_SetCompare2">),
    };

    // Place 33 (396 / 441), a channel-3 entry that TIM3 omits.
    static constexpr Record set_compare3[] = {
        entry(n<"设置TIMn捕捉比较3寄存器的值(TIMn->CCR3)">, n<"TIMn_SetCompare3">, {.template_id = template_at(33), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetCompare3(u16 Compare3);">),
            description(n<"设置TIMn捕捉比较3寄存器的值(TIMn->CCR3)">),
            group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
            returns(no_return),
            call(n<"TIMn_SetCompare3">),
    };

    // The library's declarations of the capture prescaler setters are shown
    // without their return type.
    static constexpr Record set_ic1_prescaler[] = {
        entry(n<"设置TIMn输入捕捉1分频器(TIMn_CCMR_IC1PSC)">, n<"TIMn_SetIC1Prescaler">, {.template_id = template_at(34), .clipboard_block = 300}),
            prototype(n<"TIMn_SetIC1Prescaler(TIMn_ICPSC_TypeDef TIMn_IC1Prescaler);">),
            description(n<"设置TIMn输入捕捉1分频器(TIMn_CCMR_IC1PSC)">),
            group("参数1: 分频值"), choice(1004, input_prescaler_list),
            returns(no_return_ascii),
            call(n<"TIMn_SetIC1Prescaler">),
    };

    // Places 34 to 36 offer input_prescaler_list, the same four-row list as the capture panels'
    // prescaler choice.
    static constexpr Record set_ic2_prescaler[] = {
        entry(n<"设置TIMn输入捕捉2分频器(TIMn_CCMR_IC2PSC)">, n<"TIMn_SetIC2Prescaler">, {.template_id = template_at(35), .clipboard_block = 300}),
            prototype(n<"TIMn_SetIC2Prescaler(TIMn_ICPSC_TypeDef TIMn_IC2Prescaler);">),
            description(n<"设置TIMn输入捕捉2分频器(TIMn_CCMR_IC2PSC)">),
            group("参数1: 分频值"), choice(1004, input_prescaler_list),
            returns(no_return_ascii),
            call(n<"TIMn_SetIC2Prescaler">),
    };

    // Place 36 (399 / 444), TIM2 only.
    static constexpr Record set_ic3_prescaler[] = {
        entry(n<"设置TIMn输入捕捉3分频器(TIMn_CCMR_IC3PSC)">, n<"TIMn_SetIC3Prescaler">, {.template_id = template_at(36), .clipboard_block = 300}),
            prototype(n<"TIMn_SetIC3Prescaler(TIMn_ICPSC_TypeDef TIMn_IC3Prescaler);">),
            description(n<"设置TIMn输入捕捉3分频器(TIMn_CCMR_IC3PSC)">),
            group("参数1: 分频值"), choice(1004, input_prescaler_list),
            returns(no_return_ascii),
            call(n<"TIMn_SetIC3Prescaler">),
    };

    // Place 37. Getters have no controls. assigned_call is given a variable declaration, u16
    // u16_value, alongside the function name, where call gets the name alone.
    static constexpr Record get_capture1[] = {
        entry(n<"获取TIMn输入捕捉1值">, n<"TIMn_GetCapture1">, {.template_id = template_at(37), .clipboard_block = 100}),
            prototype(n<"u16 TIMn_GetCapture1(void);">),
            description(n<"获取TIMn输入捕捉1值">),
            no_params(),
            returns(value_return),
            assigned_call("u16 u16_value", n<"TIMn_GetCapture1">),
    };

    static constexpr Record get_capture2[] = {
        entry(n<"获取TIMn输入捕捉2值">, n<"TIMn_GetCapture2">, {.template_id = template_at(38), .clipboard_block = 100}),
            prototype(n<"u16 TIMn_GetCapture2(void);">),
            description(n<"获取TIMn输入捕捉2值">),
            no_params(),
            returns(value_return),
            assigned_call("u16 u16_value", n<"TIMn_GetCapture2">),
    };

    // Place 39 (402 / 447), the last channel-3 entry, used by TIM2 only.
    static constexpr Record get_capture3[] = {
        entry(n<"获取TIMn输入捕捉3值">, n<"TIMn_GetCapture3">, {.template_id = template_at(39), .clipboard_block = 100}),
            prototype(n<"u16 TIMn_GetCapture3(void);">),
            description(n<"获取TIMn输入捕捉3值">),
            no_params(),
            returns(value_return),
            assigned_call("u16 u16_value", n<"TIMn_GetCapture3">),
    };

    // Place 40. Same shape as the capture getters, with the same u16 u16_value declaration.
    static constexpr Record get_counter[] = {
        entry(n<"获取TIMn计数器的值">, n<"TIMn_GetCounter">, {.template_id = template_at(40), .clipboard_block = 100}),
            prototype(n<"u16 TIMn_GetCounter(void);">),
            description(n<"获取TIMn计数器的值">),
            no_params(),
            returns(value_return),
            assigned_call("u16 u16_value", n<"TIMn_GetCounter">),
    };

    // Place 41. Here the variable's declared type holds the module number, so the declaration goes
    // through n<> too and reads TIM3_Prescaler_TypeDef psc for TIM3.
    static constexpr Record get_prescaler[] = {
        entry(n<"获取TIMn预分频值">, n<"TIMn_GetPrescaler">, {.template_id = template_at(41), .clipboard_block = 100}),
            prototype(n<"TIMn_Prescaler_TypeDef  TIMn_GetPrescaler(void);">),
            description(n<"获取TIMn预分频值">),
            no_params(),
            returns(value_return),
            assigned_call(n<"TIMn_Prescaler_TypeDef psc">, n<"TIMn_GetPrescaler">),
    };

    // Place 42. flag_list joins the update and per-channel flags with the per-channel over-capture
    // flags: 4 + 3 = 7 rows for TIM2, 3 + 2 = 5 for TIM3. assigned_call also takes a third text, a
    // trailing comment naming the possible results.
    static constexpr Record get_flag_status[] = {
        entry("返回指定标志位置位状态", n<"TIMn_GetFlagStatus">, {.template_id = template_at(42), .clipboard_block = 300}),
            prototype(n<"FlagStatus TIMn_GetFlagStatus(TIMn_FLAG_TypeDef TIMn_FLAG);">),
            description("返回指定标志位置位状态"),
            group("参数1:标志"), choice(1004, flag_list),
            returns(status_return),
            assigned_call("FlagStatus fs", n<"TIMn_GetFlagStatus">, "//fs=RESET or SET"),
    };

    // Place 43. Shares flag_list with get_flag_status, so both panels offer the same flags in the
    // same order.
    static constexpr Record clear_flag[] = {
        entry("清除指定标志位", n<"TIMn_ClearFlag">, {.template_id = template_at(43), .clipboard_block = 300}),
            prototype(n<"void TIMn_ClearFlag(TIMn_FLAG_TypeDef TIMn_FLAG);">),
            description("清除指定标志位"),
            group("参数1:标志"), choice(1004, flag_list),
            returns(no_return),
            call(n<"TIMn_ClearFlag">),
    };

    // Place 44. Uses interrupt_list, like it_config, so TIM3 offers update, CC1 and CC2; the
    // returned status is declared as ITStatus its.
    static constexpr Record get_it_status[] = {
        entry("检测指定中断标志位置位状态", n<"TIMn_GetITStatus">, {.template_id = template_at(44), .clipboard_block = 300}),
            prototype(n<"ITStatus TIMn_GetITStatus(TIMn_IT_TypeDef TIMn_IT);">),
            description("检测指定中断标志位置位状态"),
            group("参数1:中断标志"), choice(1004, interrupt_list),
            returns(status_return),
            assigned_call("ITStatus its", n<"TIMn_GetITStatus">, "//its=RESET or SET"),
    };

    // Place 45, the last one: template 408 for TIM2 and 453 for TIM3, the top of each module's
    // range.
    static constexpr Record clear_it_pending_bit[] = {
        entry("清除指定中断标志", n<"TIMn_ClearITPendingBit">, {.template_id = template_at(45), .clipboard_block = 300}),
            prototype(n<"void TIMn_ClearITPendingBit(TIMn_IT_TypeDef TIMn_IT);">),
            description("清除指定中断标志"),
            group("参数1:中断标志"), choice(1004, interrupt_list),
            returns(no_return),
            call(n<"TIMn_ClearITPendingBit">),
    };
};

}  // namespace tavrelo::modules
