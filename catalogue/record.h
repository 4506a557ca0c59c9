// The declarative form of a module: one flat, constant table of records per
// module. An entry is an `entry(...)` record followed by the records of its
// panel, top to bottom, and ends with its snippet; its function is the one
// its prototype declares (completed), unless the entry line names it. Everything else (tree,
// panels, layout, snippets, exports) is derived from these tables.
//
//     entry("配置HSI分频器"),
//         prototype("void CLK_HSIPrescalerConfig(CLK_Prescaler_TypeDef HSIPrescaler);"),
//         description("配置内部高速振荡器(HSI)的分频器"),
//         group("参数1: 分频值"), choice(1004, hsi_divider_list),
//         returns("返回值：无"),
//         call(),
//
// An entry of one of the common shapes is declared by its family in one
// statement instead (see "families" below), and `module_table` strings
// records, entries and families together into a module's table.
//
// Texts holding several lines separate them with "\n". Snippet texts use
// "\n" too; the builder writes every line end as CR LF.
//
// Snippet argument texts are literal C text with control pieces:
//     ${1004}               the token of choice box 1004, or the text of field 1004
//     ${1002?ENABLE|DISABLE} the first text if radio button 1002 is checked, else the second
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "catalogue/choice_list.h"

namespace tavrelo {

enum class RecordKind : std::uint8_t {
    entry,        // text[0] label, text[1] function, text[2] file; number[2] line
    prototype,    // text[0] the C prototype, "\n" between lines
    description,  // text[0] the description, "\n" between lines; null: the entry's label
    params_line,  // text[0] "参数：无", or the parameter line shown instead of groups
    group,        // text[0] the parameter group's caption
    radio,        // number[0..1] ids in display order, text[0..1] captions; number[2] checked, number[3] on;
                  // text[2..3] the words written when on and off
    choice,       // number[0] id, number[1] Picks; list
    text_field,   // number[0] id; text[0] initial text
    label,        // text[0] a fixed text inside the current group
    note,         // text[0] a fixed text of the panel outside the groups
    returns,      // text[0] the return line
    snippet,      // family; text[1] arguments, text[2] declaration, text[3] follow-up lines (the call names
                  // the entry's function)
    answers_start_up,  // a panel without controls that still answers the start-up message with 1
};

enum class Family : std::uint8_t {
    none,
    call,           // FUNC(ARGS);
    assigned_call,  // DECL; VAR = FUNC(ARGS); FOLLOW
};

struct Record {
    RecordKind kind;
    Family family = Family::none;
    std::uint16_t number[4] = {0, 0, 0, 0};
    const char* text[4] = {"", "", "", ""};
    const ChoiceList* list = nullptr;
};

// ---- entry and fixed texts ------------------------------------------------

// The entry line. Where it is declared is kept, so that `tavrelo-cli show`
// can lead from any function to its declaration, shared entries included.
// An entry whose prototype declares its function leaves the function out:
// entry("启用或关闭内部高速振荡器") before "void CLK_HSICmd(...);". Its
// function is empty until the module's table names it (completed, below).
inline constexpr const char* declared_function = "";
constexpr Record entry(const char* label, const char* function = declared_function,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {.kind = RecordKind::entry,
            .number = {0, 0, static_cast<std::uint16_t>(line), 0},
            .text = {label, function, file, ""}};
}
constexpr Record prototype(const char* lines) { return {.kind = RecordKind::prototype, .text = {lines, "", "", ""}}; }
// The description; none given, the entry's label is its description.
inline constexpr const char* same_as_label = nullptr;
constexpr Record description(const char* lines = same_as_label) {
    return {.kind = RecordKind::description, .text = {lines, "", "", ""}};
}
// The line shown instead of parameter groups: "参数：无", or what the parameter is.
constexpr Record params_line(const char* text) { return {.kind = RecordKind::params_line, .text = {text, "", "", ""}}; }
constexpr Record no_params() { return params_line("参数：无"); }
// The return line of a function that returns nothing; a call family's panel
// shows it unless given another.
inline constexpr const char* no_return = "返回值：无";
constexpr Record returns(const char* text) { return {.kind = RecordKind::returns, .text = {text, "", "", ""}}; }
constexpr Record note(const char* text) { return {.kind = RecordKind::note, .text = {text, "", "", ""}}; }
// A panel with controls answers the dialog's start-up message with 1 (the
// dialog manager then gives its first control the focus); the few panels
// without controls that answer it all the same say so with this record.
constexpr Record answers_start_up() { return {.kind = RecordKind::answers_start_up}; }

// ---- parameter groups and controls ------------------------------------------

constexpr Record group(const char* caption) { return {.kind = RecordKind::group, .text = {caption, "", "", ""}}; }
constexpr Record label(const char* text) { return {.kind = RecordKind::label, .text = {text, "", "", ""}}; }

// A radio pair, buttons in display order (left, right). `checked` is the id
// checked when the panel opens; `on` is the id whose check means on. As an
// argument it writes `on_word` or `off_word`.
constexpr Record radio_pair(int left_id, const char* left, int right_id, const char* right, int checked, int on,
                            const char* on_word = "ENABLE", const char* off_word = "DISABLE") {
    return {.kind = RecordKind::radio,
            .number = {static_cast<std::uint16_t>(left_id), static_cast<std::uint16_t>(right_id),
                       static_cast<std::uint16_t>(checked), static_cast<std::uint16_t>(on)},
            .text = {left, right, on_word, off_word}};
}

enum class Default : std::uint8_t { off, on };
inline constexpr Default off = Default::off;
inline constexpr Default on = Default::on;

// The usual switch: 1002 on (left), 1003 off (right).
constexpr Record on_off(Default start, const char* on_caption = "启用", const char* off_caption = "关闭") {
    return radio_pair(1002, on_caption, 1003, off_caption, start == on ? 1002 : 1003, 1002);
}

// A choice box. A parameter that takes several of its values OR-ed together
// is declared `combinable`: the user may then pick more than one item.
enum class Picks : std::uint8_t { one, combinable };
inline constexpr Picks combinable = Picks::combinable;

constexpr Record choice(int id, const ChoiceList& list, Picks picks = Picks::one) {
    return {.kind = RecordKind::choice,
            .number = {static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(picks), 0, 0}, .list = &list};
}
constexpr Record text_field(int id, const char* initial = "") {
    return {.kind = RecordKind::text_field, .number = {static_cast<std::uint16_t>(id), 0, 0, 0},
            .text = {initial, "", "", ""}};
}

// ---- snippet families -------------------------------------------------------
//
// A call's arguments are, unless given, the panel's controls in panel order:
// a choice box writes its token, a text field its text, a radio pair its on or
// off word. An explicit argument text is given only where the call differs
// from the panel (a fixed argument, another order, a control that feeds no
// argument).

inline constexpr const char* panel_arguments = nullptr;

// FUNC(ARGS);  FUNC is the entry's function.
constexpr Record call(const char* args = panel_arguments) {
    return {.kind = RecordKind::snippet, .family = Family::call, .text = {"", args, "", ""}};
}
// DECL; / VAR = FUNC(ARGS); / FOLLOW, where VAR is the last word of DECL ("FlagStatus fs").
constexpr Record assigned_call(const char* declaration, const char* follow = "", const char* args = panel_arguments) {
    return {.kind = RecordKind::snippet, .family = Family::assigned_call, .text = {"", args, declaration, follow}};
}

// ---- families: the common panels in one declaration each --------------------
//
// Most panels have one of a few shapes; each family writes the records of its
// shape from the entry line, the prototype, the groups' captions and controls,
// and the return line. A call family's return line is "返回值：无" unless
// given; the description is the label unless given last.
//
//     switch_call(entry("启用或关闭内部高速振荡器"), "void CLK_HSICmd(FunctionalState NewState);",
//         param1_new_state, on_off(on), no_return, "启用或关闭内部高速振荡器(HSI)"),
//     choice_call(entry("配置SWIM时钟分频器"), "void CLK_SWIMConfig(CLK_SWIMDivider_TypeDef CLK_SWIMDivider);",
//         "参数1: 分频值", swim_divider_list),

template <std::size_t N>
using Records = std::array<Record, N>;

// No parameter: FUNC();
constexpr Records<6> bare_call(Record entry, const char* prototype_lines, const char* return_line = no_return,
                               const char* description_lines = same_as_label) {
    return {entry, prototype(prototype_lines), description(description_lines), no_params(), returns(return_line),
            call()};
}

// No parameter, a value read: DECL; / VAR = FUNC(); / FOLLOW
constexpr Records<6> value_read(Record entry, const char* prototype_lines, const char* return_line,
                                const char* declaration, const char* follow = "",
                                const char* description_lines = same_as_label) {
    return {entry, prototype(prototype_lines), description(description_lines), no_params(), returns(return_line),
            assigned_call(declaration, follow)};
}

// One group holding one control (a radio pair, a choice box or a text field): FUNC(VALUE);
constexpr Records<7> one_control_call(Record entry, const char* prototype_lines, const char* caption, Record control,
                                      const char* return_line = no_return,
                                      const char* description_lines = same_as_label) {
    return {entry, prototype(prototype_lines), description(description_lines), group(caption), control,
            returns(return_line), call()};
}
constexpr Records<7> switch_call(Record entry, const char* prototype_lines, const char* caption, Record pair,
                                 const char* return_line = no_return,
                                 const char* description_lines = same_as_label) {
    return one_control_call(entry, prototype_lines, caption, pair, return_line, description_lines);
}
constexpr Records<7> choice_call(Record entry, const char* prototype_lines, const char* caption, Record box,
                                 const char* return_line = no_return,
                                 const char* description_lines = same_as_label) {
    return one_control_call(entry, prototype_lines, caption, box, return_line, description_lines);
}
// The usual one-choice panel, given its list: box 1004, one item picked.
constexpr Records<7> choice_call(Record entry, const char* prototype_lines, const char* caption,
                                 const ChoiceList& list, const char* return_line = no_return,
                                 const char* description_lines = same_as_label) {
    return one_control_call(entry, prototype_lines, caption, choice(1004, list), return_line,
                            description_lines);
}
constexpr Records<7> field_call(Record entry, const char* prototype_lines, const char* caption, Record field,
                                const char* return_line = no_return,
                                const char* description_lines = same_as_label) {
    return one_control_call(entry, prototype_lines, caption, field, return_line, description_lines);
}

// Two groups of one control each (a choice box and a switch, two boxes, two
// fields ...): FUNC(FIRST, SECOND);
constexpr Records<9> two_control_call(Record entry, const char* prototype_lines, const char* first_caption,
                                      Record first, const char* second_caption, Record second,
                                      const char* return_line = no_return,
                                      const char* description_lines = same_as_label) {
    return {entry, prototype(prototype_lines), description(description_lines), group(first_caption), first,
            group(second_caption), second, returns(return_line), call()};
}

// Groups declared once as a run of records (each group's caption, control
// and labels) and shared by several panels: FUNC(ARGS);
template <std::size_t N>
constexpr Records<N + 5> groups_call(Record entry, const char* prototype_lines, const Record (&groups)[N],
                                     const char* return_line = no_return,
                                     const char* description_lines = same_as_label) {
    Records<N + 5> all{entry, prototype(prototype_lines), description(description_lines)};
    for (std::size_t i = 0; i < N; ++i) all[3 + i] = groups[i];
    all[3 + N] = returns(return_line);
    all[4 + N] = call();
    return all;
}

// One group with one control (mostly a choice box), a read: DECL; / VAR = FUNC(VALUE); / FOLLOW
constexpr Records<7> status_query(Record entry, const char* prototype_lines, const char* caption, Record box,
                                  const char* return_line, const char* declaration, const char* follow = "",
                                  const char* description_lines = same_as_label) {
    return {entry, prototype(prototype_lines), description(description_lines), group(caption), box,
            returns(return_line), assigned_call(declaration, follow)};
}
// The usual one, given its list: box 1004, one item picked.
constexpr Records<7> status_query(Record entry, const char* prototype_lines, const char* caption,
                                  const ChoiceList& list, const char* return_line, const char* declaration,
                                  const char* follow = "", const char* description_lines = same_as_label) {
    return status_query(entry, prototype_lines, caption, choice(1004, list), return_line, declaration, follow,
                        description_lines);
}

// Notes under a read's return line, one a line, naming the values the call
// may return: value_read(..., "返回值：状态", notes(reset_line, set_line), "FlagStatus fs").
// (A type of their own, so that a single note cannot be taken for the
// declaration that follows.)
template <std::size_t K>
struct Notes {
    const char* lines[K];
};
template <class... Lines>
constexpr Notes<sizeof...(Lines)> notes(Lines... lines) {
    return {{lines...}};
}

template <std::size_t K>
constexpr Records<6 + K> value_read(Record entry, const char* prototype_lines, const char* return_line,
                                    const Notes<K>& notes, const char* declaration,
                                    const char* follow = "", const char* description_lines = same_as_label) {
    Records<6 + K> all{entry, prototype(prototype_lines), description(description_lines), no_params(),
                       returns(return_line)};
    for (std::size_t i = 0; i < K; ++i) all[5 + i] = note(notes.lines[i]);
    all[5 + K] = assigned_call(declaration, follow);
    return all;
}
template <std::size_t K>
constexpr Records<7 + K> status_query(Record entry, const char* prototype_lines, const char* caption,
                                      Record box, const char* return_line, const Notes<K>& notes,
                                      const char* declaration, const char* follow = "",
                                      const char* description_lines = same_as_label) {
    Records<7 + K> all{entry, prototype(prototype_lines), description(description_lines), group(caption), box,
                       returns(return_line)};
    for (std::size_t i = 0; i < K; ++i) all[6 + i] = note(notes.lines[i]);
    all[6 + K] = assigned_call(declaration, follow);
    return all;
}
template <std::size_t K>
constexpr Records<7 + K> status_query(Record entry, const char* prototype_lines, const char* caption,
                                      const ChoiceList& list, const char* return_line,
                                      const Notes<K>& notes, const char* declaration,
                                      const char* follow = "",
                                      const char* description_lines = same_as_label) {
    return status_query(entry, prototype_lines, caption, choice(1004, list), return_line, notes, declaration,
                        follow, description_lines);
}

// A panel without controls that answers the dialog's start-up message all
// the same (answers_start_up), declared by its family: the record follows the
// parameter line.
template <std::size_t N>
constexpr Records<N + 1> answering_start_up(const Records<N>& records) {
    Records<N + 1> all{};
    std::size_t at = 0;
    for (const Record& r : records) {
        all[at++] = r;
        if (r.kind == RecordKind::params_line) all[at++] = answers_start_up();
    }
    if (at != N + 1) throw "answering_start_up: a panel with a parameter line";
    return all;
}

// A module's table: the given records, runs of records (an entry's array, a
// family's) and single records, one after the other.
template <class Part>
struct RecordCount;
template <>
struct RecordCount<Record> : std::integral_constant<std::size_t, 1> {};
template <std::size_t N>
struct RecordCount<Record[N]> : std::integral_constant<std::size_t, N> {};
template <std::size_t N>
struct RecordCount<std::array<Record, N>> : std::integral_constant<std::size_t, N> {};

template <class... Parts>
constexpr auto module_table(const Parts&... parts) {
    std::array<Record, (RecordCount<Parts>::value + ...)> all{};
    std::size_t at = 0;
    auto append = [&](const auto& part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, Record>) all[at++] = part;
        else for (const Record& r : part) all[at++] = r;
    };
    (append(parts), ...);
    return all;
}

// A module's table completed with what its entries leave to their
// prototype, the word before its first "(":
//   - the function of an entry line that names none;
//   - the type of a read's variable given by name only (assigned_call("fs")
//     after "FlagStatus SPI_GetFlagStatus(...)" declares "FlagStatus fs"):
//     the prototype's text before the function.
// The completed texts are kept in static storage beside the records that
// point at them.
//     const Module clk{"时钟管理", "CLK", completed<records>, &v23};
template <const auto& table>
struct Completed {
    static constexpr std::size_t count = std::size(table);

    // string_view::find(char), which some compilers do not evaluate at compile
    // time when the sanitizers are on.
    static constexpr std::size_t first_of(std::string_view text, char c) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == c) return i;
        return std::string_view::npos;
    }
    // The prototype of the entry that holds record `at`.
    static constexpr std::string_view prototype_of(std::size_t at) {
        std::size_t start = at;
        while (start > 0 && table[start].kind != RecordKind::entry) --start;
        for (std::size_t p = start + 1; p < count && table[p].kind != RecordKind::entry; ++p)
            if (table[p].kind == RecordKind::prototype) return table[p].text[0];
        throw "completed: an entry that leaves a text to a prototype it does not have";
    }
    // Where the function's name starts and ends in `prototype`.
    static constexpr std::pair<std::size_t, std::size_t> function_in(std::string_view prototype) {
        std::size_t end = first_of(prototype, '(');
        if (end == std::string_view::npos) throw "completed: a prototype that declares no function";
        while (end > 0 && prototype[end - 1] == ' ') --end;
        auto word = [](char c) {
            return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        };
        std::size_t start = end;
        while (start > 0 && word(prototype[start - 1])) --start;
        if (start == end) throw "completed: a prototype that declares no function";
        return {start, end};
    }
    // (Texts are told apart by their characters: some compilers do not compare
    // the addresses of spelled texts at compile time when the sanitizers are on.)
    static constexpr bool names_no_function(const Record& r) {
        return r.kind == RecordKind::entry && r.text[1][0] == '\0';
    }
    static constexpr bool declares_by_name_only(const Record& r) {
        return r.kind == RecordKind::snippet && r.family == Family::assigned_call &&
               first_of(r.text[2], ' ') == std::string_view::npos;
    }
    // The completed text of record `at`: its function, or its declaration.
    static constexpr void complete(std::size_t at, auto write) {
        const std::string_view prototype = prototype_of(at);
        const auto [start, end] = function_in(prototype);
        if (names_no_function(table[at])) {
            write(prototype.substr(start, end - start));
        } else {
            std::string_view type = prototype.substr(0, start);
            while (!type.empty() && type.back() == ' ') type.remove_suffix(1);
            if (type.empty() || type == "void") throw "completed: a read of a function that returns nothing";
            write(type);
            write(" ");
            write(std::string_view(table[at].text[2]));
        }
    }
    static constexpr bool completes(const Record& r) {
        return names_no_function(r) || declares_by_name_only(r);
    }

    static constexpr std::size_t texts_size = [] {
        std::size_t size = 1;
        for (std::size_t i = 0; i < count; ++i)
            if (completes(table[i])) {
                complete(i, [&](std::string_view piece) { size += piece.size(); });
                ++size;
            }
        return size;
    }();
    static constexpr std::array<char, texts_size> texts = [] {
        std::array<char, texts_size> out{};
        std::size_t at = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (completes(table[i])) {
                complete(i, [&](std::string_view piece) {
                    for (char c : piece) out[at++] = c;
                });
                ++at;
            }
        return out;
    }();
    static constexpr std::array<Record, count> records = [] {
        std::array<Record, count> out{};
        std::size_t at = 0;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = table[i];
            if (!completes(table[i])) continue;
            (names_no_function(table[i]) ? out[i].text[1] : out[i].text[2]) = &texts[at];
            complete(i, [&](std::string_view piece) { at += piece.size(); });
            ++at;
        }
        return out;
    }();
};
template <const auto& table>
inline constexpr const auto& completed = Completed<table>::records;

}  // namespace tavrelo
