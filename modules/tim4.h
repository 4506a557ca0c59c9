// Rows that TIM6 shares with TIM4: the two 8-bit timers show the same texts
// and write their own module's identifiers, so the rows hold the tokens
// without the "TIM4_" or "TIM6_" prefix.
#pragma once

#include <span>

#include "catalogue/choice_list.h"
#include "modules/tim2.h"

namespace tavrelo::modules {

// The eight power-of-two divisions of the 8-bit timers' prescaler, 1 to 128:
// the leading rows of the 16-bit timers' table.
inline constexpr std::span<const Choice> timer8_prescalers = std::span{tim2_prescalers}.first(8);

// TIM4 has only the update choice; TIM6 adds a trigger choice after it.
inline constexpr Choice timer8_update_interrupt[] = {{"更新中断", "IT_UPDATE"}};
inline constexpr Choice timer8_update_flag[] = {{"更新标志", "FLAG_UPDATE"}};
inline constexpr Choice timer8_update_event[] = {{"产生更新事件", "EVENTSOURCE_UPDATE"}};

}  // namespace tavrelo::modules
