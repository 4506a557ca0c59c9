// Rows of the TIM2 lists that TIM3 and TIM5 show word for word. The rows hold
// the tokens without the module prefix; each module makes its list with its
// own prefix, for example
//     constexpr ChoiceList prescaler_list{tim2_prescalers, "TIM3_"};
// A sister with fewer channels takes the leading rows (std::span{rows}.first(n)).
#pragma once

#include "catalogue/choice_list.h"

namespace tavrelo::modules {

// Powers of two from 1 to 32768: a fixed table, not a run of numbers.
inline constexpr Choice tim2_prescalers[] = {
    {"1分频", "PRESCALER_1"},
    {"2分频", "PRESCALER_2"},
    {"4分频", "PRESCALER_4"},
    {"8分频", "PRESCALER_8"},
    {"16分频", "PRESCALER_16"},
    {"32分频", "PRESCALER_32"},
    {"64分频", "PRESCALER_64"},
    {"128分频", "PRESCALER_128"},
    {"256分频", "PRESCALER_256"},
    {"512分频", "PRESCALER_512"},
    {"1024分频", "PRESCALER_1024"},
    {"2048分频", "PRESCALER_2048"},
    {"4096分频", "PRESCALER_4096"},
    {"8192分频", "PRESCALER_8192"},
    {"16384分频", "PRESCALER_16384"},
    {"32768分频", "PRESCALER_32768"},
};

// The six modes of the channel initialisation panels.
inline constexpr Choice tim2_output_compare_modes[] = {
    {"冻结", "OCMODE_TIMING"},
    {"匹配时输出高电平", "OCMODE_ACTIVE"},
    {"匹配时输出低电平", "OCMODE_INACTIVE"},
    {"匹配时输出电平翻转", "OCMODE_TOGGLE"},
    {"PWM模式1", "OCMODE_PWM1"},
    {"PWM模式2", "OCMODE_PWM2"},
};

// The mode selection panel offers no active-on-match mode; the two forced
// levels (timer_forced_actions) follow these five.
inline constexpr Choice tim2_channel_modes[] = {
    {"冻结", "OCMODE_TIMING"},
    {"匹配时输出低电平", "OCMODE_INACTIVE"},
    {"匹配时输出电平翻转", "OCMODE_TOGGLE"},
    {"PWM模式1", "OCMODE_PWM1"},
    {"PWM模式2", "OCMODE_PWM2"},
};

inline constexpr Choice tim2_output_states[] = {
    {"禁止", "OUTPUTSTATE_DISABLE"},
    {"启用", "OUTPUTSTATE_ENABLE"},
};

// The initialisation panels put the high level first...
inline constexpr Choice tim2_output_polarities[] = {
    {"高电平", "OCPOLARITY_HIGH"},
    {"低电平", "OCPOLARITY_LOW"},
};

// ...the single polarity panels the low level, naming OC1 on every channel.
inline constexpr Choice tim2_channel_polarities[] = {
    {"OC1低电平有效", "OCPOLARITY_LOW"},
    {"OC1高电平有效", "OCPOLARITY_HIGH"},
};

inline constexpr Choice tim2_channels[] = {
    {"通道1", "CHANNEL_1"},
    {"通道2", "CHANNEL_2"},
    {"通道3", "CHANNEL_3"},
};

inline constexpr Choice tim2_input_polarities[] = {
    {"上升沿", "ICPOLARITY_RISING"},
    {"下降沿", "ICPOLARITY_FALLING"},
};

inline constexpr Choice tim2_input_selections[] = {
    {"IC1映射在TI1FP1上", "ICSELECTION_DIRECTTI"},
    {"IC1映射在TI2FP1上", "ICSELECTION_INDIRECTTI"},
    {"IC1映射在TRC上", "ICSELECTION_TRGI"},
};

inline constexpr Choice tim2_input_prescalers[] = {
    {"1分频", "ICPSC_DIV1"},
    {"2分频", "ICPSC_DIV2"},
    {"4分频", "ICPSC_DIV4"},
    {"8分频", "ICPSC_DIV8"},
};

inline constexpr Choice tim2_interrupts[] = {
    {"更新中断", "IT_UPDATE"},
    {"捕捉比较1中断", "IT_CC1"},
    {"捕捉比较2中断", "IT_CC2"},
    {"捕捉比较3中断", "IT_CC3"},
};

inline constexpr Choice tim2_events[] = {
    {"产生更新事件", "EVENTSOURCE_UPDATE"},
    {"产生捕获/比较1事件", "EVENTSOURCE_CC1"},
    {"产生捕获/比较2事件", "EVENTSOURCE_CC2"},
    {"产生捕获/比较3事件", "EVENTSOURCE_CC3"},
};

// The capture/compare flags first, then the over-capture flags.
inline constexpr Choice tim2_capture_flags[] = {
    {"更新标志", "FLAG_UPDATE"},
    {"捕捉比较1标志", "FLAG_CC1"},
    {"捕捉比较2标志", "FLAG_CC2"},
    {"捕捉比较3标志", "FLAG_CC3"},
};
inline constexpr Choice tim2_overcapture_flags[] = {
    {"捕获比较1重复捕获标志", "FLAG_CC1OF"},
    {"捕获比较2重复捕获标志", "FLAG_CC2OF"},
    {"捕获比较3重复捕获标志", "FLAG_CC3OF"},
};

}  // namespace tavrelo::modules
