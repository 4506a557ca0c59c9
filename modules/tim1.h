// TIM1 rows that TIM5 shows with the same texts. The tokens are written
// without the module prefix; each module makes its list with its own, for
// example
//     constexpr ChoiceList slave_mode_list{tim1_slave_modes, "TIM5_"};
// TIM5's trigger output list stops before OC3REF: it takes the leading rows,
// std::span{tim1_trigger_outputs}.first(6). The texts TIM1 shares with TIM2
// as well (modes, states, channels, capture lists) are TIM2's rows, in
// modules/tim2.h.
#pragma once

#include "catalogue/choice_list.h"

namespace tavrelo::modules {

// The fourth token keeps the library's older mixed-case spelling.
inline constexpr Choice tim1_trigger_outputs[] = {
    {"复位", "TRGOSOURCE_RESET"},
    {"使能", "TRGOSOURCE_ENABLE"},
    {"更新", "TRGOSOURCE_UPDATE"},
    {"比较脉冲(MATCH1)", "TRGOSource_OC1"},
    {"OC1REF信号被用于作为触发输出(TRGO)", "TRGOSOURCE_OC1REF"},
    {"OC2REF信号被用于作为触发输出(TRGO)", "TRGOSOURCE_OC2REF"},
    {"OC3REF信号被用于作为触发输出(TRGO)", "TRGOSOURCE_OC3REF"},
};

inline constexpr Choice tim1_slave_modes[] = {
    {"复位模式", "SLAVEMODE_RESET"},
    {"门控模式", "SLAVEMODE_GATED"},
    {"触发模式", "SLAVEMODE_TRIGGER"},
    {"外部时钟模式1", "SLAVEMODE_EXTERNAL1"},
};

inline constexpr Choice tim1_encoder_modes[] = {
    {"编码器模式1", "ENCODERMODE_TI1"},
    {"编码器模式2", "ENCODERMODE_TI2"},
    {"编码器模式3", "ENCODERMODE_TI12"},
};

// The encoder panel puts the falling edge first, unlike the capture panels.
inline constexpr Choice tim1_encoder_polarities[] = {
    {"下降沿", "ICPOLARITY_FALLING"},
    {"上升沿", "ICPOLARITY_RISING"},
};

// The single polarity panels name their own channel and put the low level
// first; one pair of rows per channel. Channel 1's rows are TIM2's
// (tim2_channel_polarities in modules/tim2.h).
inline constexpr Choice tim1_oc2_polarities[] = {
    {"OC2低电平有效", "OCPOLARITY_LOW"},
    {"OC2高电平有效", "OCPOLARITY_HIGH"},
};
inline constexpr Choice tim1_oc3_polarities[] = {
    {"OC3低电平有效", "OCPOLARITY_LOW"},
    {"OC3高电平有效", "OCPOLARITY_HIGH"},
};
inline constexpr Choice tim1_oc4_polarities[] = {
    {"OC4低电平有效", "OCPOLARITY_LOW"},
    {"OC4高电平有效", "OCPOLARITY_HIGH"},
};

}  // namespace tavrelo::modules
