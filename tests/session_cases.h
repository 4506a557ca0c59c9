// Behaviour cases of the session (catalogue/session.h), as data: what the
// user does, step by step, and what must follow. The core's test runs them
// against the session itself; a front end's window test can run the same
// cases through its own widgets, mapping each step onto a click or a key:
//
//   Do::open          select the entry in the tree (a fresh panel)
//   Do::select        pick item `index` of choice box `id` in its list
//   Do::toggle_pick   tick or untick item `index` in a combinable box's list
//   Do::step          an arrow key (`index` = +1 down, -1 up) on box `id`
//   Do::type          type `text` into box `id`'s edit field
//   Do::set_text      fill text field `id` with `text`
//   Do::check         click radio button `id`
//   Do::reset         恢复默认值
//   Do::copy_entry    the panel's Copy (the clipboard takes the snippet)
//   Do::copy_entry_refused   the panel's Copy while the clipboard refuses
//   Do::copy_all      the main Copy; the clipboard takes the text
//   Do::copy_all_refused   the main Copy while the clipboard refuses
//   Do::clear         清空
//   Do::edit_pane     the user makes the pane read `text`
//   Do::undo, redo    Ctrl+Z and Ctrl+Y with the focus in the code pane
//   Do::key           `key` pressed with the focus at `focus` (the panel's
//                     Copy is the push button, a text field the field, a
//                     closed choice box `id` the choice_box; the wheel turned
//                     `index` steps, +1 towards the user; Key::printable types
//                     `text`). The search_results focus is the hits with the
//                     highlighted hit focused (none yet: the first)
//   Do::query         the search field's text made `text`, as if typed
//   Do::paste         `text` pasted into the (empty) search field
//   Do::row           click the tree's row whose reference is `text` (an
//                     entry "GPIO:2", a module "GPIO", About "")
//   Do::edition       switch the library edition to `text` ("classic", "2.3")
//   Do::chip          choose the chip `text` ("STM8S003", "all")
//   Do::casts         casts on (`index` 1) or off
//   Do::restart       close the program and start it again on the same
//                     kept state
//
// Texts use "\n" line ends, as the session's pane does; a front end whose
// widget or clipboard uses CR LF converts before comparing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/keys.h"

namespace tavrelo::session_cases {

enum class Do {
    open, select, toggle_pick, step, type, set_text, check, reset,
    copy_entry, copy_entry_refused, copy_all, copy_all_refused, clear, edit_pane, undo, redo,
    key, query, paste, row, edition, chip, casts, restart,
};

struct Step {
    Do what;
    int id = 0;
    int index = 0;
    std::string_view text = {};
    Key key = Key::other;
    Focus focus = Focus::elsewhere;
};

// What must hold after the last step; an unset field is not checked.
struct Expect {
    std::optional<std::string_view> pane;
    std::optional<std::string_view> clipboard;  // "" : nothing was ever put there
    std::optional<std::string_view> notice;
    std::optional<std::string_view> snippet;    // the open panel's, CR LF as copied
    std::optional<std::string_view> entry;      // "MODULE:N", "" for About
    int box = 0;                                // with `shown`: what the box shows closed
    std::optional<std::string_view> shown;
    std::optional<std::string_view> tip;        // the box's tokens tooltip
    // The tree (or the hits in its place): its first row's text ("关于Tavrelo"
    // for the catalogue, a module's label above the hits, the 没有找到 line);
    // the first hit's reference; the selected row's reference ("" About, a
    // module's name), `no_row` when none is; where the last key left the
    // focus, as Session::press said (focus_search: the search field; focus_rows:
    // the tree or hits; focus_panel: the open panel; show_row: where it was).
    std::optional<std::string_view> top_row;
    std::optional<std::string_view> first_hit;
    std::optional<std::string_view> selected;
    std::optional<KeyOutcome::Then> then;
    std::optional<std::string_view> query;      // the search field's text
};

inline constexpr std::string_view no_row = "(none)";

struct Case {
    std::string_view name;
    std::vector<Step> steps;
    Expect expect;
};

inline constexpr std::string_view gpio_init = "GPIO:2";        // 1004 port, 1005 pins (several), 1006 mode
inline constexpr std::string_view tim4_time_base = "TIM4:2";   // 1004 prescaler, 1005 period (text)
inline constexpr std::string_view i2c_it_config = "I2C:11";   // 1004 interrupts (several, Chinese texts)
inline constexpr std::string_view tim1_pwmi = "TIM1:9";        // 1004 channel: 通道3/4 are classic only
inline constexpr std::string_view gpio_default = "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n";
inline constexpr std::string_view tim4_default = "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x00);\r\n";
inline constexpr std::string_view tim4_set = "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);\r\n";

inline constexpr std::string_view about_label = "关于Tavrelo";

// A box with several picks: GPIO_Init's pins 4 and 5.
inline const std::vector<Step> several_pins = {
    {Do::open, 0, 0, gpio_init}, {Do::toggle_pick, 1005, 4}, {Do::toggle_pick, 1005, 5}, {Do::toggle_pick, 1005, 0}};

inline std::vector<Case> navigation_cases();

inline const std::vector<Case>& cases() {
    using enum Do;
    static const std::vector<Case> all = [] {
    std::vector<Case> all = {
        // ---- Copy-all ------------------------------------------------------
        {"copy-all takes the pane to the clipboard and empties it",
         {{open, 0, 0, gpio_init}, {copy_entry}, {copy_entry}, {copy_all}},
         {.pane = "", .clipboard = "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n"
                                   "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n",
          .notice = "已复制全部 2 行"}},
        {"copy-all on an empty pane changes nothing, not even the undo history",
         {{copy_all}},
         {.pane = "", .clipboard = "", .notice = "代码窗格是空的"}},
        {"copy-all on an empty pane leaves nothing to undo",
         {{copy_all}, {undo}},
         {.pane = "", .notice = "没有可撤销的操作"}},
        {"a second copy-all keeps the first text on the clipboard and in the history",
         {{open, 0, 0, gpio_init}, {copy_entry}, {copy_all}, {copy_all}},
         {.pane = "", .clipboard = gpio_default, .notice = "代码窗格是空的"}},
        {"a second copy-all: undo still brings the first text back",
         {{open, 0, 0, gpio_init}, {copy_entry}, {copy_all}, {copy_all}, {undo}},
         {.pane = gpio_default, .notice = "已撤销：复制全部"}},
        {"a refused clipboard leaves the pane as it was",
         {{open, 0, 0, gpio_init}, {copy_entry}, {copy_all_refused}},
         {.pane = gpio_default, .notice = "复制失败：剪贴板没有接受，代码窗格保持不变"}},
        {"a panel copy starts its call on a new line after a last line without a line break",
         {{open, 0, 0, tim4_time_base}, {edit_pane, 0, 0, "// a\nxyz"}, {copy_entry}},
         {.pane = "// a\nxyz\nTIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x00);\n",
          .clipboard = "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x00);\n"}},
        {"and undo takes the added line break back with the call",
         {{open, 0, 0, tim4_time_base}, {edit_pane, 0, 0, "xyz"}, {copy_entry}, {undo}},
         {.pane = "xyz"}},
        {"a panel copy the clipboard refuses still reaches the pane",
         {{open, 0, 0, gpio_init}, {copy_entry_refused}},
         {.pane = gpio_default, .clipboard = "", .notice = "复制失败：剪贴板没有接受；GPIO_Init(…) 已加入代码窗格"}},

        // ---- undo and redo ---------------------------------------------------
        {"undo takes back a panel copy",
         {{open, 0, 0, gpio_init}, {copy_entry}, {copy_entry}, {undo}},
         {.pane = gpio_default, .notice = "已撤销：复制 GPIO_Init(…)"}},
        {"undo, then redo, of a clear",
         {{open, 0, 0, gpio_init}, {copy_entry}, {clear}, {undo}, {redo}},
         {.pane = "", .notice = "已重做：清空"}},
        {"typing is one undo step",
         {{edit_pane, 0, 0, "a"}, {edit_pane, 0, 0, "ab"}, {edit_pane, 0, 0, "abc"}, {undo}},
         {.pane = "", .notice = "已撤销：编辑"}},
        {"undo after copy-all and a later copy: the copy goes first, then the text comes back",
         {{open, 0, 0, gpio_init}, {edit_pane, 0, 0, "// mine\n"}, {copy_all}, {copy_entry}, {undo}, {undo}},
         {.pane = "// mine\n"}},
        {"redo after two undos replays in order",
         {{open, 0, 0, gpio_init}, {edit_pane, 0, 0, "// mine\n"}, {copy_all}, {copy_entry}, {undo}, {undo},
          {redo}, {redo}},
         {.pane = gpio_default}},
        {"nothing to redo after a new step",
         {{open, 0, 0, gpio_init}, {copy_entry}, {undo}, {copy_entry}, {redo}},
         {.pane = gpio_default, .notice = "没有可重做的操作"}},

        // ---- keys ----------------------------------------------------------------
        {"Return on the focused panel Copy copies the panel, not the pane",
         {{open, 0, 0, gpio_init}, {edit_pane, 0, 0, "// mine\n"},
          {key, 0, 0, {}, Key::enter, Focus::push_button}},
         {.pane = "// mine\nGPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n"}},
        {"Return in the code pane is copy-all",
         {{open, 0, 0, gpio_init}, {copy_entry}, {key, 0, 0, {}, Key::enter, Focus::code_pane}},
         {.pane = "", .clipboard = gpio_default}},
        {"Return in a text field is copy-all",
         {{open, 0, 0, gpio_init}, {copy_entry}, {key, 0, 0, {}, Key::enter, Focus::field}},
         {.pane = "", .clipboard = gpio_default}},
        {"Ctrl+Z in a field right after copy-all puts the pane back",
         {{open, 0, 0, gpio_init}, {copy_entry}, {copy_all}, {key, 0, 0, {}, Key::ctrl_z, Focus::field}},
         {.pane = gpio_default}},
        {"Ctrl+Z in a field is the field's own otherwise",
         {{open, 0, 0, gpio_init}, {copy_entry}, {key, 0, 0, {}, Key::ctrl_z, Focus::field}},
         {.pane = gpio_default}},
        {"Ctrl+Shift+Z in the tree redoes",
         {{open, 0, 0, gpio_init}, {copy_entry}, {undo}, {key, 0, 0, {}, Key::ctrl_y, Focus::tree}},
         {.pane = gpio_default}},

        // ---- the open panel's values -------------------------------------------
        {"the open panel keeps its values across an edition switch",
         {{open, 0, 0, tim4_time_base}, {select, 1004, 7}, {set_text, 1005, 0, "124"}, {edition, 0, 0, "2.3"}},
         {.notice = "", .snippet = tim4_set, .entry = tim4_time_base}},
        {"and across a casts switch",
         {{open, 0, 0, tim4_time_base}, {select, 1004, 7}, {set_text, 1005, 0, "124"}, {casts, 0, 1}},
         {.snippet = tim4_set}},
        {"a value the other edition lacks falls back to the default, and says so",
         {{open, 0, 0, tim1_pwmi}, {select, 1004, 2}, {edition, 0, 0, "2.3"}},
         {.notice = "V2.3 库中没有 TIM1_Channel 原来的值，已恢复默认值",
          .snippet = "TIM1_PWMIConfig(TIM1_CHANNEL_1, TIM1_ICPOLARITY_RISING, TIM1_ICSELECTION_DIRECTTI, "
                     "TIM1_ICPSC_DIV1, 0x00);\r\n"}},
        {"a restart brings the panel back as the user left it",
         {{open, 0, 0, tim4_time_base}, {select, 1004, 7}, {set_text, 1005, 0, "124"}, {restart}},
         {.snippet = tim4_set, .entry = tim4_time_base}},
        {"a restart keeps the edition and the pane",
         {{edition, 0, 0, "2.3"}, {open, 0, 0, tim4_time_base}, {copy_entry}, {restart}},
         {.pane = "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x00);\n", .entry = tim4_time_base}},
        {"selecting the entry again in the tree opens it fresh",
         {{open, 0, 0, tim4_time_base}, {select, 1004, 7}, {open, 0, 0, gpio_init}, {open, 0, 0, tim4_time_base}},
         {.snippet = tim4_default}},
        {"恢复默认值 resets the open panel",
         {{open, 0, 0, tim4_time_base}, {select, 1004, 7}, {set_text, 1005, 0, "124"}, {reset}},
         {.notice = "已恢复默认值", .snippet = tim4_default}},

        // ---- several picks -----------------------------------------------------
        {"a box with several picks shows their display texts, the tokens in its tooltip",
         {{open, 0, 0, i2c_it_config}, {toggle_pick, 1004, 1}, {toggle_pick, 1004, 2}, {toggle_pick, 1004, 0}},
         {.snippet = "I2C_ITConfig(I2C_IT_EVT | I2C_IT_BUF, ENABLE);\r\n", .box = 1004, .shown = "事件中断 | 缓冲中断",
          .tip = "I2C_IT_EVT | I2C_IT_BUF"}},
        {"an arrow key on a box with several picks changes nothing",
         {{open, 0, 0, gpio_init}, {toggle_pick, 1005, 4}, {toggle_pick, 1005, 5}, {toggle_pick, 1005, 0},
          {step, 1005, 1}},
         {.notice = "已选多项：方向键不改变选择，请在列表中增减",
          .snippet = "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n", .box = 1005,
          .shown = "GPIO_PIN_4 | GPIO_PIN_5"}},
        {"an arrow key on a box with one pick moves it",
         {{open, 0, 0, gpio_init}, {step, 1005, 1}},
         {.snippet = "GPIO_Init(GPIOA, GPIO_PIN_1, GPIO_MODE_IN_FL_NO_IT);\r\n"}},
        {"the last pick stays",
         {{open, 0, 0, gpio_init}, {toggle_pick, 1005, 0}},
         {.snippet = "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n", .box = 1005, .shown = "GPIO_PIN_0"}},

        // ---- typed values ------------------------------------------------------
        {"a blank typed value is no typed value: the box shows and writes its pick",
         {{open, 0, 0, gpio_init}, {select, 1006, 5}, {type, 1006, 0, "   "}},
         {.snippet = "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n", .box = 1006,
          .shown = "高速推挽输出低电平"}},
        {"a typed value that spells an item selects it",
         {{open, 0, 0, gpio_init}, {type, 1006, 0, "GPIO_MODE_OUT_PP_LOW_FAST"}},
         {.snippet = "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n", .box = 1006,
          .shown = "高速推挽输出低电平"}},
        {"any other typed value is written as typed",
         {{open, 0, 0, gpio_init}, {type, 1005, 0, " LED_PIN "}},
         {.snippet = "GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);\r\n", .box = 1005, .shown = " LED_PIN "}},
        {"a typed number that an item's text holds selects that item",
         {{open, 0, 0, tim4_time_base}, {type, 1004, 0, "128"}},
         {.notice = "", .snippet = "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 0x00);\r\n", .box = 1004, .shown = "128分频"}},
        {"a number its parameter's type cannot hold is written, and said",
         {{open, 0, 0, tim4_time_base}, {set_text, 1005, 0, "300"}},
         {.notice = "TIM4_Period 的值 300 超出 u8 的范围（0 到 255），已照原样写入",
          .snippet = "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 300);\r\n"}},
        {"a typed text that is no C value is written, and said",
         {{open, 0, 0, gpio_init}, {type, 1005, 0, "引脚4"}},
         {.notice = "GPIO_Pin 的值“引脚4”不是数字、标识符或它们的表达式，已照原样写入",
          .snippet = "GPIO_Init(GPIOA, 引脚4, GPIO_MODE_IN_FL_NO_IT);\r\n"}},
        {"control characters never reach a text or a snippet",
         {{open, 0, 0, tim4_time_base}, {set_text, 1005, 0, "a\x01" "b\x1b[31mc"}},
         {.snippet = "TIM4_TimeBaseInit(TIM4_PRESCALER_1, ab[31mc);\r\n"}},
        {"nor do the bidirectional formats, which would make the call read otherwise than it compiles",
         {{open, 0, 0, tim4_time_base}, {set_text, 1005, 0, "1\u202E2\u2066\u2069"},
          {type, 1004, 0, "\u202AP\u202B\u202C\u202D\u2067S\u2068C"}},
         {.snippet = "TIM4_TimeBaseInit(PSC, 12);\r\n"}},
    };
    for (Case& c : navigation_cases()) all.push_back(std::move(c));
    return all;
    }();
    return all;
}

// Finding and moving: the search field, the tree and the hits, the keys on them.
inline std::vector<Case> navigation_cases() {
    using enum Do;
    using Then = KeyOutcome::Then;
    constexpr Focus search = Focus::search_field, hits = Focus::search_results, tree = Focus::tree;
    std::vector<Case> all = {
        // ---- the query -----------------------------------------------------
        {"a blank query is no search: the tree stays",
         {{open, 0, 0, gpio_init}, {query, 0, 0, " \t "}},
         {.notice = "", .top_row = about_label, .selected = gpio_init}},
        {"nor is one ideographic space, one key away with a Chinese input method",
         {{open, 0, 0, gpio_init}, {query, 0, 0, "\u3000"}},
         {.top_row = about_label, .selected = gpio_init}},
        {"emptying the query brings the tree back, the open entry selected",
         {{open, 0, 0, gpio_init}, {query, 0, 0, "tim4"}, {query, 0, 0, "\u3000 "}},
         {.top_row = about_label, .selected = gpio_init}},
        {"a query shows the hits under their modules, none highlighted, the panel as it was",
         {{open, 0, 0, gpio_init}, {query, 0, 0, "tim4 timebase"}},
         {.entry = gpio_init, .top_row = "定时器4(TIM4)", .first_hit = tim4_time_base, .selected = no_row}},
        {"a Chinese query",
         {{query, 0, 0, "推挽"}},
         {.first_hit = gpio_init}},
        {"a name with a typo finds the nearest name first",
         {{query, 0, 0, "GPIO_Intt"}},
         {.first_hit = gpio_init}},
        {"a query that finds nothing says so in the tree",
         {{query, 0, 0, "zzqqxx"}},
         {.top_row = "没有找到“zzqqxx”"}},
        {"typing in the tree goes on in the search field",
         {{key, 0, 0, "t", Key::printable, tree}, {key, 0, 0, "i", Key::printable, tree}},
         {.then = Then::focus_search_end, .query = "ti"}},

        // ---- into the hits and back --------------------------------------------
        {"Down in the field goes into the hits and opens the first",
         {{query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::down, search}},
         {.entry = tim4_time_base, .selected = tim4_time_base, .then = Then::focus_rows}},
        {"Return in the field opens the first hit and goes to its panel",
         {{open, 0, 0, gpio_init}, {query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::enter, search}},
         {.snippet = tim4_default, .entry = tim4_time_base, .then = Then::focus_panel}},
        {"Return in the field with nothing found opens nothing",
         {{open, 0, 0, gpio_init}, {query, 0, 0, "zzqqxx"}, {key, 0, 0, {}, Key::enter, search}},
         {.entry = gpio_init, .then = Then::nothing}},
        {"Up on the first hit goes back to the field",
         {{query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::down, search}, {key, 0, 0, {}, Key::up, hits}},
         {.entry = tim4_time_base, .then = Then::focus_search}},
        {"Down in the hits opens the next hit",
         {{query, 0, 0, "gpio"}, {key, 0, 0, {}, Key::down, search}, {key, 0, 0, {}, Key::down, hits}},
         {.entry = "GPIO:2", .selected = "GPIO:2", .then = Then::show_row}},
        {"Escape brings the tree back with the open entry selected and focused",
         {{open, 0, 0, gpio_init}, {query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::enter, search},
          {key, 0, 0, {}, Key::f3, Focus::field}, {key, 0, 0, {}, Key::escape, search}},
         {.entry = tim4_time_base, .top_row = about_label, .selected = tim4_time_base, .then = Then::focus_rows,
          .query = ""}},
        {"Escape in the hits too",
         {{query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::down, search}, {key, 0, 0, {}, Key::escape, hits}},
         {.entry = tim4_time_base, .top_row = about_label, .selected = tim4_time_base, .then = Then::focus_rows}},

        // ---- a call pasted into the search field ----------------------------
        {"a call pasted into the search field opens its panel with its values, the tree back",
         {{query, 0, 0, "gpio"}, {paste, 0, 0, "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);"}},
         {.notice = "已读入 TIM4_TimeBaseInit 的参数", .snippet = tim4_set, .entry = tim4_time_base,
          .top_row = about_label, .selected = tim4_time_base, .then = Then::focus_panel, .query = ""}},
        {"words pasted are searched for",
         {{paste, 0, 0, "gpio init"}},
         {.first_hit = gpio_init, .then = Then::widget, .query = "gpio init"}},
        {"a call of a module the chip lacks is not searched for either: the notice says why",
         {{chip, 0, 0, "STM8S003"}, {paste, 0, 0, "CAN_DeInit();"}},
         {.notice = "STM8S003 没有 CAN_DeInit", .entry = "", .then = Then::nothing, .query = ""}},

        // ---- settings changed during a search ----------------------------------
        {"an edition switch during a search runs it again, the highlight kept",
         {{query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::down, search}, {edition, 0, 0, "2.3"}},
         {.entry = tim4_time_base, .first_hit = tim4_time_base, .selected = tim4_time_base}},
        {"and Escape afterwards selects the open entry in the new tree",
         {{query, 0, 0, "tim4 timebase"}, {key, 0, 0, {}, Key::down, search}, {edition, 0, 0, "2.3"},
          {key, 0, 0, {}, Key::escape, hits}},
         {.entry = tim4_time_base, .top_row = about_label, .selected = tim4_time_base}},
        {"an edition switch without a search selects the open entry again",
         {{open, 0, 0, gpio_init}, {edition, 0, 0, "2.3"}},
         {.top_row = about_label, .selected = gpio_init}},
        {"a chip switch during a search: what the chip lacks is said in the tree",
         {{query, 0, 0, "can_deinit"}, {chip, 0, 0, "STM8S003"}},
         {.top_row = "STM8S003 没有 CAN"}},

        // ---- the tree's keys -------------------------------------------------------
        {"Down in the tree opens the next entry",
         {{open, 0, 0, gpio_init}, {key, 0, 0, {}, Key::down, tree}},
         {.entry = "GPIO:3", .selected = "GPIO:3", .then = Then::show_row}},
        {"Left goes from an entry to its module, the panel kept; Left again collapses it",
         {{open, 0, 0, gpio_init}, {key, 0, 0, {}, Key::left, tree}, {key, 0, 0, {}, Key::left, tree},
          {key, 0, 0, {}, Key::down, tree}},
         {.entry = gpio_init, .selected = "ADC1"}},
        {"Right expands a module, and steps into it once expanded",
         {{row, 0, 0, "GPIO"}, {key, 0, 0, {}, Key::right, tree}, {key, 0, 0, {}, Key::right, tree}},
         {.entry = "GPIO:1", .selected = "GPIO:1"}},
        {"at the start About is open and selected", {}, {.entry = "", .selected = ""}},
        {"Home goes to About",
         {{open, 0, 0, gpio_init}, {key, 0, 0, {}, Key::home, tree}},
         {.entry = "", .selected = ""}},
        {"F6 goes to the tree",
         {{open, 0, 0, gpio_init}, {key, 0, 0, {}, Key::f6, Focus::field}},
         {.selected = gpio_init, .then = Then::focus_rows}},
    };
    // Every key that would choose one item is refused alike on a box with
    // several picks, the picks kept.
    for (const Key refused : {Key::up, Key::down, Key::home, Key::end, Key::page_up, Key::page_down, Key::wheel}) {
        std::vector<Step> steps = several_pins;
        steps.push_back({key, 1005, 1, {}, refused, Focus::choice_box});
        all.push_back({"a key on a box with several picks changes nothing", std::move(steps),
                       {.notice = "已选多项：方向键不改变选择，请在列表中增减",
                        .snippet = "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n",
                        .then = Then::nothing}});
    }
    all.push_back({"Home on a box with one pick is the box's own",
                   {{open, 0, 0, gpio_init}, {key, 1005, 0, {}, Key::home, Focus::choice_box}},
                   {.notice = "", .then = Then::widget}});
    all.push_back({"Down on a box with one pick steps it",
                   {{open, 0, 0, gpio_init}, {key, 1005, 0, {}, Key::down, Focus::choice_box}},
                   {.snippet = "GPIO_Init(GPIOA, GPIO_PIN_1, GPIO_MODE_IN_FL_NO_IT);\r\n", .then = Then::nothing}});
    return all;
}

// Kept states that cannot be read whole: each field that cannot be read is
// ignored, with one notice, and the rest is restored.
struct DamagedCase {
    std::string_view name;
    std::string_view kept;  // as kept_text() writes it
    std::string_view pane;
    std::string_view entry;
    std::string_view notice;
    bool pane_withheld = false;  // the stored pane must not be written over (none given, or unreadable)
};

inline const std::vector<DamagedCase>& damaged_cases() {
    static const std::vector<DamagedCase> all = {
        {"all readable", "version=1\nedition=2.3\ncasts=1\npane=a\\nb\nentry=GPIO:2\n", "a\nb", "GPIO:2", ""},
        {"an entry that no longer exists", "pane=kept\nentry=GPIO:99\n", "kept", "",
         "保存的状态中有 1 项无法读取，已忽略：entry"},
        {"an unknown edition and casts", "edition=3.0\ncasts=yes\npane=kept\n", "kept", "",
         "保存的状态中有 2 项无法读取，已忽略：edition、casts"},
        {"a damaged pane is withheld, never emptied", "pane=ab\\q\nentry=TIM4:2\n", "", "TIM4:2",
         "保存的状态中有 1 项无法读取，已忽略：pane", true},
        {"a line with no key", "garbage\npane=kept\n", "kept", "", "保存的状态中有 1 项无法读取，已忽略：line 1"},
        {"keys of a later version are no fault", "version=2\nlayout=dark\npane=kept\n", "kept", "", ""},
        {"a device no longer known", "device=STM8X999\nentry=GPIO:2\n", "", "GPIO:2",
         "保存的状态中有 1 项无法读取，已忽略：device", true},
        {"an entry the kept device lacks", "device=STM8S003\nentry=CAN:1\n", "", "",
         "保存的状态中有 1 项无法读取，已忽略：entry", true},
        {"values that no longer apply", "values.TIM4:2=classic\t1004=99\nentry=TIM4:2\n", "", "TIM4:2",
         "保存的状态中有 1 项无法读取，已忽略：values.TIM4:2", true},
        {"binary noise", std::string_view("\x00\xff\xfe=\x01\n=\n\\\n", 10), "", "",
         "保存的状态中有 3 项无法读取，已忽略：line 1、line 2、line 3", true},
        {"a pane glued onto the line before is no pane: the stored one stays", "entry=TIM4:2\ncasts=1pane=kept\n",
         "", "TIM4:2", "保存的状态中有 1 项无法读取，已忽略：casts", true},
        {"no pane given at all: the stored one stays", "edition=2.3\n", "", "", "", true},
    };
    return all;
}

// The pane's own file, read at start: the pane shows what it can, the
// status line says how it differs, and a file not shown as it was saved is
// not written over until the user changes the pane (one not read at all:
// for the whole run). A front end writes `bytes` to its pane file (or a
// file past the size limit, or one it cannot read) and starts.
struct PaneFileCase {
    std::string_view name;
    std::string_view bytes;
    enum class File { as_given, too_large, unreadable } file = File::as_given;
    std::string_view pane;    // what the pane shows, "\n" line ends
    std::string_view notice;  // the status line
    bool saved = true;        // the file is written before the user changes the pane
    bool saved_once_changed = true;
};

inline const std::vector<PaneFileCase>& pane_file_cases() {
    using File = PaneFileCase::File;
    static constexpr std::string_view left_as_is = "；在你修改代码窗格之前，这个文件保持原样";
    static const std::string gbk = std::string("保存的代码窗格文件不是 UTF-8 编码，已按 GBK 编码显示").append(left_as_is);
    static const std::string neither =
        std::string("保存的代码窗格文件不是 UTF-8 编码，无法识别的字节显示为 \uFFFD").append(left_as_is);
    static const std::string nul = std::string("保存的代码窗格文件含有空字符（NUL），显示为 \u2400").append(left_as_is);
    static const std::vector<PaneFileCase> all = {
        {"UTF-8, with Windows line ends", "// 点亮LED\r\nGPIO_Init();\r\n", File::as_given, "// 点亮LED\nGPIO_Init();\n", ""},
        {"GBK, as Chinese Windows editors write it", "// \xB5\xE3\xC1\xC1LED\n", File::as_given, "// 点亮LED\n", gbk, false},
        {"bytes that are neither", "ab\xFF\xFE" "c", File::as_given, "ab\uFFFD\uFFFD" "c", neither, false},
        {"a NUL", std::string_view("a\0b", 3), File::as_given, "a\u2400b", nul, false},
        {"too large", "", File::too_large, "",
         "保存的代码窗格文件超过 64 MiB，无法读入；原文件保持不变，本次运行中代码窗格的内容不会保存", false, false},
    };
    return all;
}

}  // namespace tavrelo::session_cases
