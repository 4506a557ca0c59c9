// read and explain: library calls in C code read back by the core's reader.
// `read` turns one call into the entry and settings the snippet command
// takes; `explain` says what each call in a file does, and what is wrong.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/reader.h"

namespace tavrelo::cli {
namespace {

using Json = nlohmann::ordered_json;

// A setting as one shell word: the spaces the reader kept between tokens
// go where C does not need them ("PERIOD - 1" → "PERIOD-1"), so
// `snippet $(tavrelo-cli read ...)` splits it into the same settings.
std::string one_word(std::string_view setting) {
    // A word character is one that can stand in a C identifier or number; the cast to unsigned
    // char keeps isalnum's argument in its defined range.
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string out;
    for (std::size_t i = 0; i < setting.size(); ++i) {
        // A space is kept only when both its neighbours are word characters. In "PERIOD - 1" the
        // first space sits between 'D' and '-' and the second after '-', so both go and "PERIOD-1"
        // is left. A space at either end always goes.
        if (setting[i] == ' ' && !(i > 0 && i + 1 < setting.size() && word(setting[i - 1]) && word(setting[i + 1])))
            continue;
        out += setting[i];
    }
    return out;
}

// The call's settings, each by its control's id (a radio pair's by its `on`
// id and word): the starting values a later setting by name replaces.
std::vector<std::string> settings_words(const ReadCall& call) {
    // The panel view maps a bare setting, which may be a control id, to the control it names.
    const PanelView view = panel_view(call.entry);
    std::vector<std::string> words;
    for (const std::string& setting : call.state.settings()) {
        const SettingParts parts = setting_parts(setting);
        // Only a bare setting is looked up as a control id, by the number atoi reads from it; a
        // keyed setting gets no control and goes through one_word.
        const Control* control = parts.form == SettingParts::Form::bare ? view.control(std::atoi(setting.c_str())) : nullptr;
        // A radio pair is written by its on id and the word of its current side. With on id 12
        // checked this gives "12=" followed by on_word, so snippet sets the same side.
        if (const auto* pair = control ? std::get_if<RadioPair>(control) : nullptr)
            words.push_back(std::to_string(pair->on) + "=" +
                            std::string(call.state.is_checked(pair->on) ? pair->on_word : pair->off_word));
        else
            words.push_back(one_word(setting));
    }
    // The settings come in the panel state's own order, one shell word each.
    return words;
}

Json finding_json(const Finding& f, const LineIndex& lines) {
    // The name is picked by f.kind's underlying value, so this list's order has to follow the kind
    // enumerators' order.
    static constexpr std::string_view kinds[] = {"not_in_list",    "not_combinable", "out_of_range",
                                                  "not_on_chip",    "not_in_edition", "argument_count",
                                                  "unknown_function", "not_read"};
    const Place place = lines.place(f.range.offset);
    // Line and column are 1-based for people; offset and length stay 0-based positions in the
    // text.
    Json j = {{"line", place.line + 1},
              {"column", place.column + 1},
              {"offset", f.range.offset},
              {"length", f.range.length},
              {"kind", kinds[static_cast<int>(f.kind)]},
              {"message", message(f, Language::english)},
              {"message_zh", message(f, Language::chinese)}};
    // "fix" is present only when the finding carries one.
    if (!f.fix.empty()) j["fix"] = f.fix;
    return j;
}

// What an argument means, as its panel shows it: the items' Chinese texts,
// the radio button's caption, or the text as written.
std::string meaning(const ReadCall& call, const ReadArgument& argument) {
    const PanelView view = panel_view(call.entry);
    const Control* control = view.control(argument.control);
    // An argument with no control, or one the reader could not read, has no meaning to show.
    if (control == nullptr || argument.as == ReadArgument::As::unread) return {};
    if (const auto* pair = std::get_if<RadioPair>(control)) {
        // Caption 0 belongs to the pair's first id. When that id is not checked, the second
        // caption is taken.
        const int checked = call.state.is_checked(pair->ids[0]) ? 0 : 1;
        return std::string(pair->captions[checked]);
    }
    // Only a choice box read by its items shows its text. Text fields and anything else give an
    // empty meaning, so only the written value is printed.
    if (std::holds_alternative<ChoiceBox>(*control) && argument.as == ReadArgument::As::items)
        return call.state.shown_text(argument.control);
    return {};
}

std::string parameter_name(const ReadCall& call, int index) {
    const auto parameters = prototype_parameters(call.entry.prototype());
    // The fallback counts from 1: index 2 with no name, or past the prototype's end, becomes
    // "argument 3".
    if (static_cast<std::size_t>(index) < parameters.size() && !parameters[index].name.empty())
        return std::string(parameters[index].name);
    return "argument " + std::to_string(index + 1);
}

// One file's calls and findings, in the order they stand.
void explain_text(std::string_view name, std::string_view text, const Reader& reader, std::ostream& out,
                  Json* json, int& found) {
    // found adds up across files, because explain passes the same counter for each file.
    const Reading reading = reader.read(text);
    const LineIndex lines(text);
    found += static_cast<int>(reading.findings.size());
    auto where = [&](std::size_t offset) {
        const Place place = lines.place(offset);
        return std::string(name) + ":" + std::to_string(place.line + 1) + ":" + std::to_string(place.column + 1) + ":";
    };
    // The cursor is shared by every findings_before call. Each warning is printed once, just
    // before the first call that starts after it, which relies on the findings coming in offset
    // order.
    std::size_t next_finding = 0;
    auto findings_before = [&](std::size_t offset) {
        for (; next_finding < reading.findings.size() && reading.findings[next_finding].range.offset < offset;
             ++next_finding) {
            const Finding& f = reading.findings[next_finding];
            out << where(f.range.offset) << " warning: " << message(f, Language::english) << '\n';
        }
    };
    Json calls = Json::array();
    for (const ReadCall& call : reading.calls) {
        findings_before(call.range.offset);
        Json arguments = Json::array();
        out << where(call.name.offset) << ' ' << call.entry.function() << "  " << reference_of(call.entry) << "  "
            << call.entry.label() << '\n';
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            const ReadArgument& argument = call.arguments[i];
            const std::string means = meaning(call, argument);
            out << "    " << parameter_name(call, static_cast<int>(i)) << " = " << argument.value;
            // The meaning is printed only when it adds something the value does not already say.
            if (!means.empty() && means != argument.value) out << "  " << means;
            out << '\n';
            arguments.push_back({{"parameter", parameter_name(call, static_cast<int>(i))},
                                 {"value", argument.value},
                                 {"meaning", means}});
        }
        // The arguments array is built either way, but calls are kept only when JSON was asked
        // for.
        if (json != nullptr) {
            const Place place = lines.place(call.name.offset);
            calls.push_back({{"line", place.line + 1},
                             {"column", place.column + 1},
                             {"function", call.entry.function()},
                             {"entry", reference_of(call.entry)},
                             {"label", call.entry.label()},
                             {"settings", settings_words(call)},
                             {"arguments", arguments}});
        }
    }
    // text.size() + 1 lies past every offset, so all remaining findings are flushed, even one at
    // the very end of the text.
    findings_before(text.size() + 1);
    if (json != nullptr) {
        Json findings = Json::array();
        // JSON lists every finding apart from the calls, not interleaved with them.
        for (const Finding& f : reading.findings) findings.push_back(finding_json(f, lines));
        json->push_back({{"file", name}, {"calls", calls}, {"findings", findings}});
    }
}

}  // namespace

std::string read_call(std::span<const std::string_view> words, const Settings& settings, bool json,
                      std::string& warning) {
    std::string text;
    // The words are joined by single spaces into one C text, since the shell split the call into
    // words.
    for (std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
    const Reading reading = Reader(catalogue(), settings).read(text);
    // With no call, the first finding, if there is one, becomes the reason for the failure.
    if (reading.calls.empty()) {
        std::string why;
        if (!reading.findings.empty()) why = ": " + message(reading.findings.front(), Language::english);
        throw Failure{"no call of the library in " + cli::quoted(text) + why};
    }
    const ReadCall& call = reading.calls.front();
    // Only the first call is used. Its findings (call 0) are appended to the caller's warning,
    // separated by "; ".
    for (const Finding& f : reading.findings)
        if (f.call == 0) warning += (warning.empty() ? "" : "; ") + message(f, Language::english);
    const std::vector<std::string> settings_read = settings_words(call);
    if (json) {
        const LineIndex lines(text);
        Json findings = Json::array();
        for (const Finding& f : reading.findings)
            if (f.call == 0) findings.push_back(finding_json(f, lines));
        return Json{{"entry", reference_of(call.entry)},
                    {"function", call.entry.function()},
                    {"label", call.entry.label()},
                    {"settings", settings_read},
                    {"findings", findings}}
                   .dump(2) +
               "\n";
    }
    // The plain form is the entry's reference followed by its settings, one line, so that `snippet
    // $(tavrelo-cli read ...)` takes it as arguments.
    std::string out = reference_of(call.entry);
    for (const std::string& setting : settings_read) out += " " + setting;
    return out + "\n";
}

ExplainOutput explain(std::span<const std::string_view> files, const Settings& settings, bool json) {
    // One reader, with the chosen settings, serves every file.
    const Reader reader(catalogue(), settings);
    std::ostringstream out;
    Json all = Json::array();
    int found = 0;
    auto one = [&](std::string_view name, std::istream& in) {
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        explain_text(name, text, reader, out, json ? &all : nullptr, found);
    };
    // With no files named, standard input is read under the name "<stdin>".
    if (files.empty()) one("<stdin>", std::cin);
    for (std::string_view file : files) {
        // Binary mode keeps the bytes as written, so offsets and columns match the file.
        std::ifstream in{std::string(file), std::ios::binary};
        // A file that cannot be opened ends the whole command, and the output gathered so far is
        // dropped.
        if (!in) throw Failure{"cannot read " + cli::quoted(file)};
        one(file, in);
    }
    // JSON mode returns every file's array and text mode the printed lines. In both, found counts
    // all findings.
    return {json ? all.dump(2) + "\n" : out.str(), found};
}

}  // namespace tavrelo::cli
