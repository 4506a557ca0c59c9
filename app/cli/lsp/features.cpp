// Hover, completion, signature help, diagnostics and their fixes: the panel's
// own words (its captions, its list texts, its prototype) at the cursor.
#include "app/cli/lsp/features.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/cli/commands.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/panel_view.h"

namespace tavrelo::cli::lsp {
namespace {

// Asks the LineIndex for the place of a byte offset and reports its column in UTF-16 code units,
// the position encoding that initialize announces to the client.
Json position_of(const LineIndex& lines, std::size_t offset) {
    const Place place = lines.place(offset);
    return {{"line", place.line}, {"character", place.utf16_column}};
}

// Builds a MarkupContent object of kind markdown, which is the form hover, completion
// documentation and signature documentation all use here.
Json markdown(std::string text) { return {{"kind", "markdown"}, {"value", std::move(text)}}; }

// The group caption over a control ("参数2：引脚"), or empty.
std::string_view caption_of(const PanelView& view, int id) {
    // Walks every control of every group and returns the caption of the first group whose control
    // matches `id`.
    for (const Group& group : view.groups)
        for (const Control& control : group.controls) {
            // A radio pair carries two ids, so it matches when either of them equals `id`,
            // including when `id` is 0.
            if (const auto* pair = std::get_if<RadioPair>(&control); pair && (pair->ids[0] == id || pair->ids[1] == id))
                return group.caption;
            // Other controls match on their single id, and id 0 never matches them, so a control
            // without an id gets no caption from this line.
            if (control_id(control) == id && id != 0) return group.caption;
        }
    return {};
}

// "参数2：引脚 · GPIO_Pin_TypeDef GPIO_Pin"
std::string parameter_line(const PanelView& view, const Control& control) {
    // Starts from the group caption. The " · " separator goes in only when there is a caption, so
    // a control with a parameter but no caption yields just "type name", and one with neither
    // yields an empty string.
    std::string line(caption_of(view, control_id(control)));
    if (const Parameter& parameter = parameter_of(control); !parameter.name.empty())
        line += (line.empty() ? "" : " · ") + std::string(parameter.type) + " " + std::string(parameter.name);
    return line;
}

// One line: runs of spaces and line breaks made one space, no closing ";".
std::string one_line(std::string_view text) {
    // Turns each whitespace character into one space, unless the output is empty or already ends
    // in a space, so leading whitespace drops and runs collapse. Trailing spaces and semicolons
    // are then cut off, so "void f(int a,\n   int b);\n" becomes "void f(int a, int b)".
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
    return out;
}

// Builds the markdown that hover and completion share: the bold function name and its label, the
// prototype in a C block, and the description. The return text and the chip note from written_for
// follow only when they are non-empty. When the entry writes no snippet, the edition's absent note
// is added last.
std::string function_text(const Entry& entry, const PanelView& view, const Settings& settings) {
    std::string text = "**" + std::string(entry.function()) + "** " + std::string(entry.label()) + "\n\n```c\n" +
                       std::string(view.prototype) + "\n```\n\n" + std::string(view.description);
    if (!view.returns.empty()) text += "\n\n" + std::string(view.returns);
    if (const std::string chip = written_for(settings); !chip.empty()) text += "\n\n" + chip;
    if (!entry.writes_snippet()) text += "\n\n" + std::string(entry.edition().absent_note());
    return text;
}

// Maps each finding kind to the string sent as the diagnostic's "code". The final empty string
// covers a value outside the listed enumerators.
const char* kind_name(FindingKind kind) {
    switch (kind) {
    case FindingKind::not_in_list: return "not-in-list";
    case FindingKind::not_combinable: return "not-combinable";
    case FindingKind::out_of_range: return "out-of-range";
    case FindingKind::not_on_chip: return "not-on-chip";
    case FindingKind::not_in_edition: return "not-in-edition";
    case FindingKind::argument_count: return "argument-count";
    case FindingKind::unknown_function: return "unknown-function";
    case FindingKind::not_read: return "not-read";
    }
    return "";
}

// At most this many values are offered at once (number lists run to 256).
constexpr std::size_t most_values = 300;

// Builds one completion item of kind 20 (the protocol's EnumMember) that replaces `replaced` with
// the token. sortText is 0 for the default or 1 otherwise, followed by the order in five
// zero-padded digits. A default at index 3 gets "000003" and a plain index 12 gets "100012", so
// the default sorts first and the rest keep list order.
Json value_item(const std::string& token, std::string_view display, bool is_default, std::size_t order,
                const LineIndex& lines, CodeRange replaced) {
    char sort[16];
    std::snprintf(sort, sizeof sort, "%d%05zu", is_default ? 0 : 1, order);
    Json item = {{"label", token},
                 {"kind", 20},
                 {"sortText", sort},
                 {"filterText", token},
                 {"textEdit", {{"range", range_of(lines, replaced)}, {"newText", token}}}};
    // The display text goes in as detail only when it differs from the token, so the same word is
    // not shown twice.
    if (display != token) item["detail"] = display;
    if (is_default) item["preselect"] = true;
    return item;
}

// The call around `offset`, read from the lines near it: a call spans a few
// lines, and reading from the file's start would cost the whole file at
// every keystroke. (A comment opened farther back than that is not seen.)
CallContext context_at(const Reader& reader, std::string_view text, std::size_t offset) {
    // Only this many bytes on either side of the cursor are handed to the reader.
    constexpr std::size_t reach = 8192;
    offset = std::min(offset, text.size());
    // The window's start is moved back to the beginning of its line, so the reader never begins
    // mid-line. For offset 10000 the start is 1808, then it moves to just after the last newline
    // at or before byte 1808.
    std::size_t from = offset > reach ? offset - reach : 0;
    if (from > 0) {
        const auto line = text.rfind('\n', from);
        from = line == std::string_view::npos ? 0 : line + 1;
    }
    // The end runs on to the first newline at or after offset + reach, or to the end of the text.
    const auto line_end = text.find('\n', std::min(text.size(), offset + reach));
    const std::size_t to = line_end == std::string_view::npos ? text.size() : line_end;
    // The reader sees only the window, with the cursor measured from the window's start.
    CallContext at = reader.call_at(text.substr(from, to - from), offset - from);
    // Ranges come back relative to the window. Each range the context carries is shifted by `from`
    // so that it counts from the text's start; without this, hover and completion edits would land
    // near the file's top.
    for (CodeRange* range : {&at.name, &at.arguments, &at.partial}) range->offset += from;
    if (at.token) at.token->range.offset += from;
    return at;
}

}  // namespace

// Converts a byte range to the protocol's start/end pair, both ends through position_of.
Json range_of(const LineIndex& lines, CodeRange range) {
    return {{"start", position_of(lines, range.offset)}, {"end", position_of(lines, range.end())}};
}

Json hover_at(const Reader& reader, std::string_view text, const LineIndex& lines, std::size_t offset) {
    const CallContext at = context_at(reader, text, offset);
    // There is no hover when the cursor is outside any recognised call or the call's function has
    // no catalogue entry.
    if (at.on == CallContext::On::nothing || !at.entry) return nullptr;
    const Settings& settings = reader.settings();
    const PanelView view = panel_view(*at.entry, settings);
    // On the function name, the full function text is shown with the name's range, so the editor
    // marks the whole name.
    if (at.on == CallContext::On::function_name)
        return {{"contents", markdown(function_text(*at.entry, view, settings))}, {"range", range_of(lines, at.name)}};
    // A control id of 0 means the cursor is in no argument the panel knows.
    const Control* control = at.control != 0 ? view.control(at.control) : nullptr;
    if (control == nullptr) return nullptr;
    const std::string call = std::string(at.entry->function()) + " " + std::string(at.entry->label());
    // On a value token, only a choice box whose list holds that item index gives an answer. The
    // hover shows the bold token, its display text if different, "（默认）" for the default, then the
    // parameter line and the call.
    if (at.on == CallContext::On::token && at.token) {
        const auto* box = std::get_if<ChoiceBox>(control);
        if (box == nullptr || at.token->item < 0 || static_cast<std::size_t>(at.token->item) >= box->list->size())
            return nullptr;
        const auto item = static_cast<std::size_t>(at.token->item);
        const std::string token = box->list->token(item), display = box->list->display(item);
        std::string value = "**" + token + "**" + (display != token ? " " + display : "");
        if (static_cast<int>(item) == box->default_index) value += "（默认）";
        return {{"contents", markdown(value + "\n\n" + parameter_line(view, *control) + "\n\n" + call)},
                {"range", range_of(lines, at.token->range)}};
    }
    std::string value = parameter_line(view, *control);
    // The on word is paired with the caption of whichever id equals `on`. If ids[1] is the on id,
    // on_word goes with captions[1] and off_word with captions[0].
    if (const auto* pair = std::get_if<RadioPair>(control))
        value += "\n\n" + std::string(pair->on_word) + "：" + std::string(pair->captions[pair->ids[0] == pair->on ? 0 : 1]) +
                 "，" + std::string(pair->off_word) + "：" + std::string(pair->captions[pair->ids[0] == pair->on ? 1 : 0]);
    // No range is given here, so the editor chooses what to mark.
    return {{"contents", markdown(value + "\n\n" + call)}};
}

// Builds two lists that the server caches. "names" holds items without insertText, so accepting
// one inserts the bare name. "calls" holds the same items plus the snippet body as insertText,
// with format 2 (snippet). Entries that write no snippet are left out of both lists.
Json function_items(const Settings& settings) {
    Json calls = Json::array(), names = Json::array();
    for (const Module* module : offered_modules(catalogue(), settings))
        for (const Entry& entry : entries(*module, settings)) {
            if (!entry.writes_snippet()) continue;
            const PanelView view = panel_view(entry, settings);
            Json item = {{"label", entry.function()},
                         {"kind", 3},
                         {"detail", std::string(entry.label()) + "  " + reference_of(entry)},
                         {"documentation", markdown(function_text(entry, view, settings))},
                         {"filterText", entry.function()}};
            // The item is copied into names before insertText is added, so names never carries the
            // snippet.
            names.push_back(item);
            std::string body = snippet_body(entry, settings);
            // Carriage returns are removed so the inserted snippet has "\n" line ends only. An
            // entry whose body ends up empty stays in names alone.
            std::erase(body, '\r');
            if (body.empty()) continue;
            item["insertText"] = body;
            item["insertTextFormat"] = 2;
            calls.push_back(std::move(item));
        }
    return {{"calls", std::move(calls)}, {"names", std::move(names)}};
}

Json completion_at(const Reader& reader, std::string_view text, const LineIndex& lines, std::size_t offset,
                   const Json& functions) {
    const CallContext at = context_at(reader, text, offset);
    Json items = Json::array();
    if (at.on == CallContext::On::function_name) {
        // A name with its "(" already written takes the name alone.
        std::size_t after = at.name.end();
        while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) ++after;
        // When a "(" already follows the name, possibly after spaces or tabs, the name-only list
        // is used so that no second argument list is inserted.
        const bool has_call = after < text.size() && text[after] == '(';
        // The module part typed so far picks the functions; the client
        // narrows them further as the word grows.
        std::string_view word = text.substr(at.name.offset, std::min(offset, at.name.end()) - at.name.offset);
        word = word.substr(0, word.find('_'));
        for (const Json& item : functions[has_call ? "names" : "calls"]) {
            const std::string& name = item["label"].get_ref<const std::string&>();
            if (name.size() >= word.size() &&
                std::equal(word.begin(), word.end(), name.begin(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
                items.push_back(item);
        }
        return {{"isIncomplete", true}, {"items", std::move(items)}};
    }
    // Outside a known call's argument, an empty and complete list is returned.
    if (at.on == CallContext::On::nothing || !at.entry || at.control == 0) return {{"isIncomplete", false}, {"items", items}};
    const PanelView view = panel_view(*at.entry, reader.settings());
    const Control* control = view.control(at.control);
    // New text replaces the partly typed word, or the whole token when the cursor is on one.
    CodeRange replaced = at.partial;
    if (at.on == CallContext::On::token && at.token) replaced = at.token->range;
    if (const auto* box = control ? std::get_if<ChoiceBox>(control) : nullptr) {
        // Stops once most_values items are collected.
        for (std::size_t i = 0; i < box->list->size() && items.size() < most_values; ++i) {
            const std::string token = box->list->token(i);
            // After "|": the values not yet picked.
            if (box->combinable && std::find(at.ored.begin(), at.ored.end(), token) != at.ored.end()) continue;
            items.push_back(value_item(token, box->list->display(i), static_cast<int>(i) == box->default_index, i,
                                       lines, replaced));
        }
        // The list is marked incomplete only when the cap was hit before the list ran out. A
        // 256-entry list fits under 300 and is complete; a 400-entry one stops at 300 and is
        // incomplete.
        return {{"isIncomplete", items.size() < box->list->size() && items.size() == most_values}, {"items", items}};
    }
    // A radio pair offers its two words with their captions as detail, and preselects the one
    // whose id is `checked`.
    if (const auto* pair = control ? std::get_if<RadioPair>(control) : nullptr)
        for (int i = 0; i < 2; ++i) {
            const int id = pair->ids[i];
            const std::string word(id == pair->on ? pair->on_word : pair->off_word);
            items.push_back(value_item(word, pair->captions[i], id == pair->checked, static_cast<std::size_t>(i), lines,
                                       replaced));
        }
    return {{"isIncomplete", false}, {"items", items}};
}

Json signature_at(const Reader& reader, std::string_view text, std::size_t offset) {
    const CallContext at = context_at(reader, text, offset);
    // There is no signature when the function has no catalogue entry or the cursor is in no
    // argument (argument below 0).
    if (!at.entry || at.argument < 0) return nullptr;
    const PanelView view = panel_view(*at.entry, reader.settings());
    const std::string prototype = one_line(view.prototype);
    const auto open = prototype.find('(');
    if (open == std::string::npos) return nullptr;
    // The label rebuilt from the parameters, so that each one's place in it
    // is known.
    std::string label = prototype.substr(0, open + 1);
    Json parameters = Json::array();
    // The parameters are parsed from the unflattened prototype, while the label head comes from
    // the flattened one.
    const std::vector<Parameter> listed = prototype_parameters(view.prototype);
    for (const Parameter& parameter : listed) {
        if (parameters.size() > 0) label += ", ";
        // Recording the length before appending gives each parameter's [start, end] offsets within
        // the label, the form the protocol takes for a parameter label.
        const std::size_t start = label.size();
        label += std::string(parameter.type) + " " + std::string(parameter.name);
        std::string caption;
        // The first control whose parameter has this position supplies the documentation. Later
        // matches are ignored once a caption is found.
        for (const Group& group : view.groups)
            for (const Control& control : group.controls)
                if (parameter_of(control).position == parameter.position && caption.empty())
                    caption = parameter_line(view, control);
        Json entry = {{"label", {start, label.size()}}};
        if (!caption.empty()) entry["documentation"] = caption;
        parameters.push_back(std::move(entry));
    }
    // Without parsed parameters, the rest of the prototype after "(" is appended unchanged, so the
    // label is still the whole prototype.
    label += listed.empty() ? prototype.substr(open + 1) : ")";
    std::string about(at.entry->label());
    // The description is added under the label only when it says something different.
    if (view.description != about) about += "\n\n" + std::string(view.description);
    Json signature = {{"label", label},
                      {"documentation", markdown(about)},
                      {"parameters", parameters}};
    // The argument index is clamped to the last parameter: argument 5 of a three-parameter call
    // shows parameter 2. With no parameters it is 0.
    const int active = listed.empty() ? 0 : std::min(at.argument, static_cast<int>(listed.size()) - 1);
    signature["activeParameter"] = active;
    return {{"signatures", Json::array({signature})}, {"activeSignature", 0}, {"activeParameter", active}};
}

Json diagnostic(const Finding& finding, const LineIndex& lines, Language language) {
    // Out-of-range values and not-read findings are sent with severity 2 (warning); every other
    // kind is sent with severity 1 (error).
    const bool doubt = finding.kind == FindingKind::out_of_range || finding.kind == FindingKind::not_read;
    // Both languages' messages and any fix ride along in "data", whichever language the visible
    // message uses.
    Json data = {{"message_zh", message(finding, Language::chinese)}, {"message_en", message(finding, Language::english)}};
    if (!finding.fix.empty()) data["fix"] = finding.fix;
    return {{"range", range_of(lines, finding.range)},
            {"severity", doubt ? 2 : 1},
            {"code", kind_name(finding.kind)},
            {"source", "tavrelo"},
            {"message", message(finding, language)},
            {"data", std::move(data)}};
}

// A finding with a fix becomes one preferred quick fix. It replaces the finding's range in `uri`
// with the fix text, and it carries the diagnostic it resolves.
Json code_action(const Finding& finding, const LineIndex& lines, Language language, const std::string& uri) {
    if (finding.fix.empty()) return nullptr;
    const std::string title = (language == Language::chinese ? "改为 " : "Change to ") + finding.fix;
    Json edit = {{"range", range_of(lines, finding.range)}, {"newText", finding.fix}};
    return {{"title", title},
            {"kind", "quickfix"},
            {"diagnostics", Json::array({diagnostic(finding, lines, language)})},
            {"isPreferred", true},
            {"edit", {{"changes", {{uri, Json::array({edit})}}}}}};
}

}  // namespace tavrelo::cli::lsp
