// What ADC1 and ADC2 share: the rows of the lists that ADC2 shows word for
// word, and the entries both converters show alike, each declared once (the
// rule is in module_text.h).
//
// The rows hold the tokens without the module prefix; each converter makes
// its lists with its own prefix, for example
//     constexpr ChoiceList alignment_list{adc_alignments, "ADC2_"};
// The channel lists differ only in length (ADC1 has 10 channels, ADC2 16), so
// they come from one rule each, given the number of channels.
#pragma once

#include <string_view>

#include "catalogue/choice_list.h"
#include "catalogue/record.h"
#include "modules/module_text.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {

inline constexpr Choice adc_conversion_modes[] = {
    {"单次转换", "CONVERSIONMODE_SINGLE"},
    {"连续转换", "CONVERSIONMODE_CONTINUOUS"},
};

// Both converters name the ADC_ETR pin: the external-trigger filler is one.
inline constexpr Choice adc_triggers[] = {
    {"内部定时器1的TRG事件", "EXTTRIG_TIM"},
    {"ADC_ETR引脚上的外部中断", "EXTTRIG_GPIO"},
};

inline constexpr Choice adc_alignments[] = {
    {"左对齐", "ALIGN_LEFT"},
    {"右对齐", "ALIGN_RIGHT"},
};

inline constexpr Choice adc_all_schmitt_channels[] = {
    {"所有通道", "SCHMITTTRIG_ALL"},
};

// "0", "1", ... written as CHANNEL_0, CHANNEL_1, ...
constexpr ChoiceList adc_channel_list(int channels, std::string_view module_prefix) {
    return {NumberRule{.count = channels, .token_prefix = "CHANNEL_"}, module_prefix};
}

// The channels as above, written as SCHMITTTRIG_CHANNEL0, ..., then "所有通道".
constexpr ChoiceList adc_schmitt_channel_list(int channels, std::string_view module_prefix) {
    return {NumberRule{.count = channels, .token_prefix = "SCHMITTTRIG_CHANNEL"}, adc_all_schmitt_channels,
            module_prefix};
}

// The status panels' lines under "返回值：状态" and the test after the query.
inline constexpr const char* adc_reset_line = "    RESET,复位状态";
inline constexpr const char* adc_set_line = "    SET,置位状态";
inline constexpr const char* adc_flag_test = "if (flag_status == SET) // SET or RESET\n{};";

// ---- the entries both converters show ---------------------------------------

// The module that lists an entry gives it, as the `Adc` argument, the
// module's number and the lists of its choice boxes, and its template number:
//     using adc = AdcEntries<Adc2>;
//     constexpr auto records = module_table(adc::deinit<160>, ...);
template <class Adc>
struct AdcEntries {
    static constexpr char unit = Adc::module_number;

    // numbered<"ADCn_Cmd"> is "ADC1_Cmd" or "ADC2_Cmd".
    template <ModuleText pattern>
    static constexpr const char* numbered = numbered_text<pattern, "ADCn", unit>.text;

    template <int template_id>
    static constexpr auto deinit = bare_call(
        entry(numbered<"恢复ADCn寄存器到默认值">, numbered<"ADCn_DeInit">, {.template_id = template_id, .clipboard_block = 100}),
        numbered<"void ADCn_DeInit(void);">, no_return, numbered<"恢复 ADCn 寄存器到默认值">);

    template <int template_id>
    static constexpr auto cmd = switch_call(
        entry(numbered<"启用或禁用ADCn">, numbered<"ADCn_Cmd">, {.template_id = template_id, .clipboard_block = 100}),
        numbered<"void ADCn_Cmd(FunctionalState NewState);">, param1_new_state, on_off(off), no_return,
        numbered<"启用或关闭ADCn">);

    template <int template_id>
    static constexpr Record schmitt_trigger_config[] = {
        entry("启用或关闭指定通道的施密特触发器", numbered<"ADCn_SchmittTriggerConfig">, {.template_id = template_id, .clipboard_block = 100}),
            prototype(numbered<"void ADCn_SchmittTriggerConfig(\n"
                               "     ADCn_SchmittTrigg_TypeDef ADCn_SchmittTriggerChannel,\n"
                               "     FunctionalState NewState);">),
            description(),
            group("参数1: 通道"), choice(1004, Adc::schmitt_channel_list),
            group(param2_new_state), on_off(off),
            returns(no_return),
            call(),
    };

    template <int template_id>
    static constexpr Record external_trigger_config[] = {
        entry("配置外部触发转换事件", numbered<"ADCn_ExternalTriggerConfig">, {.template_id = template_id, .clipboard_block = 300}),
            prototype(numbered<"void ADCn_ExternalTriggerConfig(\n"
                               "     ADCn_ExtTrig_TypeDef ADCn_ExtTrigger,\n"
                               "     FunctionalState NewState);">),
            description(),
            group("参数1: 触发类型"), choice(1004, Adc::trigger_list),
            group(param2_new_state), on_off(off),
            returns(no_return),
            call(),
    };

    template <int template_id>
    static constexpr auto start_conversion = bare_call(
        entry("启动转换", numbered<"ADCn_StartConversion">, {.template_id = template_id, .clipboard_block = 100}),
        numbered<"void ADCn_StartConversion(void);">, no_return);
};

}  // namespace tavrelo::modules
