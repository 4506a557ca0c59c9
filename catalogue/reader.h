// Reading code back: the library calls in a C text, each matched to its
// entry and to the panel state that writes it, with what the reader finds
// wrong in it. One reader for the windows (a pasted call opens its panel),
// the command line (`read`, `explain`) and an editor's language server
// (hover, completion, signature help, diagnostics).
//
//   const Reader reader(catalogue(), settings);      the functions' index, kept
//   Reading r = reader.read(text);                   every call, every finding
//   r.calls[0].entry, r.calls[0].state.settings()    what opens the panel
//   CallContext c = reader.call_at(text, offset);    the call around a cursor
//   LineIndex lines(text); lines.place(offset)       line, byte and UTF-16 columns
//
// What is read: a catalogue function's name followed by "(" anywhere in the
// code (so `status = I2C_CheckEvent(...)` and `if (GPIO_ReadInputPin(...) ==
// SET)` read as calls), its arguments split at the commas of its own
// parentheses. Comments, string and character literals and preprocessor
// lines are skipped, line breaks and spaces inside a call are nothing. An
// argument is matched to its control:
//   - a list item by its token in either edition's spelling (the token says
//     which), several OR-ed with "|" in any order and parentheses, casts
//     "(uint8_t)" and "(GPIO_Pin_TypeDef)(...)" dropped;
//   - a number in any base (0x10, 16, 020, 0b10000, with U/L suffixes)
//     matches the item of that value in a list of numbers; in a list of
//     names it is no value of the parameter (TIM4_PRESCALER_128, not 128);
//   - anything else a box can hold (a variable, an expression, a macro of the
//     firmware's own) is its typed value; a text field takes the text;
//   - a radio pair its on or off word.
// Reading is linear in the text and never fails: whatever the text, the
// result is a (maybe empty) reading.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/panel_state.h"
#include "catalogue/settings.h"

namespace tavrelo {

// A run of the code read, in bytes (search.h's TextRange is a run of a label).
struct CodeRange {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::size_t end() const { return offset + length; }
    bool operator==(const CodeRange&) const = default;
};

// A place in the text: 0-based line, and the column counted in bytes and
// in UTF-16 code units (what the editors' protocol counts).
struct Place {
    int line = 0;
    int column = 0;        // bytes from the line's start
    int utf16_column = 0;  // UTF-16 code units from the line's start
    bool operator==(const Place&) const = default;
};

// Lines of a text, found once: offsets to places and back. Lines end at
// "\n"; a "\r" before it belongs to the line's end, not to a column.
class LineIndex {
public:
    explicit LineIndex(std::string_view text);
    Place place(std::size_t offset) const;
    // The offset of a line and UTF-16 column (as an editor gives them),
    // held to the text and to the line's end.
    std::size_t offset(int line, int utf16_column) const;
    int line_count() const { return static_cast<int>(starts_.size()); }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// ---- findings ----------------------------------------------------------------

enum class FindingKind : unsigned char {
    not_in_list,       // a value the parameter's list does not hold
    not_combinable,    // several values OR-ed for a parameter that takes one
    out_of_range,      // a number beyond the parameter's type
    not_on_chip,       // a function or value the chosen chip lacks
    not_in_edition,    // a function or value the chosen edition lacks (or spells otherwise)
    argument_count,    // more or fewer arguments than the function takes
    unknown_function,  // a name spelled like a library function the library does not have
    not_read,          // a value the panel cannot hold (too long, an unexpected fixed argument)
};

enum class Language : unsigned char { chinese, english };

struct Finding {
    FindingKind kind;
    CodeRange range;    // the text at fault
    int call = -1;      // the call's index in Reading::calls; -1 for an unknown function
    int argument = -1;  // 0-based; -1: the call as a whole
    std::string value;  // the text at fault, as written (comments and line breaks dropped)
    // What the message names besides: the parameter (not_in_list,
    // not_combinable, not_read), its type (out_of_range), the chip
    // (not_on_chip), the edition's name, "2.3" (not_in_edition), the function
    // (argument_count).
    std::string where;
    int expected = 0, given = 0;  // argument_count
    // The text to put in `range` where the reader knows it: the other
    // edition's spelling, the nearest list item, the chip's own clock gate.
    std::string fix;
};

// The one table of the findings' words: each kind's message, and the words
// that add its fix, in Chinese and English. {value}, {where}, {expected},
// {given} and {fix} stand for the finding's fields.
struct FindingText {
    FindingKind kind;
    std::string_view chinese, english;
    std::string_view chinese_fix, english_fix;
};
extern const FindingText finding_texts[8];

// The finding said in one language, its fix included.
std::string message(const Finding& finding, Language language);

// ---- calls -------------------------------------------------------------------

// A list item named in an argument.
struct ReadToken {
    CodeRange range;
    int item = -1;        // in the box's list as the reading's settings offer it
    Edition spelled_in;   // the edition whose spelling the text used
};

struct ReadArgument {
    enum class As : unsigned char {
        items,   // list items (tokens)
        typed,   // a box's typed value (variable, expression, macro)
        text,    // a text field's text
        word,    // a radio pair's on or off word
        fixed,   // an argument the call writes whatever the panel says
        unread,  // nothing set from it (see the findings)
    };
    CodeRange range;  // the argument, from its first to its last character
    int control = 0;  // the control it fills (a radio pair's `on` id); 0: none
    As as = As::unread;
    std::vector<ReadToken> tokens;  // As::items: in the order written
    std::string value;              // as the panel holds it: typed text, field text, the word
};

struct ReadCall {
    Entry entry;        // in the reading's edition
    PanelState state;   // the panel that writes this call; state.settings() in apply()'s words
    CodeRange range;    // from the name to ")" (to the end of what was read, when incomplete)
    CodeRange name;     // the function's name
    Place place;        // the name's
    std::vector<ReadArgument> arguments;
    bool closed = true;  // false: the text ended, or a statement did, before its ")"
};

struct Reading {
    std::vector<ReadCall> calls;    // in text order
    std::vector<Finding> findings;  // in text order
};

// ---- editors: the call around a cursor ----------------------------------------

struct CallContext {
    enum class On : unsigned char {
        nothing,        // not in or on a call of the library
        function_name,  // on the name (completion of functions, hover)
        token,          // on a list item of an argument
        typed,          // in an argument that is not a list item (typed value, text, word)
        separator,      // in the argument list between values (after "(", ",", "|")
    };
    On on = On::nothing;
    std::optional<Entry> entry;  // none for a name the catalogue lacks (a function being typed)
    CodeRange name;              // the function's name; the word being typed when On::function_name
    CodeRange arguments;         // after "(" to ")" or to where the call was cut off
    int argument = -1;           // the active argument, 0-based; -1 on the name
    int control = 0;             // the control the active argument fills; 0: none
    CodeRange partial;           // the active argument's word up to the offset
    std::string partial_text;
    std::vector<std::string> ored;  // tokens already in the active argument, besides the partial one
    std::optional<ReadToken> token;  // On::token: the item under the offset
};

// The functions of the catalogue, indexed for the settings; keep one while
// the settings hold and read any number of texts with it. A function's
// lists are indexed when a call of it is first read, so a reader (and its
// copies, which share the index) is used by one thread at a time.
class Reader {
public:
    Reader(const Catalogue& catalogue, const Settings& settings);

    Reading read(std::string_view text) const;
    CallContext call_at(std::string_view text, std::size_t offset) const;

    const Settings& settings() const { return settings_; }
    // The entry a function name names in the settings' edition, with the
    // chosen chip's lists where the chip has it; none for a name the
    // edition lacks.
    std::optional<Entry> entry_of(std::string_view function) const;

    struct Index;  // the functions, and the lists' tokens as they are asked for

private:
    std::shared_ptr<Index> index_;
    Settings settings_;
};

// ---- a paste into the windows ---------------------------------------------------

class Session;

// The code pasted (or 编辑 ▸ 读入代码): the first call's panel opens with the
// values read; the session's notice says how many calls were read and what
// could not be. False, and nothing changes but the notice, when the text
// holds no call of the library.
bool read_in(Session& session, std::string_view text, const Catalogue& from = catalogue());

namespace notices {
inline constexpr std::string_view nothing_read = "没有读到库函数的调用";
}

// Once-off forms.
Reading read_calls(const Catalogue& catalogue, std::string_view text, const Settings& settings = {});
CallContext call_at(const Catalogue& catalogue, std::string_view text, std::size_t offset,
                    const Settings& settings = {});

}  // namespace tavrelo
