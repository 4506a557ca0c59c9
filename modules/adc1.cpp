// ADC1: initialisation, conversion set-up, analog watchdog, data buffer,
// flags and interrupts of analog-to-digital converter 1.
#include "catalogue/edition.h"
#include "modules/adc_entries.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr ChoiceList conversion_mode_list{adc_conversion_modes, "ADC1_"};
// Ten items with displays "0" to "9" and tokens ADC1_CHANNEL_0 to ADC1_CHANNEL_9; the "ADC1_"
// prefix goes before the rule's "CHANNEL_".
constexpr ChoiceList channel_list = adc_channel_list(10, "ADC1_");

// These rows already carry the full ADC1_ tokens, so the list below is made without a module
// prefix. Init's third box and ADC1_PrescalerConfig both show this list.
constexpr Choice prescalers[] = {
    {"fADC1 = fMASTER/2", "ADC1_PRESSEL_FCPU_D2"},
    {"fADC1 = fMASTER/3", "ADC1_PRESSEL_FCPU_D3"},
    {"fADC1 = fMASTER/4", "ADC1_PRESSEL_FCPU_D4"},
    {"fADC1 = fMASTER/6", "ADC1_PRESSEL_FCPU_D6"},
    {"fADC1 = fMASTER/8", "ADC1_PRESSEL_FCPU_D8"},
    {"fADC1 = fMASTER/10", "ADC1_PRESSEL_FCPU_D10"},
    {"fADC1 = fMASTER/12", "ADC1_PRESSEL_FCPU_D12"},
    {"fADC1 = fMASTER/18", "ADC1_PRESSEL_FCPU_D18"},
};
// No prefix is given: the tokens above are written exactly as they stand.
constexpr ChoiceList prescaler_list{prescalers};

// The shared rows with ADC1's prefix, for example EXTTRIG_TIM written as ADC1_EXTTRIG_TIM.
constexpr ChoiceList trigger_list{adc_triggers, "ADC1_"};
// ADC1_ALIGN_LEFT and ADC1_ALIGN_RIGHT, used by both Init and ConversionConfig.
constexpr ChoiceList alignment_list{adc_alignments, "ADC1_"};
// Eleven items: ADC1_SCHMITTTRIG_CHANNEL0 to ADC1_SCHMITTTRIG_CHANNEL9 at indices 0 to 9, then
// "所有通道" as ADC1_SCHMITTTRIG_ALL at index 10.
constexpr ChoiceList schmitt_channel_list = adc_schmitt_channel_list(10, "ADC1_");

// The sources ADC1_ITConfig can switch; the status list below names the pending bits instead.
constexpr Choice interrupt_sources[] = {
    {"模拟看门狗中断", "ADC1_IT_AWDIE"},
    {"转换结束中断", "ADC1_IT_EOCIE"},
};
// The rows hold full tokens, so no prefix is given.
constexpr ChoiceList interrupt_source_list{interrupt_sources};

// The watchdog, then one line per channel, then end of conversion.
constexpr Choice watchdog_interrupt[] = {{"模拟看门狗中断状态", "ADC1_IT_AWD"}};
// The single rows that come before and after the numbered channel rows in the status list.
constexpr Choice conversion_end_interrupt[] = {{"转换结束中断状态", "ADC1_IT_EOC"}};
// Twelve items: index 0 is ADC1_IT_AWD, indices 1 to 10 are ADC1_IT_AWS0 to ADC1_IT_AWS9, and
// index 11 is ADC1_IT_EOC. Both the status query and the pending-bit clear use this list.
constexpr ChoiceList interrupt_status_list{
    watchdog_interrupt,
    NumberRule{.count = 10, .display_prefix = "模拟通道 ", .display_suffix = " 的中断状态", .token_prefix = "ADC1_IT_AWS"},
    conversion_end_interrupt};

// The flags that come before the per-channel ones.
constexpr Choice overrun_and_watchdog_flags[] = {
    {"溢出状态标志", "ADC1_FLAG_OVR"},
    {"模拟看门狗状态标志", "ADC1_FLAG_AWD"},
};
// The flag that comes after the per-channel ones.
constexpr Choice conversion_end_flag[] = {{"转换结束的状态标志", "ADC1_FLAG_EOC"}};
// Thirteen items in the order OVR, AWD, AWS0 to AWS9, EOC. ADC1_GetFlagStatus and ADC1_ClearFlag
// share this list, so both offer the same flags.
constexpr ChoiceList flag_list{
    overrun_and_watchdog_flags,
    NumberRule{.count = 10, .display_prefix = "模拟通道 ", .display_suffix = " 的状态标志", .token_prefix = "ADC1_FLAG_AWS"},
    conversion_end_flag};

// The buffer registers are written as they are shown, "0x00" to "0x09".
constexpr ChoiceList buffer_list{
    NumberRule{.count = 10, .radix = Radix::hex, .width = 2, .display_prefix = "0x", .token_is_display = true}};

// What ADC1 gives the entries it shares with ADC2 (adc_entries.h).
struct Adc1 {
    static constexpr char module_number = '1';
    // The references bind the shared entries to this file's lists, which have static storage, so
    // the entries write ADC1's tokens.
    static constexpr const ChoiceList& trigger_list = modules::trigger_list;
    static constexpr const ChoiceList& schmitt_channel_list = modules::schmitt_channel_list;
};
using adc = AdcEntries<Adc1>;

// ---- ADC1's own entries -----------------------------------------------------

constexpr Record init[] = {
    entry("初始化ADC1"),
        prototype("void ADC1_Init(ADC1_ConvMode_TypeDef ADC1_ConversionMode,\n"
                  "     ADC1_Channel_TypeDef ADC1_Channel, ADC1_PresSel_TypeDef ADC1_PrescalerSelection,\n"
                  "     ADC1_ExtTrig_TypeDef ADC1_ExtTrigger, FunctionalState ADC1_ExtTriggerState,\n"
                  "     ADC1_Align_TypeDef ADC1_Align, ADC1_SchmittTrigg_TypeDef ADC1_SchmittTriggerChannel,\n"
                  "     FunctionalState ADC1_SchmittTriggerState);"),
        description(),
        group("参数1:转换模式"), choice(1004, conversion_mode_list),
        group("参数2:通道"), choice(1005, channel_list),
        group("参数3:时钟分频器"), choice(1006, prescaler_list),
        group("参数4,5:启用或关闭外部触发转换事件"),
            label("事件:"), choice(1007, trigger_list),
            radio_pair(1013, "启用", 1014, "关闭", 1014, 1013),
        group("参数6:数据对齐方向"), choice(1008, alignment_list),
        group("参数:7,8 启用或关闭指定通道的施密特触发器"),
            label("通道:"), choice(1009, schmitt_channel_list),
            radio_pair(1015, "启用", 1016, "关闭", 1016, 1015),
        returns(no_return),
        call(),
};

// Opens with its switch off, as every ADC1 switch does except it_config's.
constexpr auto scan_mode_cmd = new_state_call(entry("启用或关闭扫描模式"),
    "void ADC1_ScanModeCmd(FunctionalState NewState);", off, "启用或关闭ADC1的扫描模式");

// The description text lands on the entry's panel.
constexpr auto data_buffer_cmd = new_state_call(entry("启用或关闭数据缓冲寄存器"),
    "void ADC1_DataBufferCmd(FunctionalState NewState);", off,
    "启用或关闭ADC1的数据缓冲寄存器\n"
    "启用时，换结果存在ADC_DBxRH 和 ADC_DBxRL寄存器中，\n"
    "而不是在ADC_DRH和器中。");

// The one ADC1 switch that opens on.
constexpr auto it_config = choice_new_state_call(entry("中断配置"),
    "void ADC1_ITConfig(\n"
    "     ADC1_IT_TypeDef ADC1_IT,\n"
    "     FunctionalState NewState);", "参数1: 中断类型", interrupt_source_list, on, "ADC1中断配置");

// A single box holding the same list as Init's third box.
constexpr auto prescaler_config = choice_call(entry("配置ADC1的预分频器分频因子"),
    "void ADC1_PrescalerConfig(\n     ADC1_PresSel_TypeDef ADC1_Prescaler);", "参数1: 时钟分频器", prescaler_list);

// Boxes 1004 to 1006. Box 1005 is also the channel box in Init, which is why the V2.3 rows below
// add channel 12 to control 1005 of both entries.
constexpr Record conversion_config[] = {
    entry("配置指定通道的转换功能"),
        prototype("void ADC1_ConversionConfig(\n"
                  "     ADC1_ConvMode_TypeDef ADC1_ConversionMode,\n"
                  "     ADC1_Channel_TypeDef ADC1_Channel,\n"
                  "     ADC1_Align_TypeDef ADC1_Align);"),
        description(),
        group("参数1: 转换模式"), choice(1004, conversion_mode_list),
        group("参数2: 通道"), choice(1005, channel_list),
        group("参数3: 数据对齐方向"), choice(1006, alignment_list),
        returns(no_return),
        call(),
};

// The channel box has id 1004, the control the V2.3 row for this function extends.
constexpr auto awd_channel_config = choice_new_state_call(entry("启用或关闭指定通道的模拟看门狗"),
    "void ADC1_AWDChannelConfig(\n"
    "     ADC1_Channel_TypeDef Channel,\n"
    "     FunctionalState NewState);", "参数1: 通道", channel_list, off);

// Reads the converted value into the variable named by the last argument.
constexpr auto get_conversion_value = value_read(entry("获得转换数值"),
    "u16 ADC1_GetConversionValue(void);", "返回值：16位转换数值", "u16_adc1_value");

// The threshold fields open on the name of a variable for the user to
// define; a value may be typed instead.
constexpr auto set_high_threshold = field_call(entry("设置模拟看门狗上限电压"),
    "void ADC1_SetHighThreshold(u16 Threshold);", "参数：16位上限电压值", text_field(1004, "u16_value"));

// Uses the same control id as the high threshold; each entry has its own panel.
constexpr auto set_low_threshold = field_call(entry("设置模拟看门狗下限电压"),
    "void ADC1_SetLowThreshold(u16 Threshold);", "参数：16位下限电压值", text_field(1004, "u16_value"));

// The buffer list's tokens equal its displays, so the argument is written in hex, for example
// 0x03.
constexpr auto get_buffer_value = status_query(entry("读取缓冲寄存器数据"), "u16 ADC1_GetBufferValue(u8 Buffer);",
    "参数1: 缓冲寄存器", buffer_list, "返回值：16位转换数值", "u16_adc1_value", "", "读取缓冲寄存器数据(转换完成才能读)");

// Channel box 1004, which V2.3 extends with channel 12.
constexpr auto get_awd_channel_status = status_query(entry("获得指定通道的模拟看门狗的标志状态"),
    "FlagStatus ADC1_GetAWDChannelStatus(ADC1_Channel_TypeDef Channel);", "参数1: 通道", channel_list,
    status_return, reset_set_notes, "flag_status", flag_status_test);

// Returns the flag's state into flag_status, which the flag_status_test line then checks.
constexpr auto get_flag_status = status_query(entry("获得指定的标志状态"),
    "FlagStatus ADC1_GetFlagStatus(ADC1_Flag_TypeDef Flag);", "参数1: 标志", flag_list, status_return,
    reset_set_notes, "flag_status", flag_status_test);

// Shares flag_list with the query above.
constexpr auto clear_flag = choice_call(entry("清除指定的标志"),
    "void ADC1_ClearFlag(ADC1_Flag_TypeDef Flag);", "参数1: 标志", flag_list);

// The library returns ITStatus; the snippet declares a FlagStatus all the same.
constexpr auto get_it_status = status_query(entry("获得指定的中断状态"),
    "ITStatus ADC1_GetITStatus(ADC1_IT_TypeDef ITPendingBit);", "参数1: 中断", interrupt_status_list,
    status_return, reset_set_notes, "FlagStatus flag_status", flag_status_test);

// Takes the pending-bit list, not interrupt_source_list, so its tokens run from ADC1_IT_AWD
// through ADC1_IT_AWS0 to ADC1_IT_AWS9 to ADC1_IT_EOC.
constexpr auto clear_it_pending_bit = choice_call(entry("清除指定的中断标志"),
    "void ADC1_ClearITPendingBit(ADC1_IT_TypeDef ITPendingBit);", "参数1: 中断类型", interrupt_status_list);

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    adc::spelled<adc::deinit>,                   // ADC1_DeInit
    init,                                        // ADC1_Init
    adc::spelled<adc::cmd>,                      // ADC1_Cmd
    scan_mode_cmd,                               // ADC1_ScanModeCmd
    data_buffer_cmd,                             // ADC1_DataBufferCmd
    it_config,                                   // ADC1_ITConfig
    prescaler_config,                            // ADC1_PrescalerConfig
    adc::spelled<adc::schmitt_trigger_config>,   // ADC1_SchmittTriggerConfig
    conversion_config,                           // ADC1_ConversionConfig
    adc::spelled<adc::external_trigger_config>,  // ADC1_ExternalTriggerConfig
    awd_channel_config,                          // ADC1_AWDChannelConfig
    adc::spelled<adc::start_conversion>,         // ADC1_StartConversion
    get_conversion_value,                        // ADC1_GetConversionValue
    set_high_threshold,                          // ADC1_SetHighThreshold
    set_low_threshold,                           // ADC1_SetLowThreshold
    get_buffer_value,                            // ADC1_GetBufferValue
    get_awd_channel_status,                      // ADC1_GetAWDChannelStatus
    get_flag_status,                             // ADC1_GetFlagStatus
    clear_flag,                                  // ADC1_ClearFlag
    get_it_status,                               // ADC1_GetITStatus
    clear_it_pending_bit);                       // ADC1_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr Choice v23_channel_12[] = {{"12", "ADC1_CHANNEL_12"}};
// Spelled CHANNEL12 without an underscore, like the rule's "SCHMITTTRIG_CHANNEL" tokens.
constexpr Choice v23_schmitt_trigger_12[] = {{"12", "ADC1_SCHMITTTRIG_CHANNEL12"}};
// The V2.3 status item for channel 12, added to both the status query and the pending-bit clear.
constexpr Choice v23_interrupt_12[] = {{"模拟通道 12 的中断状态", "ADC1_IT_AWS12"}};
// Each row names an entry by its library function and a box by control id, and adds its choices to
// that box. ADC1_Init has two rows, one for box 1005 (channels) and one for box 1009 (Schmitt
// channels). flag_list gets no row, so it keeps its thirteen items.
constexpr BoxChange v23_boxes[] = {
    {.function = "ADC1_Init", .control = 1005, .added = v23_channel_12},
    {.function = "ADC1_Init", .control = 1009, .added = v23_schmitt_trigger_12},
    {.function = "ADC1_SchmittTriggerConfig", .control = 1004, .added = v23_schmitt_trigger_12},
    {.function = "ADC1_ConversionConfig", .control = 1005, .added = v23_channel_12},
    {.function = "ADC1_AWDChannelConfig", .control = 1004, .added = v23_channel_12},
    {.function = "ADC1_GetAWDChannelStatus", .control = 1004, .added = v23_channel_12},
    {.function = "ADC1_GetITStatus", .control = 1004, .added = v23_interrupt_12},
    {.function = "ADC1_ClearITPendingBit", .control = 1004, .added = v23_interrupt_12},
};
// V2.3 changes only the boxes listed above.
constexpr EditionChanges v23{.boxes = v23_boxes};

}  // namespace

// The v23 field points at this file's V2.3 changes; the records are the module table as completed.
const Module adc1{.label = "模拟/数字转换器1(ADC1)", .name = "ADC1", .records = completed<records>,
                  .v23 = &v23};

}  // namespace tavrelo::modules
