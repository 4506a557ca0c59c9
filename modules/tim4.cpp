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
    tim::deinit<454>,                   // TIM4_DeInit
    tim::time_base_init_8bit<455>,      // TIM4_TimeBaseInit
    tim::cmd<456>,                      // TIM4_Cmd
    tim::it_config<457>,                // TIM4_ITConfig
    tim::update_disable_config<458>,    // TIM4_UpdateDisableConfig
    tim::update_request_config<459>,    // TIM4_UpdateRequestConfig
    tim::select_one_pulse_mode<460>,    // TIM4_SelectOnePulseMode
    tim::prescaler_config<461>,         // TIM4_PrescalerConfig
    tim::arr_preload_config_8bit<462>,  // TIM4_ARRPreloadConfig
    tim::generate_event<463>,           // TIM4_GenerateEvent
    tim::set_counter_8bit<464>,         // TIM4_SetCounter
    tim::set_autoreload_8bit<465>,      // TIM4_SetAutoreload
    tim::get_counter_8bit<466>,         // TIM4_GetCounter
    tim::get_prescaler_8bit<467>,       // TIM4_GetPrescaler
    tim::get_flag_status<468>,          // TIM4_GetFlagStatus
    tim::clear_flag<469>,               // TIM4_ClearFlag
    tim::get_it_status<470>,            // TIM4_GetITStatus
    tim::clear_it_pending_bit<471>);    // TIM4_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "TIM4_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM4_ARRPreloadConfig", .parameter_names = "NewState"},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module tim4{"定时器4(TIM4)", "TIM4", records, &v23};

}  // namespace tavrelo::modules
