/*
 * Turns an entry's snippet record into source text in two stages. snippet_template lays out the
 * text with unresolved control pieces: "function(args);" for a plain call, or a declaration line,
 * an assignment to the declared variable and an optional follow-up line. The arguments are either
 * the record's own text or pieces derived from the panel's controls. build_snippet then walks that
 * template with for_each_piece: it copies literal text with CR LF line ends, resolves switch
 * pieces through is_checked, and resolves value pieces through the panel view's control of that
 * id. Choice boxes go through append_choice, and text fields are stripped of hidden controls and
 * clipped.
 */
#include "catalogue/snippet.h"

#include <algorithm>
#include <charconv>

#include "catalogue/edition.h"

namespace tavrelo {
namespace {

// "${1004}" or "${1002?ENABLE|DISABLE}" without the "${" and "}".
bool parse_control_piece(std::string_view body, Piece& piece) {
    // The id runs up to the first '?' or to the end, and from_chars must consume all of it, so an
    // empty id or one such as "12a" fails. For "1002?ENABLE|DISABLE" the id is 1002, the on text
    // is "ENABLE" and the off text is "DISABLE". The split is at the first '|', so the off text
    // may hold more bars.
    const auto question = body.find('?');
    const auto id_text = body.substr(0, question);
    auto [end, ec] = std::from_chars(id_text.data(), id_text.data() + id_text.size(), piece.id);
    if (ec != std::errc() || end != id_text.data() + id_text.size()) return false;
    if (question == std::string_view::npos) {
        piece.kind = Piece::Kind::value;
        return true;
    }
    const auto words = body.substr(question + 1);
    const auto bar = words.find('|');
    if (bar == std::string_view::npos) return false;
    piece.kind = Piece::Kind::switch_word;
    piece.on_text = words.substr(0, bar);
    piece.off_text = words.substr(bar + 1);
    return true;
}

// "FlagStatus flag_status" gives "flag_status"; a declaration without a space is returned whole.
std::string_view last_word(std::string_view declaration) {
    const auto space = declaration.rfind(' ');
    return space == std::string_view::npos ? declaration : declaration.substr(space + 1);
}

void append_call(std::string& out, std::string_view function, std::string_view args) {
    out += function;
    out += '(';
    out += args;
    out += ");\n";
}

}  // namespace

// Pieces hold views into `text`, so they are valid only while the caller's text lives. The body of
// a piece ends at the first '}', so it can hold none. On a "${" with no '}', the pieces before it
// have already been visited when false is returned.
bool for_each_piece(std::string_view text, const std::function<void(const Piece&)>& visit) {
    while (!text.empty()) {
        const auto start = text.find("${");
        if (start != 0) {
            visit(Piece{Piece::Kind::literal, text.substr(0, start)});
            if (start == std::string_view::npos) return true;
            text.remove_prefix(start);
        }
        const auto close = text.find('}');
        if (close == std::string_view::npos) return false;
        Piece piece{Piece::Kind::value, {}};
        if (!parse_control_piece(text.substr(2, close - 2), piece)) return false;
        visit(piece);
        text.remove_prefix(close + 1);
    }
    return true;
}

// The record's second text is either the argument text itself or the panel_arguments marker, which
// asks for arguments built from the panel.
std::string call_arguments(const Entry& entry) {
    const Record* snippet = entry.snippet();
    if (snippet == nullptr) return {};
    if (snippet->text[1] != panel_arguments) return snippet->text[1];
    return arguments_from_panel(entry);
}

// Radio records become switch pieces, with number[3] as the id and text[2] and text[3] as the two
// words. Choices and text fields become value pieces keyed by number[0]. Groups, labels and every
// other kind add nothing. For example, two choices 1004 and 1005 give "${1004}, ${1005}".
std::string arguments_from_panel(const Entry& entry) {
    std::string args;
    auto add = [&](std::string_view piece) {
        if (!args.empty()) args += ", ";
        args += piece;
    };
    for (const Record& r : entry.panel()) {
        switch (r.kind) {
        case RecordKind::radio:
            add("${" + std::to_string(r.number[3]) + "?" + r.text[2] + "|" + r.text[3] + "}");
            break;
        case RecordKind::choice:
        case RecordKind::text_field:
            add("${" + std::to_string(r.number[0]) + "}");
            break;
        default:
            break;
        }
    }
    return args;
}

// With declaration "FlagStatus flag_status", function ADC1_GetFlagStatus and arguments "${1004}",
// the result is "FlagStatus flag_status;\nflag_status = ADC1_GetFlagStatus(${1004});\n", followed
// by the follow text and its own line end if there is one.
std::string snippet_template(const Entry& entry) {
    const Record* s = entry.snippet();
    if (s == nullptr) return {};
    std::string out;
    const std::string_view function = entry.function(), declaration = s->text[2], follow = s->text[3];
    switch (s->family) {
    case Family::none:
        break;
    case Family::call:
        append_call(out, function, call_arguments(entry));
        break;
    case Family::assigned_call:
        out += declaration;
        out += ";\n";
        out += last_word(declaration);
        out += " = ";
        append_call(out, function, call_arguments(entry));
        if (!follow.empty()) {
            out += follow;
            out += '\n';
        }
        break;
    }
    return out;
}

// Only lead bytes (not of the form 10xxxxxx) are counted, and the cut falls before the (limit+1)th
// one, so a character is never split. With limit 2, "a中b" is cut at byte 4, giving "a中". A limit
// of 0 gives an empty view.
std::string_view clip_text(std::string_view utf8, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) != 0x80 && characters++ == limit) return utf8.substr(0, i);
    }
    return utf8;
}

// Works byte by byte and does not check that the UTF-8 is well formed. Bytes that are not dropped
// are copied unchanged.
std::string without_controls(std::string_view utf8) {
    std::string kept;
    kept.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F) continue;
        // C1 controls are U+0080 to U+009F: C2 80 to C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0 &&
            static_cast<unsigned char>(utf8[i + 1]) >= 0x80) {
            ++i;
            continue;
        }
        // The bidirectional formats are E2 80 AA to E2 80 AE and E2 81 A6 to E2 81 A9.
        if (byte == 0xE2 && i + 2 < utf8.size()) {
            const auto second = static_cast<unsigned char>(utf8[i + 1]);
            const auto third = static_cast<unsigned char>(utf8[i + 2]);
            // The 0x2000 is what the E2 lead byte contributes. E2 80 AE gives 0x2000 + (0 << 6) +
            // 0x2E = 0x202E, and E2 81 A6 gives 0x2000 + (1 << 6) + 0x26 = 0x2066.
            const char32_t code = 0x2000 + ((second & 0x3Fu) << 6) + (third & 0x3Fu);
            if ((second == 0x80 || second == 0x81) && (third & 0xC0) == 0x80 && is_hidden_control(code)) {
                i += 2;
                continue;
            }
        }
        kept += utf8[i];
    }
    return kept;
}

// Controls are dropped before trimming, so a space left next to a dropped control is trimmed as
// well. Only ASCII spaces are trimmed, and the character limit counts what remains after trimming.
std::string typed_value(std::string_view utf8) {
    const std::string kept = without_controls(utf8);
    std::string_view text = kept;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(clip_text(text, typed_value_limit));
}

// Returns the first item in list order; within an item the display text is tried before the token.
int find_item(const ChoiceList& list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list.display(i) == text || list.token(i) == text) return static_cast<int>(i);
    return -1;
}

namespace {

// Picks that are out of range are dropped, and the rest are sorted and deduplicated, so tokens
// come out in list order. A box that does not combine keeps only its lowest pick. Text that
// matches no item is written as typed, never cast. Nothing typed with a negative default index
// writes nothing. With casts on and an enum parameter of type GPIO_Pin_TypeDef, picks GPIO_PIN_6
// and GPIO_PIN_7 give "(GPIO_Pin_TypeDef)(GPIO_PIN_6 | GPIO_PIN_7)".
void append_choice(std::string& out, const ChoiceBox& box, const ControlQueries& controls, const Settings& settings) {
    const ChoiceList& list = *box.list;
    std::vector<int> picks;
    for (int index : controls.picks(box.id))
        if (index >= 0 && static_cast<std::size_t>(index) < list.size()) picks.push_back(index);
    std::sort(picks.begin(), picks.end());
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    if (!box.combinable && picks.size() > 1) picks.erase(picks.begin() + 1, picks.end());
    if (picks.empty()) {
        const std::string typed = typed_value(controls.text(box.id));
        const int item = typed.empty() ? box.default_index : find_item(list, typed);
        if (item < 0) {
            out += typed;
            return;
        }
        picks.push_back(item);
    }
    std::string tokens;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (i > 0) tokens += " | ";
        list.append_token(tokens, picks[i]);
    }
    // An item may itself be an OR-value the library lists ("A | B"). Casts
    // name the type where an argument may be an OR of values, which is where
    // strict compilers want one: a single enum value needs none.
    const bool combined = tokens.find(" | ") != std::string::npos;
    if (settings.casts && box.parameter.is_enum() && (box.combinable || combined)) {
        out += '(';
        out += box.parameter.type;
        out += combined ? ")(" : ")";
        out += tokens;
        if (combined) out += ')';
    } else {
        out += tokens;
    }
}

}  // namespace

// Reads the entry in the settings and builds its view on every call; the other overload lets a
// caller that already holds both skip that work.
std::string build_snippet(const Entry& given, const ControlQueries& controls, const Settings& settings) {
    const Entry entry = read_in(given, settings);
    return build_snippet(entry, panel_view(entry, settings), controls, settings);
}

// The result of for_each_piece is ignored, so a malformed piece ends the output where it stands. A
// value piece whose id has no control in the view writes nothing. Text fields are clipped to
// text_field_limit but, unlike typed values, are not trimmed.
std::string build_snippet(const Entry& entry, const PanelView& view, const ControlQueries& controls,
                          const Settings& settings) {
    const std::string text = snippet_template(entry);
    std::string out;
    out.reserve(text.size() + 64);
    for_each_piece(text, [&](const Piece& piece) {
        switch (piece.kind) {
        case Piece::Kind::literal:
            for (char c : piece.literal) {
                if (c == '\n') out += '\r';
                out += c;
            }
            break;
        case Piece::Kind::switch_word:
            out += controls.is_checked(piece.id) ? piece.on_text : piece.off_text;
            break;
        case Piece::Kind::value:
            if (const Control* control = view.control(piece.id)) {
                if (const auto* box = std::get_if<ChoiceBox>(control))
                    append_choice(out, *box, controls, settings);
                else if (std::holds_alternative<TextField>(*control))
                    out += clip_text(without_controls(controls.text(piece.id)));
            }
            break;
        }
    });
    return out;
}

}  // namespace tavrelo
