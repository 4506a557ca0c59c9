// TIM2: a 16-bit counter with a power-of-two prescaler and three
// capture/compare channels. Its entries are declared in timer_entries.h,
// shared with TIM3 and the other timers, except those of the third channel
// that TIM2 alone spells as it does.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"
#include "modules/timer_entries.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

using lists = Tim2Tim3Lists<'2'>;
using tim = TimerEntries<lists>;

// ---- TIM2's own entries -----------------------------------------------------

constexpr auto oc3_polarity_config = choice_call(entry("输出比较3极性(TIM2_CCER2_CC3P)"),
    "void TIM2_OC3PolarityConfig(\n     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);", "参数1: 极性",
    lists::oc3_polarity_list, no_return_ascii);

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::spelled<tim::deinit>,                                    // TIM2_DeInit
    tim::spelled<tim::time_base_init>,                            // TIM2_TimeBaseInit
    tim::spelled<tim::oc_init, '1'>,                              // TIM2_OC1Init
    tim::spelled<tim::oc_init, '2'>,                              // TIM2_OC2Init
    tim::spelled<tim::oc_init, '3'>,                              // TIM2_OC3Init
    tim::spelled<tim::ic_init>,                                   // TIM2_ICInit
    tim::spelled<tim::pwmi_config>,                               // TIM2_PWMIConfig
    tim::spelled<tim::cmd>,                                       // TIM2_Cmd
    tim::spelled<tim::it_config>,                                 // TIM2_ITConfig
    tim::spelled<tim::internal_clock_config_marked_missing>,      // TIM2_InternalClockConfig
    tim::spelled<tim::update_disable_config>,                     // TIM2_UpdateDisableConfig
    tim::spelled<tim::update_request_config>,                     // TIM2_UpdateRequestConfig
    tim::spelled<tim::select_one_pulse_mode>,                     // TIM2_SelectOnePulseMode
    tim::spelled<tim::prescaler_config>,                          // TIM2_PrescalerConfig
    tim::spelled<tim::forced_oc_config_naming_ccmr, '1'>,         // TIM2_ForcedOC1Config
    tim::spelled<tim::forced_oc_config_naming_ccmr, '2'>,         // TIM2_ForcedOC2Config
    tim::spelled<tim::forced_oc_config_naming_ccmr, '3'>,         // TIM2_ForcedOC3Config
    tim::spelled<tim::arr_preload_config>,                        // TIM2_ARRPreloadConfig
    tim::spelled<tim::cc_preload_control>,                        // TIM2_CCPreloadControl
    tim::spelled<tim::oc_preload_config, '1'>,                    // TIM2_OC1PreloadConfig
    tim::spelled<tim::oc_preload_config, '2'>,                    // TIM2_OC2PreloadConfig
    tim::spelled<tim::oc_preload_config, '3'>,                    // TIM2_OC3PreloadConfig
    tim::spelled<tim::generate_event>,                            // TIM2_GenerateEvent
    tim::spelled<tim::oc1_polarity_config>,                       // TIM2_OC1PolarityConfig
    tim::spelled<tim::oc2_polarity_config_label_as_description>,  // TIM2_OC2PolarityConfig
    oc3_polarity_config,                                          // TIM2_OC3PolarityConfig
    tim::spelled<tim::ccx_cmd>,                                   // TIM2_CCxCmd
    tim::spelled<tim::select_ocxm>,                               // TIM2_SelectOCxM
    tim::spelled<tim::set_counter>,                               // TIM2_SetCounter
    tim::spelled<tim::set_autoreload_reload_value>,               // TIM2_SetAutoreload
    tim::spelled<tim::set_compare, '1'>,                          // TIM2_SetCompare1
    tim::spelled<tim::set_compare, '2'>,                          // TIM2_SetCompare2
    tim::spelled<tim::set_compare, '3'>,                          // TIM2_SetCompare3
    tim::spelled<tim::set_ic_prescaler_no_return_type, '1'>,      // TIM2_SetIC1Prescaler
    tim::spelled<tim::set_ic_prescaler_no_return_type, '2'>,      // TIM2_SetIC2Prescaler
    tim::spelled<tim::set_ic_prescaler_no_return_type, '3'>,      // TIM2_SetIC3Prescaler
    tim::get_capture<'1'>,                                        // TIM2_GetCapture1
    tim::spelled<tim::get_capture_short, '2'>,                    // TIM2_GetCapture2
    tim::spelled<tim::get_capture_short, '3'>,                    // TIM2_GetCapture3
    tim::spelled<tim::get_counter>,                               // TIM2_GetCounter
    tim::spelled<tim::get_prescaler>,                             // TIM2_GetPrescaler
    tim::spelled<tim::get_flag_status>,                           // TIM2_GetFlagStatus
    tim::spelled<tim::clear_flag>,                                // TIM2_ClearFlag
    tim::spelled<tim::get_it_status>,                             // TIM2_GetITStatus
    tim::spelled<tim::clear_it_pending_bit>);                     // TIM2_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr Choice v23_output_compare_modes[] = {{"匹配时输出高电平", "TIM2_OCMODE_ACTIVE"}};
// Input capture pairs only channels 1 and 2.
constexpr std::string_view v23_channel_3[] = {"TIM2_CHANNEL_3"};
// Edits to the choice boxes for library V2.3, one row per box, naming the entry by its spelled
// function name and giving a control number. The PWMIConfig row withdraws the TIM2_CHANNEL_3
// token, matching the note above that input capture pairs only channels 1 and 2. The SelectOCxM
// row adds the one row of v23_output_compare_modes. Unlike tim1.h's rows, these tokens are spelled
// in full with the TIM2_ prefix, since no ChoiceList builds them here. Fields a designated
// initializer leaves out take their defaults, so each row sets only the change it makes.
constexpr BoxChange v23_boxes[] = {
    {.function = "TIM2_PWMIConfig", .control = 1004, .withdrawn = v23_channel_3},
    {.function = "TIM2_SelectOCxM", .control = 1005, .added = v23_output_compare_modes},
};
// Per-entry edits for V2.3, each naming its entry by the same spelled function name that the
// records comments show. The five Init and Config rows give a whole replacement prototype, laid
// out like oc3_polarity_config's with a newline and five spaces before each continued line. The
// three OC rows differ only in their digit and take mode, output state, pulse and polarity in that
// order. ICInit and PWMIConfig take channel, polarity, selection, prescaler and filter. The
// remaining rows set only parameter_names, comma-separated when there are several, as in the
// CCxCmd row.
constexpr EntryChange v23_entries[] = {
    {.function = "TIM2_OC1Init",
     .prototype = "void TIM2_OC1Init(TIM2_OCMode_TypeDef TIM2_OCMode,\n"
                  "     TIM2_OutputState_TypeDef TIM2_OutputState,\n"
                  "     uint16_t TIM2_Pulse,\n"
                  "     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);"},
    {.function = "TIM2_OC2Init",
     .prototype = "void TIM2_OC2Init(TIM2_OCMode_TypeDef TIM2_OCMode,\n"
                  "     TIM2_OutputState_TypeDef TIM2_OutputState,\n"
                  "     uint16_t TIM2_Pulse,\n"
                  "     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);"},
    {.function = "TIM2_OC3Init",
     .prototype = "void TIM2_OC3Init(TIM2_OCMode_TypeDef TIM2_OCMode,\n"
                  "     TIM2_OutputState_TypeDef TIM2_OutputState,\n"
                  "     uint16_t TIM2_Pulse,\n"
                  "     TIM2_OCPolarity_TypeDef TIM2_OCPolarity);"},
    {.function = "TIM2_ICInit",
     .prototype = "void TIM2_ICInit(TIM2_Channel_TypeDef TIM2_Channel,\n"
                  "     TIM2_ICPolarity_TypeDef TIM2_ICPolarity,\n"
                  "     TIM2_ICSelection_TypeDef TIM2_ICSelection,\n"
                  "     TIM2_ICPSC_TypeDef TIM2_ICPrescaler, uint8_t TIM2_ICFilter);"},
    {.function = "TIM2_PWMIConfig",
     .prototype = "void TIM2_PWMIConfig(TIM2_Channel_TypeDef TIM2_Channel,\n"
                  "     TIM2_ICPolarity_TypeDef TIM2_ICPolarity,\n"
                  "     TIM2_ICSelection_TypeDef TIM2_ICSelection,\n"
                  "     TIM2_ICPSC_TypeDef TIM2_ICPrescaler, uint8_t TIM2_ICFilter);"},
    {.function = "TIM2_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM2_ARRPreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM2_CCPreloadControl", .parameter_names = "NewState"},
    {.function = "TIM2_OC1PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM2_OC2PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM2_OC3PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM2_CCxCmd", .parameter_names = "TIM2_Channel, NewState"},
};
// Gathers the box table and the entry table into TIM2's V2.3 change set; any V2.3 difference for
// TIM2 belongs in one of those two arrays rather than here. The object is in the unnamed
// namespace, so code elsewhere reaches it only through tim2's v23 pointer. As a namespace-scope
// object it lasts for the whole program, which keeps that pointer valid.
constexpr EditionChanges v23{.boxes = v23_boxes, .entries = v23_entries};

}  // namespace

const Module tim2{.label = "定时器2(TIM2)", .name = "TIM2", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
