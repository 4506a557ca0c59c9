// What TIM4 and TIM6 share. TIM6's first eighteen entries are TIM4's, entry
// for entry, with the same captions, control ids and snippets and TIM6 for
// TIM4 in every text and identifier; only its interrupt, flag and event lists
// add a trigger choice. So each of those entries is declared once here, with
// "TIMn" (and "定时器n") wherever the module's number goes, and each module
// file lists its entries in tree order:
//     using tim = Tim4Entries<'6'>;
//     constexpr auto records = module_table(tim::deinit, tim::time_base_init, ...);
#pragma once

#include <string_view>

#include "catalogue/record.h"
#include "modules/module_text.h"
#include "modules/tim4.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {

// The trigger choices that TIM6 offers after TIM4's update choice.
inline constexpr Choice tim6_trigger_interrupt[] = {{"触发中断", "IT_TRIGGER"}};
// Joined after timer8_update_flag in TIM6's flag_list, so both the flag-status and clear-flag
// panels gain this second row.
inline constexpr Choice tim6_trigger_flag[] = {{"触发标志", "FLAG_TRIGGER"}};
// Joined after timer8_update_event in TIM6's event_list, which only generate_event uses.
inline constexpr Choice tim6_trigger_event[] = {{"产生触发事件", "EVENTSOURCE_TRIGGER"}};

// The shared entries, for TIM `unit` ('4' or '6'). Each is a run of records
// as a module table holds them: the entry line, its panel top to bottom, its
// snippet.
template <char unit>
struct Tim4Entries {
    // Without this assertion, any other unit would still compile and template_at would give it
    // TIM6's numbering, because it tests only for '4'.
    static_assert(unit == '4' || unit == '6');

    // n<"TIMn_Cmd"> is "TIM4_Cmd" or "TIM6_Cmd"; n<"定时器n"> is "定时器4" or "定时器6".
    template <ModuleText pattern>
    static constexpr const char* n = spelled_text<spelled_text<pattern, "TIMn", unit>, "定时器n", unit>.text;

    // TIM4's templates are numbered from 454, TIM6's from 563, in the same order.
    static constexpr int template_at(int place) { return (unit == '4' ? 454 : 563) + place - 1; }

    // Gives "TIM4_" or "TIM6_". It is passed to every ChoiceList below alongside the rows from
    // tim4.h and timer_lists.h, which hold their tokens without the module prefix.
    static constexpr std::string_view prefix = n<"TIMn_">;
    // One table serves both the time base panel and the prescaler panel.
    static constexpr ChoiceList prescaler_list{timer8_prescalers, prefix};
    // Used only by prescaler_config, for the update-event box on control 1005.
    static constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, prefix};
    // Used only by update_request_config.
    static constexpr ChoiceList update_source_list{timer_update_sources, prefix};
    // Used only by select_one_pulse_mode.
    static constexpr ChoiceList one_pulse_list{timer_one_pulse_modes, prefix};
    // The update choice, alone in TIM4's choice boxes, then TIM6's trigger.
    static constexpr bool has_trigger = unit == '6';
    // Both branches build a ChoiceList; the two-span form lists the update row and then the
    // trigger row. TIM4's box holds one row and TIM6's holds two. it_config, get_it_status and
    // clear_it_pending_bit all take this list, so a change here reaches all three.
    static constexpr ChoiceList interrupt_list =
        has_trigger ? ChoiceList{timer8_update_interrupt, tim6_trigger_interrupt, prefix}
                    : ChoiceList{timer8_update_interrupt, prefix};
    // Shared by get_flag_status and clear_flag, so both panels always offer the same flags.
    static constexpr ChoiceList flag_list =
        has_trigger ? ChoiceList{timer8_update_flag, tim6_trigger_flag, prefix}
                    : ChoiceList{timer8_update_flag, prefix};
    // Built the same way as interrupt_list; only generate_event uses it.
    static constexpr ChoiceList event_list =
        has_trigger ? ChoiceList{timer8_update_event, tim6_trigger_event, prefix}
                    : ChoiceList{timer8_update_event, prefix};

    // The two return texts differ only in the colon: full-width here, ASCII in the next line. Each
    // entry names the one it shows, so switching an entry between them changes its visible text.
    static constexpr const char* no_return = "返回值：无";
    // Used by cmd, update_disable_config, select_one_pulse_mode, arr_preload_config and
    // generate_event; every other entry uses no_return.
    static constexpr const char* no_return_ascii = "返回值:无";

    // A record run in the shape the header describes: an entry line with caption, function and
    // options, then prototype, description, parameters, return text and snippet. The template
    // places run from 1 here to 18 at clear_it_pending_bit, in declaration order. For example,
    // TIM4's deinit gets 454 and TIM6's clear_it_pending_bit gets 563 + 18 - 1 = 580.
    static constexpr Record deinit[] = {
        entry(n<"恢复TIMn相关寄存器到默认值">, n<"TIMn_DeInit">, {.template_id = template_at(1), .clipboard_block = 100}),
            prototype(n<"void TIMn_DeInit(void);">),
            description(n<"恢复 TIMn 寄存器到默认值">),
            no_params(),
            returns(no_return),
            call(n<"TIMn_DeInit">),
    };

    // The prescaler box on control 1004 offers the eight rows of timer8_prescalers. The period is
    // a free text field on control 1005, starting at "0x00" to match the u8 parameter in the
    // prototype.
    static constexpr Record time_base_init[] = {
        entry(n<"初始化TIMn时基单元">, n<"TIMn_TimeBaseInit">, {.template_id = template_at(2), .clipboard_block = 300}),
            prototype(n<"void TIMn_TimeBaseInit(TIMn_Prescaler_TypeDef TIMn_Prescaler,\n"
                        "                       u8 TIMn_Period);">),
            description(n<"初始化TIMn时基单元">),
            group(n<"参数1:预分频器(TIMn_PSCR) ">), choice(1004, prescaler_list),
            group(n<"参数2:8位自动装载值(TIMn_ARR)">), text_field(1005, "0x00"),
            returns(no_return),
            call(n<"TIMn_TimeBaseInit">),
    };

    // The switch opens off. n<> rewrites "定时器n" as well as "TIMn", so for unit '6' this caption
    // reads "启用或关闭定时器6".
    static constexpr Record cmd[] = {
        entry(n<"启用或关闭定时器n">, n<"TIMn_Cmd">, {.template_id = template_at(3), .clipboard_block = 100}),
            prototype(n<"void TIMn_Cmd(FunctionalState NewState);">),
            description(n<"启用或关闭定时器n">),
            group("参数1:状态"), on_off(off),
            returns(no_return_ascii),
            call(n<"TIMn_Cmd">),
    };

    // The only switch of these entries that opens on.
    static constexpr Record it_config[] = {
        entry("中断配置", n<"TIMn_ITConfig">, {.template_id = template_at(4), .clipboard_block = 100}),
            prototype(n<"void TIMn_ITConfig(TIMn_IT_TypeDef TIMn_IT,\n"
                        "                   FunctionalState NewState);">),
            description("中断配置"),
            group("参数1: 中断"), choice(1004, interrupt_list),
            group("参数2: 状态"), on_off(on),
            returns(no_return),
            call(n<"TIMn_ITConfig">),
    };

    // The on_off switch takes custom labels here, the same pair as arr_preload_config. The
    // prototype spells its parameter "Newstate".
    static constexpr Record update_disable_config[] = {
        entry("允许或禁止更新事件", n<"TIMn_UpdateDisableConfig">, {.template_id = template_at(5), .clipboard_block = 100}),
            prototype(n<"void TIMn_UpdateDisableConfig(FunctionalState Newstate);">),
            description("允许或禁止更新事件"),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_UpdateDisableConfig">),
    };

    // The prototype breaks after the opening parenthesis. n<> still reaches both "TIMn"
    // occurrences on the second line.
    static constexpr Record update_request_config[] = {
        entry("选择更新请求源", n<"TIMn_UpdateRequestConfig">, {.template_id = template_at(6), .clipboard_block = 300}),
            prototype(n<"void TIMn_UpdateRequestConfig(\n"
                        "     TIMn_UpdateSource_TypeDef TIMn_UpdateSource);">),
            description("选择更新请求源"),
            group("1:请求源"), choice(1004, update_source_list),
            returns(no_return),
            call(n<"TIMn_UpdateRequestConfig">),
    };

    // The single choice box on control 1004 lists the one-pulse modes from timer_lists.h, with the
    // module prefix.
    static constexpr Record select_one_pulse_mode[] = {
        entry(n<"设置单脉冲模式(TIMn_CR1_OPM)">, n<"TIMn_SelectOnePulseMode">, {.template_id = template_at(7), .clipboard_block = 300}),
            prototype(n<"void TIMn_SelectOnePulseMode(TIMn_OPMode_TypeDef TIMn_OPMode);">),
            description(n<"设置单脉冲模式(TIMn_CR1_OPM)">),
            group("参数1: 模式"), choice(1004, one_pulse_list),
            returns(no_return_ascii),
            call(n<"TIMn_SelectOnePulseMode">),
    };

    // Its first box on control 1004 uses the same prescaler_list as time_base_init. The
    // prototype's first parameter, "Prescaler", has no TIMn in it, so n<> leaves it as written.
    static constexpr Record prescaler_config[] = {
        entry(n<"设置TIMn预分频值">, n<"TIMn_PrescalerConfig">, {.template_id = template_at(8), .clipboard_block = 300}),
            prototype(n<"void TIMn_PrescalerConfig(TIMn_Prescaler_TypeDef Prescaler,\n"
                        "     TIMn_PSCReloadMode_TypeDef TIMn_PSCReloadMode);">),
            description(n<"设置TIMn预分频值">),
            group(n<"参数1:预分频值(TIMn->PSCR)">), choice(1004, prescaler_list),
            group(n<"参数2:产生更新事件(TIMn_EGR_UG)">), choice(1005, prescaler_reload_list),
            returns(no_return),
            call(n<"TIMn_PrescalerConfig">),
    };

    // The description names the bit "APPRE", the tree label "ARPE".
    static constexpr Record arr_preload_config[] = {
        entry(n<"自动预装载允许位(TIMn_CR1_ARPE)">, n<"TIMn_ARRPreloadConfig">, {.template_id = template_at(9), .clipboard_block = 100}),
            prototype(n<"void TIMn_ARRPreloadConfig(FunctionalState Newstate);">),
            description(n<"自动预装载允许位(TIMn_CR1_APPRE)">),
            group("参数1:状态"), on_off(off, "允许", "禁止"),
            returns(no_return_ascii),
            call(n<"TIMn_ARRPreloadConfig">),
    };

    // The event box offers one row for TIM4 and two for TIM6, through event_list.
    static constexpr Record generate_event[] = {
        entry(n<"由软件产生一个事件(TIMn->EGR)">, n<"TIMn_GenerateEvent">, {.template_id = template_at(10), .clipboard_block = 300}),
            prototype(n<"void TIMn_GenerateEvent(\n"
                        "     TIMn_EventSource_TypeDef TIMn_EventSource);">),
            description(n<"由软件产生一个事件(TIMn->EGR)">),
            group("参数1: 事件"), choice(1004, event_list),
            returns(no_return_ascii),
            call(n<"TIMn_GenerateEvent">),
    };

    // Its only field uses control 1005, the same id as time_base_init's period field, not 1004.
    // The field starts at "0x00" to match the u8 parameter.
    static constexpr Record set_counter[] = {
        entry(n<"设置TIMn计数器寄存器的值(TIMn->CNTR)">, n<"TIMn_SetCounter">, {.template_id = template_at(11), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetCounter(u8 Counter);">),
            description(n<"设置TIMn计数器寄存器的值(TIMn->CNTR)">),
            group("参数1: 计数值"), text_field(1005, "0x00"),
            returns(no_return),
            call(n<"TIMn_SetCounter">),
    };

    // Built the same way as set_counter: one text field on 1005 starting at "0x00", and a u8
    // parameter.
    static constexpr Record set_autoreload[] = {
        entry(n<"设置TIMn自动重寄存器的值(TIMn->ARR)">, n<"TIMn_SetAutoreload">, {.template_id = template_at(12), .clipboard_block = 100}),
            prototype(n<"void TIMn_SetAutoreload(u8 Autoreload);">),
            description(n<"设置TIMn自动重寄存器的值(TIMn->ARR)">),
            group("参数1: 重装载值"), text_field(1005, "0x00"),
            returns(no_return),
            call(n<"TIMn_SetAutoreload">),
    };

    // The snippet declares "u8 u8_value". That text contains no TIMn, so it is the same for both
    // units.
    static constexpr Record get_counter[] = {
        entry(n<"获取TIMn计数器的值">, n<"TIMn_GetCounter">, {.template_id = template_at(13), .clipboard_block = 100}),
            prototype(n<"u8 TIMn_GetCounter(void);">),
            description(n<"获取TIMn计数器的值">),
            no_params(),
            returns("返回值：8位无符号数值"),
            assigned_call("u8 u8_value", n<"TIMn_GetCounter">),
    };

    // Here the assigned declaration does go through n<>, so it reads "TIM4_Prescaler_TypeDef psc"
    // or "TIM6_Prescaler_TypeDef psc". The return text is the same string as get_counter's.
    static constexpr Record get_prescaler[] = {
        entry(n<"获取TIMn预分频值">, n<"TIMn_GetPrescaler">, {.template_id = template_at(14), .clipboard_block = 100}),
            prototype(n<"TIMn_Prescaler_TypeDef  TIMn_GetPrescaler(void);">),
            description(n<"获取TIMn预分频值">),
            no_params(),
            returns("返回值：8位无符号数值"),
            assigned_call(n<"TIMn_Prescaler_TypeDef psc">, n<"TIMn_GetPrescaler">),
    };

    // assigned_call's third argument adds the "//fs=RESET or SET" comment to the snippet.
    static constexpr Record get_flag_status[] = {
        entry("返回指定标志位置位状态", n<"TIMn_GetFlagStatus">, {.template_id = template_at(15), .clipboard_block = 300}),
            prototype(n<"FlagStatus TIMn_GetFlagStatus(TIMn_FLAG_TypeDef TIMn_FLAG);">),
            description("返回指定标志位置位状态"),
            group("参数1:标志"), choice(1004, flag_list),
            returns("返回值：置位状态"),
            assigned_call("FlagStatus fs", n<"TIMn_GetFlagStatus">, "//fs=RESET or SET"),
    };

    // Offers the same rows as get_flag_status, through flag_list.
    static constexpr Record clear_flag[] = {
        entry("清除指定标志位", n<"TIMn_ClearFlag">, {.template_id = template_at(16), .clipboard_block = 300}),
            prototype(n<"void TIMn_ClearFlag(TIMn_FLAG_TypeDef TIMn_FLAG);">),
            description("清除指定标志位"),
            group("参数1:标志"), choice(1004, flag_list),
            returns(no_return),
            call(n<"TIMn_ClearFlag">),
    };

    // Offers the same rows as it_config, through interrupt_list. Like get_flag_status, its snippet
    // carries a trailing RESET-or-SET comment.
    static constexpr Record get_it_status[] = {
        entry("检测指定中断标志位置位状态", n<"TIMn_GetITStatus">, {.template_id = template_at(17), .clipboard_block = 300}),
            prototype(n<"ITStatus TIMn_GetITStatus(TIMn_IT_TypeDef TIMn_IT);">),
            description("检测指定中断标志位置位状态"),
            group("参数1:中断标志"), choice(1004, interrupt_list),
            returns("返回值：置位状态"),
            assigned_call("ITStatus its", n<"TIMn_GetITStatus">, "//its=RESET or SET"),
    };

    // Place 18, the last of the shared entries: 471 for TIM4 and 580 for TIM6.
    static constexpr Record clear_it_pending_bit[] = {
        entry("清除指定中断标志", n<"TIMn_ClearITPendingBit">, {.template_id = template_at(18), .clipboard_block = 300}),
            prototype(n<"void TIMn_ClearITPendingBit(TIMn_IT_TypeDef TIMn_IT);">),
            description("清除指定中断标志"),
            group("参数1:中断标志"), choice(1004, interrupt_list),
            returns(no_return),
            call(n<"TIMn_ClearITPendingBit">),
    };
};

}  // namespace tavrelo::modules
