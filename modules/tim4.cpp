// TIM4: the 8-bit basic timer, with its time base, prescaler, counter and
// auto-reload registers, one update interrupt, flag and event. Its entries are
// declared in timer_entries.h, shared with TIM6 and the other timers.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/timer_entries.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

using tim = TimerEntries<Tim4Tim6Lists<'4'>>;

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::spelled<tim::deinit>,                   // TIM4_DeInit
    tim::spelled<tim::time_base_init_8bit>,      // TIM4_TimeBaseInit
    tim::spelled<tim::cmd>,                      // TIM4_Cmd
    tim::spelled<tim::it_config>,                // TIM4_ITConfig
    tim::spelled<tim::update_disable_config>,    // TIM4_UpdateDisableConfig
    tim::spelled<tim::update_request_config>,    // TIM4_UpdateRequestConfig
    tim::spelled<tim::select_one_pulse_mode>,    // TIM4_SelectOnePulseMode
    tim::spelled<tim::prescaler_config>,         // TIM4_PrescalerConfig
    tim::spelled<tim::arr_preload_config_8bit>,  // TIM4_ARRPreloadConfig
    tim::spelled<tim::generate_event>,           // TIM4_GenerateEvent
    tim::spelled<tim::set_counter_8bit>,         // TIM4_SetCounter
    tim::spelled<tim::set_autoreload_8bit>,      // TIM4_SetAutoreload
    tim::spelled<tim::get_counter_8bit>,         // TIM4_GetCounter
    tim::spelled<tim::get_prescaler_8bit>,       // TIM4_GetPrescaler
    tim::spelled<tim::get_flag_status>,          // TIM4_GetFlagStatus
    tim::spelled<tim::clear_flag>,               // TIM4_ClearFlag
    tim::spelled<tim::get_it_status>,            // TIM4_GetITStatus
    tim::spelled<tim::clear_it_pending_bit>);    // TIM4_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "TIM4_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM4_ARRPreloadConfig", .parameter_names = "NewState"},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module tim4{.label = "定时器4(TIM4)", .name = "TIM4", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
