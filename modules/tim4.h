// Rows that TIM6 shares with TIM4: the two 8-bit timers show the same texts
// and write their own module's identifiers, so the rows hold the tokens
// without the "TIM4_" or "TIM6_" prefix.
#pragma once

#include "catalogue/choice_list.h"

namespace tavrelo::modules {

// The eight power-of-two divisions of the 8-bit timers' prescaler.
inline constexpr Choice timer8_prescalers[] = {
    {"1分频", "PRESCALER_1"},
    {"2分频", "PRESCALER_2"},
    {"4分频", "PRESCALER_4"},
    {"8分频", "PRESCALER_8"},
    {"16分频", "PRESCALER_16"},
    {"32分频", "PRESCALER_32"},
    {"64分频", "PRESCALER_64"},
    {"128分频", "PRESCALER_128"},
};

// TIM4 has only the update choice; TIM6 adds a trigger choice after it.
inline constexpr Choice timer8_update_interrupt[] = {{"更新中断", "IT_UPDATE"}};
inline constexpr Choice timer8_update_flag[] = {{"更新标志", "FLAG_UPDATE"}};
inline constexpr Choice timer8_update_event[] = {{"产生更新事件", "EVENTSOURCE_UPDATE"}};

}  // namespace tavrelo::modules
