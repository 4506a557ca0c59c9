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


// ---- the entries both converters show ---------------------------------------

// The module that lists an entry gives it, as the `Adc` argument, the
// module's number and the lists of its choice boxes, and spells it; the
// templates follow the module's sequence:
//     using adc = AdcEntries<Adc2>;
//     constexpr auto records = module_table(adc::spelled<adc::deinit>, ...);
template <class Adc>
struct AdcEntries {
    static constexpr char unit = Adc::module_number;

    // A shared entry as this converter lists it: spelled<cmd> is ADC2_Cmd for ADC2.
    template <const auto& shared>
    static constexpr auto spelled = Spelled<shared, unit, '\0', "ADCn">::records;

    static constexpr Records<6> deinit = bare_call(entry("恢复ADCn寄存器到默认值"),
        "void ADCn_DeInit(void);", no_return, "恢复 ADCn 寄存器到默认值");

    static constexpr Records<7> cmd = new_state_call(entry("启用或禁用ADCn"),
        "void ADCn_Cmd(FunctionalState NewState);", off, "启用或关闭ADCn");

    static constexpr Records<9> schmitt_trigger_config = choice_new_state_call(entry("启用或关闭指定通道的施密特触发器"),
        "void ADCn_SchmittTriggerConfig(\n"
        "     ADCn_SchmittTrigg_TypeDef ADCn_SchmittTriggerChannel,\n"
        "     FunctionalState NewState);", "参数1: 通道", Adc::schmitt_channel_list, off);

    static constexpr Records<9> external_trigger_config = choice_new_state_call(
        entry("配置外部触发转换事件"),
        "void ADCn_ExternalTriggerConfig(\n"
        "     ADCn_ExtTrig_TypeDef ADCn_ExtTrigger,\n"
        "     FunctionalState NewState);", "参数1: 触发类型", Adc::trigger_list, off);

    static constexpr Records<6> start_conversion = bare_call(entry("启动转换"),
        "void ADCn_StartConversion(void);");
};

}  // namespace tavrelo::modules
