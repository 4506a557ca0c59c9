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
    tim::spelled<tim::deinit>,                                    // TIM3_DeInit
    tim::spelled<tim::time_base_init>,                            // TIM3_TimeBaseInit
    tim::spelled<tim::oc_init, '1'>,                              // TIM3_OC1Init
    tim::spelled<tim::oc_init, '2'>,                              // TIM3_OC2Init
    tim::spelled<tim::ic_init>,                                   // TIM3_ICInit
    tim::spelled<tim::pwmi_config>,                               // TIM3_PWMIConfig
    tim::spelled<tim::cmd>,                                       // TIM3_Cmd
    tim::spelled<tim::it_config>,                                 // TIM3_ITConfig
    tim::spelled<tim::internal_clock_config_marked_missing>,      // TIM3_InternalClockConfig
    tim::spelled<tim::update_disable_config>,                     // TIM3_UpdateDisableConfig
    tim::spelled<tim::update_request_config>,                     // TIM3_UpdateRequestConfig
    tim::spelled<tim::select_one_pulse_mode>,                     // TIM3_SelectOnePulseMode
    tim::spelled<tim::prescaler_config>,                          // TIM3_PrescalerConfig
    tim::spelled<tim::forced_oc_config_naming_ccmr, '1'>,         // TIM3_ForcedOC1Config
    tim::spelled<tim::forced_oc_config_naming_ccmr, '2'>,         // TIM3_ForcedOC2Config
    tim::spelled<tim::arr_preload_config>,                        // TIM3_ARRPreloadConfig
    tim::spelled<tim::cc_preload_control>,                        // TIM3_CCPreloadControl
    tim::spelled<tim::oc_preload_config, '1'>,                    // TIM3_OC1PreloadConfig
    tim::spelled<tim::oc_preload_config, '2'>,                    // TIM3_OC2PreloadConfig
    tim::spelled<tim::generate_event>,                            // TIM3_GenerateEvent
    tim::spelled<tim::oc1_polarity_config>,                       // TIM3_OC1PolarityConfig
    tim::spelled<tim::oc2_polarity_config_label_as_description>,  // TIM3_OC2PolarityConfig
    tim::spelled<tim::ccx_cmd>,                                   // TIM3_CCxCmd
    tim::spelled<tim::select_ocxm>,                               // TIM3_SelectOCxM
    tim::spelled<tim::set_counter>,                               // TIM3_SetCounter
    tim::spelled<tim::set_autoreload_reload_value>,               // TIM3_SetAutoreload
    tim::spelled<tim::set_compare, '1'>,                          // TIM3_SetCompare1
    tim::spelled<tim::set_compare, '2'>,                          // TIM3_SetCompare2
    tim::spelled<tim::set_ic_prescaler_no_return_type, '1'>,      // TIM3_SetIC1Prescaler
    tim::spelled<tim::set_ic_prescaler_no_return_type, '2'>,      // TIM3_SetIC2Prescaler
    tim::get_capture<'1'>,                                        // TIM3_GetCapture1
    tim::spelled<tim::get_capture_short, '2'>,                    // TIM3_GetCapture2
    tim::spelled<tim::get_counter>,                               // TIM3_GetCounter
    tim::spelled<tim::get_prescaler>,                             // TIM3_GetPrescaler
    tim::spelled<tim::get_flag_status>,                           // TIM3_GetFlagStatus
    tim::spelled<tim::clear_flag>,                                // TIM3_ClearFlag
    tim::spelled<tim::get_it_status>,                             // TIM3_GetITStatus
    tim::spelled<tim::clear_it_pending_bit>);                     // TIM3_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr Choice v23_output_compare_modes[] = {{"匹配时输出高电平", "TIM3_OCMODE_ACTIVE"}};
// For the V2.3 edition, one change to a choice box, identified by the function name and the
// control id together. Here the box with control 1005 on the TIM3_SelectOCxM panel gets the single
// row in v23_output_compare_modes through .added. Nothing is withdrawn from that box, unlike
// TIM5's PWMIConfig change. The row's token is written in full with its "TIM3_" prefix.
constexpr BoxChange v23_boxes[] = {
    {.function = "TIM3_SelectOCxM", .control = 1005, .added = v23_output_compare_modes},
};
// Entries whose text differs in V2.3, each keyed by the full function name as the comments beside
// the table spell it. Four of them replace the whole prototype: OC1Init, OC2Init, ICInit and
// PWMIConfig. The other six give only new parameter names, as one comma-separated string for
// CCxCmd. The ICInit and PWMIConfig prototypes match apart from the function name. Continuation
// lines are split with "\n" and indented five spaces, as in the shared entries' prototypes.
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
// Only .boxes and .entries are set, so .renames keeps its default, unlike TIM5. C++ designated
// initializers must follow the members' declaration order. A rename list added here therefore has
// to come before .boxes, as tim5.cpp writes it.
constexpr EditionChanges v23{.boxes = v23_boxes, .entries = v23_entries};

}  // namespace

// Positional aggregate initialisation in the order label, name, records, edition, the same order
// tim4.cpp names with designators. The pointer refers to v23, a namespace-scope constexpr object
// inside the unnamed namespace. That object has static storage duration, so the address stays
// valid for the life of the program even though the name is internal.
const Module tim3{"定时器3(TIM3)", "TIM3", completed<records>, &v23};

}  // namespace tavrelo::modules
