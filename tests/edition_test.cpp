// The V2.3 tree against the facts of library V2.3 (tests/v23_facts.txt, made
// by scripts/v23-facts.py): every identifier a V2.3 snippet writes is one V2.3
// defines, every call has V2.3's parameter count, every prototype V2.3's
// types, and every list offers what its parameter accepts. The classic tree
// is left as it is.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/edition.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"
#include "catalogue/snippet.h"

namespace tavrelo {
namespace {

struct Function {
    int count = 0;
    std::string returns;
    std::vector<std::string> types, names;
};

struct BoxFacts {
    std::set<std::string> refused, added, other_type, combinations;
};

struct Facts {
    std::map<std::string, Function> functions;
    std::set<std::string> identifiers;
    std::map<std::pair<std::string, int>, BoxFacts> boxes;
    std::set<std::pair<std::string, int>> dropped;
    std::set<std::string> absent, only_v23;
};

const Facts& facts() {
    static const Facts the_facts = [] {
        Facts f;
        std::ifstream in(TAVRELO_SOURCE_DIR "/tests/v23_facts.txt");
        EXPECT_TRUE(in) << "tests/v23_facts.txt";
        std::string line;
        BoxFacts* box = nullptr;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind, name;
            words >> kind >> name;
            if (kind == "F") {
                Function& function = f.functions[name];
                words >> function.count >> function.returns;
                for (std::string parameter; words >> parameter;) {
                    const auto colon = parameter.rfind(':');
                    function.types.push_back(parameter.substr(0, colon));
                    function.names.push_back(parameter.substr(colon + 1));
                }
            } else if (kind == "I") {
                f.identifiers.insert(name);
            } else if (kind == "B" || kind == "D") {
                int control = 0;
                words >> control;
                if (kind == "D") f.dropped.insert({name, control});
                else box = &f.boxes[{name, control}];
            } else if (kind == "A") {
                f.absent.insert(name);
            } else if (kind == "N") {
                f.only_v23.insert(name);
            } else if (box != nullptr && !kind.empty()) {
                std::string rest;
                std::getline(words, rest);
                const std::string value = name + rest;
                if (kind == "-") box->refused.insert(value);
                if (kind == "+") box->added.insert(value);
                if (kind == "~") box->other_type.insert(value);
                if (kind == "|") box->combinations.insert(value);
            }
        }
        for (const auto& [name, function] : f.functions) f.identifiers.insert(name);
        // What stm8s.h defines besides the enums: ports, the integer types.
        for (const char* name : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "GPIOH", "GPIOI",
                                 "uint8_t", "uint16_t", "uint32_t", "int8_t", "int16_t", "int32_t"})
            f.identifiers.insert(name);
        return f;
    }();
    return the_facts;
}

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string without_comments(std::string_view snippet) {
    std::string out;
    for (std::size_t i = 0; i < snippet.size(); ++i) {
        if (snippet.substr(i, 2) == "//") {
            while (i < snippet.size() && snippet[i] != '\n') ++i;
        }
        if (i < snippet.size()) out += snippet[i];
    }
    return out;
}

// The library identifiers of a snippet V2.3 does not define: names the way
// the library writes them (a capital first letter) and the legacy integer
// types. Lower-case names are the user's variables.
std::vector<std::string> unknown_identifiers(std::string_view snippet) {
    static const std::set<std::string> legacy = {"u8", "u16", "u32", "s8", "s16", "s32"};
    std::vector<std::string> unknown;
    const std::string code = without_comments(snippet);
    for (std::size_t i = 0; i < code.size();) {
        if (!is_word_char(code[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && is_word_char(code[end])) ++end;
        const std::string word = code.substr(i, end - i);
        const bool library = std::isupper(static_cast<unsigned char>(word[0])) || word.starts_with("uint") ||
                             word.starts_with("int");
        if (legacy.contains(word) || (library && !facts().identifiers.contains(word))) unknown.push_back(word);
        i = end;
    }
    return unknown;
}

// Every call of a V2.3 function in the snippet, with its argument count.
std::vector<std::pair<std::string, int>> calls(std::string_view snippet) {
    std::vector<std::pair<std::string, int>> found;
    const std::string code = without_comments(snippet);
    for (const auto& [name, function] : facts().functions) {
        for (auto at = code.find(name + "("); at != std::string::npos; at = code.find(name + "(", at + 1)) {
            if (at > 0 && is_word_char(code[at - 1])) continue;
            int depth = 0, count = 0;
            bool empty = true;
            for (std::size_t i = at + name.size(); i < code.size(); ++i) {
                const char c = code[i];
                if (c == '(') ++depth;
                else if (c == ')' && --depth == 0) break;
                else if (c == ',' && depth == 1) ++count;
                else if (depth == 1 && c != ' ') empty = false;
            }
            found.emplace_back(name, empty ? 0 : count + 1);
        }
    }
    return found;
}

std::vector<std::string> list_tokens(const ChoiceList& list) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < list.size(); ++i) tokens.push_back(list.token(i));
    return tokens;
}

std::vector<Entry> v23_tree() {
    std::vector<Entry> all;
    for (const Module* m : catalogue().modules)
        for (const Entry& e : entries(*m, Edition::v23)) all.push_back(e);
    return all;
}

const Settings v23{.edition = Edition::v23};

void expect_v23_snippet(const Entry& entry, const std::string& snippet, const std::string& state) {
    for (const std::string& word : unknown_identifiers(snippet))
        ADD_FAILURE() << entry.function() << " " << state << ": V2.3 defines no " << word << "\n" << snippet;
    const auto found = calls(snippet);
    EXPECT_FALSE(found.empty()) << entry.function() << " " << state << "\n" << snippet;
    for (const auto& [name, count] : found)
        EXPECT_EQ(count, facts().functions.at(name).count) << entry.function() << " " << state << "\n" << snippet;
}

TEST(Edition, EverySnippetWritesOnlyWhatV23DefinesWithV23sParameterCounts) {
    int states = 0;
    for (const Entry& entry : v23_tree()) {
        if (!entry.writes_snippet()) continue;
        expect_v23_snippet(entry, build_snippet(entry, PanelState(entry), v23), "default");
        ++states;
        for (const Group& group : panel_view(entry, v23).groups)
            for (const Control& control : group.controls) {
                if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                    for (std::size_t i = 0; i < box->list->size(); ++i) {
                        PanelState state(entry);
                        ASSERT_EQ(state.select(box->id, static_cast<int>(i)), PanelState::Result::ok);
                        expect_v23_snippet(entry, build_snippet(entry, state, v23),
                                           std::to_string(box->id) + "=" + std::to_string(i));
                        ++states;
                    }
                } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                    PanelState state(entry);
                    state.check(pair->partner(pair->checked));
                    expect_v23_snippet(entry, build_snippet(entry, state, v23), std::to_string(pair->partner(pair->checked)));
                    ++states;
                }
            }
    }
    EXPECT_GT(states, 2500);
}

// Casts name the V2.3 parameter types, which the prototypes now carry.
TEST(Edition, CastsUseV23TypeNames) {
    for (const Entry& entry : v23_tree()) {
        if (!entry.writes_snippet()) continue;
        const std::string snippet = build_snippet(entry, PanelState(entry), {.edition = Edition::v23, .casts = true});
        for (const std::string& word : unknown_identifiers(snippet))
            ADD_FAILURE() << entry.function() << " with casts: V2.3 defines no " << word << "\n" << snippet;
    }
}

std::string without_spaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

TEST(Edition, PrototypesShowV23sParameters) {
    for (const Entry& entry : v23_tree()) {
        const auto function = facts().functions.find(std::string(entry.function()));
        if (function == facts().functions.end()) continue;  // V2.3 lacks it
        const std::string prototype(entry.prototype());
        EXPECT_EQ(prototype.find(".."), std::string::npos) << prototype;
        const auto parameters = prototype_parameters(prototype);
        std::vector<std::string> types, names;
        for (const Parameter& p : parameters) {
            types.push_back(without_spaces(p.type));
            names.emplace_back(p.name);
        }
        EXPECT_EQ(types, function->second.types) << prototype;
        EXPECT_EQ(names, function->second.names) << prototype;
        const auto name = prototype.find(std::string(entry.function()) + "(");
        ASSERT_NE(name, std::string::npos) << prototype;
        EXPECT_EQ(without_spaces(prototype.substr(0, name)), function->second.returns) << prototype;
    }
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The longer prototypes and lists still fit every panel's frame.
TEST(Edition, EveryV23PanelFitsItsFrame) {
    for (const Entry& entry : v23_tree()) {
        SCOPED_TRACE(std::string(entry.module().name) + ":" + std::to_string(entry.position()));
        std::vector<Rect> controls;
        for (const LayoutItem& item : layout_panel(entry).items) {
            Rect r = item.rect;
            if (item.kind == LayoutItem::Kind::choice) r.height = 14;  // the closed box
            EXPECT_LE(r.right(), PanelLayout::width) << item.text;
            EXPECT_LE(r.bottom(), PanelLayout::height) << item.text;
            if (item.kind != LayoutItem::Kind::button && item.kind != LayoutItem::Kind::text) {
                EXPECT_FALSE(overlaps(r, copy_button_rect)) << "covers the Copy button: " << item.text;
            }
            if (item.kind == LayoutItem::Kind::radio || item.kind == LayoutItem::Kind::choice ||
                item.kind == LayoutItem::Kind::text_field) {
                for (const Rect& other : controls) EXPECT_FALSE(overlaps(r, other)) << "control " << item.id;
                controls.push_back(r);
            }
        }
    }
}

TEST(Edition, EveryListOffersWhatItsParameterAcceptsInV23) {
    for (const auto& [key, box] : facts().boxes) {
        SCOPED_TRACE(key.first + " " + std::to_string(key.second));
        const auto classic = catalogue().find(key.first);
        const auto v23_entry = find_entry(catalogue(), key.first, Edition::v23);
        ASSERT_TRUE(classic && v23_entry);
        const PanelView classic_view = panel_view(*classic), v23_view = panel_view(*v23_entry);
        const auto* classic_box = std::get_if<ChoiceBox>(classic_view.control(key.second));
        const auto* v23_box = std::get_if<ChoiceBox>(v23_view.control(key.second));
        ASSERT_TRUE(classic_box && v23_box);
        const auto offered = list_tokens(*v23_box->list);
        const std::set<std::string> tokens(offered.begin(), offered.end());
        EXPECT_EQ(tokens.size(), offered.size()) << "an item twice";
        for (const std::string& token : box.refused) EXPECT_FALSE(tokens.contains(token)) << token;
        for (const std::string& token : box.added) EXPECT_TRUE(tokens.contains(token)) << token;
        for (const std::string& token : list_tokens(*classic_box->list))
            if (!box.refused.contains(token) && !box.other_type.contains(token)) {
                EXPECT_TRUE(tokens.contains(token)) << "V2.3 accepts " << token;
            }
        for (const std::string& combination : box.combinations) {
            if (tokens.contains(combination)) continue;
            EXPECT_TRUE(v23_box->combinable) << combination;
            for (std::size_t start = 0; start < combination.size();) {
                auto end = combination.find(" | ", start);
                if (end == std::string::npos) end = combination.size();
                EXPECT_TRUE(tokens.contains(combination.substr(start, end - start))) << combination;
                start = end + 3;
            }
        }
        // What the list keeps stays in its order, new items come last: item
        // by item, the classic text, or a value V2.3 spells otherwise.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < classic_box->list->size(); ++i) {
            const std::string token = classic_box->list->token(i);
            const bool renamed = kept < offered.size() && box.added.contains(offered[kept]);
            if (box.refused.contains(token) && !renamed) continue;
            ASSERT_LT(kept, offered.size());
            if (offered[kept] != token) {
                EXPECT_TRUE(box.added.contains(offered[kept]) || box.other_type.contains(token))
                    << token << " became " << offered[kept];
            }
            ++kept;
        }
    }
}

TEST(Edition, DroppedArgumentsLoseTheirControls) {
    for (const auto& [function, control] : facts().dropped) {
        const auto entry = find_entry(catalogue(), function, Edition::v23);
        ASSERT_TRUE(entry) << function;
        EXPECT_EQ(panel_view(*entry).control(control), nullptr) << function;
        for (const LayoutItem& item : layout_panel(*entry).items) EXPECT_NE(item.id, control) << function;
    }
}

TEST(Edition, TheV23TreeCoversTheV23Api) {
    std::map<std::string, int> functions;
    for (const Entry& entry : v23_tree()) {
        const bool absent = facts().absent.contains(std::string(entry.function()));
        EXPECT_EQ(entry.writes_snippet(), !absent) << entry.function();
        if (absent) {
            const auto notes = panel_view(entry).notes;
            EXPECT_NE(std::find(notes.begin(), notes.end(), absent_function_note), notes.end()) << entry.function();
            EXPECT_EQ(build_snippet(entry, PanelState(entry), v23), "") << entry.function();
        } else {
            ++functions[std::string(entry.function())];
        }
    }
    for (const auto& [name, function] : facts().functions) EXPECT_EQ(functions[name], 1) << name;
    EXPECT_EQ(functions.size(), facts().functions.size());
    for (const std::string& name : facts().only_v23) {
        EXPECT_FALSE(catalogue().find(name)) << name;
        const auto entry = find_entry(catalogue(), name, Edition::v23);
        ASSERT_TRUE(entry) << name;
        EXPECT_FALSE(in_edition(*entry, Edition::classic)) << name;
        EXPECT_GT(entry->position(), entry->module().size()) << "after the module's own entries";
    }
}

// The classic prototypes the tables elide ("void UART1_Init(...);") read
// whole, in the classic type names, so their parameters can be named.
TEST(Edition, ElidedClassicPrototypesReadWhole) {
    struct Case {
        std::string_view function;
        std::string_view prototype;
    };
    const Case cases[] = {
        {"UART1_Init", "void UART1_Init(u32 BaudRate,\n     UART1_WordLength_TypeDef WordLength,\n"
                       "     UART1_StopBits_TypeDef StopBits, UART1_Parity_TypeDef Parity,\n"
                       "     UART1_SyncMode_TypeDef SyncMode, UART1_Mode_TypeDef Mode);"},
        // V2.3 dropped UART3's synchronous mode; the classic call still takes it.
        {"UART3_Init", "void UART3_Init(u32 BaudRate, UART3_WordLength_TypeDef WordLength,\n"
                       "     UART3_StopBits_TypeDef StopBits, UART3_Parity_TypeDef Parity,\n"
                       "     UART3_SyncMode_TypeDef SyncMode, UART3_Mode_TypeDef Mode);"},
        {"TIM1_BDTRConfig", "void TIM1_BDTRConfig(TIM1_OSSIState_TypeDef TIM1_OSSIState,\n"
                            "     TIM1_LockLevel_TypeDef TIM1_LockLevel, u8 TIM1_DeadTime,\n"
                            "     TIM1_BreakState_TypeDef TIM1_Break,\n"
                            "     TIM1_BreakPolarity_TypeDef TIM1_BreakPolarity,\n"
                            "     TIM1_AutomaticOutput_TypeDef TIM1_AutomaticOutput);"},
    };
    for (const Case& c : cases) {
        const auto entry = find_entry(catalogue(), c.function, Edition::classic);
        ASSERT_TRUE(entry) << c.function;
        EXPECT_EQ(entry->prototype(), c.prototype);
    }
    // Every control of every classic panel fills a named parameter of a type
    // the classic headers spell.
    for (const Module* m : catalogue().modules)
        for (const Entry& e : entries(*m, Edition::classic)) {
            EXPECT_EQ(e.prototype().find("..."), std::string_view::npos) << e.function();
            EXPECT_EQ(e.prototype().find("int8_t"), std::string_view::npos) << e.function();
            EXPECT_EQ(e.prototype().find("int16_t"), std::string_view::npos) << e.function();
            EXPECT_EQ(e.prototype().find("int32_t"), std::string_view::npos) << e.function();
        }
    // The command line can name them.
    const Entry init = *find_entry(catalogue(), "UART1_Init", Edition::classic);
    PanelState state(init);
    EXPECT_EQ(state.apply("BaudRate=115200"), PanelState::Result::ok);
    EXPECT_EQ(build_snippet(init, state).substr(0, 19), "UART1_Init(115200, ");
}

// MODULE:N names the same entry in both trees; the classic tree is the
// module's own table, untouched but for the prototypes the table elides.
TEST(Edition, BothTreesShareTheirPositions) {
    int made_whole = 0;
    for (const Module* m : catalogue().modules) {
        const auto classic = entries(*m, Edition::classic);
        const auto v23_entries = entries(*m, Edition::v23);
        ASSERT_EQ(static_cast<int>(classic.size()), m->size());
        ASSERT_GE(v23_entries.size(), classic.size());
        for (std::size_t i = 0; i < classic.size(); ++i) {
            const Entry own = *m->entry(static_cast<int>(i) + 1);
            if (own.prototype().find("...") == std::string_view::npos) {
                EXPECT_EQ(classic[i].records().data(), own.records().data());
            } else {
                ++made_whole;
                EXPECT_EQ(classic[i].records().size(), own.records().size());
                EXPECT_EQ(read_in(own, Settings{}).prototype(), classic[i].prototype());
            }
            EXPECT_EQ(classic[i].function(), v23_entries[i].function());
            EXPECT_EQ(v23_entries[i].position(), static_cast<int>(i) + 1);
            EXPECT_EQ(v23_entries[i].edition(), Edition::v23);
            EXPECT_EQ(in_edition(v23_entries[i], Edition::classic)->records().data(), classic[i].records().data());
            EXPECT_EQ(as_edition(classic[i], Edition::v23).records().data(), v23_entries[i].records().data());
        }
    }
    EXPECT_EQ(made_whole, 37);
    EXPECT_EQ(entry_count(catalogue(), Edition::classic), catalogue().entry_count());
    EXPECT_EQ(entry_count(catalogue(), Edition::v23), catalogue().entry_count() + 1);
}

struct Case {
    const char* entry;
    std::vector<const char*> settings;
    const char* classic;
    const char* v23;
};

// What the two editions write for the same panel settings.
TEST(Edition, Snippets) {
    const Case cases[] = {
        {"I2C_CheckEvent", {"1004=5"},
         "ErrorStatus status;\r\nstatus = I2C_CheckEvent(I2C_EVENT_MASTER_START_SENT);\r\n//ERROR 错误\r\n//SUCCESS 完成\r\n",
         "ErrorStatus status;\r\nstatus = I2C_CheckEvent(I2C_EVENT_MASTER_MODE_SELECT);\r\n//ERROR 错误\r\n//SUCCESS 完成\r\n"},
        {"I2C_ReceiveData", {}, "u8 data;\r\ndata = I2C_ReceiveData();\r\n",
         "uint8_t data;\r\ndata = I2C_ReceiveData();\r\n"},
        {"UART3_Init", {},
         "UART3_Init((u32)9600, UART3_WORDLENGTH_8D, UART3_STOPBITS_1, UART3_PARITY_NO, UART3_SYNCMODE_CLOCK_DISABLE, "
         "UART3_MODE_RX_ENABLE);\r\n",
         "UART3_Init((uint32_t)9600, UART3_WORDLENGTH_8D, UART3_STOPBITS_1, UART3_PARITY_NO, UART3_MODE_RX_ENABLE);\r\n"},
        {"TIM1_ITConfig", {"1004=5"}, "TIM1_ITConfig(TIM1_IT_CCUpdate, ENABLE);\r\n",
         "TIM1_ITConfig(TIM1_IT_COM, ENABLE);\r\n"},
        // One value of a box that takes one needs no cast, in either edition.
        {"CAN_ClearFlag", {"--casts"}, "CAN_ClearFlag(CAN_FLAG_RQCP0);\r\n", "CAN_ClearFlag(CAN_FLAG_RQCP0);\r\n"},
        {"I2C_CheckEvent", {"1004=14", "--casts"}, nullptr,
         "ErrorStatus status;\r\nstatus = I2C_CheckEvent((I2C_Event_TypeDef)(I2C_EVENT_SLAVE_BYTE_RECEIVED | "
         "I2C_FLAG_GENERALCALL));\r\n//ERROR 错误\r\n//SUCCESS 完成\r\n"},
    };
    for (const Case& c : cases) {
        const auto classic = catalogue().find(c.entry);
        ASSERT_TRUE(classic) << c.entry;
        PanelState classic_state(*classic), v23_state(*classic, Edition::v23);
        bool casts = false;
        for (const std::string_view setting : c.settings) {
            if (setting == "--casts") {
                casts = true;
                continue;
            }
            if (c.classic) {
                EXPECT_EQ(classic_state.apply(setting), PanelState::Result::ok) << c.entry << " " << setting;
            }
            EXPECT_EQ(v23_state.apply(setting), PanelState::Result::ok) << c.entry << " " << setting;
        }
        if (c.classic) {
            EXPECT_EQ(build_snippet(*classic, classic_state, {.casts = casts}), c.classic);
        }
        EXPECT_EQ(build_snippet(*classic, v23_state, {.edition = Edition::v23, .casts = casts}), c.v23);
    }
}

TEST(Edition, PanelsInV23) {
    const auto uart3 = find_entry(catalogue(), "UART3_Init", Edition::v23);
    ASSERT_TRUE(uart3);
    const PanelView view = panel_view(*uart3);
    ASSERT_EQ(view.groups.size(), 5u);
    EXPECT_EQ(view.groups[4].caption, "参数5:模式");
    const auto* stop_bits = std::get_if<ChoiceBox>(view.control(1006));
    ASSERT_TRUE(stop_bits);
    EXPECT_EQ(list_tokens(*stop_bits->list), (std::vector<std::string>{"UART3_STOPBITS_1", "UART3_STOPBITS_2"}));

    // CAN_Init's clock source goes with its control; the prescaler is parameter 6.
    const auto can_init = find_entry(catalogue(), "CAN_Init", Edition::v23);
    ASSERT_TRUE(can_init);
    const PanelView can_view = panel_view(*can_init);
    EXPECT_EQ(can_view.control(1009), nullptr);
    EXPECT_EQ(can_view.groups.back().caption, "参数6: 分频值");
    const std::string can_snippet = build_snippet(*can_init, PanelState(*can_init));
    EXPECT_NE(can_snippet.find("CAN_BitSeg2_1TimeQuantum, 0x??);"), std::string::npos) << can_snippet;

    const auto receive = find_entry(catalogue(), "I2C:13", Edition::v23);
    ASSERT_TRUE(receive);
    EXPECT_EQ(receive->prototype(), "uint8_t I2C_ReceiveData(void);");
    // Classic panels through the settings: the same view as the V2.3 entry's.
    EXPECT_EQ(panel_view(*catalogue().find("I2C:13"), v23).prototype, "uint8_t I2C_ReceiveData(void);");
    EXPECT_EQ(panel_view(*catalogue().find("I2C:13")).prototype, "u8 I2C_ReceiveData(void);");

    const auto emergency = find_entry(catalogue(), "CLK_SYSCLKEmergencyClear", Edition::v23);
    ASSERT_TRUE(emergency);
    EXPECT_EQ(emergency->prototype(), "void CLK_SYSCLKEmergencyClear(void);");

    const auto can_config = find_entry(catalogue(), "CLK:16", Edition::v23);
    ASSERT_TRUE(can_config);
    EXPECT_EQ(can_config->function(), "CLK_CANConfig");
    EXPECT_FALSE(can_config->writes_snippet());
    EXPECT_TRUE(catalogue().find("CLK:16")->writes_snippet());
}

// ---- the machinery, on a module of its own ---------------------------------

constexpr Choice demo_items[] = {{"旧名", "DEMO_OLD"}, {"不变", "DEMO_KEEP"}, {"拒绝", "DEMO_GONE"}, {"最后", "DEMO_LAST"}};
constexpr ChoiceList demo_list{demo_items};
constexpr Choice demo_modes[] = {{"模式一", "DEMO_MODE_1"}, {"模式二", "DEMO_MODE_2"}};
constexpr ChoiceList demo_mode_list{demo_modes};

constexpr Record demo_records[] = {
    entry("选择", "DEMO_Select"),
        prototype("u8 DEMO_Select(DEMO_Item_TypeDef Item,\n     u16 Count);"),
        description("选择"),
        group("参数1: 项"), choice(1004, demo_list, combinable),
        group("参数2: 计数"), text_field(1005, "(u16)1"),
        returns("返回值：无"),
        assigned_call("u8 result"),
    entry("初始化", "DEMO_Init"),
        prototype("void DEMO_Init(...);"),
        description("初始化"),
        group("参数1: 项"), choice(1004, demo_list),
        group("参数2:时钟"), choice(1005, demo_mode_list), label("(旧)"),
        group("参数3:模式"), choice(1006, demo_mode_list),
        returns("返回值：无"),
        call("${1006}, ${1005}, DEMO_OLD, ${1004}"),
    entry("旧函数", "DEMO_Old"),
        prototype("void DEMO_Old(void);"),
        description("旧函数"),
        no_params(),
        returns("返回值：无"),
        call(),
};

constexpr Choice demo_added[] = {{"新项", "DEMO_NEW"}};
constexpr TokenRename demo_renames[] = {{"DEMO_OLD", "DEMO_RENAMED"}};
constexpr std::string_view demo_refused[] = {"DEMO_GONE"};
constexpr BoxChange demo_boxes[] = {{.function = "DEMO_Select", .control = 1004, .added = demo_added,
                                     .withdrawn = demo_refused}};
constexpr int demo_clock[] = {1005};
constexpr EntryChange demo_entries[] = {
    {.function = "DEMO_Init", .prototype = "void DEMO_Init(DEMO_Item_TypeDef Item, DEMO_Mode_TypeDef Mode);",
     .dropped = demo_clock},
    {.function = "DEMO_Old", .absent = true},
    {.function = "DEMO_Select", .parameter_names = "DEMO_Item, DEMO_Count"},
};
constexpr Record demo_new[] = {
    entry("新函数", "DEMO_New"),
        prototype("void DEMO_New(void);"),
        description("新函数"),
        no_params(),
        returns("返回值：无"),
        call(),
};
constexpr EditionChanges demo_v23{.renames = demo_renames, .boxes = demo_boxes, .entries = demo_entries,
                                  .added = demo_new};
constexpr Module demo{"演示", "DEMO", demo_records, &demo_v23};

std::vector<std::string> displays(const ChoiceList& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i) texts.push_back(list.display(i));
    return texts;
}

TEST(EditionMachinery, ListsKeepTheirItemsInPlaceRenamedAndAddLast) {
    const auto v23_entries = entries(demo, Edition::v23);
    ASSERT_EQ(v23_entries.size(), 4u);
    const PanelView select = panel_view(v23_entries[0]);
    const auto* box = std::get_if<ChoiceBox>(select.control(1004));
    ASSERT_TRUE(box);
    EXPECT_EQ(list_tokens(*box->list), (std::vector<std::string>{"DEMO_RENAMED", "DEMO_KEEP", "DEMO_LAST", "DEMO_NEW"}));
    EXPECT_EQ(displays(*box->list), (std::vector<std::string>{"旧名", "不变", "最后", "新项"}));
    // The same list on a box V2.3 changes nothing in but the renames.
    const PanelView init = panel_view(v23_entries[1]);
    const auto* init_box = std::get_if<ChoiceBox>(init.control(1004));
    ASSERT_TRUE(init_box);
    EXPECT_EQ(list_tokens(*init_box->list),
              (std::vector<std::string>{"DEMO_RENAMED", "DEMO_KEEP", "DEMO_GONE", "DEMO_LAST"}));
    // Unchanged lists are the classic ones.
    EXPECT_EQ(std::get_if<ChoiceBox>(init.control(1006))->list, &demo_mode_list);
}

TEST(EditionMachinery, TypesDeclarationsAndFieldsTakeV23Names) {
    const Entry select = entries(demo, Edition::v23)[0];
    EXPECT_EQ(select.prototype(), "uint8_t DEMO_Select(DEMO_Item_TypeDef DEMO_Item,\n     uint16_t DEMO_Count);");
    PanelState state(select);
    EXPECT_EQ(build_snippet(select, state), "uint8_t result;\r\nresult = DEMO_Select(DEMO_RENAMED, (uint16_t)1);\r\n");
    EXPECT_EQ(state.apply("1004=3"), PanelState::Result::ok);
    EXPECT_EQ(build_snippet(select, state), "uint8_t result;\r\nresult = DEMO_Select(DEMO_NEW, (uint16_t)1);\r\n");
    EXPECT_EQ(state.apply("1004=DEMO_NEW"), PanelState::Result::ok);
    EXPECT_EQ(state.apply("1004=4"), PanelState::Result::out_of_range);
    EXPECT_EQ(build_snippet(select, state, {.edition = Edition::v23, .casts = true}),
              "uint8_t result;\r\nresult = DEMO_Select((DEMO_Item_TypeDef)DEMO_NEW, (uint16_t)1);\r\n");
    // The classic entry is untouched.
    const Entry classic = *demo.entry(1);
    EXPECT_EQ(build_snippet(classic, PanelState(classic)), "u8 result;\r\nresult = DEMO_Select(DEMO_OLD, (u16)1);\r\n");
}

TEST(EditionMachinery, DroppedArgumentsLeaveTheCallThePanelAndTheLayout) {
    const Entry init = entries(demo, Edition::v23)[1];
    EXPECT_EQ(init.prototype(), "void DEMO_Init(DEMO_Item_TypeDef Item, DEMO_Mode_TypeDef Mode);");
    EXPECT_EQ(build_snippet(init, PanelState(init)), "DEMO_Init(DEMO_MODE_1, DEMO_RENAMED, DEMO_RENAMED);\r\n");
    const PanelView view = panel_view(init);
    ASSERT_EQ(view.groups.size(), 2u);
    EXPECT_EQ(view.groups[0].caption, "参数1: 项");
    EXPECT_EQ(view.groups[1].caption, "参数2:模式");  // numbered as V2.3 counts
    ASSERT_EQ(view.groups[1].controls.size(), 1u);   // the dropped group's label went with it
    for (const LayoutItem& item : layout_panel(init).items) {
        EXPECT_NE(item.id, 1005);
        EXPECT_NE(item.text, "(旧)");
    }
    EXPECT_EQ(PanelState(init).apply("1005=0"), PanelState::Result::unknown_id);
}

TEST(EditionMachinery, AbsentFunctionsStayInPlaceWithANoteAndNoSnippet) {
    const Entry old = entries(demo, Edition::v23)[2];
    EXPECT_EQ(old.position(), 3);
    EXPECT_FALSE(old.writes_snippet());
    EXPECT_TRUE(demo.entry(3)->writes_snippet());
    const PanelView view = panel_view(old);
    ASSERT_EQ(view.notes.size(), 1u);
    EXPECT_EQ(view.notes[0], "V2.3 库中无此函数");
    EXPECT_EQ(build_snippet(old, PanelState(old)), "");
}

TEST(EditionMachinery, AddedEntriesFollowTheModulesOwn) {
    const auto classic = entries(demo, Edition::classic);
    const auto v23_entries = entries(demo, Edition::v23);
    ASSERT_EQ(classic.size(), 3u);
    EXPECT_EQ(v23_entries[3].function(), "DEMO_New");
    EXPECT_EQ(v23_entries[3].position(), 4);
    EXPECT_FALSE(in_edition(v23_entries[3], Edition::classic));
    EXPECT_EQ(as_edition(v23_entries[3], Edition::classic).function(), "DEMO_New");  // stays as it is
    EXPECT_EQ(build_snippet(v23_entries[3], PanelState(v23_entries[3])), "DEMO_New();\r\n");
}

// ---- a third edition: one row and its changes -------------------------------

// V9.9 derives from V2.3: it renames one of V2.3's tokens, lacks a function
// V2.3 has, and adds one of its own.
constexpr TokenRename nine_renames[] = {{"DEMO_RENAMED", "DEMO_NINE"}};
constexpr EntryChange nine_entries[] = {{.function = "DEMO_Select", .absent = true}};
constexpr Record nine_new[] = {
    entry("九号函数", "DEMO_Nine"),
        prototype("void DEMO_Nine(uint8_t Count);"),
        description("九号函数"),
        group("参数1: 计数"), text_field(1004, "(uint8_t)9"),
        returns("返回值：无"),
        call(),
};
constexpr EditionChanges nine_changes{.renames = nine_renames, .entries = nine_entries, .added = nine_new};
const EditionChanges* nine_of(const Module& module) { return &module == &demo ? &nine_changes : nullptr; }
const EditionRow nine_row{.name = "9.9", .caption = "V9.9", .absent_note = "V9.9 库中无此函数",
                          .base = &v23_edition_row, .changes = nine_of};
const Edition nine{nine_row};

constexpr const Module* demo_modules[] = {&demo};
constexpr Catalogue demo_catalogue{"演示", {"关于"}, demo_modules};

TEST(EditionMachinery, AThirdEditionDerivesFromV23) {
    const auto tree = entries(demo, nine);
    ASSERT_EQ(tree.size(), 5u);
    std::vector<std::string_view> functions;
    for (const Entry& e : tree) {
        functions.push_back(e.function());
        EXPECT_EQ(e.edition(), nine);
    }
    EXPECT_EQ(functions, (std::vector<std::string_view>{"DEMO_Select", "DEMO_Init", "DEMO_Old", "DEMO_New", "DEMO_Nine"}));

    // V2.3's changes, then its own: a V2.3 token renamed in lists and fixed arguments.
    const Entry init = tree[1];
    EXPECT_EQ(build_snippet(init, PanelState(init)), "DEMO_Init(DEMO_MODE_1, DEMO_NINE, DEMO_NINE);\r\n");
    EXPECT_EQ(init.prototype(), "void DEMO_Init(DEMO_Item_TypeDef Item, DEMO_Mode_TypeDef Mode);");

    // Functions it lacks, its own and V2.3's, say so in its words.
    for (const Entry& absent : {tree[0], tree[2]}) {
        EXPECT_FALSE(absent.writes_snippet()) << absent.function();
        EXPECT_EQ(panel_view(absent).notes, (std::vector<std::string_view>{"V9.9 库中无此函数"})) << absent.function();
        EXPECT_EQ(function_tip(absent), std::string(absent.function()) + "（V9.9 库中无此函数）");
    }
    EXPECT_EQ(build_snippet(tree[4], PanelState(tree[4])), "DEMO_Nine((uint8_t)9);\r\n");

    // MODULE:N and names find its entries; the entries move between editions by place.
    EXPECT_EQ(find_entry(demo_catalogue, "DEMO:5", nine)->function(), "DEMO_Nine");
    EXPECT_EQ(find_entry(demo_catalogue, "DEMO_Nine", nine)->position(), 5);
    EXPECT_FALSE(find_entry(demo_catalogue, "DEMO_Nine", Edition::v23));
    EXPECT_FALSE(in_edition(tree[4], Edition::v23));
    EXPECT_EQ(in_edition(tree[3], Edition::v23)->function(), "DEMO_New");
    EXPECT_FALSE(in_edition(tree[3], Edition::classic));
    EXPECT_EQ(in_edition(*demo.entry(2), nine)->records().data(), init.records().data());
    EXPECT_EQ(as_edition(*demo.entry(2), nine).records().data(), init.records().data());
    EXPECT_EQ(entry_count(demo_catalogue, nine), 5);
    // Its base is untouched.
    EXPECT_EQ(build_snippet(entries(demo, Edition::v23)[1], PanelState(entries(demo, Edition::v23)[1])),
              "DEMO_Init(DEMO_MODE_1, DEMO_RENAMED, DEMO_RENAMED);\r\n");
    EXPECT_EQ(nine.base(), Edition::v23);
}

TEST(EditionMachinery, TheEditionsTable) {
    struct Row {
        const char* name;
        const char* caption;
        const char* absent_note;
        std::optional<Edition> base;
    };
    const Row rows[] = {{"classic", "经典", "", std::nullopt}, {"2.3", "V2.3", "V2.3 库中无此函数", Edition::classic}};
    ASSERT_EQ(editions().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Edition e = editions()[i];
        EXPECT_EQ(e.name(), rows[i].name);
        EXPECT_EQ(e.caption(), rows[i].caption);
        EXPECT_EQ(e.absent_note(), rows[i].absent_note);
        EXPECT_EQ(e.base(), rows[i].base);
        EXPECT_EQ(edition_named(rows[i].name), e);
    }
    EXPECT_EQ(editions()[0], Edition::classic);
    EXPECT_EQ(Settings{}.edition, Edition::classic);
    EXPECT_FALSE(edition_named("9.9"));
    EXPECT_FALSE(edition_named("V2.3"));
}

}  // namespace
}  // namespace tavrelo
