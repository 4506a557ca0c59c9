// The timers' list rows, declared once. The rows hold the tokens without the
// module prefix; each module makes its lists with its own, for example
//     constexpr ChoiceList prescaler_list{tim2_prescalers, "TIM3_"};
// A sister with fewer channels takes the leading rows (std::span{rows}.first(n)).
// The rows are named after the first timer that shows them: TIM2's rows serve
// TIM1, TIM3 and TIM5 as well, TIM1's serve TIM5, TIM4's serve TIM6. The
// lists that each pair of sister timers gives its shared entries
// (timer_entries.h) follow the rows.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/choice_list.h"
#include "catalogue/record.h"
#include "modules/module_text.h"

namespace tavrelo::modules {

// ---- rows every timer shows -------------------------------------------------

inline constexpr Choice timer_update_sources[] = {
    {"如UDIS允许,则(计数器上溢/下溢)发生时才产生更新中断，并UIF置1", "UPDATESOURCE_REGULAR"},
    {"如UDIS允许,则(上溢/下溢)、设置UG位、时钟/触发更新都产生更新事件", "UPDATESOURCE_GLOBAL"},
};

inline constexpr Choice timer_one_pulse_modes[] = {
    {"在发生下一次更新事件(清除CEN位)时，计数器停止", "OPMODE_SINGLE"},
    {"在发生更新事件时，计数器不停止", "OPMODE_REPETITIVE"},
};

inline constexpr Choice timer_prescaler_reload_modes[] = {
    {"重新初始化计数器，并产生一个更新事件", "PSCRELOADMODE_IMMEDIATE"},
    {"无动作", "PSCRELOADMODE_UPDATE"},
};

// The same texts on every channel's panel: they name OC1REF throughout.
inline constexpr Choice timer_forced_actions[] = {
    {"强制为有效电平。强制OC1REF为高", "FORCEDACTION_ACTIVE"},
    {"强制为无效电平。强制OC1REF为低", "FORCEDACTION_INACTIVE"},
};

// The input filter list is the same list in every timer that has one: its
// tokens are the filter values "0x00" to "0x0f", not module identifiers.
inline constexpr Choice timer_input_filter_texts[] = {
    {"无滤波器，fSAMPLING=fMASTER"},
    {"采样频率fSAMPLING=fMASTER，N=2"},
    {"采样频率fSAMPLING=fMASTER，N=4"},
    {"采样频率fSAMPLING=fMASTER，N=8"},
    {"采样频率fSAMPLING=fMASTER/2，N=6"},
    {"采样频率fSAMPLING=fMASTER/2，N=8"},
    {"采样频率fSAMPLING=fMASTER/4，N=6"},
    {"采样频率fSAMPLING=fMASTER/4，N=8"},
    {"采样频率fSAMPLING=fMASTER/8，N=6"},
    {"采样频率fSAMPLING=fMASTER/8，N=8"},
    {"采样频率fSAMPLING=fMASTER/16，N=5"},
    {"采样频率fSAMPLING=fMASTER/16，N=6"},
    {"采样频率fSAMPLING=fMASTER/16，N=8"},
    {"采样频率fSAMPLING=fMASTER/32，N=5"},
    {"采样频率fSAMPLING=fMASTER/32，N=6"},
    {"采样频率fSAMPLING=fMASTER/32，N=8"},
};
inline constexpr ChoiceList timer_input_filter_list{
    timer_input_filter_texts, NumberRule{.count = 16, .radix = Radix::lower_hex, .width = 2, .token_prefix = "0x"}};

// ---- TIM2's rows: TIM1, TIM3 and TIM5 show them too -------------------------

// Powers of two from 1 to 32768: a fixed table, not a run of numbers.
inline constexpr Choice tim2_prescalers[] = {
    {"1分频", "PRESCALER_1"},
    {"2分频", "PRESCALER_2"},
    {"4分频", "PRESCALER_4"},
    {"8分频", "PRESCALER_8"},
    {"16分频", "PRESCALER_16"},
    {"32分频", "PRESCALER_32"},
    {"64分频", "PRESCALER_64"},
    {"128分频", "PRESCALER_128"},
    {"256分频", "PRESCALER_256"},
    {"512分频", "PRESCALER_512"},
    {"1024分频", "PRESCALER_1024"},
    {"2048分频", "PRESCALER_2048"},
    {"4096分频", "PRESCALER_4096"},
    {"8192分频", "PRESCALER_8192"},
    {"16384分频", "PRESCALER_16384"},
    {"32768分频", "PRESCALER_32768"},
};

// The six modes of the channel initialisation panels.
inline constexpr Choice tim2_output_compare_modes[] = {
    {"冻结", "OCMODE_TIMING"},
    {"匹配时输出高电平", "OCMODE_ACTIVE"},
    {"匹配时输出低电平", "OCMODE_INACTIVE"},
    {"匹配时输出电平翻转", "OCMODE_TOGGLE"},
    {"PWM模式1", "OCMODE_PWM1"},
    {"PWM模式2", "OCMODE_PWM2"},
};

// The mode selection panel offers no active-on-match mode; the two forced
// levels (timer_forced_actions) follow these five.
inline constexpr Choice tim2_channel_modes[] = {
    {"冻结", "OCMODE_TIMING"},
    {"匹配时输出低电平", "OCMODE_INACTIVE"},
    {"匹配时输出电平翻转", "OCMODE_TOGGLE"},
    {"PWM模式1", "OCMODE_PWM1"},
    {"PWM模式2", "OCMODE_PWM2"},
};

inline constexpr Choice tim2_output_states[] = {
    {"禁止", "OUTPUTSTATE_DISABLE"},
    {"启用", "OUTPUTSTATE_ENABLE"},
};

// The initialisation panels put the high level first...
inline constexpr Choice tim2_output_polarities[] = {
    {"高电平", "OCPOLARITY_HIGH"},
    {"低电平", "OCPOLARITY_LOW"},
};

// ...the single polarity panels the low level, naming OC1 on every channel.
inline constexpr Choice tim2_channel_polarities[] = {
    {"OC1低电平有效", "OCPOLARITY_LOW"},
    {"OC1高电平有效", "OCPOLARITY_HIGH"},
};

inline constexpr Choice tim2_channels[] = {
    {"通道1", "CHANNEL_1"},
    {"通道2", "CHANNEL_2"},
    {"通道3", "CHANNEL_3"},
};

inline constexpr Choice tim2_input_polarities[] = {
    {"上升沿", "ICPOLARITY_RISING"},
    {"下降沿", "ICPOLARITY_FALLING"},
};

inline constexpr Choice tim2_input_selections[] = {
    {"IC1映射在TI1FP1上", "ICSELECTION_DIRECTTI"},
    {"IC1映射在TI2FP1上", "ICSELECTION_INDIRECTTI"},
    {"IC1映射在TRC上", "ICSELECTION_TRGI"},
};

inline constexpr Choice tim2_input_prescalers[] = {
    {"1分频", "ICPSC_DIV1"},
    {"2分频", "ICPSC_DIV2"},
    {"4分频", "ICPSC_DIV4"},
    {"8分频", "ICPSC_DIV8"},
};

inline constexpr Choice tim2_interrupts[] = {
    {"更新中断", "IT_UPDATE"},
    {"捕捉比较1中断", "IT_CC1"},
    {"捕捉比较2中断", "IT_CC2"},
    {"捕捉比较3中断", "IT_CC3"},
};

inline constexpr Choice tim2_events[] = {
    {"产生更新事件", "EVENTSOURCE_UPDATE"},
    {"产生捕获/比较1事件", "EVENTSOURCE_CC1"},
    {"产生捕获/比较2事件", "EVENTSOURCE_CC2"},
    {"产生捕获/比较3事件", "EVENTSOURCE_CC3"},
};

// The capture/compare flags first, then the over-capture flags.
inline constexpr Choice tim2_capture_flags[] = {
    {"更新标志", "FLAG_UPDATE"},
    {"捕捉比较1标志", "FLAG_CC1"},
    {"捕捉比较2标志", "FLAG_CC2"},
    {"捕捉比较3标志", "FLAG_CC3"},
};
inline constexpr Choice tim2_overcapture_flags[] = {
    {"捕获比较1重复捕获标志", "FLAG_CC1OF"},
    {"捕获比较2重复捕获标志", "FLAG_CC2OF"},
    {"捕获比较3重复捕获标志", "FLAG_CC3OF"},
};

// ---- TIM1's rows that TIM5 shows --------------------------------------------

// The fourth token keeps the library's older mixed-case spelling.
inline constexpr Choice tim1_trigger_outputs[] = {
    {"复位", "TRGOSOURCE_RESET"},
    {"使能", "TRGOSOURCE_ENABLE"},
    {"更新", "TRGOSOURCE_UPDATE"},
    {"比较脉冲(MATCH1)", "TRGOSource_OC1"},
    {"OC1REF信号被用于作为触发输出(TRGO)", "TRGOSOURCE_OC1REF"},
    {"OC2REF信号被用于作为触发输出(TRGO)", "TRGOSOURCE_OC2REF"},
    {"OC3REF信号被用于作为触发输出(TRGO)", "TRGOSOURCE_OC3REF"},
};

inline constexpr Choice tim1_slave_modes[] = {
    {"复位模式", "SLAVEMODE_RESET"},
    {"门控模式", "SLAVEMODE_GATED"},
    {"触发模式", "SLAVEMODE_TRIGGER"},
    {"外部时钟模式1", "SLAVEMODE_EXTERNAL1"},
};

inline constexpr Choice tim1_encoder_modes[] = {
    {"编码器模式1", "ENCODERMODE_TI1"},
    {"编码器模式2", "ENCODERMODE_TI2"},
    {"编码器模式3", "ENCODERMODE_TI12"},
};

// The encoder panel puts the falling edge first, unlike the capture panels.
inline constexpr Choice tim1_encoder_polarities[] = {
    {"下降沿", "ICPOLARITY_FALLING"},
    {"上升沿", "ICPOLARITY_RISING"},
};

// The single polarity panels name their own channel and put the low level
// first; one pair of rows per channel. Channel 1's rows are TIM2's
// (tim2_channel_polarities above).
inline constexpr Choice tim1_oc2_polarities[] = {
    {"OC2低电平有效", "OCPOLARITY_LOW"},
    {"OC2高电平有效", "OCPOLARITY_HIGH"},
};
inline constexpr Choice tim1_oc3_polarities[] = {
    {"OC3低电平有效", "OCPOLARITY_LOW"},
    {"OC3高电平有效", "OCPOLARITY_HIGH"},
};
inline constexpr Choice tim1_oc4_polarities[] = {
    {"OC4低电平有效", "OCPOLARITY_LOW"},
    {"OC4高电平有效", "OCPOLARITY_HIGH"},
};

// ---- the 8-bit timers' rows: TIM4's, and the trigger rows TIM6 adds ---------

// The eight power-of-two divisions of the 8-bit timers' prescaler, 1 to 128:
// the leading rows of the 16-bit timers' table.
inline constexpr std::span<const Choice> timer8_prescalers = std::span{tim2_prescalers}.first(8);

// TIM4 has only the update choice; TIM6 adds a trigger choice after it.
inline constexpr Choice timer8_update_interrupt[] = {{"更新中断", "IT_UPDATE"}};
inline constexpr Choice timer8_update_flag[] = {{"更新标志", "FLAG_UPDATE"}};
inline constexpr Choice timer8_update_event[] = {{"产生更新事件", "EVENTSOURCE_UPDATE"}};
inline constexpr Choice tim6_trigger_interrupt[] = {{"触发中断", "IT_TRIGGER"}};
inline constexpr Choice tim6_trigger_flag[] = {{"触发标志", "FLAG_TRIGGER"}};
inline constexpr Choice tim6_trigger_event[] = {{"产生触发事件", "EVENTSOURCE_TRIGGER"}};

// ---- the lists of sister timers' shared entries -----------------------------

// TIM2 and TIM3, for TIM `unit` ('2' or '3'). TIM2 has three capture/compare
// channels, TIM3 two; the lists that name a channel stop at the module's last
// one, so TIM3's interrupt configuration panel offers the same three
// interrupts as its status and pending-bit panels.
template <char unit>
struct Tim2Tim3Lists {
    static_assert(unit == '2' || unit == '3');
    static constexpr char module_number = unit;
    static constexpr std::size_t channels = unit == '2' ? 3 : 2;
    static constexpr Picks clear_and_event_picks = combinable;
    static constexpr std::string_view prefix = numbered_text<"TIMn_", "TIMn", unit>.text;
    template <std::size_t N>
    static constexpr std::span<const Choice> up_to(const Choice (&rows)[N], std::size_t count) {
        return std::span<const Choice>{rows}.first(count);
    }

    static constexpr ChoiceList prescaler_list{tim2_prescalers, prefix};
    static constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, prefix};
    static constexpr ChoiceList channel_mode_list{tim2_channel_modes, timer_forced_actions, prefix};
    static constexpr ChoiceList output_state_list{tim2_output_states, prefix};
    static constexpr ChoiceList output_polarity_list{tim2_output_polarities, prefix};
    // Every channel's polarity panel names OC1.
    static constexpr ChoiceList oc1_polarity_list{tim2_channel_polarities, prefix};
    static constexpr const ChoiceList& oc2_polarity_list = oc1_polarity_list;
    static constexpr const ChoiceList& oc3_polarity_list = oc1_polarity_list;
    static constexpr ChoiceList channel_list{up_to(tim2_channels, channels), prefix};
    static constexpr ChoiceList input_polarity_list{tim2_input_polarities, prefix};
    static constexpr ChoiceList input_selection_list{tim2_input_selections, prefix};
    static constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, prefix};
    static constexpr ChoiceList interrupt_list{up_to(tim2_interrupts, 1 + channels), prefix};
    static constexpr ChoiceList update_source_list{timer_update_sources, prefix};
    static constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, prefix};
    static constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, prefix};
    static constexpr ChoiceList forced_action_list{timer_forced_actions, prefix};
    static constexpr ChoiceList event_list{up_to(tim2_events, 1 + channels), prefix};
    // One list for the flag status and the clear-flag panels.
    static constexpr ChoiceList flag_list{up_to(tim2_capture_flags, 1 + channels),
                                          up_to(tim2_overcapture_flags, channels), prefix};
};

// TIM4 and TIM6, for TIM `unit` ('4' or '6'): the update choice, alone in
// TIM4's choice boxes, then TIM6's trigger choice.
template <char unit>
struct Tim4Tim6Lists {
    static_assert(unit == '4' || unit == '6');
    static constexpr char module_number = unit;
    static constexpr std::string_view prefix = numbered_text<"TIMn_", "TIMn", unit>.text;
    static constexpr bool has_trigger = unit == '6';
    // TIM4's library clears one flag or pending bit, and generates one event,
    // at a time; TIM6's takes several OR-ed together.
    static constexpr Picks clear_and_event_picks = has_trigger ? combinable : Picks::one;

    // One table serves both the time base panel and the prescaler panel.
    static constexpr ChoiceList prescaler_list{timer8_prescalers, prefix};
    static constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, prefix};
    static constexpr ChoiceList update_source_list{timer_update_sources, prefix};
    static constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, prefix};
    static constexpr ChoiceList interrupt_list =
        has_trigger ? ChoiceList{timer8_update_interrupt, tim6_trigger_interrupt, prefix}
                    : ChoiceList{timer8_update_interrupt, prefix};
    static constexpr ChoiceList flag_list =
        has_trigger ? ChoiceList{timer8_update_flag, tim6_trigger_flag, prefix}
                    : ChoiceList{timer8_update_flag, prefix};
    static constexpr ChoiceList event_list =
        has_trigger ? ChoiceList{timer8_update_event, tim6_trigger_event, prefix}
                    : ChoiceList{timer8_update_event, prefix};
};

}  // namespace tavrelo::modules
