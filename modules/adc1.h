// Rows of the ADC1 lists that ADC2 shows word for word. The rows hold the
// tokens without the module prefix; each converter makes its lists with its
// own prefix, for example
//     constexpr ChoiceList alignment_list{adc_alignments, "ADC2_"};
// The channel lists differ only in length (ADC1 has 10 channels, ADC2 16), so
// they come from one rule each, given the number of channels.
#pragma once

#include <string_view>

#include "catalogue/choice_list.h"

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

}  // namespace tavrelo::modules
