/*
 * Builds the read-only view of an entry's panel that front ends lay out. panel_view reads the
 * entry in for the given settings, splits its prototype into parameters, and ties each control to
 * the call argument that holds its piece, so each radio pair, choice box and text field carries
 * its Parameter. Records are walked in order into groups and text pieces, and view.pieces keeps
 * that order, pointing at groups by their index. PanelView::control and control_id then find
 * controls by id across those groups.
 */
#include "catalogue/panel_view.h"

#include <cctype>

#include "catalogue/edition.h"
#include "catalogue/snippet.h"

namespace tavrelo {
namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "${1004}" and "${1002?ENABLE|DISABLE}" name controls; which argument of the
// call holds each control's piece.
std::vector<std::pair<int, int>> argument_positions(const Entry& entry) {
    std::vector<std::pair<int, int>> positions;  // control id, 1-based argument
    int argument = 1;
    for_each_piece(call_arguments(entry), [&](const Piece& piece) {
        if (piece.kind == Piece::Kind::literal) {
            // Each comma in a literal piece moves to the next argument: for "${1004},
            // ${1002?ENABLE|DISABLE}", control 1004 gets argument 1 and control 1002 gets argument
            // 2.
            for (char c : piece.literal) argument += c == ',';
        } else {
            positions.emplace_back(piece.id, argument);
        }
    });
    return positions;
}

}  // namespace

bool Parameter::is_enum() const {
    // "GPIO_Mode_TypeDef" counts as an enum; "GPIO_TypeDef*" does not, because of its star.
    return type.ends_with("TypeDef") && type.find('*') == std::string_view::npos;
}

std::vector<Parameter> prototype_parameters(std::string_view prototype) {
    std::vector<Parameter> parameters;
    const auto open = prototype.find('(');
    const auto close = prototype.rfind(')');
    // With no parenthesis pair, or a ")" only before the "(", there are no parameters.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return parameters;
    std::string_view list = prototype.substr(open + 1, close - open - 1);
    // Variadic, "void" and empty lists give no parameters.
    if (list.find("..") != std::string_view::npos || trim(list) == "void" || trim(list).empty()) return parameters;
    int position = 1;
    while (true) {
        const auto comma = list.find(',');
        const std::string_view declaration = trim(list.substr(0, comma));
        // The name is the trailing run of identifier characters, and the trimmed rest is the type:
        // "GPIO_TypeDef* port" gives type "GPIO_TypeDef*" and name "port".
        std::size_t name_start = declaration.size();
        while (name_start > 0 && is_identifier_char(declaration[name_start - 1])) --name_start;
        parameters.push_back({position++, trim(declaration.substr(0, name_start)), declaration.substr(name_start)});
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return parameters;
}

int control_id(const Control& control) {
    struct {
        int operator()(const RadioPair& pair) const { return pair.on; }
        int operator()(const ChoiceBox& box) const { return box.id; }
        int operator()(const TextField& field) const { return field.id; }
        // Labels have no id, so they report 0.
        int operator()(const Label&) const { return 0; }
    } id;
    return std::visit(id, control);
}

const Control* PanelView::control(int id) const {
    for (const Group& group : groups)
        for (const Control& c : group.controls) {
            // A radio pair is found by either of its buttons' ids, not only by its on id.
            if (const auto* pair = std::get_if<RadioPair>(&c); pair && (pair->ids[0] == id || pair->ids[1] == id))
                return &c;
            // Labels are skipped so that looking up id 0 never returns a label.
            if (!std::holds_alternative<Label>(c) && control_id(c) == id) return &c;
        }
    return nullptr;
}

PanelView panel_view(const Entry& given, const Settings& settings) {
    // Every text the view shows is taken from the entry as read in, not from the entry passed in.
    const Entry entry = read_in(given, settings);
    PanelView view;
    view.prototype = entry.prototype();
    view.description = entry.description();
    view.params_line = entry.params_line();
    view.returns = entry.returns();
    view.answers_start_up = entry.answers_start_up();

    const auto parameters = prototype_parameters(entry.prototype());
    const auto positions = argument_positions(entry);
    auto parameter_of = [&](int id) {
        for (auto [control, argument] : positions)
            if (control == id) {
                // An argument past the prototype's parameter count keeps only its position, with
                // no type or name; a control found in no argument gets a default Parameter.
                if (argument <= static_cast<int>(parameters.size())) return parameters[argument - 1];
                return Parameter{argument, {}, {}};
            }
        return Parameter{};
    };
    // A group record opens a group; controls after any other piece without
    // one open a group without a caption, as the layout draws them.
    bool in_group = false;
    auto open_group = [&](std::string_view caption) -> Group& {
        view.pieces.push_back({PanelPiece::Role::group, caption, static_cast<int>(view.groups.size())});
        in_group = true;
        return view.groups.emplace_back(Group{caption, {}});
    };
    auto current_group = [&]() -> Group& { return in_group ? view.groups.back() : open_group({}); };
    auto text_piece = [&](PanelPiece::Role role, std::string_view text) {
        view.pieces.push_back({role, text});
        // A text piece ends the open group, so the next control starts a new one.
        in_group = false;
    };
    for (const Record& r : entry.panel()) {
        switch (r.kind) {
        case RecordKind::prototype:
            text_piece(PanelPiece::Role::prototype, r.text[0]);
            break;
        case RecordKind::description:
            // A description marked same_as_label shows the entry's label instead.
            text_piece(PanelPiece::Role::description, r.text[0] != same_as_label ? r.text[0] : entry.label());
            break;
        case RecordKind::params_line:
            text_piece(PanelPiece::Role::params_line, r.text[0]);
            break;
        case RecordKind::returns:
            text_piece(PanelPiece::Role::returns, r.text[0]);
            break;
        case RecordKind::note:
            text_piece(PanelPiece::Role::note, r.text[0]);
            // Notes are also gathered in view.notes, apart from their place among the pieces.
            view.notes.push_back(r.text[0]);
            break;
        case RecordKind::group:
            open_group(r.text[0]);
            break;
        case RecordKind::radio: {
            RadioPair pair = radio_pair_of(r);
            pair.parameter = parameter_of(pair.on);
            current_group().controls.emplace_back(pair);
            break;
        }
        case RecordKind::choice:
            current_group().controls.emplace_back(ChoiceBox{r.number[0], r.list, 0,
                                                            r.number[1] == static_cast<int>(Picks::combinable),
                                                            parameter_of(r.number[0])});
            break;
        case RecordKind::text_field:
            current_group().controls.emplace_back(TextField{r.number[0], r.text[0], parameter_of(r.number[0])});
            break;
        case RecordKind::label:
            current_group().controls.emplace_back(Label{r.text[0]});
            break;
        default:
            // Any other record also ends the open group, just as a text piece does.
            in_group = false;
            break;
        }
    }
    return view;
}

}  // namespace tavrelo
