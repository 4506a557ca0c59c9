// The snippet shapes and the control queries, on a small module of made-up
// entries that shows each shape once: arguments from the panel, explicit
// arguments, and the assigned call.
#include <gtest/gtest.h>

#include "catalogue/gbk.h"
#include "catalogue/panel_state.h"
#include "catalogue/panel_view.h"
#include "modules/module_text.h"

namespace tavrelo {
namespace {

// The two items of a list, each a label with the token it writes. Index 0 is what a list shows
// when the panel opens, so DEMO_MODE_A is the default in the cases below.
constexpr Choice modes[] = {{"模式一", "DEMO_MODE_A"}, {"模式二", "DEMO_MODE_B"}};
// One list object shared by several controls; the families test checks a control's list by address
// against it.
constexpr ChoiceList mode_list{modes};
// A generated list of four items numbered 0 to 3. Each token carries the suffix ", ", which is
// where the comma comes from in call("${1004}${1005}"): picking 3 writes "DEMO_CHANNEL_3, " and
// then the field's text.
constexpr ChoiceList channel_list{NumberRule{.count = 4, .token_prefix = "DEMO_CHANNEL_", .token_suffix = ", "}};

// A flat table in which entry(...) starts a new entry and the records after it belong to that
// entry. Positions count from 1 in table order. call() joins the controls' tokens in group order,
// call("0x00") writes its argument as given, and "${id}" inserts the token of that box.
constexpr Record records[] = {
    entry("无参数", "DEMO_DeInit"), prototype("void DEMO_DeInit(void);"), description("d"),
        no_params(), returns("返回值：无"), call(),
    entry("固定参数", "DEMO_SetReload"), prototype("p"), description("d"), no_params(),
        returns("r"), call("0x00"),
    entry("开关", "DEMO_Cmd"), prototype("p"), description("d"),
        group("参数1: 新的状态"), on_off(off), returns("r"), call(),
    entry("列表和开关", "DEMO_ITConfig"), prototype("p"), description("d"),
        group("参数1"), choice(1004, mode_list), group("参数2"), on_off(on), returns("r"),
        call(),
    entry("列表和文本", "DEMO_Init"), prototype("p"), description("d"),
        group("参数1"), choice(1004, channel_list), group("参数2"), text_field(1005, "0x0000"), returns("r"),
        call("${1004}${1005}"),
    entry("状态", "DEMO_GetFlagStatus"), prototype("p"), description("d"),
        group("参数1"), choice(1004, mode_list), returns("r"),
        assigned_call("FlagStatus fs", "//fs=RESET or SET"),
    entry("读值", "DEMO_GetCounter"), prototype("p"), description("d"), no_params(),
        returns("r"), assigned_call("u16 u16_value"),
    entry("另一对", "DEMO_Select"), prototype("p"), description("d"),
        group("参数1"), radio_pair(1007, "手动", 1008, "自动", 1008, 1007, "DEMO_MANUAL", "DEMO_AUTO"), returns("r"),
        call(),
};
// Positions 1 to 8 of this module are the entries in the table above.
const Module demo{"演示", "DEMO", records};

// Dereferences without checking, so the position must exist in the demo module.
Entry demo_entry(int position) { return *demo.entry(position); }

// Opens a fresh panel state for the entry and applies the settings in order, each of which must be
// accepted. A later setting overrides an earlier one, so {"1002", "1003"} ends with the switch
// off.
std::string snippet_after(int position, std::initializer_list<std::string_view> settings) {
    const Entry entry = demo_entry(position);
    PanelState state(entry);
    for (auto setting : settings) EXPECT_EQ(state.apply(setting), PanelState::Result::ok) << setting;
    return build_snippet(entry, state);
}

// Each case is an entry position, the settings applied to its panel, and the exact snippet
// expected. Lines end in "\r\n".
TEST(Families, EachShapeAsThePanelOpensAndAfterSettings) {
    struct Case {
        int position;
        std::initializer_list<std::string_view> settings;
        const char* expected;
    };
    // Box 1002 checks a switch and 1003 unchecks it. An empty text field writes nothing between
    // the comma and the parenthesis, and a typed text goes out as typed.
    const Case cases[] = {
        {1, {}, "DEMO_DeInit();\r\n"},
        {2, {}, "DEMO_SetReload(0x00);\r\n"},
        {3, {}, "DEMO_Cmd(DISABLE);\r\n"},
        {3, {"1002"}, "DEMO_Cmd(ENABLE);\r\n"},
        {3, {"1002", "1003"}, "DEMO_Cmd(DISABLE);\r\n"},
        {4, {}, "DEMO_ITConfig(DEMO_MODE_A, ENABLE);\r\n"},
        {4, {"1004=1", "1003"}, "DEMO_ITConfig(DEMO_MODE_B, DISABLE);\r\n"},
        {5, {}, "DEMO_Init(DEMO_CHANNEL_0, 0x0000);\r\n"},  // the placeholder is written unchanged
        {5, {"1004=3", "1005="}, "DEMO_Init(DEMO_CHANNEL_3, );\r\n"},
        {5, {"1005=缓冲区[0]"}, "DEMO_Init(DEMO_CHANNEL_0, 缓冲区[0]);\r\n"},
        {6, {"1004=1"}, "FlagStatus fs;\r\nfs = DEMO_GetFlagStatus(DEMO_MODE_B);\r\n//fs=RESET or SET\r\n"},
        {7, {}, "u16 u16_value;\r\nu16_value = DEMO_GetCounter();\r\n"},
        {8, {}, "DEMO_Select(DEMO_AUTO);\r\n"},
        {8, {"1007"}, "DEMO_Select(DEMO_MANUAL);\r\n"},
    };
    // The function name in the trace tells apart the several cases that share one position.
    for (const Case& c : cases) {
        SCOPED_TRACE(demo_entry(c.position).function());
        EXPECT_EQ(snippet_after(c.position, c.settings), c.expected);
    }
}

// The common shapes declared by their families: each writes its shape's
// panel and snippet, and the description is the label unless given.
// Two groups that several panels show alike, declared once.
constexpr Record mode_and_value[] = {group("参数1: 模式"), choice(1004, mode_list), label("模式说明"),
                                     group("参数2: 数值"), text_field(1005, "0x00")};

// Each family helper expands into the records of its shape, and module_table joins them into one
// table. Where a description is passed (for example "读取计数器"), it replaces the label shown on the
// panel.
constexpr auto family_records = module_table(
    bare_call(entry("复位", "FAM_DeInit"), "void FAM_DeInit(void);", "返回值：无"),
    value_read(entry("读值", "FAM_GetCounter"), "u16 FAM_GetCounter(void);", "返回值：计数",
               "u16 counter", "//counter", "读取计数器"),
    switch_call(entry("开关", "FAM_Cmd"), "void FAM_Cmd(FunctionalState NewState);",
                "参数1: 新的状态", on_off(on), "返回值：无"),
    choice_call(entry("模式", "FAM_SetMode"), "void FAM_SetMode(FAM_Mode_TypeDef Mode);",
                "参数1: 模式", choice(1004, mode_list), "返回值：无", "设置模式"),
    field_call(entry("计数", "FAM_SetCounter"), "void FAM_SetCounter(u16 Counter);",
               "参数1: 计数值", text_field(1005, "0x0000"), "返回值：无"),
    status_query(entry("状态", "FAM_GetFlagStatus"),
                 "FlagStatus FAM_GetFlagStatus(FAM_Mode_TypeDef Flag);", "参数1: 标志", choice(1004, mode_list),
                 "返回值：状态", "FlagStatus fs"),
    choice_call(entry("列表", "FAM_Select"), "void FAM_Select(FAM_Mode_TypeDef Mode);", "参数1: 模式",
                mode_list),
    two_control_call(entry("两组", "FAM_ITConfig"), "void FAM_ITConfig(FAM_Mode_TypeDef Mode, FunctionalState NewState);",
                     "参数1: 模式", choice(1005, mode_list), "参数2: 新的状态", on_off(off), "返回值：状态", "配置"),
    answering_start_up(value_read(entry("带注", "FAM_GetState"), "FlagStatus FAM_GetState(void);", "返回值：状态",
                                  notes("    RESET,复位", "    SET,置位"), "FlagStatus fs", "//fs")),
    status_query(entry("查注", "FAM_GetFlag"), "FlagStatus FAM_GetFlag(FAM_Mode_TypeDef Flag);", "参数1: 标志",
                 mode_list, "返回值：状态", notes("    RESET,复位"), "FlagStatus fs"),
    groups_call(entry("共组", "FAM_Write"), "void FAM_Write(FAM_Mode_TypeDef Mode, u8 Value);", mode_and_value));
// The cases in the next test are indexed by position in this module, so the order of the helpers
// above must match the order of those cases.
const Module families{"族", "FAM", family_records};

TEST(Families, EachFamilyWritesItsShape) {
    using R = PanelPiece::Role;
    // A function without parameters gets a params_line piece in place of groups.
    const std::vector<R> no_parameter{R::prototype, R::description, R::params_line, R::returns};
    const std::vector<R> one_group{R::prototype, R::description, R::group, R::returns};
    const std::vector<R> two_groups{R::prototype, R::description, R::group, R::group, R::returns};
    // Notes follow the return line, one piece per note text.
    const std::vector<R> noted{R::prototype, R::description, R::params_line, R::returns, R::note, R::note};
    const struct {
        const char* description;
        std::vector<R> roles;
        const char* snippet;
    } cases[] = {
        {"复位", no_parameter, "FAM_DeInit();\r\n"},
        {"读取计数器", no_parameter, "u16 counter;\r\ncounter = FAM_GetCounter();\r\n//counter\r\n"},
        {"开关", one_group, "FAM_Cmd(ENABLE);\r\n"},
        {"设置模式", one_group, "FAM_SetMode(DEMO_MODE_A);\r\n"},
        {"计数", one_group, "FAM_SetCounter(0x0000);\r\n"},
        {"状态", one_group, "FlagStatus fs;\r\nfs = FAM_GetFlagStatus(DEMO_MODE_A);\r\n"},
        {"列表", one_group, "FAM_Select(DEMO_MODE_A);\r\n"},
        {"配置", two_groups, "FAM_ITConfig(DEMO_MODE_A, DISABLE);\r\n"},
        {"带注", noted, "FlagStatus fs;\r\nfs = FAM_GetState();\r\n//fs\r\n"},
        {"查注", {R::prototype, R::description, R::group, R::returns, R::note},
         "FlagStatus fs;\r\nfs = FAM_GetFlag(DEMO_MODE_A);\r\n"},
        {"共组", two_groups, "FAM_Write(DEMO_MODE_A, 0x00);\r\n"},
    };
    // Guards the indexing below: each entry must have a case and no case may be left over.
    ASSERT_EQ(families.size(), static_cast<int>(std::size(cases)));
    for (const Entry& entry : families) {
        SCOPED_TRACE(entry.function());
        // Positions start at 1, so entry 1 reads cases[0].
        const auto& c = cases[entry.position() - 1];
        const PanelView view = panel_view(entry);
        std::vector<R> roles;
        for (const PanelPiece& piece : view.pieces) roles.push_back(piece.role);
        EXPECT_EQ(roles, c.roles);
        EXPECT_EQ(view.description, c.description);
        // The snippet is built from the panel as it opens, with no settings applied.
        EXPECT_EQ(build_snippet(entry, PanelState(entry)), c.snippet);
    }
}

// What a family takes unless told: the return line of a function without
// one, and box 1004 for a bare list.
TEST(Families, DefaultsWhereNotGiven) {
    // Entry 7 was declared with only the list, so the family supplies both the return line and box
    // 1004. number[1] holds the pick mode.
    const Entry select = *families.entry(7);
    EXPECT_EQ(select.returns(), "返回值：无");
    ASSERT_NE(select.control(1004), nullptr);
    EXPECT_EQ(select.control(1004)->number[1], static_cast<int>(Picks::one));
    // Entry 8 passed its list inside choice(1005, ...), so it keeps box 1005 and refers to the
    // same list object.
    EXPECT_EQ(families.entry(8)->returns(), "返回值：状态");
    EXPECT_EQ(families.entry(8)->control(1005)->list, &mode_list);
    // A panel without controls answers the start-up message only when it says so.
    EXPECT_TRUE(panel_view(*families.entry(9)).answers_start_up);
    // Entry 1 has no controls and did not ask to answer the start-up message.
    EXPECT_FALSE(panel_view(*families.entry(1)).answers_start_up);
    // Index 4 is the first note, following the roles prototype, description, params_line and
    // returns.
    EXPECT_EQ(panel_view(*families.entry(9)).pieces[4].text, "    RESET,复位");
}

// Sister modules share entries written with placeholders, spelled for the
// module (and channel) that lists them.
struct SharedDemo {
    // "n" marks the module's number and "#" the channel in every text of the shared entry.
    static constexpr auto compare = field_call(entry("设置DEMOn比较#的值(DEMOn->CCR#)", "DEMOn_SetCompare#"),
                                               "void DEMOn_SetCompare#(u16 Compare#);", "参数1: 数值",
                                               text_field(1005, "0x0000"));
};
// A channel of '\0' leaves each "#" as it is.
template <char unit, char channel = '\0'>
constexpr auto spelled_demo = modules::Spelled<SharedDemo::compare, unit, channel, "DEMOn", "演示n">::records;

// two[0] is the entry record with its label and function, and two[1] is the prototype.
TEST(Families, SharedEntriesAreSpelledForTheModuleThatListsThem) {
    const auto& two = spelled_demo<'2', '3'>;
    EXPECT_STREQ(two[0].text[0], "设置DEMO2比较3的值(DEMO2->CCR3)");
    EXPECT_STREQ(two[0].text[1], "DEMO2_SetCompare3");
    EXPECT_STREQ(two[1].text[0], "void DEMO2_SetCompare3(u16 Compare3);");
    EXPECT_STREQ((spelled_demo<'5', '1'>[0].text[1]), "DEMO5_SetCompare1");
    EXPECT_STREQ((spelled_demo<'5'>[0].text[1]), "DEMO5_SetCompare#") << "no channel given: \"#\" stays";
    // Texts without a placeholder are not copied; the shared records are untouched.
    EXPECT_EQ(two[3].text[0], SharedDemo::compare[3].text[0]);
    // Comparing pointers with EXPECT_EQ shows that a text without a placeholder is shared rather
    // than copied.
    EXPECT_EQ(two[4].text[1], SharedDemo::compare[4].text[1]);
    EXPECT_STREQ(SharedDemo::compare[0].text[1], "DEMOn_SetCompare#");
    // Box numbers pass through spelling unchanged.
    EXPECT_EQ(two[4].number[0], 1005);
}

// What an entry leaves to its prototype is completed once the module's table
// is: the function it declares, and the type of a read's variable given by
// name only; a shared entry's, as spelled.
constexpr auto unnamed = module_table(
    bare_call(entry("无参数"), "void DEMO_DeInit(void);"),
    value_read(entry("读值"), "DEMO_Prescaler_TypeDef  DEMO_GetPrescaler (void);", "r", "psc"),
    value_read(entry("原样", "DEMO_Clear"), "u8 DEMO_Clearvoid);", "r", "FlagStatus fs"),
    spelled_demo<'2', '3'>,
    value_read(entry("省略"), "u16 DEMO_GetCapture(.....);", "r", "u16_value"));
// When an entry gives no function name, completion takes the name from the prototype and drops
// stray spaces. "DEMO_Prescaler_TypeDef  DEMO_GetPrescaler (void);" yields "DEMO_GetPrescaler". A
// variable given as the bare name "psc" gets the prototype's return type, giving
// "DEMO_Prescaler_TypeDef psc".
constexpr const auto& named = completed<unnamed>;

TEST(Families, WhatAnEntryLeavesToItsPrototypeIsCompleted) {
    std::vector<std::string_view> functions, declarations;
    for (const Record& r : named) {
        // text[1] of an entry record is its function name.
        if (r.kind == RecordKind::entry) functions.push_back(r.text[1]);
        // Only assigned calls declare a variable, and text[2] holds the declaration. The two bare
        // calls add nothing here.
        if (r.kind == RecordKind::snippet && r.family == Family::assigned_call) declarations.push_back(r.text[2]);
    }
    EXPECT_EQ(functions, (std::vector<std::string_view>{"DEMO_DeInit", "DEMO_GetPrescaler", "DEMO_Clear",
                                                        "DEMO2_SetCompare3", "DEMO_GetCapture"}));
    EXPECT_EQ(declarations,
              (std::vector<std::string_view>{"DEMO_Prescaler_TypeDef psc", "FlagStatus fs", "u16 u16_value"}));
    EXPECT_STREQ(unnamed[0].text[1], "") << "the table as declared is untouched";
    EXPECT_EQ(named[12].text[1], unnamed[12].text[1]) << "a function given is kept, not copied";
    EXPECT_EQ(named[17].text[2], unnamed[17].text[2]) << "a declaration given is kept, not copied";
    EXPECT_EQ(named[1].text[0], unnamed[1].text[0]) << "the other texts are the declared ones";
}

// A front end reports what its controls hold, which may be nonsense.
class FixedControls final : public ControlQueries {
public:
    // Every control id gets the same answer, whatever its kind.
    int index = 0;
    bool checked = false;
    std::string field;
    int selected_index(int) const override { return index; }
    bool is_checked(int) const override { return checked; }
    std::string text(int) const override { return field; }
};

// Index -1, index 2 (one past the two items) and index 1000 all fall back to the first item.
// Because checked stays false, the switch writes DISABLE.
TEST(Families, AChoiceBoxWithoutValidSelectionWritesItsFirstItem) {
    FixedControls controls;
    for (int index : {-1, 2, 1000}) {
        controls.index = index;
        EXPECT_EQ(build_snippet(demo_entry(4), controls), "DEMO_ITConfig(DEMO_MODE_A, DISABLE);\r\n") << index;
    }
}

// The limit counts characters, not bytes. Each of the 26 CJK characters is three bytes in UTF-8,
// and exactly 24 characters survive.
TEST(Families, AtMost24CharactersOfATextFieldReachTheSnippet) {
    FixedControls controls;
    controls.field = std::string(30, '7');
    EXPECT_EQ(build_snippet(demo_entry(5), controls), "DEMO_Init(DEMO_CHANNEL_0, " + std::string(24, '7') + ");\r\n");
    controls.field = "一二三四五六七八九十一二三四五六七八九十一二三四五六";  // 26 characters
    EXPECT_EQ(build_snippet(demo_entry(5), controls),
              "DEMO_Init(DEMO_CHANNEL_0, 一二三四五六七八九十一二三四五六七八九十一二三四);\r\n");
}

// Entry 5 has list 1004 with four items and field 1005. Box 1002 belongs to no control here. A
// bare id is a check, which a list refuses. An index must lie in 0 to 3, and a value that is not a
// number is looked up as an item name. A field takes up to 24 characters.
TEST(Families, PanelStateRefusesSettingsThatDoNotFit) {
    using R = PanelState::Result;
    const Entry entry = demo_entry(5);
    PanelState state(entry);
    EXPECT_EQ(state.apply("x"), R::bad_setting);
    EXPECT_EQ(state.apply("=3"), R::bad_setting);
    EXPECT_EQ(state.apply("1002"), R::unknown_id);
    EXPECT_EQ(state.apply("1004"), R::wrong_kind);
    EXPECT_EQ(state.apply("1004=4"), R::out_of_range);
    EXPECT_EQ(state.apply("1004=-1"), R::out_of_range);
    EXPECT_EQ(state.apply("1004=two"), R::no_such_item);
    EXPECT_EQ(state.apply("1005=" + std::string(25, 'x')), R::too_long);
    EXPECT_EQ(state.apply("1005=" + std::string(24, 'x')), R::ok);
    // Only the first '=' separates the id from the value, so the text keeps its own "=".
    EXPECT_EQ(state.apply("1005=x=y"), R::ok);
    EXPECT_EQ(state.text(1005), "x=y");
    // Entry 8 opens with 1008 checked. A radio takes a bare id and refuses a value.
    PanelState radios(demo_entry(8));
    EXPECT_EQ(radios.apply("1007=1"), R::wrong_kind);
    EXPECT_TRUE(radios.is_checked(1008));
    EXPECT_EQ(radios.apply("1007"), R::ok);
    EXPECT_FALSE(radios.is_checked(1008)) << "checking one button unchecks its partner";
}

// ASCII passes through unchanged, and Chinese text becomes two-byte GBK codes.
TEST(Families, GbkConversion) {
    EXPECT_EQ(to_gbk("CLK_DeInit();\r\n"), "CLK_DeInit();\r\n");
    EXPECT_EQ(to_gbk("//返回值："), "//\xB7\xB5\xBB\xD8\xD6\xB5\xA3\xBA");
    // The four-byte UTF-8 sequence stands for one character that is two UTF-16 units, so it
    // becomes two '?'.
    EXPECT_EQ(to_gbk("a\xF0\x9F\x98\x80z"), "a??z") << "outside the basic plane: one '?' per UTF-16 unit, as Windows writes it";
}

}  // namespace
}  // namespace tavrelo
