// TIM5: the 16-bit timer with three capture/compare channels, input capture
// and PWM input, a trigger input from TIM6 or TIM1, a trigger output, slave
// modes and an encoder interface. Most of its entries are TIM1's or TIM2's,
// declared once in timer_entries.h; its channel initialisation, prescaler
// and prescaler read-back panels are its own.
#include <span>

#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"
#include "modules/timer_entries.h"
#include "modules/timer_lists.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice input_triggers[] = {
    {"TIM6 TRIG 输出", "TIM5_TS_TIM6"},
    {"TIM1 TRIG 输出", "TIM5_TS_TIM1"},
};

// TIM5's number and lists, for its own entries and the ones it shares
// (timer_entries.h).
struct Tim5 {
    // The module's digit as a char, like the char arguments in Tim2Tim3Lists<'3'> and
    // Tim4Entries<'6'>. This struct is the parameter handed to TimerEntries below.
    static constexpr char module_number = '5';
    // The clear-flag, clear-pending-bit and event panels take several OR-ed together.
    static constexpr Picks clear_and_event_picks = combinable;

    // TIM2's texts: the prescaler, the channel and capture lists, the flags.
    static constexpr ChoiceList prescaler_list{tim2_prescalers, "TIM5_"};
    // The lists from here to event_list reuse TIM2's tables unchanged. Each is joined to the
    // "TIM5_" prefix, so a TIM2 row's token is written here with TIM5's prefix.
    static constexpr ChoiceList output_compare_mode_list{tim2_output_compare_modes, "TIM5_"};
    // Used by oc_init for the output-state box on control 1005.
    static constexpr ChoiceList output_state_list{tim2_output_states, "TIM5_"};
    // Used by oc_init for the polarity box on control 1006.
    static constexpr ChoiceList output_polarity_list{tim2_output_polarities, "TIM5_"};
    // TIM2's channel table, for the shared panels that pick a channel.
    static constexpr ChoiceList channel_list{tim2_channels, "TIM5_"};
    // TIM2's input-polarity table.
    static constexpr ChoiceList input_polarity_list{tim2_input_polarities, "TIM5_"};
    // TIM2's input-selection table.
    static constexpr ChoiceList input_selection_list{tim2_input_selections, "TIM5_"};
    // TIM2's input-prescaler table.
    static constexpr ChoiceList input_prescaler_list{tim2_input_prescalers, "TIM5_"};
    // The V2.3 edition adds v23_trigger_interrupt to the boxes that show this list on ITConfig,
    // GetITStatus and ClearITPendingBit.
    static constexpr ChoiceList interrupt_list{tim2_interrupts, "TIM5_"};
    // The V2.3 edition adds v23_trigger_event to this list's box on GenerateEvent.
    static constexpr ChoiceList event_list{tim2_events, "TIM5_"};
    // One list for the flag status and the clear-flag panels.
    static constexpr ChoiceList flag_list{tim2_capture_flags, tim2_overcapture_flags, "TIM5_"};

    // Five modes without active-on-match, then the two forced levels.
    static constexpr ChoiceList channel_mode_list{tim2_channel_modes, timer_forced_actions, "TIM5_"};

    // Each single polarity panel names its own channel, low level first.
    static constexpr ChoiceList oc1_polarity_list{tim2_channel_polarities, "TIM5_"};
    // Unlike oc1_polarity_list, which comes from TIM2, the channel-2 and channel-3 polarity rows
    // come from TIM1's tables.
    static constexpr ChoiceList oc2_polarity_list{tim1_oc2_polarities, "TIM5_"};
    // TIM1's channel-3 table, used for the third polarity panel.
    static constexpr ChoiceList oc3_polarity_list{tim1_oc3_polarities, "TIM5_"};

    // TIM1's texts: trigger output (without OC3REF), slave modes, encoder.
    static constexpr ChoiceList trigger_output_list{std::span{tim1_trigger_outputs}.first(6), "TIM5_"};
    // Taken whole from TIM1, unlike trigger_output_list, which keeps only TIM1's first six rows.
    static constexpr ChoiceList slave_mode_list{tim1_slave_modes, "TIM5_"};
    // TIM1's encoder-mode table.
    static constexpr ChoiceList encoder_mode_list{tim1_encoder_modes, "TIM5_"};
    // TIM1's encoder-polarity table.
    static constexpr ChoiceList encoder_polarity_list{tim1_encoder_polarities, "TIM5_"};

    // The rows every timer shares.
    static constexpr ChoiceList update_source_list{timer_update_sources, "TIM5_"};
    // The one-pulse rows shared by every timer, as in Tim4Entries.
    static constexpr ChoiceList one_pulse_mode_list{timer_one_pulse_modes, "TIM5_"};
    // Used by prescaler_config for its update-event box on control 1005.
    static constexpr ChoiceList prescaler_reload_list{timer_prescaler_reload_modes, "TIM5_"};
    // The two forced levels on their own; channel_mode_list above puts the same rows after TIM2's
    // channel modes.
    static constexpr ChoiceList forced_action_list{timer_forced_actions, "TIM5_"};

    // Built without a prefix argument because input_triggers already spells its tokens in full,
    // for example "TIM5_TS_TIM6".
    static constexpr ChoiceList input_trigger_list{input_triggers};
};
using tim = TimerEntries<Tim5>;

// ---- TIM5's own entries -----------------------------------------------------

// One per channel ("#"): TIM2's panel under TIM1's label.
constexpr Record oc_init[] = {
    entry("初始化捕获/比较通道#"),
        prototype("void TIMn_OC#Init(...);"),
        description("初始化通道#"),
        group("参数1:输出比较模式"), choice(1004, Tim5::output_compare_mode_list),
        group("参数2:禁止或启用输出比较"), choice(1005, Tim5::output_state_list),
        group("参数3:脉冲宽度值"), text_field(1014, "0x0000"),
        group("参数4:输出比较极性"), choice(1006, Tim5::output_polarity_list),
        returns(no_return),
        call(),
};

// Built with "TIM5" written out rather than TIMn, so the table lists it bare instead of through
// tim::spelled. Its prescaler box on 1004 offers every row of tim2_prescalers, not the eight rows
// the 8-bit timers take. The last argument picks the ASCII-colon return text.
constexpr auto prescaler_config = two_control_call(
    entry("设置TIM5预分频值"),
    "void TIM5_PrescalerConfig(TIM5_Prescaler_TypeDef Prescaler,\n"
    "     TIM5_PSCReloadMode_TypeDef TIM5_PSCReloadMode);", "参数1:预分频值(TIM5->PSCR)",
    choice(1004, Tim5::prescaler_list), "参数2:产生更新事件(TIM5_EGR_UG)", choice(1005, Tim5::prescaler_reload_list),
    no_return_ascii);

// Built with "TIM5" written out, so the table lists it bare, like prescaler_config. The last
// argument, "psc", is the name of the variable in the snippet that receives the value.
constexpr auto get_prescaler = value_read(entry("获取TIM5预分频值"),
    "TIM5_Prescaler_TypeDef TIM5_GetPrescaler(void);", "返回值：分频值", "psc");

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    tim::spelled<tim::deinit>,                    // TIM5_DeInit
    tim::spelled<tim::time_base_init>,            // TIM5_TimeBaseInit
    tim::spelled<oc_init, '1'>,                   // TIM5_OC1Init
    tim::spelled<oc_init, '2'>,                   // TIM5_OC2Init
    tim::spelled<oc_init, '3'>,                   // TIM5_OC3Init
    tim::spelled<tim::ic_init>,                   // TIM5_ICInit
    tim::spelled<tim::pwmi_config>,               // TIM5_PWMIConfig
    tim::spelled<tim::cmd>,                       // TIM5_Cmd
    tim::spelled<tim::it_config_trailing_blank>,  // TIM5_ITConfig
    tim::spelled<tim::internal_clock_config>,     // TIM5_InternalClockConfig
    tim::spelled<tim::select_input_trigger>,      // TIM5_SelectInputTrigger
    tim::spelled<tim::update_disable_config>,     // TIM5_UpdateDisableConfig
    tim::spelled<tim::update_request_config>,     // TIM5_UpdateRequestConfig
    tim::spelled<tim::select_one_pulse_mode>,     // TIM5_SelectOnePulseMode
    tim::spelled<tim::select_output_trigger>,     // TIM5_SelectOutputTrigger
    tim::spelled<tim::select_slave_mode>,         // TIM5_SelectSlaveMode
    tim::spelled<tim::encoder_interface_config>,  // TIM5_EncoderInterfaceConfig
    prescaler_config,                             // TIM5_PrescalerConfig
    tim::spelled<tim::forced_oc_config, '1'>,     // TIM5_ForcedOC1Config
    tim::spelled<tim::forced_oc_config, '2'>,     // TIM5_ForcedOC2Config
    tim::spelled<tim::forced_oc_config, '3'>,     // TIM5_ForcedOC3Config
    tim::spelled<tim::arr_preload_config>,        // TIM5_ARRPreloadConfig
    tim::spelled<tim::cc_preload_control>,        // TIM5_CCPreloadControl
    tim::spelled<tim::oc_preload_config, '1'>,    // TIM5_OC1PreloadConfig
    tim::spelled<tim::oc_preload_config, '2'>,    // TIM5_OC2PreloadConfig
    tim::spelled<tim::oc_preload_config, '3'>,    // TIM5_OC3PreloadConfig
    tim::spelled<tim::generate_event>,            // TIM5_GenerateEvent
    tim::spelled<tim::oc1_polarity_config>,       // TIM5_OC1PolarityConfig
    tim::spelled<tim::oc2_polarity_config>,       // TIM5_OC2PolarityConfig
    tim::spelled<tim::oc3_polarity_config>,       // TIM5_OC3PolarityConfig
    tim::spelled<tim::ccx_cmd>,                   // TIM5_CCxCmd
    tim::spelled<tim::select_ocxm>,               // TIM5_SelectOCxM
    tim::spelled<tim::set_counter>,               // TIM5_SetCounter
    tim::spelled<tim::set_autoreload>,            // TIM5_SetAutoreload
    tim::spelled<tim::set_compare, '1'>,          // TIM5_SetCompare1
    tim::spelled<tim::set_compare, '2'>,          // TIM5_SetCompare2
    tim::spelled<tim::set_compare, '3'>,          // TIM5_SetCompare3
    tim::spelled<tim::set_ic_prescaler, '1'>,     // TIM5_SetIC1Prescaler
    tim::spelled<tim::set_ic_prescaler, '2'>,     // TIM5_SetIC2Prescaler
    tim::spelled<tim::set_ic_prescaler, '3'>,     // TIM5_SetIC3Prescaler
    tim::get_capture<'1'>,                        // TIM5_GetCapture1
    tim::get_capture<'2'>,                        // TIM5_GetCapture2
    tim::get_capture<'3'>,                        // TIM5_GetCapture3
    tim::spelled<tim::get_counter>,               // TIM5_GetCounter
    get_prescaler,                                // TIM5_GetPrescaler
    tim::spelled<tim::get_flag_status>,           // TIM5_GetFlagStatus
    tim::spelled<tim::clear_flag>,                // TIM5_ClearFlag
    tim::spelled<tim::get_it_status>,             // TIM5_GetITStatus
    tim::spelled<tim::clear_it_pending_bit>);     // TIM5_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr TokenRename v23_renames[] = {
    {"TIM5_TRGOSource_OC1", "TIM5_TRGOSOURCE_OC1"},
};
// A single V2.3 row that three boxes gain: ITConfig, GetITStatus and ClearITPendingBit, each on
// control 1004.
constexpr Choice v23_trigger_interrupt[] = {{"TRGI触发中断", "TIM5_IT_TRIGGER"}};
// Added only to GenerateEvent's box.
constexpr Choice v23_trigger_event[] = {{"产生触发事件", "TIM5_EVENTSOURCE_TRIGGER"}};
// Added only to GetFlagStatus's box; the ClearFlag box has no change in V2.3.
constexpr Choice v23_trigger_flag[] = {{"触发标志", "TIM5_FLAG_TRIGGER"}};
// The same row TIM3 adds for V2.3, here with TIM5's prefix, for the SelectOCxM box on control
// 1005.
constexpr Choice v23_output_compare_modes[] = {{"匹配时输出高电平", "TIM5_OCMODE_ACTIVE"}};
// Input capture pairs only channels 1 and 2.
constexpr std::string_view v23_channel_3[] = {"TIM5_CHANNEL_3"};
// Seven box changes, each naming a function and a control id. Six use .added with the rows above.
// PWMIConfig's uses .withdrawn to take away the channel-3 token, which is written in full with its
// prefix.
constexpr BoxChange v23_boxes[] = {
    {.function = "TIM5_PWMIConfig", .control = 1004, .withdrawn = v23_channel_3},
    {.function = "TIM5_ITConfig", .control = 1004, .added = v23_trigger_interrupt},
    {.function = "TIM5_GenerateEvent", .control = 1004, .added = v23_trigger_event},
    {.function = "TIM5_SelectOCxM", .control = 1005, .added = v23_output_compare_modes},
    {.function = "TIM5_GetFlagStatus", .control = 1004, .added = v23_trigger_flag},
    {.function = "TIM5_GetITStatus", .control = 1004, .added = v23_trigger_interrupt},
    {.function = "TIM5_ClearITPendingBit", .control = 1004, .added = v23_trigger_interrupt},
};
// Seven entries replace the whole prototype: the three OCxInit entries, ICInit, PWMIConfig,
// SelectInputTrigger and EncoderInterfaceConfig. Seven others change only parameter names, and
// CCxCmd's lists two names in one string.
constexpr EntryChange v23_entries[] = {
    {.function = "TIM5_OC1Init",
     .prototype = "void TIM5_OC1Init(TIM5_OCMode_TypeDef TIM5_OCMode,\n"
                  "     TIM5_OutputState_TypeDef TIM5_OutputState,\n"
                  "     uint16_t TIM5_Pulse,\n"
                  "     TIM5_OCPolarity_TypeDef TIM5_OCPolarity);"},
    {.function = "TIM5_OC2Init",
     .prototype = "void TIM5_OC2Init(TIM5_OCMode_TypeDef TIM5_OCMode,\n"
                  "     TIM5_OutputState_TypeDef TIM5_OutputState,\n"
                  "     uint16_t TIM5_Pulse,\n"
                  "     TIM5_OCPolarity_TypeDef TIM5_OCPolarity);"},
    {.function = "TIM5_OC3Init",
     .prototype = "void TIM5_OC3Init(TIM5_OCMode_TypeDef TIM5_OCMode,\n"
                  "     TIM5_OutputState_TypeDef TIM5_OutputState,\n"
                  "     uint16_t TIM5_Pulse,\n"
                  "     TIM5_OCPolarity_TypeDef TIM5_OCPolarity);"},
    {.function = "TIM5_ICInit",
     .prototype = "void TIM5_ICInit(TIM5_Channel_TypeDef TIM5_Channel,\n"
                  "     TIM5_ICPolarity_TypeDef TIM5_ICPolarity,\n"
                  "     TIM5_ICSelection_TypeDef TIM5_ICSelection,\n"
                  "     TIM5_ICPSC_TypeDef TIM5_ICPrescaler, uint8_t TIM5_ICFilter);"},
    {.function = "TIM5_PWMIConfig",
     .prototype = "void TIM5_PWMIConfig(TIM5_Channel_TypeDef TIM5_Channel,\n"
                  "     TIM5_ICPolarity_TypeDef TIM5_ICPolarity,\n"
                  "     TIM5_ICSelection_TypeDef TIM5_ICSelection,\n"
                  "     TIM5_ICPSC_TypeDef TIM5_ICPrescaler, uint8_t TIM5_ICFilter);"},
    {.function = "TIM5_SelectInputTrigger",
     .prototype = "void TIM5_SelectInputTrigger(\n"
                  "     TIM5_TS_TypeDef TIM5_InputTriggerSource);"},
    {.function = "TIM5_EncoderInterfaceConfig",
     .prototype = "void TIM5_EncoderInterfaceConfig(\n"
                  "     TIM5_EncoderMode_TypeDef TIM5_EncoderMode,\n"
                  "     TIM5_ICPolarity_TypeDef TIM5_IC1Polarity,\n"
                  "     TIM5_ICPolarity_TypeDef TIM5_IC2Polarity);"},
    {.function = "TIM5_UpdateDisableConfig", .parameter_names = "NewState"},
    {.function = "TIM5_ARRPreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM5_CCPreloadControl", .parameter_names = "NewState"},
    {.function = "TIM5_OC1PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM5_OC2PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM5_OC3PreloadConfig", .parameter_names = "NewState"},
    {.function = "TIM5_CCxCmd", .parameter_names = "TIM5_Channel, NewState"},
};
// Sets all three fields, in the declaration order that C++ designated initializers require.
constexpr EditionChanges v23{.renames = v23_renames, .boxes = v23_boxes, .entries = v23_entries};

}  // namespace

// Positional initialisation in the same order as tim3's. The last field points at the V2.3 changes
// defined above, which live for the whole program.
const Module tim5{"定时器5(TIM5)", "TIM5", completed<records>, &v23};

}  // namespace tavrelo::modules
