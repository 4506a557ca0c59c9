// TIM1: the advanced timer. Time base, four output compare channels (three
// with complementary outputs), break and dead time, input capture, the clock
// and trigger controller, the encoder interface, flags and interrupts.
#include <span>

#include "modules/modules.h"
#include "modules/tim1.h"
#include "modules/tim2.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// The time base panel writes the upper-case identifiers; the counter mode
// panel keeps the library's older spelling of the second centre-aligned mode.
constexpr Choice counter_modes[] = {
    {"向上计数", "TIM1_COUNTERMODE_UP"},
    {"向下计数", "TIM1_COUNTERMODE_DOWN"},
    {"中央对齐模式1", "TIM1_COUNTERMODE_CENTERALIGNED1"},
    {"中央对齐模式2", "TIM1_COUNTERMODE_CENTERALIGNED2"},
    {"中央对齐模式3", "TIM1_COUNTERMODE_CENTERALIGNED3"},
};
constexpr ChoiceList counter_mode_list{counter_modes};
constexpr Choice counter_mode_center_aligned2_old[] = {
    {"中央对齐模式2", "TIM1_CounterMode_CenterAligned2"},
};
constexpr ChoiceList counter_mode_config_list{
    std::span{counter_modes}.first(3), counter_mode_center_aligned2_old, std::span{counter_modes}.subspan(4)};

constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, "TIM1_"};
constexpr ChoiceList output_state_list{tim2_output_states, "TIM1_"};
constexpr ChoiceList output_polarity_list{tim2_output_polarities, "TIM1_"};

constexpr Choice complementary_output_states[] = {
    {"禁止", "TIM1_OUTPUTNSTATE_DISABLE"},
    {"启用", "TIM1_OUTPUTNSTATE_ENABLE"},
};
constexpr ChoiceList complementary_output_state_list{complementary_output_states};

constexpr Choice complementary_output_polarities[] = {
    {"高电平", "TIM1_OCNPOLARITY_HIGH"},
    {"低电平", "TIM1_OCNPOLARITY_LOW"},
};
constexpr ChoiceList complementary_output_polarity_list{complementary_output_polarities};

constexpr Choice idle_states[] = {
    {"置位", "TIM1_OCIDLESTATE_SET"},
    {"复位", "TIM1_OCIDLESTATE_RESET"},
};
constexpr ChoiceList idle_state_list{idle_states};

constexpr Choice complementary_idle_states[] = {
    {"置位", "TIM1_OCNIDLESTATE_SET"},
    {"复位", "TIM1_OCNIDLESTATE_RESET"},
};
constexpr ChoiceList complementary_idle_state_list{complementary_idle_states};

constexpr Choice off_states[] = {
    {"禁止OC/OCN输出(OC/OCN使能输出信号=0)", "TIM1_OSSISTATE_DISABLE"},
    {"CCiE=1或CCiNE=1,OC/OCN先输出空闲电平,后OC/OCN使能输出信号=1", "TIM1_OSSISTATE_ENABLE"},
};
constexpr ChoiceList off_state_list{off_states};

constexpr Choice lock_levels[] = {
    {"锁定关闭", "TIM1_LOCKLEVEL_OFF"},
    {"锁定级别1", "TIM1_LOCKLEVEL_1"},
    {"锁定级别2", "TIM1_LOCKLEVEL_2"},
    {"锁定级别3", "TIM1_LOCKLEVEL_3"},
};
constexpr ChoiceList lock_level_list{lock_levels};

constexpr Choice break_states[] = {
    {"启用", "TIM1_BREAK_ENABLE"},
    {"禁止", "TIM1_BREAK_DISABLE"},
};
constexpr ChoiceList break_list{break_states};

constexpr Choice break_polarities[] = {
    {"低电平", "TIM1_BREAKPOLARITY_LOW"},
    {"高电平", "TIM1_BREAKPOLARITY_HIGH"},
};
constexpr ChoiceList break_polarity_list{break_polarities};

constexpr Choice automatic_outputs[] = {
    {"启用", "TIM1_AUTOMATICOUTPUT_ENABLE"},
    {"禁止", "TIM1_AUTOMATICOUTPUT_DISABLE"},
};
constexpr ChoiceList automatic_output_list{automatic_outputs};

// TIM2's three channels and the fourth that only TIM1 has.
constexpr Choice fourth_channel[] = {{"通道4", "CHANNEL_4"}};
constexpr ChoiceList channel_list{tim2_channels, fourth_channel, "TIM1_"};

constexpr ChoiceList update_source_list{timer_update_sources, "TIM1_"};
constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, "TIM1_"};
constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM1_"};
constexpr ChoiceList forced_action_list{timer_forced_actions, "TIM1_"};

// The single polarity panels name their own channel.
constexpr ChoiceList oc1_polarity_list{tim2_channel_polarities, "TIM1_"};
constexpr ChoiceList oc2_polarity_list{tim1_oc2_polarities, "TIM1_"};
constexpr ChoiceList oc3_polarity_list{tim1_oc3_polarities, "TIM1_"};
constexpr ChoiceList oc4_polarity_list{tim1_oc4_polarities, "TIM1_"};

constexpr Choice oc1n_polarities[] = {
    {"OC1N低电平有效", "TIM1_OCNPOLARITY_LOW"},
    {"OC1N高电平有效", "TIM1_OCNPOLARITY_HIGH"},
};
constexpr Choice oc2n_polarities[] = {
    {"OC2N低电平有效", "TIM1_OCNPOLARITY_LOW"},
    {"OC2N高电平有效", "TIM1_OCNPOLARITY_HIGH"},
};
constexpr Choice oc3n_polarities[] = {
    {"OC3N低电平有效", "TIM1_OCNPOLARITY_LOW"},
    {"OC3N高电平有效", "TIM1_OCNPOLARITY_HIGH"},
};
constexpr ChoiceList oc1n_polarity_list{oc1n_polarities};
constexpr ChoiceList oc2n_polarity_list{oc2n_polarities};
constexpr ChoiceList oc3n_polarity_list{oc3n_polarities};

constexpr ChoiceList input_polarity_list{tim2_input_polarities, "TIM1_"};
constexpr ChoiceList input_selection_list{tim2_input_selections, "TIM1_"};
constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, "TIM1_"};

// TIM2's interrupts, then those of the fourth channel, the commutation
// (older spelling), the trigger and the break.
constexpr Choice further_interrupts[] = {
    {"捕捉比较4中断", "IT_CC4"},
    {"捕捉比较更新中断", "IT_CCUpdate"},
    {"TRGI触发中断", "IT_TRIGGER"},
    {"刹车中断", "IT_BREAK"},
};
constexpr ChoiceList interrupt_list{tim2_interrupts, further_interrupts, "TIM1_"};

constexpr Choice external_trigger_prescalers[] = {
    {"预分频器关闭", "TIM1_EXTTRGPSC_OFF"},
    {"EPRP的频率/2", "TIM1_EXTTRGPSC_DIV2"},
    {"EPRP的频率/4", "TIM1_EXTTRGPSC_DIV4"},
    {"EPRP的频率/8", "TIM1_EXTTRGPSC_DIV8"},
};
constexpr ChoiceList external_trigger_prescaler_list{external_trigger_prescalers};

// The library's NONINVERTED is active high or rising, INVERTED active low or
// falling: each text writes the identifier that does what it says.
constexpr Choice external_trigger_polarities[] = {
    {"高电平或上升沿", "TIM1_EXTTRGPOLARITY_NONINVERTED"},
    {"低电平或下降沿", "TIM1_EXTTRGPOLARITY_INVERTED"},
};
constexpr ChoiceList external_trigger_polarity_list{external_trigger_polarities};

// Serves both the external clock panel and the input trigger panel.
constexpr Choice external_clock_sources[] = {
    {"TI1的边沿检测器(TI1F_ED)", "TIM1_TIXEXTERNALCLK1SOURCE_TI1ED"},
    {"滤波后的定时器输入1(TI1FP1)", "TIM1_TIXEXTERNALCLK1SOURCE_TI1"},
    {"滤波后的定时器输入2(TI2FP2)", "TIM1_TIXEXTERNALCLK1SOURCE_TI2"},
};
constexpr ChoiceList external_clock_source_list{external_clock_sources};

constexpr ChoiceList trigger_output_list{tim1_trigger_outputs, "TIM1_"};
constexpr ChoiceList slave_mode_list{tim1_slave_modes, "TIM1_"};
constexpr ChoiceList encoder_mode_list{tim1_encoder_modes, "TIM1_"};
constexpr ChoiceList encoder_polarity_list{tim1_encoder_polarities, "TIM1_"};

// TIM2's events, then the fourth channel, commutation, trigger and break
// (the last in the library's older spelling).
constexpr Choice further_events[] = {
    {"产生捕获/比较4事件", "EVENTSOURCE_CC4"},
    {"捕获/比较事件,产生控制更新", "EVENTSOURCE_COM"},
    {"产生触发事件", "EVENTSOURCE_TRIGGER"},
    {"产生刹车事件", "EventSourceBreak"},
};
constexpr ChoiceList event_list{tim2_events, further_events, "TIM1_"};

// Serves both the flag status and the clear-flag panels. TIM2's flags are
// a subset, but interleaved: the fourth channel's flags sit in both runs.
constexpr Choice flags[] = {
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
constexpr ChoiceList flag_list{flags};

// Both colons occur: the full-width one on most panels, the ASCII one on the
// switch, mode and polarity panels.
constexpr const char* no_return = "返回值：无";
constexpr const char* no_return_ascii = "返回值:无";
constexpr const char* u16_return = "返回值：十六位无符号数值";
constexpr const char* status_return = "返回值：置位状态";

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("恢复TIM1相关寄存器到默认值", "TIM1_DeInit", {.template_id = 289, .clipboard_block = 100}),
        prototype("void TIM1_DeInit(void);"),
        description("恢复 TIM1 寄存器到默认值"),
        no_params(),
        returns(no_return),
        call("TIM1_DeInit"),

    // One long line; the panel's two-line static wraps it.
    entry("初始化TIM1时基单元", "TIM1_TimeBaseInit", {.template_id = 290, .clipboard_block = 300}),
        prototype("void TIM1_TimeBaseInit(u16 TIM1_Prescaler, TIM1_CounterMode_TypeDef TIM1_CounterMode, "
                  "u16 TIM1_Period, u8 TIM1_RepetitionCounter);"),
        description("初始化TIM1时基单元"),
        group("参数1:预分频值"), text_field(1005, "0x0000"),
        group("参数2:计数模式"), choice(1004, counter_mode_list),
        group("参数3:自动重装载值"), text_field(1014, "0x0000"),
        group("参数4:重复计数器值"), text_field(1015, "0x00"),
        returns(no_return),
        call("TIM1_TimeBaseInit"),

    entry("初始化捕获/比较通道1", "TIM1_OC1Init", {.template_id = 274, .clipboard_block = 300}),
        prototype("void TIM1_OC1Init(.....);"),
        description("初始化捕获/比较通道1"),
        group("1:设置输出比较和PWM模式"), choice(1004, output_compare_mode_list),
        group("2:禁止或启用输出比较"), choice(1005, output_state_list),
        group("3:禁止或启用互补输出比较1"), choice(1006, complementary_output_state_list),
        group("4:脉冲宽度值"), text_field(1014, "0x0000"),
        group("5:输出比较极性"), choice(1007, output_polarity_list),
        group("6:互补输出比较极性"), choice(1008, complementary_output_polarity_list),
        group("7:输出比较空闲状态"), choice(1009, idle_state_list),
        group("8:互补输出比较空闲状态"), choice(1010, complementary_idle_state_list),
        returns(no_return),
        call("TIM1_OC1Init"),

    entry("初始化捕获/比较通道2", "TIM1_OC2Init", {.template_id = 292, .clipboard_block = 300}),
        prototype("void TIM1_OC2Init(.....);"),
        description("初始化捕获/比较通道2"),
        group("1:设置输出比较和PWM模式"), choice(1004, output_compare_mode_list),
        group("2:禁止或启用捕获/比较输出"), choice(1005, output_state_list),
        group("3:禁止或启用捕获/比较1互补输出"), choice(1006, complementary_output_state_list),
        group("4:脉冲宽度值"), text_field(1014, "0x0000"),
        group("5:输出比较极性"), choice(1007, output_polarity_list),
        group("6:互补输出比较极性"), choice(1008, complementary_output_polarity_list),
        group("7:输出比较空闲状态"), choice(1009, idle_state_list),
        group("8:互补输出比较空闲状态"), choice(1010, complementary_idle_state_list),
        returns(no_return),
        call("TIM1_OC2Init"),

    // The third channel's panel names channel 1 in its third caption, as the
    // second channel's does.
    entry("初始化捕获/比较通道3", "TIM1_OC3Init", {.template_id = 293, .clipboard_block = 300}),
        prototype("void TIM1_OC3Init(.....);"),
        description("初始化捕获/比较通道3"),
        group("1:设置输出比较和PWM模式"), choice(1004, output_compare_mode_list),
        group("2:禁止或启用捕获/比较输出"), choice(1005, output_state_list),
        group("3:禁止或启用捕获/比较1互补输出"), choice(1006, complementary_output_state_list),
        group("4:脉冲宽度值"), text_field(1014, "0x0000"),
        group("5:输出比较极性"), choice(1007, output_polarity_list),
        group("6:互补输出比较极性"), choice(1008, complementary_output_polarity_list),
        group("7:输出比较空闲状态"), choice(1009, idle_state_list),
        group("8:互补输出比较空闲状态"), choice(1010, complementary_idle_state_list),
        returns(no_return),
        call("TIM1_OC3Init"),

    // Channel 4 has no complementary output; its controls keep the ids of
    // the other channels' panels.
    entry("初始化捕获/比较通道4", "TIM1_OC4Init", {.template_id = 294, .clipboard_block = 300}),
        prototype("void TIM1_OC4Init(.....);"),
        description("初始化捕获/比较通道4"),
        group("1:设置输出比较和PWM模式"), choice(1004, output_compare_mode_list),
        group("2:禁止或启用捕获/比较输出"), choice(1005, output_state_list),
        group("3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("4:输出比较极性"), choice(1007, output_polarity_list),
        group("5:输出比较空闲状态"), choice(1009, idle_state_list),
        returns(no_return),
        call("TIM1_OC4Init"),

    entry("配置刹车功能和死区时间", "TIM1_BDTRConfig", {.template_id = 295, .clipboard_block = 300}),
        prototype("void TIM1_BDTRConfig(.....);"),
        description("配置刹车功能和死区时间"),
        group("1:OSSIS空闲模式下\"关闭状态\""), choice(1004, off_state_list),
        group("2:锁定设置"), choice(1005, lock_level_list),
        group("3:死区时间(TIM1_DTR寄存器)"), text_field(1014, "0x00"),
        group("4:禁止或开启刹车功能"), choice(1006, break_list),
        group("5:刹车输入电平"), choice(1007, break_polarity_list),
        group("6:禁止或启用自动输出"), choice(1008, automatic_output_list),
        returns(no_return),
        call("TIM1_BDTRConfig"),

    entry("输入捕获设置", "TIM1_ICInit", {.template_id = 296, .clipboard_block = 300}),
        prototype("void TIM1_ICInit(.....);"),
        description("输入捕获设置"),
        group("1:输入捕获通道"), choice(1004, channel_list),
        group("2:捕捉极性"), choice(1005, input_polarity_list),
        group("3:捕获输入脚"), choice(1006, input_selection_list),
        group("4:捕捉预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        call("TIM1_ICInit"),

    entry("配置PWM输入模式", "TIM1_PWMIConfig", {.template_id = 297, .clipboard_block = 300}),
        prototype("void TIM1_PWMIConfig(.....);"),
        description("配置PWM输入模式"),
        group("1:通道"), choice(1004, channel_list),
        group("2:极性"), choice(1005, input_polarity_list),
        group("3:输入脚"), choice(1006, input_selection_list),
        group("4:预分频"), choice(1007, input_prescaler_list),
        group("5:滤波频率,N个事件后触发"), choice(1008, timer_input_filter_list),
        returns(no_return),
        call("TIM1_PWMIConfig"),

    entry("启用或关闭定时器1", "TIM1_Cmd", {.template_id = 298, .clipboard_block = 100}),
        prototype("void TIM1_Cmd(FunctionalState NewState);"),
        description("启用或关闭定时器1"),
        group("参数1:状态"), on_off(off),
        returns(no_return_ascii),
        call("TIM1_Cmd"),

    entry("允许或禁止主输出", "TIM1_CtrlPWMOutputs", {.template_id = 299, .clipboard_block = 100}),
        prototype("void TIM1_CtrlPWMOutputs(FunctionalState Newstate);"),
        description("允许或禁止主输出"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_CtrlPWMOutputs"),

    entry("中断配置", "TIM1_ITConfig", {.template_id = 300, .clipboard_block = 100}),
        prototype("void TIM1_ITConfig(TIM1_IT_TypeDef TIM1_IT, \n"
                  "                   FunctionalState NewState);"),
        description("中断配置"),
        group("参数1: 中断"), choice(1004, interrupt_list),
        group("参数2: 状态"), on_off(on),
        returns(no_return),
        call("TIM1_ITConfig"),

    entry("禁止时钟/触发控制器", "TIM1_InternalClockConfig", {.template_id = 301, .clipboard_block = 100}),
        prototype("void TIM1_InternalClockConfig(void);"),
        description("禁止时钟/触发控制器"),
        no_params(),
        returns(no_return),
        call("TIM1_InternalClockConfig"),

    entry("配置TIM1外部时钟模式1", "TIM1_ETRClockMode1Config", {.template_id = 302, .clipboard_block = 300}),
        prototype("void TIM1_ETRClockMode1Config(.....);"),
        description("配置TIM1外部时钟模式1"),
        group("1:外部触发预分频器"), choice(1004, external_trigger_prescaler_list),
        group("2:外部触发极性"), choice(1005, external_trigger_polarity_list),
        group("3:外部触发滤波器"), choice(1006, timer_input_filter_list),
        returns(no_return),
        call("TIM1_ETRClockMode1Config"),

    entry("配置TIM1外部时钟模式2", "TIM1_ETRClockMode2Config", {.template_id = 303, .clipboard_block = 300}),
        prototype("void TIM1_ETRClockMode2Config(.....);"),
        description("配置TIM1外部时钟模式2"),
        group("1:外部触发预分频器"), choice(1004, external_trigger_prescaler_list),
        group("2:外部触发极性"), choice(1005, external_trigger_polarity_list),
        group("3:外部触发滤波器"), choice(1006, timer_input_filter_list),
        returns(no_return),
        call("TIM1_ETRClockMode2Config"),

    entry("配置TIM1外部触发", "TIM1_ETRConfig", {.template_id = 304, .clipboard_block = 300}),
        prototype("void TIM1_ETRConfig(.....);"),
        description("配置TIM1外部触发"),
        group("1:外部触发预分频器"), choice(1004, external_trigger_prescaler_list),
        group("2:外部触发极性"), choice(1005, external_trigger_polarity_list),
        group("3:外部触发滤波器"), choice(1006, timer_input_filter_list),
        returns(no_return),
        call("TIM1_ETRConfig"),

    entry("配置外部时钟触发", "TIM1_TIxExternalClockConfig", {.template_id = 305, .clipboard_block = 300}),
        prototype("void TIM1_TIxExternalClockConfig(.....);"),
        description("配置外部时钟触发"),
        group("1:触发源"), choice(1004, external_clock_source_list),
        group("2:触发极性"), choice(1005, input_polarity_list),
        group("3:触发滤波器"), choice(1006, timer_input_filter_list),
        returns(no_return),
        call("TIM1_TIxExternalClockConfig"),

    entry("选择输入触发源", "TIM1_SelectInputTrigger", {.template_id = 306, .clipboard_block = 300}),
        prototype("void TIM1_SelectInputTrigger(.....);"),
        description("选择输入触发源"),
        group("1:触发源"), choice(1004, external_clock_source_list),
        returns(no_return),
        call("TIM1_SelectInputTrigger"),

    entry("允许或禁止更新事件", "TIM1_UpdateDisableConfig", {.template_id = 307, .clipboard_block = 100}),
        prototype("void TIM1_UpdateDisableConfig(FunctionalState Newstate);"),
        description("允许或禁止更新事件"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_UpdateDisableConfig"),

    entry("选择更新请求源", "TIM1_UpdateRequestConfig", {.template_id = 308, .clipboard_block = 300}),
        prototype("void TIM1_UpdateRequestConfig(\n"
                  "     TIM1_UpdateSource_TypeDef TIM1_UpdateSource);"),
        description("选择更新请求源"),
        group("1:请求源"), choice(1004, update_source_list),
        returns(no_return),
        call("TIM1_UpdateRequestConfig"),

    entry("TI1选择(TIM1_CR2_TI1S)", "TIM1_SelectHallSensor", {.template_id = 309, .clipboard_block = 100}),
        prototype("void TIM1_SelectHallSensor(FunctionalState Newstate);"),
        description("TI1选择(TIM1_CR2_TI1S)"),
        group("参数1:选择"), on_off(off, "CC1、CC2和CC3管脚经异或后连到TI1", "CC1输入管脚连到TI1(数字滤波器的输入)"),
        returns(no_return_ascii),
        call("TIM1_SelectHallSensor"),

    entry("设置单脉冲模式(TIM1_CR1_OPM)", "TIM1_SelectOnePulseMode", {.template_id = 310, .clipboard_block = 300}),
        prototype("void TIM1_SelectOnePulseMode(TIM1_OPMode_TypeDef TIM1_OPMode);"),
        description("设置单脉冲模式(TIM1_CR1_OPM)"),
        group("参数1: 模式"), choice(1004, one_pulse_mode_list),
        returns(no_return_ascii),
        call("TIM1_SelectOnePulseMode"),

    entry("主模式选择(TIM1_CR2_MMS)", "TIM1_SelectOutputTrigger", {.template_id = 311, .clipboard_block = 300}),
        prototype("void TIM1_SelectOutputTrigger(\n"
                  "     TIM1_TRGOSource_TypeDef TIM1_TRGOSource);"),
        description("主模式选择(TIM1_CR2_MMS)"),
        group("参数1: 模式"), choice(1004, trigger_output_list),
        returns(no_return_ascii),
        call("TIM1_SelectOutputTrigger"),

    entry("从模式选择(TIM1_SMCR_SMS)", "TIM1_SelectSlaveMode", {.template_id = 312, .clipboard_block = 300}),
        prototype("void TIM1_SelectSlaveMode(TIM1_SlaveMode_TypeDef TIM1_SlaveMode);"),
        description("从模式选择(TIM1_SMCR_SMS)"),
        group("参数1: 模式"), choice(1004, slave_mode_list),
        returns(no_return_ascii),
        call("TIM1_SelectSlaveMode"),

    entry("主/从模式选择(TIM1_SMCR_MSM)", "TIM1_SelectMasterSlaveMode", {.template_id = 313, .clipboard_block = 100}),
        prototype("void TIM1_SelectMasterSlaveMode(FunctionalState NewState);"),
        description("主/从模式选择(TIM1_SMCR_MSM)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_SelectMasterSlaveMode"),

    entry("配置TIM1编码器接口", "TIM1_EncoderInterfaceConfig", {.template_id = 314, .clipboard_block = 300}),
        prototype("void TIM1_EncoderInterfaceConfig(.....);"),
        description("配置TIM1编码器接口"),
        group("1:编码器模式(TIM1_SMCR_SMS)"), choice(1004, encoder_mode_list),
        group("2:比较1触发模式"), choice(1005, encoder_polarity_list),
        group("3:比较2触发模式"), choice(1006, encoder_polarity_list),
        returns(no_return),
        call("TIM1_EncoderInterfaceConfig"),

    entry("设置TIM1预分频值", "TIM1_PrescalerConfig", {.template_id = 315, .clipboard_block = 300}),
        prototype("void TIM1_PrescalerConfig(\n"
                  "     u16 Prescaler, TIM1_PSCReloadMode_TypeDef TIM1_PSCReloadMode);"),
        description("设置TIM1预分频值"),
        group("参数1:预分频值(TIM1->PSCR)"), text_field(1005, "0x0000"),
        group("参数2:产生更新事件(TIM1_EGR_UG)"), choice(1004, prescaler_reload_list),
        returns(no_return),
        call("TIM1_PrescalerConfig"),

    entry("设置TIM1计数模式", "TIM1_CounterModeConfig", {.template_id = 316, .clipboard_block = 300}),
        prototype("void TIM1_CounterModeConfig(\n"
                  "     TIM1_CounterMode_TypeDef TIM1_CounterMode);"),
        description("设置TIM1计数模式"),
        group("参数1: 模式"), choice(1004, counter_mode_config_list),
        returns(no_return_ascii),
        call("TIM1_CounterModeConfig"),

    entry("强制TIM1通道1(OC1REF)输出电平", "TIM1_ForcedOC1Config", {.template_id = 317, .clipboard_block = 300}),
        prototype("void TIM1_ForcedOC1Config(\n"
                  "     TIM1_ForcedAction_TypeDef TIM1_ForcedAction);"),
        description("强制TIM1通道1(OC1REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM1_ForcedOC1Config"),

    entry("强制TIM1通道2(OC2REF)输出电平", "TIM1_ForcedOC2Config", {.template_id = 318, .clipboard_block = 300}),
        prototype("void TIM1_ForcedOC2Config(\n"
                  "     TIM1_ForcedAction_TypeDef TIM1_ForcedAction);"),
        description("强制TIM1通道2(OC2REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM1_ForcedOC2Config"),

    entry("强制TIM1通道3(OC3REF)输出电平", "TIM1_ForcedOC3Config", {.template_id = 319, .clipboard_block = 300}),
        prototype("void TIM1_ForcedOC3Config(\n"
                  "     TIM1_ForcedAction_TypeDef TIM1_ForcedAction);"),
        description("强制TIM1通道3(OC3REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM1_ForcedOC3Config"),

    entry("强制TIM1通道4(OC4REF)输出电平", "TIM1_ForcedOC4Config", {.template_id = 320, .clipboard_block = 300}),
        prototype("void TIM1_ForcedOC4Config(\n"
                  "     TIM1_ForcedAction_TypeDef TIM1_ForcedAction);"),
        description("强制TIM1通道4(OC4REF)输出电平"),
        group("参数1: 电平"), choice(1004, forced_action_list),
        returns(no_return_ascii),
        call("TIM1_ForcedOC4Config"),

    entry("自动预装载允许位(TIM1_CR1_ARPE)", "TIM1_ARRPreloadConfig", {.template_id = 321, .clipboard_block = 100}),
        prototype("void TIM1_ARRPreloadConfig(FunctionalState Newstate);"),
        description("自动预装载允许位(TIM1_CR1_ARPE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_ARRPreloadConfig"),

    entry("捕获/比较控制位的更新控制选择(TIM1_CR2_COMS)", "TIM1_SelectCOM", {.template_id = 322, .clipboard_block = 100}),
        prototype("void TIM1_SelectCOM(FunctionalState Newstate);"),
        description("捕获/比较控制位的更新控制选择(TIM1_CR2_COMS)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_SelectCOM"),

    entry("捕获/比较预装载控制位(TIM1_CR2_CCPC)", "TIM1_CCPreloadControl", {.template_id = 323, .clipboard_block = 100}),
        prototype("void TIM1_CCPreloadControl(FunctionalState Newstate);"),
        description("捕获/比较预装载控制位(TIM1_CR2_CCPC)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_CCPreloadControl"),

    entry("输出比较1预装载使能(TIM1_CCMR1_OC1PE)", "TIM1_OC1PreloadConfig", {.template_id = 324, .clipboard_block = 100}),
        prototype("void TIM1_OC1PreloadConfig(FunctionalState Newstate);"),
        description("输出比较1预装载使能(TIM1_CCMR1_OC1PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC1PreloadConfig"),

    entry("输出比较2预装载使能(TIM1_CCMR2_OC2PE)", "TIM1_OC2PreloadConfig", {.template_id = 325, .clipboard_block = 100}),
        prototype("void TIM1_OC2PreloadConfig(FunctionalState Newstate);"),
        description("输出比较2预装载使能(TIM1_CCMR2_OC2PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC2PreloadConfig"),

    entry("输出比较3预装载使能(TIM1_CCMR3_OC3PE)", "TIM1_OC3PreloadConfig", {.template_id = 326, .clipboard_block = 100}),
        prototype("void TIM1_OC3PreloadConfig(FunctionalState Newstate);"),
        description("输出比较3预装载使能(TIM1_CCMR3_OC3PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC3PreloadConfig"),

    entry("输出比较4预装载使能(TIM1_CCMR4_OC4PE)", "TIM1_OC4PreloadConfig", {.template_id = 327, .clipboard_block = 100}),
        prototype("void TIM1_OC4PreloadConfig(FunctionalState Newstate);"),
        description("输出比较4预装载使能(TIM1_CCMR4_OC4PE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC4PreloadConfig"),

    entry("输出比较1快速使能(TIM1_CCMR1_OC1FE)", "TIM1_OC1FastConfig", {.template_id = 328, .clipboard_block = 100}),
        prototype("void TIM1_OC1FastConfig(FunctionalState Newstate);"),
        description("输出比较1快速使能(TIM1_CCMR1_OC1FE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC1FastConfig"),

    entry("输出比较2快速使能(TIM1_CCMR2_OC2FE)", "TIM1_OC2FastConfig", {.template_id = 329, .clipboard_block = 100}),
        prototype("void TIM1_OC2FastConfig(FunctionalState Newstate);"),
        description("输出比较2快速使能(TIM1_CCMR2_OC2FE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC2FastConfig"),

    entry("输出比较3快速使能(TIM1_CCMR3_OC3FE)", "TIM1_OC3FastConfig", {.template_id = 330, .clipboard_block = 100}),
        prototype("void TIM1_OC3FastConfig(FunctionalState Newstate);"),
        description("输出比较3快速使能(TIM1_CCMR3_OC3FE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC3FastConfig"),

    entry("输出比较4快速使能(TIM1_CCMR4_OC4FE)", "TIM1_OC4FastConfig", {.template_id = 331, .clipboard_block = 100}),
        prototype("void TIM1_OC4FastConfig(FunctionalState Newstate);"),
        description("输出比较4快速使能(TIM1_CCMR4_OC4FE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM1_OC4FastConfig"),

    entry("由软件产生一个事件(TIM1->EGR)", "TIM1_GenerateEvent", {.template_id = 332, .clipboard_block = 300}),
        prototype("void TIM1_GenerateEvent(\n"
                  "     TIM1_EventSource_TypeDef TIM1_EventSource);"),
        description("由软件产生一个事件(TIM1->EGR)"),
        group("参数1: 事件"), choice(1004, event_list),
        returns(no_return_ascii),
        call("TIM1_GenerateEvent"),

    // From channel 2 on, the description names a different register than
    // the tree label does (CCER1 for channel 2, CCER2 for channels 3 and 4).
    entry("输出比较1极性(TIM1_CCER1_CC1P)", "TIM1_OC1PolarityConfig", {.template_id = 333, .clipboard_block = 300}),
        prototype("void TIM1_OC1PolarityConfig(\n"
                  "     TIM1_OCPolarity_TypeDef TIM1_OCPolarity);"),
        description("输出比较1极性(TIM1_CCER1_CC1P)"),
        group("参数1: 极性"), choice(1004, oc1_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC1PolarityConfig"),

    entry("输出比较1互补极性(TIM1_CCER1_CC1NP)", "TIM1_OC1NPolarityConfig", {.template_id = 334, .clipboard_block = 300}),
        prototype("void TIM1_OC1NPolarityConfig(\n"
                  "     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity);"),
        description("输出比较1互补极性(TIM1_CCER1_CC1NP)"),
        group("参数1: 极性"), choice(1004, oc1n_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC1NPolarityConfig"),

    entry("输出比较2极性(TIM1_CCER2_CC2P)", "TIM1_OC2PolarityConfig", {.template_id = 335, .clipboard_block = 300}),
        prototype("void TIM1_OC2PolarityConfig(\n"
                  "     TIM1_OCPolarity_TypeDef TIM1_OCPolarity);"),
        description("输出比较2极性(TIM1_CCER1_CC2P)"),
        group("参数1: 极性"), choice(1004, oc2_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC2PolarityConfig"),

    entry("输出比较2互补极性(TIM1_CCER2_CC2NP)", "TIM1_OC2NPolarityConfig", {.template_id = 336, .clipboard_block = 300}),
        prototype("void TIM1_OC2NPolarityConfig(\n"
                  "     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity);"),
        description("输出比较2互补极性(TIM1_CCER1_CC2NP)"),
        group("参数1: 极性"), choice(1004, oc2n_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC2NPolarityConfig"),

    entry("输出比较3极性(TIM1_CCER3_CC3P)", "TIM1_OC3PolarityConfig", {.template_id = 337, .clipboard_block = 300}),
        prototype("void TIM1_OC3PolarityConfig(\n"
                  "     TIM1_OCPolarity_TypeDef TIM1_OCPolarity);"),
        description("输出比较3极性(TIM1_CCER2_CC3P)"),
        group("参数1: 极性"), choice(1004, oc3_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC3PolarityConfig"),

    entry("输出比较3互补极性(TIM1_CCER3_CC3NP)", "TIM1_OC3NPolarityConfig", {.template_id = 338, .clipboard_block = 300}),
        prototype("void TIM1_OC3NPolarityConfig(\n"
                  "     TIM1_OCNPolarity_TypeDef TIM1_OCNPolarity);"),
        description("输出比较3互补极性(TIM1_CCER2_CC3NP)"),
        group("参数1: 极性"), choice(1004, oc3n_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC3NPolarityConfig"),

    entry("输出比较4极性(TIM1_CCER4_CC4P)", "TIM1_OC4PolarityConfig", {.template_id = 339, .clipboard_block = 300}),
        prototype("void TIM1_OC4PolarityConfig(\n"
                  "     TIM1_OCPolarity_TypeDef TIM1_OCPolarity);"),
        description("输出比较4极性(TIM1_CCER2_CC4P)"),
        group("参数1: 极性"), choice(1004, oc4_polarity_list),
        returns(no_return_ascii),
        call("TIM1_OC4PolarityConfig"),

    entry("输入捕获/比较输出使能(TIM1_CCERx_CCxE)", "TIM1_CCxCmd", {.template_id = 340, .clipboard_block = 100}),
        prototype("void TIM1_CCxCmd(TIM1_Channel_TypeDef TIM1_Channel,\n"
                  "                 FunctionalState Newstate);"),
        description("输入捕获/比较输出使能(TIM1_CCERx_CCxE)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数2: 状态"), on_off(on, "使能", "禁止"),
        returns(no_return),
        call("TIM1_CCxCmd"),

    entry("输入捕获/比较互补输出使能(TIM1_CCERx_CCxNE)", "TIM1_CCxNCmd", {.template_id = 341, .clipboard_block = 100}),
        prototype("void TIM1_CCxNCmd(TIM1_Channel_TypeDef TIM1_Channel,\n"
                  "                  FunctionalState Newstate);"),
        description("输入捕获/比较互补输出使能(TIM1_CCERx_CCxNE)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数2: 状态"), on_off(on, "使能", "禁止"),
        returns(no_return),
        call("TIM1_CCxNCmd"),

    // Both groups are captioned as the first parameter.
    entry("选择TIM1输出比较模式(TIM1_CCMR_OCM)", "TIM1_SelectOCxM", {.template_id = 342, .clipboard_block = 100}),
        prototype("void TIM1_SelectOCxM(TIM1_Channel_TypeDef TIM1_Channel,\n"
                  "     TIM1_OCMode_TypeDef TIM1_OCMode);"),
        description("选择TIM1输出比较模式(TIM1_CCMR_OCM)"),
        group("参数1: 通道"), choice(1004, channel_list),
        group("参数1: 模式"), choice(1005, output_compare_mode_list),
        returns(no_return),
        call("TIM1_SelectOCxM"),

    entry("设置TIM1计数器寄存器的值(TIM1->CNTR)", "TIM1_SetCounter", {.template_id = 343, .clipboard_block = 100}),
        prototype("void TIM1_SetCounter(u16 Counter);"),
        description("设置TIM1计数器寄存器的值(TIM1->CNTR)"),
        group("参数1: 计数值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM1_SetCounter"),

    entry("设置TIM1自动重寄存器的值(TIM1->ARR)", "TIM1_SetAutoreload", {.template_id = 344, .clipboard_block = 100}),
        prototype("void TIM1_SetAutoreload(u16 Autoreload);"),
        description("设置TIM1自动重寄存器的值(TIM1->ARR)"),
        group("参数1: 装载值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM1_SetAutoreload"),

    entry("设置TIM1捕捉比较1寄存器的值(TIM1->CCR1)", "TIM1_SetCompare1", {.template_id = 345, .clipboard_block = 100}),
        prototype("void TIM1_SetCompare1(u16 Compare1);"),
        description("设置TIM1捕捉比较1寄存器的值(TIM1->CCR1)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM1_SetCompare1"),

    entry("设置TIM1捕捉比较2寄存器的值(TIM1->CCR2)", "TIM1_SetCompare2", {.template_id = 346, .clipboard_block = 100}),
        prototype("void TIM1_SetCompare2(u16 Compare2);"),
        description("设置TIM1捕捉比较2寄存器的值(TIM1->CCR2)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM1_SetCompare2"),

    entry("设置TIM1捕捉比较3寄存器的值(TIM1->CCR3)", "TIM1_SetCompare3", {.template_id = 347, .clipboard_block = 100}),
        prototype("void TIM1_SetCompare3(u16 Compare3);"),
        description("设置TIM1捕捉比较3寄存器的值(TIM1->CCR3)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM1_SetCompare3"),

    entry("设置TIM1捕捉比较4寄存器的值(TIM1->CCR4)", "TIM1_SetCompare4", {.template_id = 348, .clipboard_block = 100}),
        prototype("void TIM1_SetCompare4(u16 Compare4);"),
        description("设置TIM1捕捉比较4寄存器的值(TIM1->CCR4)"),
        group("参数1: 16位无符号值"), text_field(1005, "0x0000"),
        returns(no_return),
        call("TIM1_SetCompare4"),

    entry("设置TIM1输入捕捉1分频器(TIM1_CCMR_IC1PSC)", "TIM1_SetIC1Prescaler", {.template_id = 349, .clipboard_block = 300}),
        prototype("void TIM1_SetIC1Prescaler(TIM1_ICPSC_TypeDef TIM1_IC1Prescaler);"),
        description("设置TIM1输入捕捉1分频器(TIM1_CCMR_IC1PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM1_SetIC1Prescaler"),

    entry("设置TIM1输入捕捉2分频器(TIM1_CCMR_IC2PSC)", "TIM1_SetIC2Prescaler", {.template_id = 350, .clipboard_block = 300}),
        prototype("void TIM1_SetIC2Prescaler(TIM1_ICPSC_TypeDef TIM1_IC2Prescaler);"),
        description("设置TIM1输入捕捉2分频器(TIM1_CCMR_IC2PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM1_SetIC2Prescaler"),

    entry("设置TIM1输入捕捉3分频器(TIM1_CCMR_IC3PSC)", "TIM1_SetIC3Prescaler", {.template_id = 351, .clipboard_block = 300}),
        prototype("void TIM1_SetIC3Prescaler(TIM1_ICPSC_TypeDef TIM1_IC3Prescaler);"),
        description("设置TIM1输入捕捉3分频器(TIM1_CCMR_IC3PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM1_SetIC3Prescaler"),

    entry("设置TIM1输入捕捉4分频器(TIM1_CCMR_IC4PSC)", "TIM1_SetIC4Prescaler", {.template_id = 352, .clipboard_block = 300}),
        prototype("void TIM1_SetIC4Prescaler(TIM1_ICPSC_TypeDef TIM1_IC4Prescaler);"),
        description("设置TIM1输入捕捉4分频器(TIM1_CCMR_IC4PSC)"),
        group("参数1: 分频值"), choice(1004, input_prescaler_list),
        returns(no_return_ascii),
        call("TIM1_SetIC4Prescaler"),

    // Channels 2 to 4 say "的值" in the description, channel 1 does not.
    entry("获取TIM1输入捕捉1值", "TIM1_GetCapture1", {.template_id = 353, .clipboard_block = 100}),
        prototype("u16 TIM1_GetCapture1(void);"),
        description("获取TIM1输入捕捉1值"),
        no_params(),
        returns(u16_return),
        assigned_call("u16 u16_value", "TIM1_GetCapture1"),

    entry("获取TIM1输入捕捉2值", "TIM1_GetCapture2", {.template_id = 354, .clipboard_block = 100}),
        prototype("u16 TIM1_GetCapture2(void);"),
        description("获取TIM1输入捕捉2的值"),
        no_params(),
        returns(u16_return),
        assigned_call("u16 u16_value", "TIM1_GetCapture2"),

    entry("获取TIM1输入捕捉3值", "TIM1_GetCapture3", {.template_id = 355, .clipboard_block = 100}),
        prototype("u16 TIM1_GetCapture3(void);"),
        description("获取TIM1输入捕捉3的值"),
        no_params(),
        returns(u16_return),
        assigned_call("u16 u16_value", "TIM1_GetCapture3"),

    entry("获取TIM1输入捕捉4值", "TIM1_GetCapture4", {.template_id = 356, .clipboard_block = 100}),
        prototype("u16 TIM1_GetCapture4(void);"),
        description("获取TIM1输入捕捉4的值"),
        no_params(),
        returns(u16_return),
        assigned_call("u16 u16_value", "TIM1_GetCapture4"),

    entry("获取TIM1计数器的值", "TIM1_GetCounter", {.template_id = 357, .clipboard_block = 100}),
        prototype("u16 TIM1_GetCounter(void);"),
        description("获取TIM1计数器的值"),
        no_params(),
        returns(u16_return),
        assigned_call("u16 u16_value", "TIM1_GetCounter"),

    entry("获取TIM1预分频值", "TIM1_GetPrescaler", {.template_id = 358, .clipboard_block = 100}),
        prototype("u16 TIM1_GetPrescaler(void);"),
        description("获取TIM1预分频值"),
        no_params(),
        returns(u16_return),
        assigned_call("u16 u16_value", "TIM1_GetPrescaler"),

    entry("返回指定标志位置位状态", "TIM1_GetFlagStatus", {.template_id = 359, .clipboard_block = 300}),
        prototype("FlagStatus TIM1_GetFlagStatus(TIM1_FLAG_TypeDef TIM1_FLAG);"),
        description("返回指定标志位置位状态"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(status_return),
        assigned_call("FlagStatus fs", "TIM1_GetFlagStatus", "//fs=RESET or SET"),

    entry("清除指定标志位", "TIM1_ClearFlag", {.template_id = 360, .clipboard_block = 300}),
        prototype("void TIM1_ClearFlag(TIM1_FLAG_TypeDef TIM1_FLAG);"),
        description("清除指定标志位"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(no_return),
        call("TIM1_ClearFlag"),

    entry("检测指定中断标志位置位状态", "TIM1_GetITStatus", {.template_id = 361, .clipboard_block = 300}),
        prototype("ITStatus TIM1_GetITStatus(TIM1_IT_TypeDef TIM1_IT);"),
        description("检测指定中断标志位置位状态"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(status_return),
        assigned_call("ITStatus its", "TIM1_GetITStatus", "//its=RESET or SET"),

    entry("清除指定中断标志", "TIM1_ClearITPendingBit", {.template_id = 363, .clipboard_block = 300}),
        prototype("void TIM1_ClearITPendingBit(TIM1_IT_TypeDef TIM1_IT);"),
        description("清除指定中断标志"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(no_return),
        call("TIM1_ClearITPendingBit"),
};

}  // namespace

const Module tim1{"定时器1(TIM1)", "TIM1", records};

}  // namespace tavrelo::modules
