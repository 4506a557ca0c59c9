// TIM3: the two-channel sister of TIM2. Its entries follow TIM2's in the
// same order without the channel-3 entries; they are declared in
// timer_entries.h, shared with TIM2 and the other timers.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/timer_entries.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

using tim = TimerEntries<Tim2Tim3Lists<'3'>>;

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::deinit<409>,                                    // TIM3_DeInit
    tim::time_base_init<410>,                            // TIM3_TimeBaseInit
    tim::oc1_init<411>,                                  // TIM3_OC1Init
    tim::oc2_init<412>,                                  // TIM3_OC2Init
    tim::ic_init<414>,                                   // TIM3_ICInit
    tim::pwmi_config<415>,                               // TIM3_PWMIConfig
    tim::cmd<416>,                                       // TIM3_Cmd
    tim::it_config<417>,                                 // TIM3_ITConfig
    tim::internal_clock_config_marked_missing<418>,      // TIM3_InternalClockConfig
    tim::update_disable_config<419>,                     // TIM3_UpdateDisableConfig
    tim::update_request_config<420>,                     // TIM3_UpdateRequestConfig
    tim::select_one_pulse_mode<421>,                     // TIM3_SelectOnePulseMode
    tim::prescaler_config<422>,                          // TIM3_PrescalerConfig
    tim::forced_oc_config_naming_ccmr<'1', 423>,         // TIM3_ForcedOC1Config
    tim::forced_oc_config_naming_ccmr<'2', 424>,         // TIM3_ForcedOC2Config
    tim::arr_preload_config<426>,                        // TIM3_ARRPreloadConfig
    tim::cc_preload_control<427>,                        // TIM3_CCPreloadControl
    tim::oc_preload_config<'1', 428>,                    // TIM3_OC1PreloadConfig
    tim::oc_preload_config<'2', 429>,                    // TIM3_OC2PreloadConfig
    tim::generate_event<431>,                            // TIM3_GenerateEvent
    tim::oc1_polarity_config<432>,                       // TIM3_OC1PolarityConfig
    tim::oc2_polarity_config_label_as_description<433>,  // TIM3_OC2PolarityConfig
    tim::ccx_cmd<435>,                                   // TIM3_CCxCmd
    tim::select_ocxm<436>,                               // TIM3_SelectOCxM
    tim::set_counter<437>,                               // TIM3_SetCounter
    tim::set_autoreload_reload_value<438>,               // TIM3_SetAutoreload
    tim::set_compare<'1', 439>,                          // TIM3_SetCompare1
    tim::set_compare<'2', 440>,                          // TIM3_SetCompare2
    tim::set_ic_prescaler_no_return_type<'1', 442>,      // TIM3_SetIC1Prescaler
    tim::set_ic_prescaler_no_return_type<'2', 443>,      // TIM3_SetIC2Prescaler
    tim::get_capture<'1', 445>,                          // TIM3_GetCapture1
    tim::get_capture_short<'2', 446>,                    // TIM3_GetCapture2
    tim::get_counter<448>,                               // TIM3_GetCounter
    tim::get_prescaler<449>,                             // TIM3_GetPrescaler
    tim::get_flag_status<450>,                           // TIM3_GetFlagStatus
    tim::clear_flag<451>,                                // TIM3_ClearFlag
    tim::get_it_status<452>,                             // TIM3_GetITStatus
    tim::clear_it_pending_bit<453>);                     // TIM3_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr Choice v23_output_compare_modes[] = {{"匹配时输出高电平", "TIM3_OCMODE_ACTIVE"}};
constexpr BoxChange v23_boxes[] = {
    {.function = "TIM3_SelectOCxM", .control = 1005, .added = v23_output_compare_modes},
};
constexpr EntryChange v23_entries[] = {
    {.function = "TIM3_OC1Init",
     .prototype = "void TIM3_OC1Init(TIM3_OCMode_TypeDef TIM3_OCMode,\n"
                  "     TIM3_OutputState_TypeDef TIM3_OutputState,\n"
                  "     uint16_t TIM3_Pulse,\n"
                  "     TIM3_OCPolarity_TypeDef TIM3_OCPolarity);"},
    {.function = "TIM3_OC2Init",
     .prototype = "void TIM3_OC2Init(TIM3_OCMode_TypeDef TIM3_OCMode,\n"
                  "     TIM3_OutputState_TypeDef TIM3_OutputState,\n"
                  "     uint16_t TIM3_Pulse,\n"
                  "     TIM3_OCPolarity_TypeDef TIM3_OCPolarity);"},
    {.function = "TIM3_ICInit",
     .prototype = "void TIM3_ICInit(TIM3_Channel_TypeDef TIM3_Channel,\n"
                  "     TIM3_ICPolarity_TypeDef TIM3_ICPolarity,\n"
                  "     TIM3_ICSelection_TypeDef TIM3_ICSelection,\n"
                  "     TIM3_ICPSC_TypeDef TIM3_ICPrescaler, uint8_t TIM3_ICFilter);"},
    {.function = "TIM3_PWMIConfig",
     .prototype = "void TIM3_PWMIConfig(TIM3_Channel_TypeDef TIM3_Channel,\n"
                  "     TIM3_ICPolarity_TypeDef TIM3_ICPolarity,\n"
                  "     TIM3_ICSelection_TypeDef TIM3_ICSelection,\n"
                  "     TIM3_ICPSC_TypeDef TIM3_ICPrescaler, uint8_t TIM3_ICFilter);"},
    {.function = "TIM3_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM3_ARRPreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM3_CCPreloadControl", .parameter_names = "NewState"},
    {.function = "TIM3_OC1PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM3_OC2PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM3_CCxCmd", .parameter_names = "TIM3_Channel, NewState"},
};
constexpr EditionChanges v23{.boxes = v23_boxes, .entries = v23_entries};

}  // namespace

const Module tim3{"定时器3(TIM3)", "TIM3", records, &v23};

}  // namespace tavrelo::modules
