// Texts that the panels of many modules show alike, declared once: the
// return lines, the notes of a flag read and the captions of the usual
// switches, and that switch as a family. Both colons occur in
// the library's texts, the full-width one on most panels and the ASCII one on
// the timers' (and SPI's) switch, mode and level panels; each text keeps its
// own.
#pragma once

#include "catalogue/record.h"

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
// The comment written after a flag read instead: the states it may return
// (the ASCII colon on CAN's reads and I2C's interrupt read), or the values
// of fs and its.
inline constexpr const char* reset_set_comment = "//返回值：\n//RESET 复位状态\n//SET 置位状态";
inline constexpr const char* reset_set_comment_ascii = "//返回值:\n//RESET 复位状态\n//SET 置位状态";
inline constexpr const char* fs_comment = "//fs=RESET or SET";
inline constexpr const char* its_comment = "//its=RESET or SET";

// ---- captions of a switch's group -------------------------------------------

inline constexpr const char* param1_new_state = "参数1: 新的状态";
inline constexpr const char* param2_new_state = "参数2: 新的状态";
inline constexpr const char* param1_state = "参数1:状态";

// ---- the usual switch, as a family ---------------------------------------------

// A function that turns something on or off (its NewState parameter): the
// switch under "参数1: 新的状态", 启用 (ENABLE) left of 关闭 (DISABLE),
// opening `start`; no return value.
constexpr Records<7> new_state_call(Record entry, const char* prototype_lines, Default start,
                                    const char* description_lines = same_as_label) {
    return switch_call(entry, prototype_lines, param1_new_state, on_off(start), no_return, description_lines);
}
// The same switch under "参数2: 新的状态", after a choice box: what to turn
// on or off, then whether.
constexpr Records<9> choice_new_state_call(Record entry, const char* prototype_lines, const char* caption,
                                           Record box, Default start,
                                           const char* description_lines = same_as_label) {
    return two_control_call(entry, prototype_lines, caption, box, param2_new_state, on_off(start), no_return,
                            description_lines);
}
constexpr Records<9> choice_new_state_call(Record entry, const char* prototype_lines, const char* caption,
                                           const ChoiceList& list, Default start,
                                           const char* description_lines = same_as_label) {
    return choice_new_state_call(entry, prototype_lines, caption, choice(1004, list), start,
                                 description_lines);
}

}  // namespace tavrelo::modules
