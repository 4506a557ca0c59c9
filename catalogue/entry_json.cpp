/*
 * Serialises catalogue entries to JSON through a small streaming writer that tracks its own
 * commas, nesting depth and indentation. catalogue_json walks every module and entry the settings
 * offer and writes each entry's fields with a snippet built from a fresh panel state. write_panel
 * writes one entry as the live controls stand, adding box defaults, display pieces and control
 * state. Both read the entry in the settings once and hand that entry and its PanelView to every
 * helper, so fields, boxes and state describe the same view. Writer calls must nest: each key is
 * followed by one value or container, and each open is matched by a close.
 */
#include "catalogue/entry_json.h"

#include <cstdio>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "catalogue/snippet.h"

namespace tavrelo {

// ---- the writer -------------------------------------------------------------

JsonWriter& JsonWriter::key(std::string_view name) {
    // The separator goes before the key, and after_key_ makes the following value skip its own, so
    // key and value share one line; a negative indent_ writes no space after the colon.
    separate();
    quote(name);
    out_ += indent_ >= 0 ? ": " : ":";
    // Exactly one value or open() must follow, or the flag would be spent on the next element and
    // its comma would be lost.
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    quote(text);
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

// first_ is reset so the first member inside gets no leading comma, and depth_ is raised first so
// that member is indented one level deeper than the bracket.
JsonWriter& JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    ++depth_;
    first_ = true;
    return *this;
}

// depth_ drops before the newline so the closing bracket lines up with its opener; setting first_
// false then makes the next sibling write its comma.
JsonWriter& JsonWriter::close(char bracket) {
    --depth_;
    if (!first_) new_line(depth_);  // an empty container stays on its line
    out_ += bracket;
    first_ = false;
    return *this;
}

// Traced for begin_object().key("a").value(1).end_object() with indent_ 2: the key writes no comma
// (first_), then a newline and two spaces; the value returns early through after_key_; close
// writes a newline at depth 0, giving {\n  "a": 1\n}. At depth 0 no newline is written.
void JsonWriter::separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_) out_ += ',';
    if (depth_ > 0) new_line(depth_);
    first_ = false;
}

void JsonWriter::new_line(int depth) {
    // A negative indent_ gives compact output with no newlines or padding at all.
    if (indent_ < 0) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(depth * indent_), ' ');
}

void JsonWriter::quote(std::string_view text) {
    out_ += '"';
    for (char c : text) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            // The cast keeps bytes above 0x7F, which are negative where char is signed, from being
            // taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out_ += escape;
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
}

// ---- entries ----------------------------------------------------------------

namespace {

// Each control becomes an object tagged by kind. A choice box lists its items as two-element
// arrays of display text then token, in list order, so an item's array index is its list index.
// Any control that is not a radio pair, choice box or text field is read as a Label.
void write_control(JsonWriter& json, const Control& control) {
    json.begin_object();
    if (const auto* pair = std::get_if<RadioPair>(&control)) {
        json.key("kind").value("radio");
        json.key("ids").begin_array().value(pair->ids[0]).value(pair->ids[1]).end_array();
        json.key("labels").begin_array().value(pair->captions[0]).value(pair->captions[1]).end_array();
        json.key("checked").value(pair->checked).key("on").value(pair->on);
    } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
        json.key("kind").value("choice").key("id").value(box->id).key("combinable").value(box->combinable);
        json.key("type");
        // An untyped parameter is written as null rather than as an empty string.
        if (box->parameter.type.empty()) json.null(); else json.value(box->parameter.type);
        json.key("items").begin_array();
        for (std::size_t i = 0; i < box->list->size(); ++i)
            json.begin_array().value(box->list->display(i)).value(box->list->token(i)).end_array();
        json.end_array();
    } else if (const auto* field = std::get_if<TextField>(&control)) {
        json.key("kind").value("text").key("id").value(field->id).key("initial").value(field->initial);
    } else {
        json.key("kind").value("label").key("text").value(std::get<Label>(control).text);
    }
    json.end_object();
}

// The entry's fields from "module" to "snippet", in the export's order. The
// export keeps the Windows program's template number and clipboard block,
// which no page reads.
void write_fields(JsonWriter& json, const Entry& entry, const PanelView& view, const std::string& snippet,
                  const WindowsNumbers* windows) {
    json.key("module").value(entry.module().name).key("position").value(entry.position());
    json.key("label").value(entry.label()).key("function").value(entry.function());
    // template and reserved appear only when Windows numbers are given, as in the catalogue
    // export; a template number of 0 is written as null.
    if (windows != nullptr) {
        json.key("template");
        if (const int number = windows->dialog_template(entry); number == 0) json.null(); else json.value(number);
    }
    json.key("description").value(view.description);
    json.key("prototype").value(view.prototype);
    json.key("returns").value(view.returns);
    json.key("no_params").value(entry.no_params());
    // An empty parameter line is written as null.
    json.key("params_line");
    if (view.params_line.empty()) json.null(); else json.value(view.params_line);
    json.key("groups").begin_array();
    for (const Group& group : view.groups) {
        json.begin_object().key("caption").value(group.caption).key("controls").begin_array();
        for (const Control& control : group.controls) write_control(json, control);
        json.end_array().end_object();
    }
    json.end_array();
    json.key("notes").begin_array();
    for (std::string_view note : view.notes) json.value(note);
    json.end_array();
    if (windows != nullptr) json.key("reserved").value(windows->clipboard_block(entry));
    json.key("snippet").value(snippet);
}

// Each choice box's default, whether it takes several items, and its type, by id.
void write_boxes(JsonWriter& json, const PanelView& view) {
    // Keys are the box ids as decimal strings; unlike write_control, an empty type is written here
    // as an empty string, not null.
    json.key("boxes").begin_object();
    for (const Group& group : view.groups)
        for (const Control& control : group.controls)
            if (const auto* box = std::get_if<ChoiceBox>(&control))
                json.key(std::to_string(box->id)).begin_object()
                    .key("default").value(box->default_index)
                    .key("combinable").value(box->combinable)
                    .key("type").value(box->parameter.type)
                    .end_object();
    json.end_object();
}

// The pieces below the description in display order; the prototype and the
// description stand on top of the page's panel.
void write_items(JsonWriter& json, const PanelView& view) {
    json.key("items").begin_array();
    // Prototype and description pieces are skipped. A group piece refers to its group by
    // piece.group and does not repeat the controls already written under groups.
    for (const PanelPiece& piece : view.pieces) {
        const char* kind = nullptr;
        switch (piece.role) {
        case PanelPiece::Role::prototype:
        case PanelPiece::Role::description:
            continue;
        case PanelPiece::Role::group:
            json.begin_object().key("kind").value("group").key("group").value(piece.group).end_object();
            continue;
        case PanelPiece::Role::params_line: kind = "params"; break;
        case PanelPiece::Role::returns: kind = "returns"; break;
        case PanelPiece::Role::note: kind = "note"; break;
        }
        json.begin_object().key("kind").value(kind).key("text").value(piece.text).end_object();
    }
    json.end_array();
}

// State is keyed by control id, as in write_boxes: each radio id maps to whether it is checked,
// each choice box to its picked indexes plus its typed text, and each text field to its text.
// Labels add nothing.
void write_state(JsonWriter& json, const PanelView& view, const ControlQueries& controls) {
    json.key("state").begin_object();
    for (const Group& group : view.groups)
        for (const Control& control : group.controls) {
            if (const auto* pair = std::get_if<RadioPair>(&control)) {
                for (int id : pair->ids) json.key(std::to_string(id)).value(controls.is_checked(id));
            } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                json.key(std::to_string(box->id)).begin_object().key("picks").begin_array();
                for (int index : controls.picks(box->id)) json.value(index);
                json.end_array().key("typed").value(controls.text(box->id)).end_object();
            } else if (const auto* field = std::get_if<TextField>(&control)) {
                json.key(std::to_string(field->id)).value(controls.text(field->id));
            }
        }
    json.end_object();
}

}  // namespace

// The whole tree the settings offer, one object per module with its entries in tree order. The
// device key is written only when the settings name a device.
std::string catalogue_json(const Catalogue& catalogue, const Settings& settings, const WindowsNumbers& windows) {
    JsonWriter json(1);
    json.begin_object().key("title").value(catalogue.title).key("library").value(edition_name(settings.edition));
    if (settings.device != nullptr) json.key("device").value(device_name(settings.device));
    json.key("about").begin_object()
        .key("label").value(catalogue.about.label)
        .key("template").value(windows.about_template)
        .end_object();
    json.key("modules").begin_array();
    for (const Module* module : offered_modules(catalogue, settings)) {
        json.begin_object().key("label").value(module->label).key("module").value(module->name);
        json.key("entries").begin_array();
        for (const Entry& given : entries(*module, settings)) {
            const Entry entry = read_in(given, settings);  // a device's lists
            const PanelView view = panel_view(entry, settings);
            json.begin_object();
            // The snippet comes from a temporary PanelState of the read-in entry in the settings'
            // edition, not from any live controls.
            write_fields(json, entry, view, build_snippet(entry, view, PanelState(entry, edition_of(settings)), settings),
                         &windows);
            json.end_object();
        }
        json.end_array().end_object();
    }
    json.end_array().end_object();
    // A trailing newline ends the document.
    return json.str() + "\n";
}

// One entry as the controls currently stand. write_fields gets no Windows numbers, so no template
// or reserved keys appear; then come writes_snippet, the boxes, the display items, the control
// state and the text limits.
void write_panel(JsonWriter& json, const Entry& given, const ControlQueries& controls, const Settings& settings) {
    // Read in the settings once, its view made once, both handed on.
    const Entry entry = read_in(given, settings);
    const PanelView view = panel_view(entry, settings);
    json.begin_object();
    write_fields(json, entry, view, build_snippet(entry, view, controls, settings), nullptr);
    json.key("writes_snippet").value(entry.writes_snippet());
    write_boxes(json, view);
    write_items(json, view);
    write_state(json, view, controls);
    // The limits are cast because the writer's number overload takes int.
    json.key("limits").begin_object()
        .key("text").value(static_cast<int>(text_field_limit))
        .key("typed").value(static_cast<int>(typed_value_limit))
        .end_object();
    json.end_object();
}

}  // namespace tavrelo
