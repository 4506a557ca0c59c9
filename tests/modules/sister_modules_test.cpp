// Sister modules share entries spelled for each module (modules/module_text.h):
// no text may carry another sister's number or a placeholder left unspelled,
// and every function must be named in modules/ where a reader looks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/win/entry_resources.h"
#include "catalogue/catalogue.h"
#include "catalogue/panel_state.h"

namespace tavrelo {
namespace {

// Every text an entry shows or writes, with what it is, for the messages.
std::vector<std::pair<std::string, std::string>> texts_of(const Entry& entry) {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"label", std::string(entry.label())},
        {"function", std::string(entry.function())},
        {"snippet", build_snippet(entry, PanelState(entry))},
    };
    for (const Record& r : entry.panel()) {
        for (const char* text : r.text)
            if (text != nullptr && *text != '\0') texts.emplace_back("record text", text);
        if (r.list != nullptr)
            for (std::size_t i = 0; i < r.list->size(); ++i) {
                texts.emplace_back("list display", std::string(r.list->display(i)));
                texts.emplace_back("list token", std::string(r.list->token(i)));
            }
    }
    return texts;
}

// The family a numbered module belongs to and its number: "TIM5" is
// {"TIM", "5"}; modules without sisters have no family.
std::pair<std::string, std::string> family_of(std::string_view module) {
    static const std::regex numbered("(TIM|UART|ADC)([0-9]+)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(module.begin(), module.end(), m, numbered)) return {};
    return {m[1].str(), m[2].str()};
}

// Sister names in a text, whole: "TIM1" in "TIM5_TS_TIM1", not in "TIM10" or
// "TIM1x". The timers' Chinese name "定时器1" counts as "TIM1".
std::set<std::string> sister_names_in(const std::string& text, const std::string& family) {
    static const std::regex timer("(?:^|[^A-Za-z0-9])(?:TIM|定时器)([0-9]+)(?![0-9A-Za-z])");
    static const std::regex uart("(?:^|[^A-Za-z0-9])UART([0-9]+)(?![0-9A-Za-z])");
    static const std::regex adc("(?:^|[^A-Za-z0-9])ADC([0-9]+)(?![0-9A-Za-z])");
    const std::regex& name = family == "TIM" ? timer : family == "UART" ? uart : adc;
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
        names.insert(family + (*it)[1].str());
    return names;
}

TEST(SisterModules, NoTextNamesAnotherSisterOrAnUnspelledPlaceholder) {
    // Where a timer names a sister on purpose: the trigger inputs come from
    // the other timers' trigger outputs, in the list and so in the snippet.
    const std::set<std::pair<std::string, std::string>> cross_references = {
        {"TIM5", "TIM1"}, {"TIM5", "TIM6"}, {"TIM6", "TIM1"}, {"TIM6", "TIM5"}};
    const std::set<std::string> may_cross = {"list display", "list token", "snippet"};
    const std::regex placeholder("(TIM|UART|ADC|定时器)n(?![a-z])");

    int sisters_checked = 0;
    for (const Module* module : catalogue().modules) {
        const auto [family, number] = family_of(module->name);
        for (const Entry& entry : *module) {
            SCOPED_TRACE(std::string(module->name) + ":" + std::to_string(entry.position()) + " " +
                         std::string(entry.function()));
            for (const auto& [what, text] : texts_of(entry)) {
                EXPECT_FALSE(std::regex_search(text, placeholder)) << what << " \"" << text << "\"";
                if (family.empty()) continue;
                for (const std::string& name : sister_names_in(text, family)) {
                    if (name == module->name) continue;
                    const bool allowed =
                        cross_references.count({std::string(module->name), name}) && may_cross.count(what);
                    EXPECT_TRUE(allowed) << what << " \"" << text << "\" names " << name;
                }
            }
        }
        sisters_checked += !family.empty();
    }
    EXPECT_EQ(sisters_checked, 11);  // six timers, two converters, three UARTs
}

TEST(SisterModules, SisterNamesMatchWholeNamesOnly) {
    EXPECT_EQ(sister_names_in("TIM5_TS_TIM1", "TIM"), (std::set<std::string>{"TIM5", "TIM1"}));
    EXPECT_EQ(sister_names_in("启用或关闭定时器6", "TIM"), (std::set<std::string>{"TIM6"}));
    EXPECT_TRUE(sister_names_in("TIM1x XTIM1 TIMER1", "TIM").empty());
    EXPECT_EQ(sister_names_in("TIM10", "TIM"), (std::set<std::string>{"TIM10"}));
    EXPECT_TRUE(sister_names_in("ADC_ETR", "ADC").empty());
    EXPECT_EQ(sister_names_in("UART10 UART1_Cmd", "UART"), (std::set<std::string>{"UART10", "UART1"}));
}

// An entry's texts and controls with the module's own name as a placeholder
// and without what a sister gives a shared entry: its template number, the
// rows of its lists and how many of them may be picked.
std::string shape_of(const Entry& entry, const std::string& family, const std::string& number) {
    const std::regex own("(^|[^A-Za-z0-9])(" + std::string(family == "TIM" ? "TIM|定时器" : family) + ")" + number +
                         "(?![0-9])");
    std::string shape = std::to_string(win::clipboard_block(entry)) + "|" + std::string(entry.label()) + "|" +
                        std::string(entry.function());
    for (const Record& r : entry.panel()) {
        shape += "\n" + std::to_string(static_cast<int>(r.kind)) + "," + std::to_string(static_cast<int>(r.family));
        const int numbers = r.kind == RecordKind::choice ? 1 : 4;  // a choice box's picks are the module's
        for (int i = 0; i < numbers; ++i) shape += "," + std::to_string(r.number[i]);
        for (const char* text : r.text) shape += std::string("|") + (text != nullptr ? text : "(none)");
    }
    return std::regex_replace(shape, own, "$1$2n");
}

TEST(SisterModules, NoEntryIsDeclaredTwiceAcrossSisters) {
    std::map<std::string, std::pair<std::string, std::string>> first_declared;  // shape: function, place
    for (const Module* module : catalogue().modules) {
        const auto [family, number] = family_of(module->name);
        if (family.empty()) continue;
        for (const Entry& entry : *module) {
            const std::string place = std::string(entry.declared_in()) + ":" + std::to_string(entry.declared_at_line());
            const auto [it, first] = first_declared.try_emplace(family + shape_of(entry, family, number),
                                                                std::string(entry.function()), place);
            EXPECT_TRUE(first || it->second.second == place)
                << entry.function() << " (" << place << ") repeats " << it->second.first << " ("
                << it->second.second << ")";
        }
    }
}

std::string read_source(std::string_view relative) {
    std::ifstream in(std::string(TAVRELO_SOURCE_DIR) + "/" + std::string(relative));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A reader greps a function's name in modules/ and lands on its declaration,
// or, for an entry shared by sister modules, on the line of its module's
// list that names it: the list in tree order, one entry a line, each with a
// comment naming its function.
TEST(SisterModules, EveryFunctionIsNamedInModules) {
    for (const Module* module : catalogue().modules) {
        std::string file_name = "modules/";
        for (char c : module->name) file_name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        file_name += ".cpp";
        const std::string module_file = read_source(file_name);
        ASSERT_FALSE(module_file.empty()) << file_name;

        std::vector<std::string> listed;
        if (const auto at = module_file.find("module_table("); at != std::string::npos) {
            const std::regex named("// (" + std::string(module->name) + "_[A-Za-z0-9]+)\n");
            const auto end = module_file.find(");", at);
            const std::string list = module_file.substr(at, module_file.find('\n', end) - at + 1);
            for (auto it = std::sregex_iterator(list.begin(), list.end(), named); it != std::sregex_iterator(); ++it)
                listed.push_back((*it)[1].str());
        }

        std::vector<std::string> functions;
        for (const Entry& entry : *module) {
            functions.emplace_back(entry.function());
            const std::string declared = read_source(entry.declared_in());
            ASSERT_FALSE(declared.empty()) << entry.function() << " declared in " << entry.declared_in();
            // Named in its entry line, or in the prototype that declares it.
            if (declared.find('"' + functions.back() + '"') == std::string::npos &&
                declared.find(' ' + functions.back() + '(') == std::string::npos) {
                EXPECT_FALSE(listed.empty())
                    << entry.function() << " is spelled in " << entry.declared_in() << " but " << file_name
                    << " has no list naming it";
            }
        }
        if (!listed.empty()) { EXPECT_EQ(listed, functions) << file_name << " lists its entries out of tree order"; }
    }
}

}  // namespace
}  // namespace tavrelo
