// The names the page gives the core's keys, the places of the focus and what
// a key leaves to the widget (catalogue/keys.h), in their enums' order. The
// interface reads them, and the tests' cases are written with them.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "catalogue/keys.h"

namespace tavrelo::web {

inline constexpr std::string_view key_names[] = {
    "enter", "escape", "up", "down", "f3", "f6", "printable", "ctrl_f", "ctrl_s", "ctrl_z", "ctrl_y", "wheel",
    "alt_left", "alt_right", "home", "end", "page_up", "page_down", "left", "right", "f1", "ctrl_shift_v", "other"};
static_assert(std::size(key_names) == static_cast<std::size_t>(Key::other) + 1);

inline constexpr std::string_view focus_names[] = {
    "search_field", "tree", "search_results", "first_search_result", "push_button", "field", "code_pane",
    "elsewhere", "unfocused_box", "open_list", "choice_box"};
static_assert(std::size(focus_names) == static_cast<std::size_t>(Focus::choice_box) + 1);

inline constexpr std::string_view then_names[] = {
    "widget", "nothing", "focus_search", "focus_search_end", "focus_rows", "show_row", "focus_panel",
    "press_button", "copy_all", "save_code", "scroll_panel", "show_help", "read_code"};
static_assert(std::size(then_names) == static_cast<std::size_t>(KeyOutcome::Then::read_code) + 1);

}  // namespace tavrelo::web
