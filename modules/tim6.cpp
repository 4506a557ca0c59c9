// TIM6: the 8-bit timer that repeats TIM4 entry for entry (with a trigger
// choice beside each update choice), then adds the trigger output, the
// trigger input from TIM5 or TIM1, and the slave modes. The entries it shares
// with TIM4 are declared in tim4_tim6.h.
#include "modules/modules.h"
#include "modules/tim4_tim6.h"

namespace tavrelo::modules {
namespace {

using tim = Tim4Entries<'6'>;

// ---- lists of TIM6's own entries --------------------------------------------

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

// ---- TIM6's own entries, after the ones it shares with TIM4 -----------------

constexpr Record trigger_and_slave_entries[] = {
    entry("主模式选择(TIM6_CR2_MMS)", "TIM6_SelectOutputTrigger", {.template_id = 581, .clipboard_block = 300}),
        prototype("void TIM6_SelectOutputTrigger(\n"
                  "     TIM6_TRGOSource_TypeDef TIM6_TRGOSource);"),
        description("主模式选择(TIM6_CR2_MMS)"),
        group("参数1: 模式"), choice(1004, trigger_output_list),
        returns(no_return_ascii),
        call("TIM6_SelectOutputTrigger"),

    entry("选择输入触发源", "TIM6_SelectInputTrigger", {.template_id = 582, .clipboard_block = 300}),
        prototype("void TIM6_SelectInputTrigger(\n"
                  "     TIM6_TS_TypeDef TIM6_InputTriggerSource);"),
        description("选择输入触发源"),
        group("1:触发源"), choice(1004, input_trigger_list),
        returns(no_return),
        call("TIM6_SelectInputTrigger"),

    entry("从模式选择(TIM6_SMCR_SMS)", "TIM6_SelectSlaveMode", {.template_id = 583, .clipboard_block = 300}),
        prototype("void TIM6_SelectSlaveMode(TIM6_SlaveMode_TypeDef TIM6_SlaveMode);"),
        description("从模式选择(TIM6_SMCR_SMS)"),
        group("参数1: 模式"), choice(1004, slave_mode_list),
        returns(no_return_ascii),
        call("TIM6_SelectSlaveMode"),

    entry("主/从模式选择(TIM6_SMCR_MSM)", "TIM6_SelectMasterSlaveMode", {.template_id = 584, .clipboard_block = 100}),
        prototype("void TIM6_SelectMasterSlaveMode(FunctionalState NewState);"),
        description("主/从模式选择(TIM6_SMCR_MSM)"),
        group("参数1:状态"), on_off(off, "允许", "禁止"),
        returns(no_return_ascii),
        call("TIM6_SelectMasterSlaveMode"),

    entry("禁止时钟/触发控制器", "TIM6_InternalClockConfig", {.template_id = 585, .clipboard_block = 100}),
        prototype("void TIM6_InternalClockConfig(void);"),
        description("禁止时钟/触发控制器"),
        no_params(),
        returns(no_return),
        call("TIM6_InternalClockConfig"),
};

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::deinit,
    tim::time_base_init,
    tim::cmd,
    tim::it_config,
    tim::update_disable_config,
    tim::update_request_config,
    tim::select_one_pulse_mode,
    tim::prescaler_config,
    tim::arr_preload_config,
    tim::generate_event,
    tim::set_counter,
    tim::set_autoreload,
    tim::get_counter,
    tim::get_prescaler,
    tim::get_flag_status,
    tim::clear_flag,
    tim::get_it_status,
    tim::clear_it_pending_bit,
    trigger_and_slave_entries);

}  // namespace

const Module tim6{"定时器6(TIM6)", "TIM6", records};

}  // namespace tavrelo::modules
