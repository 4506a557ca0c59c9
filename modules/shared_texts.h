// Texts that the panels of many modules show alike, declared once: the
// return lines and the captions of the usual switches. Both colons occur in
// the library's texts, the full-width one on most panels and the ASCII one on
// the timers' (and SPI's) switch, mode and level panels; each text keeps its
// own.
#pragma once

namespace tavrelo::modules {

// ---- return lines (no_return, "返回值：无", is the core's) ----------------------

inline constexpr const char* no_return_ascii = "返回值:无";
inline constexpr const char* status_return = "返回值：状态";
inline constexpr const char* set_status_return = "返回值：置位状态";
inline constexpr const char* interrupt_status_return = "返回值：中断状态";
inline constexpr const char* u16_return = "返回值：十六位无符号数值";

// ---- notes under a return line ------------------------------------------------

// The two states a flag read returns, as the status panels name them.
inline constexpr auto reset_set_notes = notes("    RESET,复位状态", "    SET,置位状态");
// The test written after a flag read into flag_status.
inline constexpr const char* flag_status_test = "if (flag_status == SET) // SET or RESET\n{};";

// ---- captions of a switch's group -------------------------------------------

inline constexpr const char* param1_new_state = "参数1: 新的状态";
inline constexpr const char* param2_new_state = "参数2: 新的状态";
inline constexpr const char* param1_state = "参数1:状态";

}  // namespace tavrelo::modules
