// Entries as JSON, written once: `tavrelo-cli export` writes the whole
// catalogue with it, and the web page's answers hold an entry's panel in the
// same shape, with what the page needs besides.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/settings.h"

namespace tavrelo {

class ControlQueries;

// A small JSON writer: texts go out as UTF-8 unchanged, only the characters
// JSON requires are escaped. With an indent, every member and element stands
// on its own line, indented by `indent` spaces a level ("key": value), and an
// empty container stays on one line ([], {}); without, nothing is added.
class JsonWriter {
public:
    explicit JsonWriter(int indent = -1) : indent_(indent) {}

    // Containers and values; commas between siblings come by themselves.
    JsonWriter& begin_object() { return open('{'); }
    JsonWriter& end_object() { return close('}'); }
    JsonWriter& begin_array() { return open('['); }
    JsonWriter& end_array() { return close(']'); }
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

    const std::string& str() const { return out_; }

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void separate();
    void new_line(int depth);
    void quote(std::string_view text);

    std::string out_;
    int indent_;
    int depth_ = 0;
    bool first_ = true;
    bool after_key_ = false;
};

// What the export adds of the Windows program's own, which the core does not
// keep: each entry's dialog template number (none: null) and clipboard
// block, and the About panel's template.
struct WindowsNumbers {
    int (*dialog_template)(const Entry& entry);  // 0: none
    int (*clipboard_block)(const Entry& entry);
    int about_template;
};

// The whole catalogue in the settings' edition: every module, every entry
// with its panel and default snippet, as `tavrelo-cli export` writes it.
std::string catalogue_json(const Catalogue& catalogue, const Settings& settings, const WindowsNumbers& windows);

// One entry's panel as the web page asks for it: the entry's fields as the
// export writes them (without the Windows program's template number and
// clipboard block), the snippet `controls` write, and for the page
// "writes_snippet", "boxes" (each choice box's default, whether it takes
// several items, its parameter's type), "items" (the pieces below the
// description in display order), "state" (each control's value by id) and
// "limits". A classic entry is read in the settings' edition.
void write_panel(JsonWriter& json, const Entry& entry, const ControlQueries& controls, const Settings& settings);

}  // namespace tavrelo
