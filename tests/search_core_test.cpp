// The search over a catalogue of two made-up modules, linked with the core
// alone: what matched, where to highlight it and the why text, on a fixture
// small enough to read whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/search.h"

namespace tavrelo {
namespace {

// Each item pairs a display text with a token, so DEMO_Init can be found by the Chinese option
// text ("推挽" gives the why text "选项 [推挽]输出") and by the identifier ("push_pull" gives "标识符
// DEMO_MODE_[PUSH_PULL]").
constexpr Choice modes[] = {{"推挽输出", "DEMO_MODE_PUSH_PULL"}, {"开漏输出", "DEMO_MODE_OPEN_DRAIN"}};
constexpr ChoiceList mode_list{modes};

constexpr Record demo_records[] = {
    entry("初始化演示端口", "DEMO_Init", {}),
    prototype("void DEMO_Init(DEMO_Mode_TypeDef Mode);"),
    description("按模式初始化演示端口"),
    group("参数1: 输出模式"), choice(1004, mode_list),
    returns("返回值：无"),
    call("DEMO_Init"),

    entry("写一个字节", "DEMO_WriteByte", {}),
    prototype("void DEMO_WriteByte(u8 Data);"),
    description("写一个字节到数据寄存器"),
    group("参数1: 数据"), text_field(1004, "0"),
    returns("返回值：无"),
    call("DEMO_WriteByte"),
};
// There is only one entry, and "时基" appears in both its label and its description, so "tick 时基"
// can match nothing but TICK_TimeBaseInit.
constexpr Record timer_records[] = {
    entry("初始化时基单元", "TICK_TimeBaseInit", {}),
    prototype("void TICK_TimeBaseInit(u8 Period);"),
    description("初始化时基单元"),
    group("参数1: 周期"), text_field(1004, "255"),
    returns("返回值：无"),
    call("TICK_TimeBaseInit"),
};
constexpr Module demo{"演示端口(DEMO)", "DEMO", demo_records};
constexpr Module tick{"节拍定时器(TICK)", "TICK", timer_records};
// The "init" case expects DEMO_Init before TICK_TimeBaseInit, which is the order of the modules
// listed here; both names only contain "init".
constexpr const Module* fixture_modules[] = {&demo, &tick};
// Only these two modules are in the catalogue, so names from the program's own catalogue, such as
// GPIO_Init, must find nothing.
constexpr Catalogue fixture{"Fixture", {"关于"}, fixture_modules};

// Only each hit's function name is kept, in hit order, so a comparison checks the order as well as
// which entries were found; an empty vector means no hit.
std::vector<std::string> functions(std::string_view query) {
    std::vector<std::string> names;
    for (const SearchHit& hit : search(fixture, query)) names.emplace_back(hit.entry.function());
    return names;
}

// The matched runs of the hit's label, in brackets.
std::string highlighted(const SearchHit& hit) {
    // The label is the entry label, two spaces, then the function name, as in the expected strings
    // below; the ranges from label_ranges are offsets into this joined text, so one hit can mark
    // runs in both halves.
    const std::string label = std::string(hit.entry.label()) + "  " + std::string(hit.entry.function());
    std::string out;
    const auto runs = split_at_ranges(label, label_ranges(hit));
    // Runs alternate between unmatched and matched, starting with an unmatched run that may be
    // empty, so the odd indexes are the matches: "abcdef" with {0,2},{4,5} gives "", "ab", "cd",
    // "e", "f", written as "[ab]cd[e]f".
    for (std::size_t i = 0; i < runs.size(); ++i) out += i % 2 ? "[" + std::string(runs[i]) + "]" : std::string(runs[i]);
    return out;
}

TEST(SearchOwnCatalogue, FindsInTheCatalogueItIsGiven) {
    // The query matches by initials: "demo" matches the whole DEMO, then w and b start the words
    // Write and Byte.
    EXPECT_EQ(functions("demowb"), std::vector<std::string>{"DEMO_WriteByte"});
    EXPECT_EQ(functions("推挽"), std::vector<std::string>{"DEMO_Init"});
    EXPECT_EQ(functions("tick 时基"), std::vector<std::string>{"TICK_TimeBaseInit"});
    // Both names hold "init" without starting with it.
    EXPECT_EQ(functions("init"), (std::vector<std::string>{"DEMO_Init", "TICK_TimeBaseInit"}));
    EXPECT_TRUE(functions("GPIO_Init").empty()) << "the program's own catalogue is not searched";
}

TEST(SearchOwnCatalogue, SaysWhatMatchedAndWhereToHighlightIt) {
    struct Case {
        std::string_view query;
        std::string highlighted;  // the first hit's label, matched runs in brackets
        std::string why;
    };
    // Each why text starts with the place that matched: 函数名, 标签, 选项, 标识符, 参数 or 模块. The
    // "DEMO_WriteByet" case, with two letters swapped, marks the whole name and adds a note to the
    // why text.
    const Case cases[] = {
        {"demowb", "写一个字节  [DEMO]_[W]rite[B]yte", "函数名 [DEMO]_[W]rite[B]yte"},
        {"字节 write", "写一个[字节]  DEMO_[Write]Byte", "标签 写一个[字节]；函数名 DEMO_[Write]Byte"},
        // Two words in one text are told in one part.
        {"tick base", "初始化时基单元  [TICK]_Time[Base]Init", "函数名 [TICK]_Time[Base]Init"},
        {"推挽", "初始化演示端口  DEMO_Init", "选项 [推挽]输出"},
        {"push_pull", "初始化演示端口  DEMO_Init", "标识符 DEMO_MODE_[PUSH_PULL]"},
        {"输出模式", "初始化演示端口  DEMO_Init", "参数 参数1: [输出模式]"},
        {"节拍", "初始化时基单元  TICK_TimeBaseInit", "模块 [节拍]定时器(TICK)"},
        {"DEMO_WriteByet", "写一个字节  [DEMO_WriteByte]", "函数名 [DEMO_WriteByte]（差一个字母）"},
        // Part of a Chinese character typed: the whole character is highlighted.
        {"写一\xe4", "[写一个]字节  DEMO_WriteByte", "标签 [写一个]字节"},
    };
    for (const Case& c : cases) {
        const auto hits = search(fixture, c.query);
        // ASSERT stops this test on an empty result, so hits[0] is never read past the end; only
        // the first hit of each case is checked.
        ASSERT_FALSE(hits.empty()) << c.query;
        EXPECT_EQ(highlighted(hits[0]), c.highlighted) << c.query;
        EXPECT_EQ(why_text(hits[0]), c.why) << c.query;
    }
}

TEST(SearchOwnCatalogue, SplitsATextAtItsRanges) {
    using Runs = std::vector<std::string_view>;
    // Ranges are half-open byte offsets: {0,2} covers "ab" and {4,5} covers "e". A range at 0
    // gives the empty leading run, and the text after the last range is a run of its own.
    EXPECT_EQ(split_at_ranges("abcdef", {{0, 2}, {4, 5}}), (Runs{"", "ab", "cd", "e", "f"}));
    EXPECT_EQ(split_at_ranges("abc", {}), (Runs{"abc"}));
    // A range that reaches the end of the text ends the list, with no empty run after "bc".
    EXPECT_EQ(split_at_ranges("abc", {{1, 3}}), (Runs{"a", "bc"}));
}

}  // namespace
}  // namespace tavrelo
