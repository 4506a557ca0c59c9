// TIM1: the advanced timer. Time base, four output compare channels (three
// with complementary outputs), break and dead time, input capture, the clock
// and trigger controller, the encoder interface, flags and interrupts. The
// entries it shares with its sisters are declared in timer_entries.h.
#include <span>

#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"
#include "modules/timer_entries.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// TIM1's number and lists, for its own entries and the ones it shares
// (timer_entries.h).
struct Tim1 {
    // Shared entries take their module number from this character. Spelled puts a char template
    // argument in place of the last character of each placeholder, so "void
    // TIMn_Cmd(FunctionalState NewState);" becomes "void TIM1_Cmd(...)". It must be a single
    // character, so a two-digit module could not be spelled this way.
    static constexpr char module_number = '1';
    // The clear-flag, clear-pending-bit and event panels take several OR-ed together.
    static constexpr Picks clear_and_event_picks = combinable;

    // The time base panel writes the upper-case identifiers; the counter mode
    // panel keeps the library's older spelling of the second centre-aligned mode.
    static constexpr Choice counter_modes[] = {
        {"向上计数", "TIM1_COUNTERMODE_UP"},
        {"向下计数", "TIM1_COUNTERMODE_DOWN"},
        {"中央对齐模式1", "TIM1_COUNTERMODE_CENTERALIGNED1"},
        {"中央对齐模式2", "TIM1_COUNTERMODE_CENTERALIGNED2"},
        {"中央对齐模式3", "TIM1_COUNTERMODE_CENTERALIGNED3"},
    };
    // Box 1004 of time_base_init, holding all five modes in upper-case identifiers.
    static constexpr ChoiceList counter_mode_list{counter_modes};
    // The single old-spelling row. V2.3 renames its token to TIM1_COUNTERMODE_CENTERALIGNED2, so
    // that edition writes the same identifier as the time base panel.
    static constexpr Choice counter_mode_center_aligned2_old[] = {
        {"中央对齐模式2", "TIM1_CounterMode_CenterAligned2"},
    };
    // Three spans joined in order: rows 0 to 2 of counter_modes (UP, DOWN, CENTERALIGNED1), the
    // old-spelling row, then subspan(4), which is CENTERALIGNED3 alone. The result has five rows
    // in the same order as counter_mode_list, and only the fourth token differs. Inserting a mode
    // into counter_modes shifts these cut points.
    static constexpr ChoiceList counter_mode_config_list{
        std::span{counter_modes}.first(3), counter_mode_center_aligned2_old, std::span{counter_modes}.subspan(4)};

    // Built on TIM2's output compare mode rows with the prefix TIM1_. It is also aliased as
    // channel_mode_list for the shared entries.
    static constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, "TIM1_"};
    // Box 1005 on all four output compare init panels, from TIM2's rows with the TIM1_ prefix.
    static constexpr ChoiceList output_state_list{tim2_output_states, "TIM1_"};
    // Box 1007 on all four output compare init panels.
    static constexpr ChoiceList output_polarity_list{tim2_output_polarities, "TIM1_"};

    // Disable comes first. These tokens are written out in full because the list takes no prefix.
    static constexpr Choice complementary_output_states[] = {
        {"禁止", "TIM1_OUTPUTNSTATE_DISABLE"},
        {"启用", "TIM1_OUTPUTNSTATE_ENABLE"},
    };
    // Box 1006 of oc1_init and oc_init. oc4_init has no complementary output, so it does not use
    // this list.
    static constexpr ChoiceList complementary_output_state_list{complementary_output_states};

    // High comes before low. The per-channel lists oc1n_polarities to oc3n_polarities put low
    // first.
    static constexpr Choice complementary_output_polarities[] = {
        {"高电平", "TIM1_OCNPOLARITY_HIGH"},
        {"低电平", "TIM1_OCNPOLARITY_LOW"},
    };
    // Box 1008 of oc1_init and oc_init.
    static constexpr ChoiceList complementary_output_polarity_list{complementary_output_polarities};

    // Set comes before reset, the same order as complementary_idle_states.
    static constexpr Choice idle_states[] = {
        {"置位", "TIM1_OCIDLESTATE_SET"},
        {"复位", "TIM1_OCIDLESTATE_RESET"},
    };
    // Box 1009 on all four output compare init panels. oc4_init keeps the id 1009 even though this
    // is only its fifth group.
    static constexpr ChoiceList idle_state_list{idle_states};

    // The complementary counterpart of idle_states, with OCN tokens.
    static constexpr Choice complementary_idle_states[] = {
        {"置位", "TIM1_OCNIDLESTATE_SET"},
        {"复位", "TIM1_OCNIDLESTATE_RESET"},
    };
    // Box 1010 of oc1_init and oc_init.
    static constexpr ChoiceList complementary_idle_state_list{complementary_idle_states};

    // The first text disables OC/OCN output. The second describes the OSSI enabled behaviour: idle
    // level first, then enabled output.
    static constexpr Choice off_states[] = {
        {"禁止OC/OCN输出(OC/OCN使能输出信号=0)", "TIM1_OSSISTATE_DISABLE"},
        {"CCiE=1或CCiNE=1,OC/OCN先输出空闲电平,后OC/OCN使能输出信号=1", "TIM1_OSSISTATE_ENABLE"},
    };
    // Box 1004 of bdtr_config, its first group.
    static constexpr ChoiceList off_state_list{off_states};

    // Off, then levels 1 to 3.
    static constexpr Choice lock_levels[] = {
        {"锁定关闭", "TIM1_LOCKLEVEL_OFF"},
        {"锁定级别1", "TIM1_LOCKLEVEL_1"},
        {"锁定级别2", "TIM1_LOCKLEVEL_2"},
        {"锁定级别3", "TIM1_LOCKLEVEL_3"},
    };
    // Box 1005 of bdtr_config, the lock setting.
    static constexpr ChoiceList lock_level_list{lock_levels};

    // Enable comes before disable.
    static constexpr Choice break_states[] = {
        {"启用", "TIM1_BREAK_ENABLE"},
        {"禁止", "TIM1_BREAK_DISABLE"},
    };
    // Box 1006 of bdtr_config. Its fourth group comes after the dead time text field 1014.
    static constexpr ChoiceList break_list{break_states};

    // Low comes before high.
    static constexpr Choice break_polarities[] = {
        {"低电平", "TIM1_BREAKPOLARITY_LOW"},
        {"高电平", "TIM1_BREAKPOLARITY_HIGH"},
    };
    // Box 1007 of bdtr_config, the break input level.
    static constexpr ChoiceList break_polarity_list{break_polarities};

    // Enable comes before disable, the same as break_states.
    static constexpr Choice automatic_outputs[] = {
        {"启用", "TIM1_AUTOMATICOUTPUT_ENABLE"},
        {"禁止", "TIM1_AUTOMATICOUTPUT_DISABLE"},
    };
    // Box 1008 of bdtr_config, its sixth and last group.
    static constexpr ChoiceList automatic_output_list{automatic_outputs};

    // TIM2's three channels and the fourth that only TIM1 has.
    static constexpr Choice fourth_channel[] = {{"通道4", "CHANNEL_4"}};
    // TIM2's three channel rows followed by CHANNEL_4, all given the TIM1_ prefix. ccxn_cmd offers
    // it in box 1004, and V2.3 withdraws TIM1_CHANNEL_4 from that box again.
    static constexpr ChoiceList channel_list{tim2_channels, fourth_channel, "TIM1_"};

    // Like the three lists after it, this pairs rows common to the timers with the TIM1_ prefix,
    // for the shared entries.
    static constexpr ChoiceList update_source_list{timer_update_sources, "TIM1_"};
    // Common one-pulse rows with the TIM1_ prefix.
    static constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, "TIM1_"};
    // Box 1004 of prescaler_config, under "产生更新事件".
    static constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM1_"};
    // Common forced-action rows with the TIM1_ prefix.
    static constexpr ChoiceList forced_action_list{timer_forced_actions, "TIM1_"};

    // The single polarity panels name their own channel.
    static constexpr ChoiceList oc1_polarity_list{tim2_channel_polarities, "TIM1_"};
    // Built on TIM1's own channel 2 polarity rows, with the prefix.
    static constexpr ChoiceList oc2_polarity_list{tim1_oc2_polarities, "TIM1_"};
    // Built on TIM1's own channel 3 polarity rows, with the prefix.
    static constexpr ChoiceList oc3_polarity_list{tim1_oc3_polarities, "TIM1_"};
    // oc4_polarity_config uses this list directly. Channel 4 has no shared counterpart among the
    // complementary lists.
    static constexpr ChoiceList oc4_polarity_list{tim1_oc4_polarities, "TIM1_"};

    // The three arrays below differ only in the channel their texts name. Their tokens are
    // identical, and low comes first in each.
    static constexpr Choice oc1n_polarities[] = {
        {"OC1N低电平有效", "TIM1_OCNPOLARITY_LOW"},
        {"OC1N高电平有效", "TIM1_OCNPOLARITY_HIGH"},
    };
    // Shown by oc2n_polarity_config.
    static constexpr Choice oc2n_polarities[] = {
        {"OC2N低电平有效", "TIM1_OCNPOLARITY_LOW"},
        {"OC2N高电平有效", "TIM1_OCNPOLARITY_HIGH"},
    };
    // Shown by oc3n_polarity_config.
    static constexpr Choice oc3n_polarities[] = {
        {"OC3N低电平有效", "TIM1_OCNPOLARITY_LOW"},
        {"OC3N高电平有效", "TIM1_OCNPOLARITY_HIGH"},
    };
    // These lists take no prefix because their tokens are already full identifiers.
    static constexpr ChoiceList oc1n_polarity_list{oc1n_polarities};
    // Used by oc2n_polarity_config.
    static constexpr ChoiceList oc2n_polarity_list{oc2n_polarities};
    // Used by oc3n_polarity_config.
    static constexpr ChoiceList oc3n_polarity_list{oc3n_polarities};

    // Also box 1005 of tix_external_clock_config, under "触发极性".
    static constexpr ChoiceList input_polarity_list{tim2_input_polarities, "TIM1_"};
    // TIM2's input selection rows with the TIM1_ prefix.
    static constexpr ChoiceList input_selection_list{tim2_input_selections, "TIM1_"};
    // TIM2's input prescaler rows with the TIM1_ prefix.
    static constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, "TIM1_"};

    // TIM2's interrupts, then those of the fourth channel, the commutation
    // (older spelling), the trigger and the break.
    static constexpr Choice further_interrupts[] = {
        {"捕捉比较4中断", "IT_CC4"},
        {"捕捉比较更新中断", "IT_CCUpdate"},
        {"TRGI触发中断", "IT_TRIGGER"},
        {"刹车中断", "IT_BREAK"},
    };
    // TIM2's interrupt rows followed by further_interrupts, all given the TIM1_ prefix.
    // IT_CCUpdate therefore becomes TIM1_IT_CCUpdate, which v23_renames maps to TIM1_IT_COM.
    static constexpr ChoiceList interrupt_list{tim2_interrupts, further_interrupts, "TIM1_"};

    // Off, then EPRP divided by 2, 4 and 8.
    static constexpr Choice external_trigger_prescalers[] = {
        {"预分频器关闭", "TIM1_EXTTRGPSC_OFF"},
        {"EPRP的频率/2", "TIM1_EXTTRGPSC_DIV2"},
        {"EPRP的频率/4", "TIM1_EXTTRGPSC_DIV4"},
        {"EPRP的频率/8", "TIM1_EXTTRGPSC_DIV8"},
    };
    // Box 1004 of external_trigger_groups, so it is shared by both clock mode panels and the
    // trigger panel.
    static constexpr ChoiceList external_trigger_prescaler_list{external_trigger_prescalers};

    // The library's NONINVERTED is active high or rising, INVERTED active low or
    // falling: each text writes the identifier that does what it says.
    static constexpr Choice external_trigger_polarities[] = {
        {"高电平或上升沿", "TIM1_EXTTRGPOLARITY_NONINVERTED"},
        {"低电平或下降沿", "TIM1_EXTTRGPOLARITY_INVERTED"},
    };
    // Box 1005 of external_trigger_groups. The third box, 1006, is the common
    // timer_input_filter_list.
    static constexpr ChoiceList external_trigger_polarity_list{external_trigger_polarities};

    // Serves both the external clock panel and the input trigger panel.
    static constexpr Choice external_clock_sources[] = {
        {"TI1的边沿检测器(TI1F_ED)", "TIM1_TIXEXTERNALCLK1SOURCE_TI1ED"},
        {"滤波后的定时器输入1(TI1FP1)", "TIM1_TIXEXTERNALCLK1SOURCE_TI1"},
        {"滤波后的定时器输入2(TI2FP2)", "TIM1_TIXEXTERNALCLK1SOURCE_TI2"},
    };
    // Box 1004 of tix_external_clock_config, and the list that input_trigger_list names. V2.3
    // renames its three tokens to TS names and adds three sources, but only in the box of
    // TIM1_SelectInputTrigger.
    static constexpr ChoiceList external_clock_source_list{external_clock_sources};

    // TIM1's own trigger output rows with the prefix.
    static constexpr ChoiceList trigger_output_list{tim1_trigger_outputs, "TIM1_"};
    // TIM1's own slave mode rows with the prefix.
    static constexpr ChoiceList slave_mode_list{tim1_slave_modes, "TIM1_"};
    // TIM1's own encoder mode rows with the prefix.
    static constexpr ChoiceList encoder_mode_list{tim1_encoder_modes, "TIM1_"};
    // TIM1's own encoder polarity rows with the prefix.
    static constexpr ChoiceList encoder_polarity_list{tim1_encoder_polarities, "TIM1_"};

    // TIM2's events, then the fourth channel, commutation, trigger and break
    // (the last in the library's older spelling).
    static constexpr Choice further_events[] = {
        {"产生捕获/比较4事件", "EVENTSOURCE_CC4"},
        {"捕获/比较事件,产生控制更新", "EVENTSOURCE_COM"},
        {"产生触发事件", "EVENTSOURCE_TRIGGER"},
        {"产生刹车事件", "EventSourceBreak"},
    };
    // TIM2's event rows followed by further_events, with the prefix. EventSourceBreak becomes
    // TIM1_EventSourceBreak, which v23_renames maps to TIM1_EVENTSOURCE_BREAK.
    static constexpr ChoiceList event_list{tim2_events, further_events, "TIM1_"};

    // Serves both the flag status and the clear-flag panels. TIM2's flags are
    // a subset, but interleaved: the fourth channel's flags sit in both runs.
    static constexpr Choice flags[] = {
        {"更新标志", "TIM1_FLAG_UPDATE"},
        {"捕捉比较1标志", "TIM1_FLAG_CC1"},
        {"捕捉比较2标志", "TIM1_FLAG_CC2"},
        {"捕捉比较3标志", "TIM1_FLAG_CC3"},
        {"捕捉比较4标志", "TIM1_FLAG_CC4"},
        {"COM标志", "TIM1_FLAG_COM"},
        {"触发标志", "TIM1_FLAG_TRIGGER"},
        {"刹车标志", "TIM1_FLAG_BREAK"},
        {"捕获比较1重复捕获标志", "TIM1_FLAG_CC1OF"},
        {"捕获比较2重复捕获标志", "TIM1_FLAG_CC2OF"},
        {"捕获比较3重复捕获标志", "TIM1_FLAG_CC3OF"},
        {"捕获比较4重复捕获标志", "TIM1_FLAG_CC4OF"},
    };
    // Twelve full tokens and no prefix. Both the flag status panel and the clear-flag panel show
    // all twelve.
    static constexpr ChoiceList flag_list{flags};

    // What the shared entries call these lists.
    static constexpr const ChoiceList& channel_mode_list = output_compare_mode_list;
    // Both are references, so the shared entries see the very lists above. A change to
    // external_clock_sources therefore also changes the input trigger panel.
    static constexpr const ChoiceList& input_trigger_list = external_clock_source_list;
};
using tim = TimerEntries<Tim1>;

// ---- TIM1's own entries -----------------------------------------------------

// One long line; the panel's two-line static wraps it.
constexpr Record time_base_init[] = {
    entry("初始化TIM1时基单元"),
        prototype("void TIM1_TimeBaseInit(u16 TIM1_Prescaler, TIM1_CounterMode_TypeDef TIM1_CounterMode, "
                  "u16 TIM1_Period, u8 TIM1_RepetitionCounter);"),
        description(),
        group("参数1:预分频值"), text_field(1005, "0x0000"),
        group("参数2:计数模式"), choice(1004, Tim1::counter_mode_list),
        group("参数3:自动重装载值"), text_field(1014, "0x0000"),
        group("参数4:重复计数器值"), text_field(1015, "0x00"),
        returns(no_return),
        call(),
};

// Eight groups on boxes 1004 to 1010, with the pulse as text field 1014. The prototype is
// abbreviated to ".....", and V2.3 supplies the full one through v23_entries.
constexpr Record oc1_init[] = {
    entry("初始化捕获/比较通道1"),
        prototype("void TIM1_OC1Init(.....);"),
        description(),
        group("1:设置输出比较和PWM模式"), choice(1004, Tim1::output_compare_mode_list),
        group("2:禁止或启用输出比较"), choice(1005, Tim1::output_state_list),
        group("3:禁止或启用互补输出比较1"), choice(1006, Tim1::complementary_output_state_list),
        group("4:脉冲宽度值"), text_field(1014, "0x0000"),
        group("5:输出比较极性"), choice(1007, Tim1::output_polarity_list),
        group("6:互补输出比较极性"), choice(1008, Tim1::complementary_output_polarity_list),
        group("7:输出比较空闲状态"), choice(1009, Tim1::idle_state_list),
        group("8:互补输出比较空闲状态"), choice(1010, Tim1::complementary_idle_state_list),
        returns(no_return),
        call(),
};

// Channels 2 and 3 ("#"); the third caption names channel 1 on both.
constexpr Record oc_init[] = {
    entry("初始化捕获/比较通道#"),
        prototype("void TIMn_OC#Init(.....);"),
        description(),
        group("1:设置输出比较和PWM模式"), choice(1004, Tim1::output_compare_mode_list),
        group("2:禁止或启用捕获/比较输出"), choice(1005, Tim1::output_state_list),
        group("3:禁止或启用捕获/比较1互补输出"), choice(1006, Tim1::complementary_output_state_list),
        group("4:脉冲宽度值"), text_field(1014, "0x0000"),
        group("5:输出比较极性"), choice(1007, Tim1::output_polarity_list),
        group("6:互补输出比较极性"), choice(1008, Tim1::complementary_output_polarity_list),
        group("7:输出比较空闲状态"), choice(1009, Tim1::idle_state_list),
        group("8:互补输出比较空闲状态"), choice(1010, Tim1::complementary_idle_state_list),
        returns(no_return),
        call(),
};

// Channel 4 has no complementary output; its controls keep the ids of
// the other channels' panels.
constexpr Record oc4_init[] = {
    entry("初始化捕获/比较通道4"),
        prototype("void TIM1_OC4Init(.....);"),
        description(),
        group("1:设置输出比较和PWM模式"), choice(1004, Tim1::output_compare_mode_list),
        group("2:禁止或启用捕获/比较输出"), choice(1005, Tim1::output_state_list),
        group("3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("4:输出比较极性"), choice(1007, Tim1::output_polarity_list),
        group("5:输出比较空闲状态"), choice(1009, Tim1::idle_state_list),
        returns(no_return),
        call(),
};

constexpr Record bdtr_config[] = {
    entry("配置刹车功能和死区时间"),
        prototype("void TIM1_BDTRConfig(.....);"),
        description(),
        group("1:OSSIS空闲模式下\"关闭状态\""), choice(1004, Tim1::off_state_list),
        group("2:锁定设置"), choice(1005, Tim1::lock_level_list),
        group("3:死区时间(TIM1_DTR寄存器)"), text_field(1014, "0x00"),
        group("4:禁止或开启刹车功能"), choice(1006, Tim1::break_list),
        group("5:刹车输入电平"), choice(1007, Tim1::break_polarity_list),
        group("6:禁止或启用自动输出"), choice(1008, Tim1::automatic_output_list),
        returns(no_return),
        call(),
};

// The parameter is spelled Newstate, as in the library's prototype. V2.3 renames it to NewState in
// v23_entries.
constexpr auto ctrl_pwm_outputs = enable_bit_call(entry("允许或禁止主输出"),
    "void TIM1_CtrlPWMOutputs(FunctionalState Newstate);");

// The external trigger's three settings, on the clock mode and trigger panels.
constexpr Record external_trigger_groups[] = {
    group("1:外部触发预分频器"), choice(1004, Tim1::external_trigger_prescaler_list),
    group("2:外部触发极性"), choice(1005, Tim1::external_trigger_polarity_list),
    group("3:外部触发滤波器"), choice(1006, timer_input_filter_list),
};

// Clock modes 1 and 2, "#" the mode.
constexpr auto etr_clock_mode_config = groups_call(entry("配置TIM1外部时钟模式#"),
    "void TIM1_ETRClockMode#Config(.....);", external_trigger_groups);

// Uses the same three groups as etr_clock_mode_config, but with no "#" and no placeholder, so it
// is listed unspelled.
constexpr auto etr_config = groups_call(entry("配置TIM1外部触发"),
    "void TIM1_ETRConfig(.....);", external_trigger_groups);

// Three groups on boxes 1004 to 1006: the source from external_clock_source_list, then the common
// input polarity and the filter.
constexpr Record tix_external_clock_config[] = {
    entry("配置外部时钟触发"),
        prototype("void TIM1_TIxExternalClockConfig(.....);"),
        description(),
        group("1:触发源"), choice(1004, Tim1::external_clock_source_list),
        group("2:触发极性"), choice(1005, Tim1::input_polarity_list),
        group("3:触发滤波器"), choice(1006, timer_input_filter_list),
        returns(no_return),
        call(),
};

// The switch opens off. Its two texts replace the usual on and off words, the first standing for
// ENABLE, as on SPI's internal slave select.
constexpr auto select_hall_sensor = switch_call(entry("TI1选择(TIM1_CR2_TI1S)"),
    "void TIM1_SelectHallSensor(FunctionalState Newstate);", "参数1:选择",
    on_off(off, "CC1、CC2和CC3管脚经异或后连到TI1", "CC1输入管脚连到TI1(数字滤波器的输入)"), no_return_ascii);

// The prescaler text field is 1005 and the reload box is 1004, the same ids as time_base_init,
// even though here the text comes first.
constexpr auto prescaler_config = two_control_call(entry("设置TIM1预分频值"),
    "void TIM1_PrescalerConfig(\n     u16 Prescaler, TIM1_PSCReloadMode_TypeDef TIM1_PSCReloadMode);",
    "参数1:预分频值(TIM1->PSCR)", text_field(1005, "0x0000"), "参数2:产生更新事件(TIM1_EGR_UG)",
    choice(1004, Tim1::prescaler_reload_list));

// Shows counter_mode_config_list, so this panel writes the old spelling of the second
// centre-aligned mode until V2.3 renames it.
constexpr auto counter_mode_config = choice_call(entry("设置TIM1计数模式"),
    "void TIM1_CounterModeConfig(\n     TIM1_CounterMode_TypeDef TIM1_CounterMode);", "参数1: 模式",
    Tim1::counter_mode_config_list, no_return_ascii);

// Another Newstate switch that V2.3 renames to NewState.
constexpr auto select_com = enable_bit_call(entry("捕获/比较控制位的更新控制选择(TIM1_CR2_COMS)"),
    "void TIM1_SelectCOM(FunctionalState Newstate);");

// Passes no description lines, so its description is the entry's label.
constexpr auto oc1n_polarity_config = choice_call(entry("输出比较1互补极性(TIM1_CCER1_CC1NP)"),
    "void TIM1_OC1NPolarityConfig(\n     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity);", "参数1: 极性",
    Tim1::oc1n_polarity_list, no_return_ascii);

// The description names TIM1_CCER1_CC2NP while the label names TIM1_CCER2_CC2NP. Each text is kept
// as given.
constexpr auto oc2n_polarity_config = choice_call(entry("输出比较2互补极性(TIM1_CCER2_CC2NP)"),
    "void TIM1_OC2NPolarityConfig(\n     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity);", "参数1: 极性",
    Tim1::oc2n_polarity_list, no_return_ascii, "输出比较2互补极性(TIM1_CCER1_CC2NP)");

// The description names TIM1_CCER2_CC3NP while the label names TIM1_CCER3_CC3NP.
constexpr auto oc3n_polarity_config = choice_call(entry("输出比较3互补极性(TIM1_CCER3_CC3NP)"),
    "void TIM1_OC3NPolarityConfig(\n     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity);", "参数1: 极性",
    Tim1::oc3n_polarity_list, no_return_ascii, "输出比较3互补极性(TIM1_CCER2_CC3NP)");

// The description names TIM1_CCER2_CC4P while the label names TIM1_CCER4_CC4P.
constexpr auto oc4_polarity_config = choice_call(entry("输出比较4极性(TIM1_CCER4_CC4P)"),
    "void TIM1_OC4PolarityConfig(\n     TIM1_OCPolarity_TypeDef TIM1_OCPolarity);", "参数1: 极性",
    Tim1::oc4_polarity_list, no_return_ascii, "输出比较4极性(TIM1_CCER2_CC4P)");

// The channel box is 1004, and the switch opens on, with 使能 and 禁止 in place of the usual words.
// V2.3 withdraws channel 4 from the box.
constexpr auto ccxn_cmd = two_control_call(entry("输入捕获/比较互补输出使能(TIM1_CCERx_CCxNE)"),
    "void TIM1_CCxNCmd(TIM1_Channel_TypeDef TIM1_Channel,\n                  FunctionalState Newstate);",
    "参数1: 通道", choice(1004, Tim1::channel_list), "参数2: 状态", on_off(on, "使能", "禁止"));

// A 16-bit read written into u16_value, with the shared u16 return line.
constexpr auto get_prescaler = value_read(entry("获取TIM1预分频值"),
    "u16 TIM1_GetPrescaler(void);", u16_return, "u16_value");

// Only TIM1 has the fast output compare, on each of its four channels.
constexpr auto oc_fast_config = enable_bit_call(entry("输出比较#快速使能(TIMn_CCMR#_OC#FE)"),
    "void TIMn_OC#FastConfig(FunctionalState Newstate);");

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::spelled<tim::deinit>,                                     // TIM1_DeInit
    time_base_init,                                                // TIM1_TimeBaseInit
    oc1_init,                                                      // TIM1_OC1Init
    tim::spelled<oc_init, '2'>,                                    // TIM1_OC2Init
    tim::spelled<oc_init, '3'>,                                    // TIM1_OC3Init
    oc4_init,                                                      // TIM1_OC4Init
    bdtr_config,                                                   // TIM1_BDTRConfig
    tim::spelled<tim::ic_init>,                                    // TIM1_ICInit
    tim::spelled<tim::pwmi_config>,                                // TIM1_PWMIConfig
    tim::spelled<tim::cmd>,                                        // TIM1_Cmd
    ctrl_pwm_outputs,                                              // TIM1_CtrlPWMOutputs
    tim::spelled<tim::it_config_trailing_blank>,                   // TIM1_ITConfig
    tim::spelled<tim::internal_clock_config>,                      // TIM1_InternalClockConfig
    tim::spelled<etr_clock_mode_config, '1'>,                      // TIM1_ETRClockMode1Config
    tim::spelled<etr_clock_mode_config, '2'>,                      // TIM1_ETRClockMode2Config
    etr_config,                                                    // TIM1_ETRConfig
    tix_external_clock_config,                                     // TIM1_TIxExternalClockConfig
    tim::spelled<tim::select_input_trigger>,                       // TIM1_SelectInputTrigger
    tim::spelled<tim::update_disable_config>,                      // TIM1_UpdateDisableConfig
    tim::spelled<tim::update_request_config>,                      // TIM1_UpdateRequestConfig
    select_hall_sensor,                                            // TIM1_SelectHallSensor
    tim::spelled<tim::select_one_pulse_mode>,                      // TIM1_SelectOnePulseMode
    tim::spelled<tim::select_output_trigger>,                      // TIM1_SelectOutputTrigger
    tim::spelled<tim::select_slave_mode>,                          // TIM1_SelectSlaveMode
    tim::spelled<tim::select_master_slave_mode>,                   // TIM1_SelectMasterSlaveMode
    tim::spelled<tim::encoder_interface_config>,                   // TIM1_EncoderInterfaceConfig
    prescaler_config,                                              // TIM1_PrescalerConfig
    counter_mode_config,                                           // TIM1_CounterModeConfig
    tim::spelled<tim::forced_oc_config, '1'>,                      // TIM1_ForcedOC1Config
    tim::spelled<tim::forced_oc_config, '2'>,                      // TIM1_ForcedOC2Config
    tim::spelled<tim::forced_oc_config, '3'>,                      // TIM1_ForcedOC3Config
    tim::spelled<tim::forced_oc_config, '4'>,                      // TIM1_ForcedOC4Config
    tim::spelled<tim::arr_preload_config>,                         // TIM1_ARRPreloadConfig
    select_com,                                                    // TIM1_SelectCOM
    tim::spelled<tim::cc_preload_control>,                         // TIM1_CCPreloadControl
    tim::spelled<tim::oc_preload_config, '1'>,                     // TIM1_OC1PreloadConfig
    tim::spelled<tim::oc_preload_config, '2'>,                     // TIM1_OC2PreloadConfig
    tim::spelled<tim::oc_preload_config, '3'>,                     // TIM1_OC3PreloadConfig
    tim::spelled<tim::oc_preload_config, '4'>,                     // TIM1_OC4PreloadConfig
    tim::spelled<oc_fast_config, '1'>,                             // TIM1_OC1FastConfig
    tim::spelled<oc_fast_config, '2'>,                             // TIM1_OC2FastConfig
    tim::spelled<oc_fast_config, '3'>,                             // TIM1_OC3FastConfig
    tim::spelled<oc_fast_config, '4'>,                             // TIM1_OC4FastConfig
    tim::spelled<tim::generate_event>,                             // TIM1_GenerateEvent
    tim::spelled<tim::oc1_polarity_config>,                        // TIM1_OC1PolarityConfig
    oc1n_polarity_config,                                          // TIM1_OC1NPolarityConfig
    tim::spelled<tim::oc2_polarity_config>,                        // TIM1_OC2PolarityConfig
    oc2n_polarity_config,                                          // TIM1_OC2NPolarityConfig
    tim::spelled<tim::oc3_polarity_config>,                        // TIM1_OC3PolarityConfig
    oc3n_polarity_config,                                          // TIM1_OC3NPolarityConfig
    oc4_polarity_config,                                           // TIM1_OC4PolarityConfig
    tim::spelled<tim::ccx_cmd>,                                    // TIM1_CCxCmd
    ccxn_cmd,                                                      // TIM1_CCxNCmd
    tim::spelled<tim::select_ocxm>,                                // TIM1_SelectOCxM
    tim::spelled<tim::set_counter>,                                // TIM1_SetCounter
    tim::spelled<tim::set_autoreload>,                             // TIM1_SetAutoreload
    tim::spelled<tim::set_compare, '1'>,                           // TIM1_SetCompare1
    tim::spelled<tim::set_compare, '2'>,                           // TIM1_SetCompare2
    tim::spelled<tim::set_compare, '3'>,                           // TIM1_SetCompare3
    tim::spelled<tim::set_compare, '4'>,                           // TIM1_SetCompare4
    tim::spelled<tim::set_ic_prescaler, '1'>,                      // TIM1_SetIC1Prescaler
    tim::spelled<tim::set_ic_prescaler, '2'>,                      // TIM1_SetIC2Prescaler
    tim::spelled<tim::set_ic_prescaler, '3'>,                      // TIM1_SetIC3Prescaler
    tim::spelled<tim::set_ic_prescaler, '4'>,                      // TIM1_SetIC4Prescaler
    tim::get_capture<'1'>,                                         // TIM1_GetCapture1
    tim::get_capture<'2'>,                                         // TIM1_GetCapture2
    tim::get_capture<'3'>,                                         // TIM1_GetCapture3
    tim::get_capture<'4'>,                                         // TIM1_GetCapture4
    tim::spelled<tim::get_counter>,                                // TIM1_GetCounter
    get_prescaler,                                                 // TIM1_GetPrescaler
    tim::spelled<tim::get_flag_status>,                            // TIM1_GetFlagStatus
    tim::spelled<tim::clear_flag>,                                 // TIM1_ClearFlag
    tim::spelled<tim::get_it_status>,                              // TIM1_GetITStatus
    tim::spelled<tim::clear_it_pending_bit>);  // TIM1_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr TokenRename v23_renames[] = {
    {"TIM1_IT_CCUpdate", "TIM1_IT_COM"},
    {"TIM1_CounterMode_CenterAligned2", "TIM1_COUNTERMODE_CENTERALIGNED2"},
    {"TIM1_EventSourceBreak", "TIM1_EVENTSOURCE_BREAK"},
};
// The trigger sources by the trigger type's own names (the same values).
constexpr TokenRename v23_trigger_names[] = {
    {"TIM1_TIXEXTERNALCLK1SOURCE_TI1ED", "TIM1_TS_TI1F_ED"},
    {"TIM1_TIXEXTERNALCLK1SOURCE_TI1", "TIM1_TS_TI1FP1"},
    {"TIM1_TIXEXTERNALCLK1SOURCE_TI2", "TIM1_TS_TI2FP2"},
};
// Three sources that V2.3 appends to box 1004 of TIM1_SelectInputTrigger, in addition to the three
// renamed TS tokens.
constexpr Choice v23_triggers[] = {
    {"TIM6的触发输出(TRGO)", "TIM1_TS_TIM6"},
    {"TIM5的触发输出(TRGO)", "TIM1_TS_TIM5"},
    {"滤波后的外部触发输入(ETRF)", "TIM1_TS_ETRF"},
};
// Two rows that V2.3 adds to box 1005 of TIM1_SelectOCxM.
constexpr Choice v23_forced_actions[] = {
    {"强制为有效电平。强制OC1REF为高", "TIM1_FORCEDACTION_ACTIVE"},
    {"强制为无效电平。强制OC1REF为低", "TIM1_FORCEDACTION_INACTIVE"},
};
// Input capture pairs only channels 1 and 2; channel 4 has no complementary output.
constexpr std::string_view v23_channels_3_4[] = {"TIM1_CHANNEL_3", "TIM1_CHANNEL_4"};
// Withdrawn from TIM1_CCxNCmd.
constexpr std::string_view v23_channel_4[] = {"TIM1_CHANNEL_4"};
// The functions are named in full, TIM1_ included, and the controls by their ids. Each pair must
// match a spelled panel, such as box 1004 of TIM1_PWMIConfig, or the change finds nothing to act
// on.
constexpr BoxChange v23_boxes[] = {
    {.function = "TIM1_PWMIConfig", .control = 1004, .withdrawn = v23_channels_3_4},
    {.function = "TIM1_SelectInputTrigger", .control = 1004, .added = v23_triggers, .renamed = v23_trigger_names},
    {.function = "TIM1_CCxNCmd", .control = 1004, .withdrawn = v23_channel_4},
    {.function = "TIM1_SelectOCxM", .control = 1005, .added = v23_forced_actions},
};
// Gives full prototypes to the panels written with ".....", plus the shared ones such as ICInit
// and EncoderInterfaceConfig. It also gives parameter names: NewState for each Newstate switch,
// and two comma-separated names for CCxCmd and CCxNCmd.
constexpr EntryChange v23_entries[] = {
    {.function = "TIM1_OC1Init",
     .prototype = "void TIM1_OC1Init(TIM1_OCMode_TypeDef TIM1_OCMode,\n"
                  "     TIM1_OutputState_TypeDef TIM1_OutputState,\n"
                  "     TIM1_OutputNState_TypeDef TIM1_OutputNState,\n"
                  "     uint16_t TIM1_Pulse, TIM1_OCPolarity_TypeDef TIM1_OCPolarity,\n"
                  "     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity,\n"
                  "     TIM1_OCIdleState_TypeDef TIM1_OCIdleState,\n"
                  "     TIM1_OCNIdleState_TypeDef TIM1_OCNIdleState);"},
    {.function = "TIM1_OC2Init",
     .prototype = "void TIM1_OC2Init(TIM1_OCMode_TypeDef TIM1_OCMode,\n"
                  "     TIM1_OutputState_TypeDef TIM1_OutputState,\n"
                  "     TIM1_OutputNState_TypeDef TIM1_OutputNState,\n"
                  "     uint16_t TIM1_Pulse, TIM1_OCPolarity_TypeDef TIM1_OCPolarity,\n"
                  "     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity,\n"
                  "     TIM1_OCIdleState_TypeDef TIM1_OCIdleState,\n"
                  "     TIM1_OCNIdleState_TypeDef TIM1_OCNIdleState);"},
    {.function = "TIM1_OC3Init",
     .prototype = "void TIM1_OC3Init(TIM1_OCMode_TypeDef TIM1_OCMode,\n"
                  "     TIM1_OutputState_TypeDef TIM1_OutputState,\n"
                  "     TIM1_OutputNState_TypeDef TIM1_OutputNState,\n"
                  "     uint16_t TIM1_Pulse, TIM1_OCPolarity_TypeDef TIM1_OCPolarity,\n"
                  "     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity,\n"
                  "     TIM1_OCIdleState_TypeDef TIM1_OCIdleState,\n"
                  "     TIM1_OCNIdleState_TypeDef TIM1_OCNIdleState);"},
    {.function = "TIM1_OC4Init",
     .prototype = "void TIM1_OC4Init(TIM1_OCMode_TypeDef TIM1_OCMode,\n"
                  "     TIM1_OutputState_TypeDef TIM1_OutputState,\n"
                  "     uint16_t TIM1_Pulse, TIM1_OCPolarity_TypeDef TIM1_OCPolarity,\n"
                  "     TIM1_OCIdleState_TypeDef TIM1_OCIdleState);"},
    {.function = "TIM1_BDTRConfig",
     .prototype = "void TIM1_BDTRConfig(TIM1_OSSIState_TypeDef TIM1_OSSIState,\n"
                  "     TIM1_LockLevel_TypeDef TIM1_LockLevel, uint8_t TIM1_DeadTime,\n"
                  "     TIM1_BreakState_TypeDef TIM1_Break,\n"
                  "     TIM1_BreakPolarity_TypeDef TIM1_BreakPolarity,\n"
                  "     TIM1_AutomaticOutput_TypeDef TIM1_AutomaticOutput);"},
    {.function = "TIM1_ICInit",
     .prototype = "void TIM1_ICInit(TIM1_Channel_TypeDef TIM1_Channel,\n"
                  "     TIM1_ICPolarity_TypeDef TIM1_ICPolarity,\n"
                  "     TIM1_ICSelection_TypeDef TIM1_ICSelection,\n"
                  "     TIM1_ICPSC_TypeDef TIM1_ICPrescaler, uint8_t TIM1_ICFilter);"},
    {.function = "TIM1_PWMIConfig",
     .prototype = "void TIM1_PWMIConfig(TIM1_Channel_TypeDef TIM1_Channel,\n"
                  "     TIM1_ICPolarity_TypeDef TIM1_ICPolarity,\n"
                  "     TIM1_ICSelection_TypeDef TIM1_ICSelection,\n"
                  "     TIM1_ICPSC_TypeDef TIM1_ICPrescaler, uint8_t TIM1_ICFilter);"},
    {.function = "TIM1_ETRClockMode1Config",
     .prototype = "void TIM1_ETRClockMode1Config(\n"
                  "     TIM1_ExtTRGPSC_TypeDef TIM1_ExtTRGPrescaler,\n"
                  "     TIM1_ExtTRGPolarity_TypeDef TIM1_ExtTRGPolarity,\n"
                  "     uint8_t ExtTRGFilter);"},
    {.function = "TIM1_ETRClockMode2Config",
     .prototype = "void TIM1_ETRClockMode2Config(\n"
                  "     TIM1_ExtTRGPSC_TypeDef TIM1_ExtTRGPrescaler,\n"
                  "     TIM1_ExtTRGPolarity_TypeDef TIM1_ExtTRGPolarity,\n"
                  "     uint8_t ExtTRGFilter);"},
    {.function = "TIM1_ETRConfig",
     .prototype = "void TIM1_ETRConfig(TIM1_ExtTRGPSC_TypeDef TIM1_ExtTRGPrescaler,\n"
                  "     TIM1_ExtTRGPolarity_TypeDef TIM1_ExtTRGPolarity,\n"
                  "     uint8_t ExtTRGFilter);"},
    {.function = "TIM1_TIxExternalClockConfig",
     .prototype = "void TIM1_TIxExternalClockConfig(\n"
                  "     TIM1_TIxExternalCLK1Source_TypeDef TIM1_TIxExternalCLKSource,\n"
                  "     TIM1_ICPolarity_TypeDef TIM1_ICPolarity, uint8_t ICFilter);"},
    {.function = "TIM1_SelectInputTrigger",
     .prototype = "void TIM1_SelectInputTrigger(\n"
                  "     TIM1_TS_TypeDef TIM1_InputTriggerSource);"},
    {.function = "TIM1_EncoderInterfaceConfig",
     .prototype = "void TIM1_EncoderInterfaceConfig(\n"
                  "     TIM1_EncoderMode_TypeDef TIM1_EncoderMode,\n"
                  "     TIM1_ICPolarity_TypeDef TIM1_IC1Polarity,\n"
                  "     TIM1_ICPolarity_TypeDef TIM1_IC2Polarity);"},
    {.function = "TIM1_CtrlPWMOutputs", .parameter_names = "NewState"},
    {.function = "TIM1_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM1_SelectHallSensor", .parameter_names = "NewState"},
    {.function = "TIM1_ARRPreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM1_SelectCOM", .parameter_names = "NewState"},
    {.function = "TIM1_CCPreloadControl", .parameter_names = "NewState"},
    {.function = "TIM1_OC1PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC2PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC3PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC4PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC1FastConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC2FastConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC3FastConfig", .parameter_names = "NewState"},
    {.function = "TIM1_OC4FastConfig", .parameter_names = "NewState"},
    {.function = "TIM1_CCxCmd", .parameter_names = "TIM1_Channel, NewState"},
    {.function = "TIM1_CCxNCmd", .parameter_names = "TIM1_Channel, NewState"},
};
// v23_renames is given without a function name, whereas the trigger renames sit inside the
// BoxChange of TIM1_SelectInputTrigger alone.
constexpr EditionChanges v23{.renames = v23_renames, .boxes = v23_boxes, .entries = v23_entries};

}  // namespace

// Takes the records spelled for module '1' and the V2.3 changes above.
const Module tim1{.label = "定时器1(TIM1)", .name = "TIM1", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
