// ADC2: initialisation, conversion set-up and the end-of-conversion flag and
// interrupt of analog-to-digital converter 2. Its panels are built like ADC1's,
// with 16 channels, one interrupt and one flag, and share ADC1's rows.
#include "modules/adc_entries.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr ChoiceList conversion_mode_list{adc_conversion_modes, "ADC2_"};
constexpr ChoiceList channel_list = adc_channel_list(16, "ADC2_");

// The same divisors as ADC1's, the texts naming fADC2.
constexpr Choice prescalers[] = {
    {"fADC2 = fMASTER/2", "ADC2_PRESSEL_FCPU_D2"},
    {"fADC2 = fMASTER/3", "ADC2_PRESSEL_FCPU_D3"},
    {"fADC2 = fMASTER/4", "ADC2_PRESSEL_FCPU_D4"},
    {"fADC2 = fMASTER/6", "ADC2_PRESSEL_FCPU_D6"},
    {"fADC2 = fMASTER/8", "ADC2_PRESSEL_FCPU_D8"},
    {"fADC2 = fMASTER/10", "ADC2_PRESSEL_FCPU_D10"},
    {"fADC2 = fMASTER/12", "ADC2_PRESSEL_FCPU_D12"},
    {"fADC2 = fMASTER/18", "ADC2_PRESSEL_FCPU_D18"},
};
constexpr ChoiceList prescaler_list{prescalers};

constexpr ChoiceList trigger_list{adc_triggers, "ADC2_"};
constexpr ChoiceList alignment_list{adc_alignments, "ADC2_"};
constexpr ChoiceList schmitt_channel_list = adc_schmitt_channel_list(16, "ADC2_");

// What ADC2 gives the entries it shares with ADC1 (adc_entries.h).
struct Adc2 {
    static constexpr char module_number = '2';
    static constexpr const ChoiceList& trigger_list = modules::trigger_list;
    static constexpr const ChoiceList& schmitt_channel_list = modules::schmitt_channel_list;
};
using adc = AdcEntries<Adc2>;

// ---- ADC2's own entries -----------------------------------------------------

// ADC1's initialisation panel with ADC2's lists: the same ids and defaults.
constexpr Record init[] = {
    entry("初始化ADC2"),
        prototype("void ADC2_Init(ADC2_ConvMode_TypeDef ADC2_ConversionMode,\n"
                  "     ADC2_Channel_TypeDef ADC2_Channel,\n"
                  "     ADC2_PresSel_TypeDef ADC2_PrescalerSelection,\n"
                  "     ADC2_ExtTrig_TypeDef ADC2_ExtTrigger,\n"
                  "     FunctionalState ADC2_ExtTriggerState,\n"
                  "     ADC2_Align_TypeDef ADC2_Align,\n"
                  "     ADC2_SchmittTrigg_TypeDef ADC2_SchmittTriggerChannel,\n"
                  "     FunctionalState ADC2_SchmittTriggerState);"),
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

// Only the end-of-conversion interrupt, so no source to choose; opens on.
constexpr auto it_config = new_state_call(entry("中断配置"),
    "void ADC2_ITConfig(FunctionalState NewState);", on, "ADC2中断配置");

constexpr auto prescaler_config = choice_call(entry("配置ADC2的预分频器分频因子"),
    "void ADC2_PrescalerConfig(ADC2_PresSel_TypeDef ADC2_Prescaler);", "参数1: 时钟分频器", prescaler_list);

constexpr Record conversion_config[] = {
    entry("配置指定通道的转换功能"),
        prototype("void ADC2_ConversionConfig(ADC2_ConvMode_TypeDef ADC2_ConversionMode,\n"
                  "     ADC2_Channel_TypeDef ADC2_Channel,\n"
                  "     ADC2_Align_TypeDef ADC2_Align);"),
        description(),
        group("参数1: 转换模式"), choice(1004, conversion_mode_list),
        group("参数2: 通道"), choice(1005, channel_list),
        group("参数3: 数据对齐方向"), choice(1006, alignment_list),
        returns(no_return),
        call(),
};

// Upper-case ADC2 in the variable, unlike ADC1's u16_adc1_value.
constexpr auto get_conversion_value = value_read(entry("获得转换数值"),
    "u16 ADC2_GetConversionValue(void);", "返回值：16位转换数值", "u16_ADC2_value");

// The four end-of-conversion entries: ADC1's pieces with no argument,
// and ADC1's reservation. Their panels have no control, yet each runs an
// initialisation routine that only answers 1.
constexpr auto get_flag_status = answering_start_up(
    value_read(entry("获得转换完成标志状态"),
        "FlagStatus ADC2_GetFlagStatus(void);", status_return, reset_set_notes, "flag_status",
        flag_status_test, "获得转换完成(EOC)标志状态"));

constexpr auto clear_flag = answering_start_up(
    bare_call(entry("清除转换完成标志"), "void ADC2_ClearFlag(void);", no_return,
        "清除转换完成(EOC)标志"));

constexpr auto get_it_status = answering_start_up(
    value_read(entry("获得转换完成中断状态"), "ITStatus ADC2_GetITStatus(void);",
        status_return, reset_set_notes, "FlagStatus flag_status", flag_status_test, "获得转换完成(EOC)中断状态"));

constexpr auto clear_it_pending_bit = answering_start_up(
    bare_call(entry("清除转换完成中断标志"),
        "void ADC2_ClearITPendingBit(void);", no_return, "清除转换完成(EOC)中断标志"));

// ---- the entries, in tree order ---------------------------------------------

constexpr auto records = module_table(
    adc::spelled<adc::deinit>,                   // ADC2_DeInit
    init,                                        // ADC2_Init
    adc::spelled<adc::cmd>,                      // ADC2_Cmd
    it_config,                                   // ADC2_ITConfig
    prescaler_config,                            // ADC2_PrescalerConfig
    adc::spelled<adc::schmitt_trigger_config>,   // ADC2_SchmittTriggerConfig
    conversion_config,                           // ADC2_ConversionConfig
    adc::spelled<adc::external_trigger_config>,  // ADC2_ExternalTriggerConfig
    adc::spelled<adc::start_conversion>,         // ADC2_StartConversion
    get_conversion_value,                        // ADC2_GetConversionValue
    get_flag_status,                             // ADC2_GetFlagStatus
    clear_flag,                                  // ADC2_ClearFlag
    get_it_status,                               // ADC2_GetITStatus
    clear_it_pending_bit);                       // ADC2_ClearITPendingBit

}  // namespace

const Module adc2{.label = "模拟/数字转换器2(ADC2)", .name = "ADC2", .records = completed<records>};

}  // namespace tavrelo::modules
