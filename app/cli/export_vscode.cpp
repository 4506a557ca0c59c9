// The catalogue as a VS Code snippet file (.code-snippets): per entry, the
// default snippet with each control as a placeholder that offers what the
// panel offers, its default first, so that taking every default writes the
// panel's default snippet.
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "app/cli/cli.h"
#include "app/cli/commands.h"
#include "catalogue/edition.h"
#include "catalogue/snippet.h"

namespace tavrelo::cli {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Outside choices a backslash escapes '$', '}' and itself.
std::string escaped_text(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '$' || c == '}' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Inside a choice a backslash escapes ',', '|' and itself (and nothing else:
// "\$" there would be a backslash and a dollar).
std::string escaped_choice(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ',' || c == '|' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

namespace {

// A fresh panel whose one choice box has item `pick` picked alone, or, for
// pick -1, `typed` typed into it.
class Probe final : public ControlQueries {
public:
    Probe(const PanelState& fresh, int box, int pick, std::string_view typed)
        : fresh_(fresh), box_(box), pick_(pick), typed_(typed) {}
    int selected_index(int id) const override { return id == box_ ? pick_ : fresh_.selected_index(id); }
    bool is_checked(int id) const override { return fresh_.is_checked(id); }
    std::string text(int id) const override { return id == box_ ? std::string(typed_) : fresh_.text(id); }
    std::vector<int> picks(int id) const override {
        if (id != box_) return fresh_.picks(id);
        return pick_ < 0 ? std::vector<int>{} : std::vector<int>{pick_};
    }

private:
    const PanelState& fresh_;
    int box_, pick_;
    std::string_view typed_;
};

class Body {
public:
    Body(const Entry& entry, const Settings& settings)
        : entry_(read_in(entry, settings)),
          settings_(settings),
          view_(panel_view(entry_, settings)),
          fresh_(entry_, edition_of(settings)) {}

    std::vector<std::string> lines() {
        for_each_piece(snippet_template(entry_), [&](const Piece& piece) { add(piece); });
        std::vector<std::string> lines;
        std::string_view rest = text_;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            lines.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        return lines;
    }

private:
    void add(const Piece& piece) {
        switch (piece.kind) {
        case Piece::Kind::literal:
            text_ += escaped_text(piece.literal);
            break;
        case Piece::Kind::switch_word: {
            const bool on = fresh_.is_checked(piece.id);
            choice(piece.id, {std::string(on ? piece.on_text : piece.off_text),
                              std::string(on ? piece.off_text : piece.on_text)});
            break;
        }
        case Piece::Kind::value:
            if (const Control* control = view_.control(piece.id)) {
                if (const auto* box = std::get_if<ChoiceBox>(control)) {
                    std::vector<std::string> options{item_text(*box, box->default_index)};
                    for (std::size_t i = 0; i < box->list->size(); ++i)
                        if (static_cast<int>(i) != box->default_index) options.push_back(item_text(*box, i));
                    choice(piece.id, options);
                } else if (std::holds_alternative<TextField>(*control)) {
                    placeholder(piece.id, "${" + std::to_string(number(piece.id)) + ":" +
                                              escaped_text(clip_text(fresh_.text(piece.id))) + "}");
                }
            }
            break;
        }
    }

    // What the box writes with item `index` picked alone, as the snippet
    // builder writes it (casts and all): the snippet with that pick, less the
    // text around the box's value, which a typed marker shows.
    std::string item_text(const ChoiceBox& box, std::size_t index) const {
        static constexpr std::string_view marker = "\u27E6value\u27E7";
        const std::string around = build_snippet(entry_, Probe(fresh_, box.id, -1, marker), settings_);
        const std::size_t at = around.find(marker);
        std::size_t times = 0;
        for (auto found = at; found != std::string::npos; found = around.find(marker, found + marker.size())) ++times;
        const std::string with = build_snippet(entry_, Probe(fresh_, box.id, static_cast<int>(index), {}), settings_);
        if (times == 0) return {};
        return with.substr(at, (with.size() - (around.size() - times * marker.size())) / times);
    }

    void choice(int id, std::vector<std::string> options) {
        // Two equal words (a switch that writes the same either way) are no choice.
        if (options.size() == 2 && options[0] == options[1]) options.pop_back();
        std::string text = "${" + std::to_string(number(id)) + "|";
        for (std::size_t i = 0; i < options.size(); ++i) text += (i > 0 ? "," : "") + escaped_choice(options[i]);
        placeholder(id, text + "|}");
    }

    // The first appearance of a control gets its placeholder, later ones mirror it.
    void placeholder(int id, const std::string& first) {
        if (placed_.insert(id).second) text_ += first;
        else text_ += "$" + std::to_string(number(id));
    }

    int number(int id) {
        const auto [it, added] = numbers_.try_emplace(id, static_cast<int>(numbers_.size()) + 1);
        return it->second;
    }

    const Entry entry_;
    const Settings& settings_;
    const PanelView view_;
    const PanelState fresh_;
    std::string text_;
    std::map<int, int> numbers_;  // control id, tab stop
    std::set<int> placed_;
};

}  // namespace

std::string snippet_body(const Entry& entry, const Settings& settings) {
    std::string body;
    for (const std::string& line : Body(entry, settings).lines()) body += (body.empty() ? "" : "\n") + line;
    return body;
}

std::string export_vscode(const Catalogue& catalogue, const Settings& settings) {
    Json snippets = Json::object();
    for (const Module* module : offered_modules(catalogue, settings))
        for (const Entry& entry : entries(*module, settings)) {
            if (!entry.writes_snippet() || build_snippet(entry, PanelState(entry, edition_of(settings)), settings).empty())
                continue;
            Json body = Json::array();
            for (std::string& line : Body(entry, settings).lines()) body.push_back(std::move(line));
            snippets[reference_of(entry) + " " + std::string(entry.function())] = {
                {"scope", "c,cpp"},
                {"prefix", entry.function()},
                {"description", entry.label()},
                {"body", std::move(body)}};
        }
    return snippets.dump(2) + "\n";
}

}  // namespace tavrelo::cli
