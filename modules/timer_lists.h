// Rows that the timer modules share word for word. Each timer writes its own
// identifiers: the rows hold the tokens without the module prefix, and each
// module makes its list with its prefix, for example
//     constexpr ChoiceList update_source_list{timer_update_sources, "TIM2_"};
#pragma once

#include "catalogue/choice_list.h"

namespace tavrelo::modules {

inline constexpr Choice timer_update_sources[] = {
    {"如UDIS允许,则(计数器上溢/下溢)发生时才产生更新中断，并UIF置1", "UPDATESOURCE_REGULAR"},
    {"如UDIS允许,则(上溢/下溢)、设置UG位、时钟/触发更新都产生更新事件", "UPDATESOURCE_GLOBAL"},
};

inline constexpr Choice timer_one_pulse_modes[] = {
    {"在发生下一次更新事件(清除CEN位)时，计数器停止", "OPMODE_SINGLE"},
    {"在发生更新事件时，计数器不停止", "OPMODE_REPETITIVE"},
};

inline constexpr Choice timer_prescaler_reload_modes[] = {
    {"重新初始化计数器，并产生一个更新事件", "PSCRELOADMODE_IMMEDIATE"},
    {"无动作", "PSCRELOADMODE_UPDATE"},
};

// The same texts on every channel's panel: they name OC1REF throughout.
inline constexpr Choice timer_forced_actions[] = {
    {"强制为有效电平。强制OC1REF为高", "FORCEDACTION_ACTIVE"},
    {"强制为无效电平。强制OC1REF为低", "FORCEDACTION_INACTIVE"},
};

// The input filter list is the same list in every timer that has one: its
// tokens are the filter values "0x00" to "0x0f", not module identifiers.
inline constexpr Choice timer_input_filter_texts[] = {
    {"无滤波器，fSAMPLING=fMASTER"},
    {"采样频率fSAMPLING=fMASTER，N=2"},
    {"采样频率fSAMPLING=fMASTER，N=4"},
    {"采样频率fSAMPLING=fMASTER，N=8"},
    {"采样频率fSAMPLING=fMASTER/2，N=6"},
    {"采样频率fSAMPLING=fMASTER/2，N=8"},
    {"采样频率fSAMPLING=fMASTER/4，N=6"},
    {"采样频率fSAMPLING=fMASTER/4，N=8"},
    {"采样频率fSAMPLING=fMASTER/8，N=6"},
    {"采样频率fSAMPLING=fMASTER/8，N=8"},
    {"采样频率fSAMPLING=fMASTER/16，N=5"},
    {"采样频率fSAMPLING=fMASTER/16，N=6"},
    {"采样频率fSAMPLING=fMASTER/16，N=8"},
    {"采样频率fSAMPLING=fMASTER/32，N=5"},
    {"采样频率fSAMPLING=fMASTER/32，N=6"},
    {"采样频率fSAMPLING=fMASTER/32，N=8"},
};
inline constexpr ChoiceList timer_input_filter_list{
    timer_input_filter_texts, NumberRule{.count = 16, .radix = Radix::lower_hex, .width = 2, .token_prefix = "0x"}};

}  // namespace tavrelo::modules
