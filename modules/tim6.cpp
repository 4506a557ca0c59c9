// TIM6: the 8-bit timer that repeats TIM4 entry for entry (with a trigger
// choice beside each update choice), then adds the trigger output, the
// trigger input from TIM5 or TIM1, and the slave modes.
#include "modules/modules.h"
#include "modules/tim4.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// The time base and prescaler panels show TIM4's texts with TIM6's identifiers.
constexpr ChoiceList prescaler_list{timer8_prescalers, "TIM6_"};
constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM6_"};
constexpr ChoiceList update_source_list{timer_update_sources, "TIM6_"};
constexpr ChoiceList one_pulse_list{timer_one_pulse_modes, "TIM6_"};

// TIM4's update choice, then the trigger.
constexpr Choice trigger_interrupt[] = {{"触发中断", "IT_TRIGGER"}};
constexpr Choice trigger_flag[] = {{"触发标志", "FLAG_TRIGGER"}};
constexpr Choice trigger_event[] = {{"产生触发事件", "EVENTSOURCE_TRIGGER"}};
constexpr ChoiceList interrupt_list{timer8_update_interrupt, trigger_interrupt, "TIM6_"};
constexpr ChoiceList flag_list{timer8_update_flag, trigger_flag, "TIM6_"};
constexpr ChoiceList event_list{timer8_update_event, trigger_event, "TIM6_"};

constexpr Choice trigger_outputs[] = {
    {"复位", "TIM6_TRGOSOURCE_RESET"},
    {"使能", "TIM6_TRGOSOURCE_ENABLE"},
    {"更新", "TIM6_TRGOSOURCE_UPDATE"},
};
constexpr ChoiceList trigger_output_list{trigger_outputs};

constexpr Choice input_triggers[] = {
    {"内部触发ITR2连接到TIM5 TRGO", "TIM6_TS_TIM5"},
    {"内部触发ITR3连接到TIM1 TRGO", "TIM6_TS_TIM1"},
};
constexpr ChoiceList input_trigger_list{input_triggers};

// Unlike TIM5's, this list begins with switching the slave mode off.
constexpr Choice slave_modes[] = {
    {"关闭", "TIM6_SLAVEMODE_DISABLE"},
    {"复位模式", "TIM6_SLAVEMODE_RESET"},
    {"门控模式", "TIM6_SLAVEMODE_GATED"},
    {"触发模式", "TIM6_SLAVEMODE_TRIGGER"},
    {"外部时钟模式1", "TIM6_SLAVEMODE_EXTERNAL1"},
};
constexpr ChoiceList slave_mode_list{slave_modes};

constexpr const char* no_return = "返回值：无";
constexpr const char* no_return_ascii = "返回值:无";

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("恢复TIM6相关寄存器到默认值", "TIM6_DeInit", 563, 100),
        prototype("void TIM6_DeInit(void);"),
        description("恢复 TIM6 寄存器到默认值"),
        no_params(),
        returns(no_return),
        bare_call("TIM6_DeInit"),

    entry("初始化TIM6时基单元", "TIM6_TimeBaseInit", 564, 300),
        prototype("void TIM6_TimeBaseInit(TIM6_Prescaler_TypeDef TIM6_Prescaler,\n"
                  "                       u8 TIM6_Period);"),
        description("初始化TIM6时基单元"),
        group("参数1:预分频器(TIM6_PSCR) "), choice(1004, prescaler_list),
        group("参数2:8位自动装载值(TIM6_ARR)"), text_field(1005, "0x00"),
        returns(no_return),
        choice_call("TIM6_TimeBaseInit", "${1004}, ${1005}"),

    entry("启用或关闭定时器6", "TIM6_Cmd", 565, 100),
        prototype("void TIM6_Cmd(FunctionalState NewState);"),
        description("启用或关闭定时器6"),
        group("参数1:状态"), on_off(off),
        returns(no_return_ascii),
        switch_call("TIM6_Cmd"),

    // The only TIM6 switch that opens on.
    entry("中断配置", "TIM6_ITConfig", 566, 100),
        prototype("void TIM6_ITConfig(TIM6_IT_TypeDef TIM6_IT,\n"
                  "                   FunctionalState NewState);"),
        description("中断配置"),
        group("参数1: 中断"), choice(1004, interrupt_list),
        group("参数2: 状态"), on_off(on),
        returns(no_return),
        switch_call("TIM6_ITConfig", "${1004}"),

    entry("允许或禁止更新事件", "TIM6_UpdateDisableConfig", 567, 100),
        prototype("void TIM6_UpdateDisableConfig(FunctionalState Newstate);"),
        description("允许或禁止更新事件"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM6_UpdateDisableConfig"),

    entry("选择更新请求源", "TIM6_UpdateRequestConfig", 568, 300),
        prototype("void TIM6_UpdateRequestConfig(\n"
                  "     TIM6_UpdateSource_TypeDef TIM6_UpdateSource);"),
        description("选择更新请求源"),
        group("1:请求源"), choice(1004, update_source_list),
        returns(no_return),
        choice_call("TIM6_UpdateRequestConfig", "${1004}"),

    entry("设置单脉冲模式(TIM6_CR1_OPM)", "TIM6_SelectOnePulseMode", 569, 300),
        prototype("void TIM6_SelectOnePulseMode(TIM6_OPMode_TypeDef TIM6_OPMode);"),
        description("设置单脉冲模式(TIM6_CR1_OPM)"),
        group("参数1: 模式"), choice(1004, one_pulse_list),
        returns(no_return_ascii),
        choice_call("TIM6_SelectOnePulseMode", "${1004}"),

    entry("设置TIM6预分频值", "TIM6_PrescalerConfig", 570, 300),
        prototype("void TIM6_PrescalerConfig(TIM6_Prescaler_TypeDef Prescaler,\n"
                  "     TIM6_PSCReloadMode_TypeDef TIM6_PSCReloadMode);"),
        description("设置TIM6预分频值"),
        group("参数1:预分频值(TIM6->PSCR)"), choice(1004, prescaler_list),
        group("参数2:产生更新事件(TIM6_EGR_UG)"), choice(1005, prescaler_reload_list),
        returns(no_return),
        choice_call("TIM6_PrescalerConfig", "${1004}, ${1005}"),

    // The description names the bit "APPRE", the tree label "ARPE".
    entry("自动预装载允许位(TIM6_CR1_ARPE)", "TIM6_ARRPreloadConfig", 571, 100),
        prototype("void TIM6_ARRPreloadConfig(FunctionalState Newstate);"),
        description("自动预装载允许位(TIM6_CR1_APPRE)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM6_ARRPreloadConfig"),

    entry("由软件产生一个事件(TIM6->EGR)", "TIM6_GenerateEvent", 572, 300),
        prototype("void TIM6_GenerateEvent(\n"
                  "     TIM6_EventSource_TypeDef TIM6_EventSource);"),
        description("由软件产生一个事件(TIM6->EGR)"),
        group("参数1: 事件"), choice(1004, event_list),
        returns(no_return_ascii),
        choice_call("TIM6_GenerateEvent", "${1004}"),

    entry("设置TIM6计数器寄存器的值(TIM6->CNTR)", "TIM6_SetCounter", 573, 100),
        prototype("void TIM6_SetCounter(u8 Counter);"),
        description("设置TIM6计数器寄存器的值(TIM6->CNTR)"),
        group("参数1: 计数值"), text_field(1005, "0x00"),
        returns(no_return),
        choice_call("TIM6_SetCounter", "${1005}"),

    entry("设置TIM6自动重寄存器的值(TIM6->ARR)", "TIM6_SetAutoreload", 574, 100),
        prototype("void TIM6_SetAutoreload(u8 Autoreload);"),
        description("设置TIM6自动重寄存器的值(TIM6->ARR)"),
        group("参数1: 重装载值"), text_field(1005, "0x00"),
        returns(no_return),
        choice_call("TIM6_SetAutoreload", "${1005}"),

    entry("获取TIM6计数器的值", "TIM6_GetCounter", 575, 100),
        prototype("u8 TIM6_GetCounter(void);"),
        description("获取TIM6计数器的值"),
        no_params(),
        returns("返回值：8位无符号数值"),
        value_read("u8 u8_value", "TIM6_GetCounter"),

    entry("获取TIM6预分频值", "TIM6_GetPrescaler", 576, 100),
        prototype("TIM6_Prescaler_TypeDef  TIM6_GetPrescaler(void);"),
        description("获取TIM6预分频值"),
        no_params(),
        returns("返回值：8位无符号数值"),
        value_read("TIM6_Prescaler_TypeDef psc", "TIM6_GetPrescaler"),

    entry("返回指定标志位置位状态", "TIM6_GetFlagStatus", 577, 300),
        prototype("FlagStatus TIM6_GetFlagStatus(TIM6_FLAG_TypeDef TIM6_FLAG);"),
        description("返回指定标志位置位状态"),
        group("参数1:标志"), choice(1004, flag_list),
        returns("返回值：置位状态"),
        status_query("FlagStatus fs", "TIM6_GetFlagStatus", "${1004}", "//fs=RESET or SET"),

    entry("清除指定标志位", "TIM6_ClearFlag", 578, 300),
        prototype("void TIM6_ClearFlag(TIM6_FLAG_TypeDef TIM6_FLAG);"),
        description("清除指定标志位"),
        group("参数1:标志"), choice(1004, flag_list),
        returns(no_return),
        choice_call("TIM6_ClearFlag", "${1004}"),

    entry("检测指定中断标志位置位状态", "TIM6_GetITStatus", 579, 300),
        prototype("ITStatus TIM6_GetITStatus(TIM6_IT_TypeDef TIM6_IT);"),
        description("检测指定中断标志位置位状态"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns("返回值：置位状态"),
        status_query("ITStatus its", "TIM6_GetITStatus", "${1004}", "//its=RESET or SET"),

    entry("清除指定中断标志", "TIM6_ClearITPendingBit", 580, 300),
        prototype("void TIM6_ClearITPendingBit(TIM6_IT_TypeDef TIM6_IT);"),
        description("清除指定中断标志"),
        group("参数1:中断标志"), choice(1004, interrupt_list),
        returns(no_return),
        choice_call("TIM6_ClearITPendingBit", "${1004}"),

    entry("主模式选择(TIM6_CR2_MMS)", "TIM6_SelectOutputTrigger", 581, 300),
        prototype("void TIM6_SelectOutputTrigger(\n"
                  "     TIM6_TRGOSource_TypeDef TIM6_TRGOSource);"),
        description("主模式选择(TIM6_CR2_MMS)"),
        group("参数1: 模式"), choice(1004, trigger_output_list),
        returns(no_return_ascii),
        choice_call("TIM6_SelectOutputTrigger", "${1004}"),

    entry("选择输入触发源", "TIM6_SelectInputTrigger", 582, 300),
        prototype("void TIM6_SelectInputTrigger(\n"
                  "     TIM6_TS_TypeDef TIM6_InputTriggerSource);"),
        description("选择输入触发源"),
        group("1:触发源"), choice(1004, input_trigger_list),
        returns(no_return),
        choice_call("TIM6_SelectInputTrigger", "${1004}"),

    entry("从模式选择(TIM6_SMCR_SMS)", "TIM6_SelectSlaveMode", 583, 300),
        prototype("void TIM6_SelectSlaveMode(TIM6_SlaveMode_TypeDef TIM6_SlaveMode);"),
        description("从模式选择(TIM6_SMCR_SMS)"),
        group("参数1: 模式"), choice(1004, slave_mode_list),
        returns(no_return_ascii),
        choice_call("TIM6_SelectSlaveMode", "${1004}"),

    entry("主/从模式选择(TIM6_SMCR_MSM)", "TIM6_SelectMasterSlaveMode", 584, 100),
        prototype("void TIM6_SelectMasterSlaveMode(FunctionalState NewState);"),
        description("主/从模式选择(TIM6_SMCR_MSM)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        switch_call("TIM6_SelectMasterSlaveMode"),

    entry("禁止时钟/触发控制器", "TIM6_InternalClockConfig", 585, 100),
        prototype("void TIM6_InternalClockConfig(void);"),
        description("禁止时钟/触发控制器"),
        no_params(),
        returns(no_return),
        bare_call("TIM6_InternalClockConfig"),
};

}  // namespace

const Module tim6{"定时器6(TIM6)", "TIM6", records};

}  // namespace tavrelo::modules
