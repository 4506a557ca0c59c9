// Arguments as firmware writes them: several items OR-ed together, values
// typed into a choice box, casts to the parameter's type; and the typed panel
// view they are read through.
#include <gtest/gtest.h>

#include <random>

#include "app/win/entry_resources.h"
#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/layout.h"
#include "catalogue/panel_state.h"

namespace tavrelo {
namespace {

// Two port items with display text only; the default-case snippet shows a row without a token
// writing its display text, so `GPIOA` is both what is shown and what is written.
constexpr Choice ports[] = {{"GPIOA"}, {"GPIOB"}};
constexpr ChoiceList port_list{ports};
// Display texts differ from tokens here, so the cases can check that a typed display text (`1005:=
// 引脚4 `) and a typed token both resolve to the same item, which writes its token.
constexpr Choice pins[] = {{"引脚0", "DEMO_PIN_0"}, {"引脚4", "DEMO_PIN_4"}, {"引脚5", "DEMO_PIN_5"}};
constexpr ChoiceList pin_list{pins};
// Rule-made list of four items, 0x00 to 0x03; with token_is_display the token equals the display
// text, e.g. index 3 gives "0x03" for both. A typed 9 matches no item and is written verbatim.
constexpr ChoiceList value_list{NumberRule{.count = 4, .radix = Radix::hex, .width = 2, .display_prefix = "0x",
                                           .token_is_display = true}};

// Position 1 (DEMO_Init) has four groups: port box 1004, combinable pin box 1005, value box 1006
// and an on/off radio pair defaulting to off, written as DISABLE. Position 2 (DEMO_Write) has a
// prototype whose parameters can't be listed, a single-pick pin box 1004, a label and a text field
// 1005 starting at "0x00".
constexpr Record records[] = {
    entry("初始化", "DEMO_Init"),
        prototype("void DEMO_Init(DEMO_TypeDef* Port,\n               DEMO_Pin_TypeDef Pin, u8 Value,\n"
                  "               FunctionalState NewState);"),
        description("d"),
        group("参数1"), choice(1004, port_list),
        group("参数2"), choice(1005, pin_list, combinable),
        group("参数3"), choice(1006, value_list),
        group("参数4"), on_off(off), returns("r"),
        call(),
    entry("单选", "DEMO_Write"), prototype("void DEMO_Write(...);"), description("d"),
        group("参数1"), choice(1004, pin_list), label("说明"), text_field(1005, "0x00"), returns("r"),
        call(),
};
// Entries are reached by 1-based position: demo.entry(1) is DEMO_Init and demo.entry(2) is
// DEMO_Write.
const Module demo{"演示", "DEMO", records};

// Builds a fresh panel state for the entry, applies the settings in order, then renders the call
// with the given Settings (casts off by default).
std::string snippet(int position, std::initializer_list<std::string_view> settings, Settings with = {}) {
    // Dereferences without a check, so the position must exist in demo.
    const Entry entry = *demo.entry(position);
    PanelState state(entry);
    // EXPECT rather than ASSERT: a refused setting is reported with its text, and the snippet is
    // still built from whatever state is left.
    for (auto setting : settings) EXPECT_EQ(state.apply(setting), PanelState::Result::ok) << setting;
    return build_snippet(entry, state, with);
}

TEST(Arguments, PicksTypedValuesAndCasts) {
    const Settings casts{.casts = true};
    struct Case {
        int position;
        std::initializer_list<std::string_view> settings;
        Settings with;
        const char* expected;
    };
    // Pick rules traced: "1005=2" takes place 2 (0-based), DEMO_PIN_5. Several picks are written
    // in list order and deduplicated, so "2|1|2" gives DEMO_PIN_4 | DEMO_PIN_5. An empty typed
    // value falls back to the default item 0. Line breaks in typed text are dropped ("a\nb\r"
    // gives ab). A cast around several picks is parenthesised.
    const Case cases[] = {
        {1, {}, {}, "DEMO_Init(GPIOA, DEMO_PIN_0, 0x00, DISABLE);\r\n"},
        {1, {"1005=2"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_5, 0x00, DISABLE);\r\n"},
        {1, {"1005=DEMO_PIN_5|DEMO_PIN_4"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_4 | DEMO_PIN_5, 0x00, DISABLE);\r\n"},
        {1, {"1005=2|1|2"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_4 | DEMO_PIN_5, 0x00, DISABLE);\r\n"},
        {1, {"1004=GPIOB", "1006=0x03"}, {}, "DEMO_Init(GPIOB, DEMO_PIN_0, 0x03, DISABLE);\r\n"},
        // Typed: verbatim unless it spells an item's display text or token.
        {1, {"1005:=LED_PIN"}, {}, "DEMO_Init(GPIOA, LED_PIN, 0x00, DISABLE);\r\n"},
        {1, {"1005:=  引脚4 "}, {}, "DEMO_Init(GPIOA, DEMO_PIN_4, 0x00, DISABLE);\r\n"},
        {1, {"1005:=DEMO_PIN_5"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_5, 0x00, DISABLE);\r\n"},
        {1, {"1005:="}, {}, "DEMO_Init(GPIOA, DEMO_PIN_0, 0x00, DISABLE);\r\n"},
        // A typed number that an item's text holds selects that item.
        {1, {"1006:=0"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_0, 0x00, DISABLE);\r\n"},
        {1, {"1006:=3"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_0, 0x03, DISABLE);\r\n"},
        {1, {"1006:=9"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_0, 9, DISABLE);\r\n"},
        {1, {"1005:=4"}, {}, "DEMO_Init(GPIOA, DEMO_PIN_4, 0x00, DISABLE);\r\n"},
        {1, {"1005:=\"a, b\""}, {}, "DEMO_Init(GPIOA, \"a, b\", 0x00, DISABLE);\r\n"},
        {1, {"1005:=a\nb\r"}, {}, "DEMO_Init(GPIOA, ab, 0x00, DISABLE);\r\n"},
        // Casts name enum parameters only: not the port pointer, not u8.
        {1, {}, casts, "DEMO_Init(GPIOA, (DEMO_Pin_TypeDef)DEMO_PIN_0, 0x00, DISABLE);\r\n"},
        {1, {"1005=1|2"}, casts, "DEMO_Init(GPIOA, (DEMO_Pin_TypeDef)(DEMO_PIN_4 | DEMO_PIN_5), 0x00, DISABLE);\r\n"},
        {1, {"1005:=LED_PIN"}, casts, "DEMO_Init(GPIOA, LED_PIN, 0x00, DISABLE);\r\n"},
        // A prototype that does not list its parameters names no type.
        {2, {"1004=1"}, casts, "DEMO_Write(DEMO_PIN_4, 0x00);\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(snippet(c.position, c.settings, c.with), c.expected);
}

// Runs the same rules against catalogue entries rather than the local demo module.
TEST(Arguments, TheLibraryCallsUsersWrite) {
    // find looks up by function name; the dereference assumes the function is present.
    const Entry gpio_init = *catalogue().find("GPIO_Init");
    const Entry reload = *catalogue().find("IWDG_SetReload");
    struct Case {
        // Holds the entry by reference; gpio_init and reload are locals that outlive the loop
        // below.
        const Entry& entry;
        std::initializer_list<std::string_view> settings;
        Settings with;
        const char* expected;
    };
    // For GPIO_Init the pin list's places match the pin numbers, so "4|5" writes GPIO_PIN_4 |
    // GPIO_PIN_5; IWDG_SetReload's box accepts "0xFF" as an item text and defaults to 0x00.
    const Case cases[] = {
        {gpio_init, {"1005=GPIO_PIN_4|GPIO_PIN_5"}, {}, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        {gpio_init, {"1005:=LED_PIN"}, {}, "GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        // The mode is an enum too, but takes one value: no cast.
        {gpio_init, {"1005=4|5"}, {.casts = true},
         "GPIO_Init(GPIOA, (GPIO_Pin_TypeDef)(GPIO_PIN_4 | GPIO_PIN_5), GPIO_MODE_IN_FL_NO_IT);\r\n"},
        {reload, {"1004=0xFF"}, {}, "IWDG_SetReload(0xFF);\r\n"},
        {reload, {}, {}, "IWDG_SetReload(0x00);\r\n"},
    };
    for (const Case& c : cases) {
        PanelState state(c.entry);
        // ASSERT here: a refused setting ends the whole test, since the expected snippet would be
        // meaningless.
        for (auto setting : c.settings) ASSERT_EQ(state.apply(setting), PanelState::Result::ok) << setting;
        EXPECT_EQ(build_snippet(c.entry, state, c.with), c.expected);
    }
}

// Refusal codes, checked against DEMO_Write, whose box 1004 is a three-item single-pick list and
// whose 1005 is a text field.
TEST(Arguments, SettingsThatDoNotFitAreRefused) {
    using R = PanelState::Result;
    // One state takes every setting in turn; only the returned code is compared.
    PanelState state(*demo.entry(2));
    // "1004=3" is out_of_range because places run 0 to 2. A trailing "|" leaves an empty piece
    // that names no item. Typed values may be up to 64 characters: 64 is ok, 65 is too_long. ":="
    // on the text field 1005 is wrong_kind. 1003 is no control of this entry, and ":=" with no
    // control before it cannot be parsed at all.
    const std::pair<std::string, R> cases[] = {
        {"1004=0|1", R::not_combinable},
        {"1004=DEMO_PIN_9", R::no_such_item},
        {"1004=3", R::out_of_range},
        {"1004=0|", R::no_such_item},
        {"1004:=" + std::string(65, 'x'), R::too_long},
        {"1004:=" + std::string(64, 'x'), R::ok},
        {"1005:=x", R::wrong_kind},
        {"1003:=x", R::unknown_id},
        {":=x", R::bad_setting},
    };
    for (const auto& [setting, result] : cases) EXPECT_EQ(state.apply(setting), result) << setting;
}

// Values as the program writes them, and texts that arrive with control
// characters (a pasted escape sequence, a crafted link).
TEST(Arguments, ValuesAsWrittenAndTextsWithoutControlCharacters) {
    const Entry gpio_init = *catalogue().find("GPIO_Init");
    const Entry reload = *catalogue().find("TIM4_TimeBaseInit");
    // Looked up with Edition::v23 because that edition's I2C:12 lists OR-combined values as single
    // items.
    const Entry check_event = *find_entry(catalogue(), "I2C:12", Edition::v23);
    struct Case {
        const Entry& entry;
        std::string_view setting;
        int id;
        std::vector<int> picks;
        // Left empty when the setting must end as picks, with no typed value stored.
        std::string_view text = {};
    };
    // Blanks around "|" and around a whole setting are ignored, and a place and a token can be
    // mixed ("4 |GPIO_PIN_5"). On TIM4_TimeBaseInit's 1005, "=" stores text with no picks, and
    // only the characters listed in the expected text survive. A typed value with nothing left
    // after filtering leaves the default pick {0}.
    const Case cases[] = {
        {gpio_init, "1005=GPIO_PIN_4 | GPIO_PIN_5", 1005, {4, 5}},
        {gpio_init, "1005= 4 |GPIO_PIN_5 ", 1005, {4, 5}},
        // V2.3 lists OR-values as one item: the whole value is that item.
        {check_event, "1004=I2C_EVENT_SLAVE_BYTE_RECEIVED | I2C_FLAG_GENERALCALL", 1004, {14}},
        {check_event, "1004=I2C_EVENT_SLAVE_BYTE_TRANSMITTED | I2C_FLAG_GENERALCALL", 1004, {15}},
        {reload, "1005=a\x01" "b\x1b[31mc\x7f\xc2\x9b", 1005, {}, "ab[31mc"},
        {gpio_init, "1005:=LED\tPIN\xc2\x85", 1005, {}, "LEDPIN"},
        {gpio_init, "1005:=\x1b", 1005, {0}},  // nothing left: no typed value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Passes the entry's own edition so the V2.3 lists are the ones resolved against.
        PanelState state(c.entry, c.entry.edition());
        ASSERT_EQ(state.apply(c.setting), PanelState::Result::ok);
        EXPECT_EQ(state.picks(c.id), c.picks);
        EXPECT_EQ(state.text(c.id), c.text);
    }
    // A front end's own controls may hand over any text: the snippet drops
    // the control characters all the same.
    struct Raw final : ControlQueries {
        int selected_index(int) const override { return -1; }
        bool is_checked(int) const override { return false; }
        std::string text(int id) const override {
            // The length 5 keeps the embedded NUL, which the C-string constructor would stop at;
            // the string literal is split so that "12" is not read as part of the hex escape. The
            // expected snippet shows the NUL dropped as well.
            return id == 1004 ? std::string("L\x1b[2J\xc2\x9b" "ED") : std::string("0x\x00" "12", 5);
        }
    };
    // The overload taking raw control queries filters texts the same way PanelState does.
    EXPECT_EQ(build_snippet(reload, Raw()), "TIM4_TimeBaseInit(L[2JED, 0x12);\r\n");
}

// The command line's settings, read by the panel itself: controls named by
// id, parameter position or name, and bare words that only one control
// takes; and which control each setting sets, so two for one can be told.
TEST(Arguments, SettingsByNamePositionAndBareWord) {
    using R = PanelState::Result;
    const Entry gpio_init = *catalogue().find("GPIO_Init");
    const Entry it_config = *catalogue().find("I2C_ITConfig");
    const Entry tim4_base = *catalogue().find("TIM4_TimeBaseInit");
    const Entry awu_init = *catalogue().find("AWU_Init");
    struct Case {
        const Entry& entry;
        std::string_view setting;
        R result;
        // Zero where the setting names no control at all.
        int control;  // what control_of() answers
        std::string_view snippet = {};
    };
    // After an id or a position a number is a place: "1006=5" and "3=5" both give
    // GPIO_MODE_OUT_PP_LOW_FAST. After a name it must match a number in an item's text:
    // "TIM4_Prescaler=4" gives TIM4_PRESCALER_4, while "1004=4" takes place 4, TIM4_PRESCALER_16.
    // Names match regardless of case ("newstate"). A bare word is taken by the one control that
    // has it. A bare button id such as "1003" sets the pair reported as 1002, while a bare box id
    // is wrong_kind.
    const Case cases[] = {
        {gpio_init, "GPIO_Pin=GPIO_PIN_4|GPIO_PIN_5", R::ok, 1005,
         "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        // After an id or a position a number is the item's place; after a
        // name, the number the item's text holds.
        {gpio_init, "1006=5", R::ok, 1006, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n"},
        {gpio_init, "3=5", R::ok, 1006, "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n"},
        {gpio_init, "gpio_mode=5", R::no_such_item, 1006},
        {gpio_init, "GPIO_Pin=4|5", R::ok, 1005, "GPIO_Init(GPIOA, GPIO_PIN_4 | GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        {tim4_base, "TIM4_Prescaler=4", R::ok, 1004, "TIM4_TimeBaseInit(TIM4_PRESCALER_4, 0x00);\r\n"},
        {tim4_base, "TIM4_Prescaler=4分频", R::ok, 1004, "TIM4_TimeBaseInit(TIM4_PRESCALER_4, 0x00);\r\n"},
        {tim4_base, "1004=4", R::ok, 1004, "TIM4_TimeBaseInit(TIM4_PRESCALER_16, 0x00);\r\n"},
        {tim4_base, "TIM4_Prescaler=3", R::no_such_item, 1004},
        {awu_init, "AWU_TimeBase=1", R::ambiguous, 1004},  // "1 毫秒" and "1 秒"
        {awu_init, "AWU_TimeBase=0.5", R::no_such_item, 1004},
        {gpio_init, "1=GPIOC", R::ok, 1004, "GPIO_Init(GPIOC, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        {gpio_init, "GPIO_Pin:=LED_PIN", R::ok, 1005, "GPIO_Init(GPIOA, LED_PIN, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        {gpio_init, "GPIO_MODE_OUT_PP_LOW_FAST", R::ok, 1006,
         "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n"},
        {gpio_init, "GPIOD", R::ok, 1004, "GPIO_Init(GPIOD, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\r\n"},
        {gpio_init, "NOPE_PIN", R::bad_setting, 0},
        {gpio_init, "GPIO_Speed=1", R::bad_setting, 0},
        {gpio_init, "9=1", R::unknown_id, 0},
        {it_config, "NewState=DISABLE", R::ok, 1002, "I2C_ITConfig(I2C_IT_ERR, DISABLE);\r\n"},
        {it_config, "newstate=关闭", R::ok, 1002, "I2C_ITConfig(I2C_IT_ERR, DISABLE);\r\n"},
        {it_config, "disable", R::ok, 1002, "I2C_ITConfig(I2C_IT_ERR, DISABLE);\r\n"},
        {it_config, "1003", R::ok, 1002, "I2C_ITConfig(I2C_IT_ERR, DISABLE);\r\n"},
        {it_config, "NewState=maybe", R::wrong_kind, 0},
        {it_config, "I2C_IT_EVT|I2C_IT_BUF", R::ok, 1004, "I2C_ITConfig(I2C_IT_EVT | I2C_IT_BUF, ENABLE);\r\n"},
        {it_config, "1004", R::wrong_kind, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        PanelState state(c.entry);
        // Asked before apply, and answered even for settings that apply refuses (e.g.
        // "gpio_mode=5" still names 1006), so two settings aimed at one control can be detected.
        EXPECT_EQ(state.control_of(c.setting), c.control);
        EXPECT_EQ(state.apply(c.setting), c.result);
        // Cases with an empty snippet only check the result code.
        if (!c.snippet.empty()) EXPECT_EQ(build_snippet(c.entry, state), c.snippet);
    }
}

TEST(PanelView, GroupsControlsAndTheParametersTheyFill) {
    // The parameter type and name come from the prototype, even though it spans several lines.
    const PanelView view = panel_view(*demo.entry(1));
    ASSERT_EQ(view.groups.size(), 4u);
    EXPECT_EQ(view.groups[1].caption, "参数2");
    const auto& pins_box = std::get<ChoiceBox>(view.groups[1].controls.at(0));
    EXPECT_EQ(pins_box.id, 1005);
    EXPECT_TRUE(pins_box.combinable);
    EXPECT_EQ(pins_box.parameter.position, 2);
    EXPECT_EQ(pins_box.parameter.type, "DEMO_Pin_TypeDef");
    EXPECT_EQ(pins_box.parameter.name, "Pin");
    const auto& pair = std::get<RadioPair>(view.groups[3].controls.at(0));
    EXPECT_EQ(pair.parameter.name, "NewState");
    // Both ids of a radio pair resolve to the same RadioPair control, compared by address.
    EXPECT_EQ(view.control(1003), &view.groups[3].controls[0]) << "either button finds its pair";

    // DEMO_Write's "(...)" prototype yields no parameter, so its box carries an empty type.
    const PanelView elided = panel_view(*demo.entry(2));
    ASSERT_EQ(elided.groups.at(0).controls.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Label>(elided.groups[0].controls[1]));
    EXPECT_EQ(std::get<TextField>(elided.groups[0].controls[2]).initial, "0x00");
    EXPECT_EQ(std::get<ChoiceBox>(elided.groups[0].controls[0]).parameter.type, "");
}

TEST(PanelView, EveryPrototypeParameterMatchesItsArgument) {
    // Where a prototype lists its parameters, every control fills one of them.
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            // Entries whose prototype yields no parameter list are skipped, as DEMO_Write's would
            // be.
            const auto parameters = prototype_parameters(entry.prototype());
            if (parameters.empty()) continue;
            for (const Group& group : panel_view(entry).groups)
                for (const Control& control : group.controls) {
                    const Parameter* p = nullptr;
                    if (const auto* box = std::get_if<ChoiceBox>(&control)) p = &box->parameter;
                    if (const auto* field = std::get_if<TextField>(&control)) p = &field->parameter;
                    if (const auto* pair = std::get_if<RadioPair>(&control)) p = &pair->parameter;
                    // Labels fill no parameter and are skipped.
                    if (p == nullptr) continue;
                    EXPECT_FALSE(p->name.empty()) << entry.function() << " control " << control_id(control);
                }
        }
}

// Cross-checks the flat layout against the grouped panel view for every catalogue entry.
TEST(PanelView, LayoutItemsCarryTheirGroupCaptionAndDefault) {
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            const PanelView view = panel_view(entry);
            int controls = 0;
            for (const LayoutItem& item : layout_panel(entry).items) {
                // Items with a negative group belong to no group and have no caption to compare.
                if (item.group < 0) continue;
                // ASSERT before indexing view.groups, so a bad group index can't read past the
                // end.
                ASSERT_LT(item.group, static_cast<int>(view.groups.size())) << entry.function();
                EXPECT_EQ(item.caption, view.groups[item.group].caption) << entry.function();
                if (item.kind == LayoutItem::Kind::choice) {
                    const auto* box = std::get_if<ChoiceBox>(view.control(item.id));
                    ASSERT_NE(box, nullptr) << entry.function();
                    EXPECT_EQ(item.list, box->list);
                    EXPECT_EQ(item.default_index, box->default_index);
                    EXPECT_EQ(item.combinable, box->combinable);
                }
                // Each radio button is its own layout item, so a pair counts twice below.
                controls += item.kind == LayoutItem::Kind::choice || item.kind == LayoutItem::Kind::text_field ||
                            item.kind == LayoutItem::Kind::radio;
            }
            int expected = 0;
            for (const Group& group : view.groups)
                for (const Control& c : group.controls)
                    expected += std::holds_alternative<RadioPair>(c) ? 2 : !std::holds_alternative<Label>(c);
            EXPECT_EQ(controls, expected) << entry.function();
        }
}

// Several picks, typed values of every sort and casts, over the whole
// catalogue: every snippet stays whole and fits the block it is copied in.
class RandomArguments final : public ControlQueries {
public:
    // Keeps a reference to the test's generator, so successive queries and rounds draw from one
    // seeded sequence; the generator must outlive this object.
    explicit RandomArguments(std::mt19937& random) : random_(random) {}
    // Never selects a single index, so the arguments come from picks, checks and texts.
    int selected_index(int) const override { return -1; }
    // Calling the generator from a const method is allowed because the member is a reference.
    bool is_checked(int) const override { return random_() % 2 == 0; }
    std::vector<int> picks(int) const override {
        std::vector<int> picked;
        // Zero to three picks, each from -1 to 40, so duplicates, negative places and places past
        // a short list's end all occur.
        for (int n = random_() % 4; n > 0; --n) picked.push_back(std::uniform_int_distribution<int>(-1, 40)(random_));
        return picked;
    }
    std::string text(int) const override {
        // Covers the empty text, a value at the 64-character typed limit and one over it, quotes,
        // a long CJK run, an embedded CR LF and a multi-byte sequence.
        static const std::string texts[] = {
            "", "0", "LED_PIN", std::string(64, 'x'), std::string(70, '7'), "\"引号\" 'q'",
            "通道一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥", "a\r\nb", "\xEE\x80\x80",
        };
        return texts[random_() % std::size(texts)];
    }

private:
    std::mt19937& random_;
};

TEST(Arguments, AnyPicksTypedValuesAndCastsGiveWholeSnippetsThatFitTheirBlock) {
    // A fixed seed makes each run draw the same sequence, so a failure can be reproduced.
    std::mt19937 random(161616);
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module)
            for (int round = 0; round < 12; ++round) {
                // Casts are on for even rounds, six of each per entry.
                const std::string text = build_snippet(entry, RandomArguments(random), {.casts = round % 2 == 0});
                ASSERT_GE(text.size(), 2u);
                EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << entry.function();
                // A snippet must never hold a bare CR or LF, even when a typed text carries one
                // in.
                for (std::size_t i = 0; i < text.size(); ++i) {
                    if (text[i] == '\n') EXPECT_EQ(text[i - 1], '\r') << text;
                    if (text[i] == '\r') EXPECT_EQ(text[i + 1], '\n') << text;
                }
                const std::size_t gbk = to_gbk(text).size();
                // The block the snippet is copied into must hold its GBK bytes plus the
                // terminating NUL.
                EXPECT_GE(win::block_size(entry, gbk), gbk + 1);
                // Stops at the first failing entry so one fault doesn't flood the output.
                if (HasFailure()) return;
            }
}

}  // namespace
}  // namespace tavrelo
