// The declarative form of a module: one flat, constant table of records per
// module. An entry is an `entry(...)` record followed by the records of its
// panel, top to bottom, and ends with its snippet. Everything else (tree,
// panels, layout, snippets, exports) is derived from these tables.
//
//     entry("启用或关闭外部高速振荡器", "CLK_HSECmd", no_template, 23),
//         prototype("void CLK_HSECmd(FunctionalState NewState);"),
//         description("启用或关闭外部高速振荡器(HSE)"),
//         group("参数1: 新的状态"), on_off(off),
//         returns("返回值：无"),
//         switch_call("CLK_HSECmd"),
//
// Texts holding several lines separate them with "\n". Snippet texts use
// "\n" too; the builder writes every line end as CR LF.
//
// Snippet argument texts are literal C text with control pieces:
//     ${1004}               the token of choice box 1004, or the text of field 1004
//     ${1002?ENABLE|DISABLE} the first text if radio button 1002 is checked, else the second
#pragma once

#include <cstdint>
#include <string_view>

#include "catalogue/choice_list.h"

namespace tavrelo {

enum class RecordKind : std::uint8_t {
    entry,        // text[0] label, text[1] function; number[0] template id, number[1] reserved size
    prototype,    // text[0] the C prototype, "\n" between lines
    description,  // text[0] the description, "\n" between lines
    no_params,    // text[0] "参数：无"
    group,        // text[0] the parameter group's caption
    radio,        // number[0..1] ids in display order, text[0..1] captions; number[2] checked, number[3] on
    choice,       // number[0] id; list
    text_field,   // number[0] id; text[0] initial text
    label,        // text[0] a fixed text inside the current group
    note,         // text[0] a fixed text of the panel outside the groups
    returns,      // text[0] the return line
    snippet,      // family; text[0] function, text[1] arguments, text[2] declaration, text[3] follow-up lines
    initialiser,  // a panel without controls that still runs an initialisation routine
};

enum class Family : std::uint8_t {
    none,
    bare_call,     // FUNC(FIXED);
    switch_call,   // FUNC(ARGS, ENABLE|DISABLE);  the word from radio button number[0]
    choice_call,   // FUNC(ARGS);
    status_query,  // DECL; VAR = FUNC(ARGS); FOLLOW
    value_read,    // DECL; VAR = FUNC(ARGS); FOLLOW
    raw,           // text[1] is the whole snippet
};

struct Record {
    RecordKind kind;
    Family family = Family::none;
    std::uint16_t number[4] = {0, 0, 0, 0};
    const char* text[4] = {"", "", "", ""};
    const ChoiceList* list = nullptr;
};

// ---- entry and fixed texts ------------------------------------------------

inline constexpr int no_template = 0;

constexpr Record entry(const char* label, const char* function, int template_id, int reserved) {
    return {.kind = RecordKind::entry,
            .number = {static_cast<std::uint16_t>(template_id), static_cast<std::uint16_t>(reserved), 0, 0},
            .text = {label, function, "", ""}};
}
constexpr Record prototype(const char* lines) { return {.kind = RecordKind::prototype, .text = {lines, "", "", ""}}; }
constexpr Record description(const char* lines) { return {.kind = RecordKind::description, .text = {lines, "", "", ""}}; }
constexpr Record no_params(const char* text = "参数：无") { return {.kind = RecordKind::no_params, .text = {text, "", "", ""}}; }
constexpr Record returns(const char* text) { return {.kind = RecordKind::returns, .text = {text, "", "", ""}}; }
constexpr Record note(const char* text) { return {.kind = RecordKind::note, .text = {text, "", "", ""}}; }
// Panels with controls always run an initialisation routine; the few without
// controls that run one anyway (it only answers 1) say so with this record.
constexpr Record initialiser() { return {.kind = RecordKind::initialiser}; }

// ---- parameter groups and controls ------------------------------------------

constexpr Record group(const char* caption) { return {.kind = RecordKind::group, .text = {caption, "", "", ""}}; }
constexpr Record label(const char* text) { return {.kind = RecordKind::label, .text = {text, "", "", ""}}; }

// A radio pair, buttons in display order (left, right). `checked` is the id
// checked when the panel opens; `on` is the id whose check means on.
constexpr Record radio_pair(int left_id, const char* left, int right_id, const char* right, int checked, int on) {
    return {.kind = RecordKind::radio,
            .number = {static_cast<std::uint16_t>(left_id), static_cast<std::uint16_t>(right_id),
                       static_cast<std::uint16_t>(checked), static_cast<std::uint16_t>(on)},
            .text = {left, right, "", ""}};
}

enum class Default : std::uint8_t { off, on };
inline constexpr Default off = Default::off;
inline constexpr Default on = Default::on;

// The usual switch: 1002 on (left), 1003 off (right).
constexpr Record on_off(Default start, const char* on_caption = "启用", const char* off_caption = "关闭") {
    return radio_pair(1002, on_caption, 1003, off_caption, start == on ? 1002 : 1003, 1002);
}

constexpr Record choice(int id, const ChoiceList& list) {
    return {.kind = RecordKind::choice, .number = {static_cast<std::uint16_t>(id), 0, 0, 0}, .list = &list};
}
constexpr Record text_field(int id, const char* initial = "") {
    return {.kind = RecordKind::text_field, .number = {static_cast<std::uint16_t>(id), 0, 0, 0},
            .text = {initial, "", "", ""}};
}

// ---- snippet families -------------------------------------------------------

// FUNC(); or, for the few panels without controls that still pass an argument, FUNC(FIXED);
constexpr Record bare_call(const char* function, const char* fixed_args = "") {
    return {.kind = RecordKind::snippet, .family = Family::bare_call, .text = {function, fixed_args, "", ""}};
}
// FUNC(ARGS, ENABLE); or FUNC(ARGS, DISABLE); as radio button `on` is checked or not.
constexpr Record switch_call(const char* function, const char* leading_args = "", int on = 1002) {
    return {.kind = RecordKind::snippet, .family = Family::switch_call,
            .number = {static_cast<std::uint16_t>(on), 0, 0, 0}, .text = {function, leading_args, "", ""}};
}
// FUNC(ARGS);
constexpr Record choice_call(const char* function, const char* args) {
    return {.kind = RecordKind::snippet, .family = Family::choice_call, .text = {function, args, "", ""}};
}
// DECL; / VAR = FUNC(ARGS); / FOLLOW, where VAR is the last word of DECL ("FlagStatus fs").
constexpr Record status_query(const char* declaration, const char* function, const char* args, const char* follow) {
    return {.kind = RecordKind::snippet, .family = Family::status_query, .text = {function, args, declaration, follow}};
}
constexpr Record value_read(const char* declaration, const char* function, const char* args = "", const char* follow = "") {
    return {.kind = RecordKind::snippet, .family = Family::value_read, .text = {function, args, declaration, follow}};
}
// Any other shape: the whole snippet, pieces included; the last line's end is added.
constexpr Record raw_snippet(const char* text) {
    return {.kind = RecordKind::snippet, .family = Family::raw, .text = {"", text, "", ""}};
}

}  // namespace tavrelo
