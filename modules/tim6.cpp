// TIM6: the 8-bit timer that repeats TIM4 entry for entry (with a trigger
// choice beside each update choice), then adds the trigger output, the
// trigger input from TIM5 or TIM1, and the slave modes. Its entries are
// declared in timer_entries.h, shared with TIM4 and TIM1, except its input
// trigger panel.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"
#include "modules/timer_entries.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists --------------------------------------------------------------------

constexpr Choice input_triggers[] = {
    {"内部触发ITR2连接到TIM5 TRGO", "TIM6_TS_TIM5"},
    {"内部触发ITR3连接到TIM1 TRGO", "TIM6_TS_TIM1"},
};
constexpr ChoiceList input_trigger_list{input_triggers};

constexpr Choice trigger_outputs[] = {
    {"复位", "TIM6_TRGOSOURCE_RESET"},
    {"使能", "TIM6_TRGOSOURCE_ENABLE"},
    {"更新", "TIM6_TRGOSOURCE_UPDATE"},
};

// Unlike TIM5's, this list begins with switching the slave mode off.
constexpr Choice slave_modes[] = {
    {"关闭", "TIM6_SLAVEMODE_DISABLE"},
    {"复位模式", "TIM6_SLAVEMODE_RESET"},
    {"门控模式", "TIM6_SLAVEMODE_GATED"},
    {"触发模式", "TIM6_SLAVEMODE_TRIGGER"},
    {"外部时钟模式1", "TIM6_SLAVEMODE_EXTERNAL1"},
};

// What TIM6 gives the entries it shares with its sisters (timer_entries.h):
// TIM4's lists, and its own for the trigger output and slave mode panels.
struct Tim6 : Tim4Tim6Lists<'6'> {
    static constexpr ChoiceList trigger_output_list{trigger_outputs};
    static constexpr ChoiceList slave_mode_list{slave_modes};
};
using tim = TimerEntries<Tim6>;

// ---- TIM6's own entries -----------------------------------------------------

constexpr auto select_input_trigger = choice_call(entry("选择输入触发源"),
    "void TIM6_SelectInputTrigger(\n     TIM6_TS_TypeDef TIM6_InputTriggerSource);", "1:触发源",
    input_trigger_list);

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::spelled<tim::deinit>,                    // TIM6_DeInit
    tim::spelled<tim::time_base_init_8bit>,       // TIM6_TimeBaseInit
    tim::spelled<tim::cmd>,                       // TIM6_Cmd
    tim::spelled<tim::it_config>,                 // TIM6_ITConfig
    tim::spelled<tim::update_disable_config>,     // TIM6_UpdateDisableConfig
    tim::spelled<tim::update_request_config>,     // TIM6_UpdateRequestConfig
    tim::spelled<tim::select_one_pulse_mode>,     // TIM6_SelectOnePulseMode
    tim::spelled<tim::prescaler_config>,          // TIM6_PrescalerConfig
    tim::spelled<tim::arr_preload_config_8bit>,   // TIM6_ARRPreloadConfig
    tim::spelled<tim::generate_event>,            // TIM6_GenerateEvent
    tim::spelled<tim::set_counter_8bit>,          // TIM6_SetCounter
    tim::spelled<tim::set_autoreload_8bit>,       // TIM6_SetAutoreload
    tim::spelled<tim::get_counter_8bit>,          // TIM6_GetCounter
    tim::spelled<tim::get_prescaler_8bit>,        // TIM6_GetPrescaler
    tim::spelled<tim::get_flag_status>,           // TIM6_GetFlagStatus
    tim::spelled<tim::clear_flag>,                // TIM6_ClearFlag
    tim::spelled<tim::get_it_status>,             // TIM6_GetITStatus
    tim::spelled<tim::clear_it_pending_bit>,      // TIM6_ClearITPendingBit
    tim::spelled<tim::select_output_trigger>,     // TIM6_SelectOutputTrigger
    select_input_trigger,                         // TIM6_SelectInputTrigger
    tim::spelled<tim::select_slave_mode>,         // TIM6_SelectSlaveMode
    tim::spelled<tim::select_master_slave_mode>,  // TIM6_SelectMasterSlaveMode
    tim::spelled<tim::internal_clock_config>);    // TIM6_InternalClockConfig

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "TIM6_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM6_ARRPreloadConfig", .parameter_names = "NewState"},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module tim6{.label = "定时器6(TIM6)", .name = "TIM6", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
