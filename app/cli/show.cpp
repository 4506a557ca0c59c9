// One panel as a person reads it: the prototype, what the function does, each
// parameter with its choices (display text and token, the default marked), the
// return line and the snippet. The ids, item numbers and the layout in dialog
// units only with --layout.
#include <algorithm>
#include <ostream>

#include "app/cli/commands.h"
#include "app/win/entry_resources.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/layout.h"
#include "catalogue/snippet.h"

namespace tavrelo::cli {
namespace {

// Writes each line of text after indent, splitting at '\n' and dropping one trailing '\r', so CR
// LF text prints as plain lines. Empty text writes nothing, and a final newline adds no empty
// line: "a\r\nb\n" gives "  a" and "  b".
void print_indented(std::ostream& out, std::string_view text, std::string_view indent = "  ") {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        out << indent << line << '\n';
        // Without this break the last line would loop forever, since npos + 1 wraps to 0 and
        // remove_prefix(0) would leave the text unchanged.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Gives the short word that starts each line of the layout listing; a value outside the enum gets
// an empty word.
const char* kind_name(LayoutItem::Kind kind) {
    switch (kind) {
    case LayoutItem::Kind::text: return "text";
    case LayoutItem::Kind::group_box: return "group";
    case LayoutItem::Kind::radio: return "radio";
    case LayoutItem::Kind::choice: return "choice";
    case LayoutItem::Kind::text_field: return "edit";
    case LayoutItem::Kind::button: return "button";
    }
    return "";
}

// "parameter 2  GPIO_Pin  GPIO_Pin_TypeDef", or the control itself where it
// fills no parameter the prototype names.
std::string heading(const Control& control, const Parameter& parameter, bool layout) {
    // Position 0 takes this branch whatever `layout` is, so the bracketed control kind is added
    // only to headings of numbered parameters.
    if (parameter.position == 0) return describe(control);
    std::string text = "parameter " + std::to_string(parameter.position);
    if (!parameter.name.empty()) text += "  " + std::string(parameter.name);
    if (!parameter.type.empty()) text += "  " + std::string(parameter.type);
    if (layout) text += "  [" + control_kind(control) + "]";
    return text;
}

// Rows of "  * TOKEN  display": the default marked, tokens in one column.
struct Row {
    // number is the prefix column, an id or list index followed by a space, and is empty without
    // --layout.
    std::string number, token, display;
    bool is_default;
};

// The width is the longest token, so every display text starts two spaces past the token column. A
// row whose display equals its token prints the token alone. For tokens "ENABLE" and "DISABLE" the
// width is 7, so ENABLE gets 3 spaces of padding and DISABLE gets 2.
void print_rows(std::ostream& out, const std::vector<Row>& rows) {
    std::size_t width = 0;
    for (const Row& row : rows) width = std::max(width, row.token.size());
    for (const Row& row : rows) {
        out << "    " << row.number << (row.is_default ? "* " : "  ") << row.token;
        if (row.display != row.token) out << std::string(width - row.token.size() + 2, ' ') << row.display;
        out << '\n';
    }
}

void print_control(std::ostream& out, const Control& control, bool layout) {
    if (const auto* label = std::get_if<Label>(&control)) {
        print_indented(out, label->text, "    ");
        return;
    }
    if (const auto* pair = std::get_if<RadioPair>(&control)) {
        out << "  " << heading(control, pair->parameter, layout) << '\n';
        std::vector<Row> rows;
        // A radio pair always gives exactly two rows, for ids[0] and ids[1]. The button whose id
        // equals `on` shows on_word and the other shows off_word. The star goes to the id equal to
        // `checked`, and with --layout the id itself is the number.
        for (int i = 0; i < 2; ++i) {
            const int id = pair->ids[i];
            rows.push_back({layout ? std::to_string(id) + " " : "",
                            std::string(id == pair->on ? pair->on_word : pair->off_word), std::string(pair->captions[i]),
                            id == pair->checked});
        }
        print_rows(out, rows);
    } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
        out << "  " << heading(control, box->parameter, layout);
        if (box->combinable) out << "  (several may be picked, joined by |)";
        out << '\n';
        std::vector<Row> rows;
        // This is the width of the largest index, so the numbers align right. With 12 entries the
        // last index 11 has 2 digits, and index 3 prints as " 3 ".
        const std::size_t digits = std::to_string(box->list->size() - 1).size();
        for (std::size_t i = 0; i < box->list->size(); ++i) {
            std::string number;
            if (layout) number = std::string(digits - std::to_string(i).size(), ' ') + std::to_string(i) + " ";
            rows.push_back({number, box->list->token(i), box->list->display(i), static_cast<int>(i) == box->default_index});
        }
        print_rows(out, rows);
    } else if (const auto* field = std::get_if<TextField>(&control)) {
        out << "  " << heading(control, field->parameter, layout) << '\n';
        // A text field has no rows; it shows the shared character limit and its initial text in
        // quotes.
        out << "    text of at most " << text_field_limit << " characters, initially \"" << field->initial << "\"\n";
    }
}

}  // namespace

void show(std::ostream& out, const Entry& given, const Settings& settings, bool layout) {
    // The entry is read against the settings first, and both the panel view and everything printed
    // below come from that result, not from `given`.
    const Entry entry = read_in(given, settings);
    const PanelView view = panel_view(entry, settings);
    out << reference_of(entry) << "  " << entry.label() << "  " << entry.function() << '\n';
    // The device line appears only when written_for returns a non-empty name.
    if (const std::string device = written_for(settings); !device.empty()) out << device << '\n';
    if (!entry.declared_in().empty())
        out << "declared in " << entry.declared_in() << ':' << entry.declared_at_line() << '\n';
    if (layout) {
        out << "template: ";
        // win::no_template prints as "none" rather than as its number.
        if (const int number = win::dialog_template(entry); number == win::no_template) out << "none"; else out << number;
        out << "\nclipboard block: " << win::clipboard_block(entry) << " bytes\n";
    }
    out << "prototype:\n";
    print_indented(out, view.prototype);
    out << "description:\n";
    print_indented(out, view.description);
    if (!view.params_line.empty()) out << view.params_line << '\n';
    for (const Group& group : view.groups) {
        if (!group.caption.empty()) out << group.caption << '\n';
        for (const Control& control : group.controls) print_control(out, control, layout);
    }
    for (std::string_view note : view.notes) print_indented(out, note, "");
    out << view.returns << '\n';
    if (entry.writes_snippet()) {
        out << "snippet:\n";
        // The snippet comes from a PanelState built from the entry and the settings' edition.
        print_indented(out, build_snippet(entry, PanelState(entry, edition_of(settings)), settings));
    }
    // Everything below is printed only with --layout.
    if (!layout) return;
    out << "layout (dialog units, panel " << PanelLayout::width << " x " << PanelLayout::height << "):\n";
    for (const LayoutItem& item : layout_panel(entry).items) {
        out << "  " << kind_name(item.kind) << ' ';
        // An id of 0 is left out of the line.
        if (item.id != 0) out << item.id << ' ';
        out << '(' << item.rect.x << ", " << item.rect.y << ") " << item.rect.width << " x " << item.rect.height;
        if (item.line_break != 0) {  // a group caption drawn on two lines
            // The two pieces from caption_lines print quoted and separated by " / ".
            const auto lines = caption_lines(item);
            out << "  \"" << lines[0] << "\" / \"" << lines[1] << '"';
        } else if (!item.text.empty()) {
            // Only the first line of a multi-line text is shown, with "..." before the closing
            // quote to mark that more follows.
            const auto line_end = item.text.find('\n');
            out << "  \"" << item.text.substr(0, line_end) << (line_end == std::string_view::npos ? "\"" : "...\"");
        }
        out << '\n';
    }
}

}  // namespace tavrelo::cli
