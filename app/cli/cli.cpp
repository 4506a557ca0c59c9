#include "app/cli/cli.h"

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"

namespace tavrelo::cli {
namespace {

constexpr const char* usage =
    "usage: tavrelo-cli list | show ENTRY | snippet ENTRY [--gbk] [SETTING...] | export\n"
    "  ENTRY    MODULE:N (for example CLK:10) or a library function name\n"
    "  SETTING  ID (check radio button ID), ID=N (select item N of choice box ID, from 0)\n"
    "           or ID=TEXT (text field ID holds TEXT)\n";

constexpr const char* try_help = "; try 'tavrelo-cli --help'";

struct Failure {
    std::string message;
};

bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// An argument as an error message echoes it: in quotes, on one line. Line
// breaks, other control characters, bytes that are no UTF-8, the backslash
// and the quote are written as C escapes; other characters stay as they are.
std::string quoted(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "'";
    while (!text.empty()) {
        const Utf8Char c = next_utf8(text);
        if (!c.valid || is_control(c.code)) {
            for (std::size_t i = 0; i < c.length; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                switch (byte) {
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default: out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]}; break;
                }
            }
        } else if (c.code == '\\' || c.code == '\'') {
            out += {'\\', static_cast<char>(c.code)};
        } else {
            out += text.substr(0, c.length);
        }
        text.remove_prefix(c.length);
    }
    return out + "'";
}

// A text for a field must be what the panel's field could hold: valid UTF-8
// without control characters (a line break would also break the snippet's
// CR LF line ends).
void check_field_text(int id, std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const Utf8Char c = next_utf8(rest);
        if (!c.valid)
            throw Failure{"text for field " + std::to_string(id) + " is not valid UTF-8: " + quoted(text)};
        if (is_control(c.code))
            throw Failure{"text for field " + std::to_string(id) + " holds a control character, which a field cannot hold: " +
                          quoted(text)};
        rest.remove_prefix(c.length);
    }
}

Entry find_entry(std::string_view reference) {
    if (auto entry = catalogue().find(reference)) return *entry;
    throw Failure{"unknown entry " + quoted(reference) + " (use MODULE:N, for example CLK:10, or a unique function name)"};
}

void apply(PanelState& state, const Entry& entry, std::string_view setting) {
    using R = PanelState::Result;
    if (const auto equals = setting.find('='); equals != std::string_view::npos) {
        const Record* target = entry.control(std::atoi(std::string(setting.substr(0, equals)).c_str()));
        if (target != nullptr && target->kind == RecordKind::text_field)
            check_field_text(target->number[0], setting.substr(equals + 1));
    }
    const R result = state.apply(setting);
    if (result == R::ok) return;
    const std::string quoted = tavrelo::cli::quoted(setting);
    const std::string where =
        " on the panel of " + std::string(entry.module().name) + ":" + std::to_string(entry.position());
    const std::string id = std::to_string(std::atoi(std::string(setting.substr(0, setting.find('='))).c_str()));
    const Record* control = entry.control(std::atoi(id.c_str()));
    switch (result) {
    case R::bad_setting: throw Failure{"bad setting " + quoted + ": expected ID, ID=N or ID=TEXT"};
    case R::unknown_id: throw Failure{"no control " + id + where};
    case R::wrong_kind:
        throw Failure{"setting " + quoted + " does not fit control " + id + ", which is a " +
                      (control->kind == RecordKind::radio ? "radio button (set it as '" + id + "')"
                       : control->kind == RecordKind::choice ? "choice box (set it as '" + id + "=N')"
                                                             : "text field (set it as '" + id + "=TEXT')")};
    case R::not_a_number: throw Failure{"choice box " + id + " needs an item number: " + quoted};
    case R::out_of_range:
        throw Failure{"item " + std::string(setting.substr(setting.find('=') + 1)) + " is outside choice box " + id +
                      " (0 to " + std::to_string(control->list->size() - 1) + ")"};
    case R::too_long:
        throw Failure{"text for field " + id + " is longer than " + std::to_string(text_field_limit) + " characters"};
    case R::ok: break;
    }
}

void list(std::ostream& out) {
    const Catalogue& c = catalogue();
    out << "About  " << c.about.label << '\n';
    for (const Module* module : c.modules) {
        out << module->name << "  " << module->label << '\n';
        for (Entry e : *module)
            out << module->name << ':' << e.position() << "  " << e.label() << "  " << e.function() << '\n';
    }
}

void print_lines(std::ostream& out, std::string_view heading, std::string_view text) {
    out << heading << '\n';
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        out << "  " << text.substr(start, end - start) << '\n';
        start = end + 1;
    }
}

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

void show(std::ostream& out, const Entry& e) {
    out << e.module().name << ':' << e.position() << "  " << e.label() << "  " << e.function() << '\n';
    out << "template: ";
    if (e.template_id() == no_template) out << "none"; else out << e.template_id();
    out << "\nreserved: " << e.reserved() << " bytes\n";
    print_lines(out, "prototype:", e.prototype());
    print_lines(out, "description:", e.description());
    out << "panel:\n";
    for (const Record& r : e.panel()) {
        switch (r.kind) {
        case RecordKind::group: out << "  group \"" << r.text[0] << "\"\n"; break;
        case RecordKind::label: out << "    label \"" << r.text[0] << "\"\n"; break;
        case RecordKind::no_params:
        case RecordKind::note: out << "  text \"" << r.text[0] << "\"\n"; break;
        case RecordKind::returns: out << "  returns \"" << r.text[0] << "\"\n"; break;
        case RecordKind::radio: {
            const RadioPair pair = radio_pair_of(r);
            out << "    radio";
            for (int i = 0; i < 2; ++i) {
                out << ' ' << pair.ids[i] << " \"" << pair.captions[i] << '"';
                if (pair.ids[i] == pair.checked) out << " (checked)";
            }
            out << "; on: " << pair.on << '\n';
            break;
        }
        case RecordKind::choice:
            out << "    choice " << r.number[0] << " (" << r.list->size() << " items, first selected)\n";
            for (std::size_t i = 0; i < r.list->size(); ++i)
                out << "      " << i << "  " << r.list->display(i) << "  ->  " << r.list->token(i) << '\n';
            break;
        case RecordKind::text_field: out << "    text " << r.number[0] << " \"" << r.text[0] << "\"\n"; break;
        default: break;
        }
    }
    print_lines(out, "snippet:", build_snippet(e, PanelState(e)));
    out << "layout (dialog units, panel " << PanelLayout::width << " x " << PanelLayout::height << "):\n";
    for (const LayoutItem& item : layout_panel(e).items) {
        out << "  " << kind_name(item.kind) << ' ';
        if (item.id != 0) out << item.id << ' ';
        out << '(' << item.rect.x << ", " << item.rect.y << ") " << item.rect.width << " x " << item.rect.height;
        if (!item.text.empty()) {
            const auto line_end = item.text.find('\n');
            out << "  \"" << item.text.substr(0, line_end) << (line_end == std::string_view::npos ? "\"" : "...\"");
        }
        out << '\n';
    }
}

std::string snippet(std::span<const std::string> args) {
    bool gbk = false;
    std::vector<std::string_view> words;  // the entry, then its settings
    for (const std::string& arg : args) {
        if (arg == "--gbk") gbk = true;
        else words.push_back(arg);
    }
    if (words.empty()) throw Failure{std::string("snippet needs an entry, for example CLK:10") + try_help};
    const Entry entry = find_entry(words.front());
    PanelState state(entry);
    for (std::string_view setting : std::span(words).subspan(1)) apply(state, entry, setting);
    const std::string text = build_snippet(entry, state);
    return gbk ? to_gbk(text) : text;
}

}  // namespace

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) throw Failure{std::string("no command given") + try_help};
        const std::string_view command = args[0];
        const auto arguments = args.subspan(1);
        // `what` names the arguments the command takes, for the messages.
        const auto takes = [&](std::size_t least, std::size_t most, const char* what) {
            if (arguments.size() < least) throw Failure{std::string(command) + " needs " + what + try_help};
            if (arguments.size() > most)
                throw Failure{"unexpected argument " + quoted(arguments[most]) + " (" + std::string(command) +
                              " takes " + what + ")" + try_help};
        };
        std::ostringstream result;  // written only when the whole command succeeded
        if (command == "list") {
            takes(0, 0, "no arguments");
            list(result);
        } else if (command == "show") {
            takes(1, 1, "one entry, for example CLK:10");
            show(result, find_entry(arguments[0]));
        } else if (command == "snippet") {
            takes(1, arguments.size(), "an entry, for example CLK:10");
            result << snippet(arguments);
        } else if (command == "export") {
            takes(0, 0, "no arguments");
            result << export_json(catalogue());
        } else if (command == "--help" || command == "-h" || command == "help") {
            out << usage;
            return 0;
        } else {
            throw Failure{"unknown command " + quoted(command) + try_help};
        }
        out << result.str();
        out.flush();
        return 0;
    } catch (const Failure& failure) {
        err << "tavrelo-cli: " << failure.message << '\n';
        return 2;
    }
}

}  // namespace tavrelo::cli
