// Invariants that every entry of the catalogue keeps, whichever module it is in.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/win/entry_resources.h"
#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/panel_state.h"

namespace tavrelo {
namespace {

// Visits every entry of every module in catalogue order, with a trace naming module, position and
// function attached to any failure raised inside visit.
template <typename Visit>
void for_each_entry(Visit visit) {
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            SCOPED_TRACE(std::string(module->name) + ":" + std::to_string(entry.position()) + " " +
                         std::string(entry.function()));
            visit(entry);
        }
}

// Linear scan of the entry's panel records for any record of the given kind.
bool panel_has(const Entry& entry, RecordKind kind) {
    for (const Record& r : entry.panel())
        if (r.kind == kind) return true;
    return false;
}

bool has_text_field(const Entry& entry) { return panel_has(entry, RecordKind::text_field); }

// Every line ends with CR LF: no bare CR, no bare LF, and the text ends with one.
void expect_crlf_lines(const std::string& text) {
    // An ASSERT in a void helper returns only from the helper; the caller's test goes on.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Index bounds are checked here so a text that starts with LF or ends with CR is reported,
        // not read past.
        if (text[i] == '\n') { EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i; }
        if (text[i] == '\r') { EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i; }
    }
}

TEST(Catalogue, TreeOrderAndLabels) {
    const Catalogue& c = catalogue();
    EXPECT_EQ(c.title, "Tavrelo v1.0 By Korvane");
    EXPECT_EQ(c.about.label, "关于Tavrelo");
    const std::pair<const char*, const char*> expected[] = {
        {"时钟管理", "CLK"},
        {"通用输入输出端口(GPIO)", "GPIO"},
        {"模拟/数字转换器1(ADC1)", "ADC1"},
        {"模拟/数字转换器2(ADC2)", "ADC2"},
        {"自动唤醒(AWU)", "AWU"},
        {"蜂鸣器(BEEP)", "BEEP"},
        {"控制器局域网(CAN)", "CAN"},
        {"外部中断管理(EXTI)", "EXTI"},
        {"FLASH与EEPROM", "FLASH"},
        {"芯片间总线接口(IIC)", "I2C"},
        {"中断控制器(ITC)", "ITC"},
        {"独立看门狗(IWDG)", "IWDG"},
        {"复位(RST)", "RST"},
        {"串行外设接口(SPI)", "SPI"},
        {"定时器1(TIM1)", "TIM1"},
        {"定时器2(TIM2)", "TIM2"},
        {"定时器3(TIM3)", "TIM3"},
        {"定时器4(TIM4)", "TIM4"},
        {"定时器5(TIM5)", "TIM5"},
        {"定时器6(TIM6)", "TIM6"},
        {"通用异步收发器1(UART1)", "UART1"},
        {"通用异步收发器2(UART2)", "UART2"},
        {"通用异步收发器3(UART3)", "UART3"},
        {"窗口看门狗(WWDG)", "WWDG"},
    };
    // ASSERT before the loop so a shorter module list can't be indexed past its end.
    ASSERT_EQ(c.modules.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(c.modules[i]->label, expected[i].first);
        EXPECT_EQ(c.modules[i]->name, expected[i].second);
    }
}

// Every module holds exactly the library's entry count: 505 functions.
TEST(Catalogue, ModulesHoldTheirEntryCount) {
    const std::pair<const char*, int> counts[] = {
        {"CLK", 24},  {"GPIO", 10}, {"ADC1", 21}, {"ADC2", 14}, {"AWU", 7},    {"BEEP", 4},
        {"CAN", 30},  {"EXTI", 5},  {"FLASH", 20}, {"I2C", 19}, {"ITC", 5},    {"IWDG", 5},
        {"RST", 2},   {"SPI", 17},  {"TIM1", 74}, {"TIM2", 45}, {"TIM3", 38},  {"TIM4", 18},
        {"TIM5", 49}, {"TIM6", 23}, {"UART1", 25}, {"UART2", 26}, {"UART3", 19}, {"WWDG", 5},
    };
    // The per-module counts must add up to 505, and the catalogue's own count must agree.
    int total = 0;
    for (auto [name, count] : counts) {
        EXPECT_EQ(catalogue().module(name)->size(), count) << name;
        total += count;
    }
    EXPECT_EQ(total, 505);
    EXPECT_EQ(catalogue().entry_count(), 505);
}

TEST(Catalogue, FindsEntriesByPositionAndFunction) {
    // Positions are 1-based within a module: CLK:9 is the ninth CLK entry.
    const auto ninth = catalogue().find("CLK:9");
    ASSERT_TRUE(ninth);
    EXPECT_EQ(ninth->label(), "启用或关闭指定的外设时钟");
    EXPECT_EQ(ninth->function(), "CLK_PeripheralClockConfig");
    EXPECT_EQ(catalogue().find("CLK_PeripheralClockConfig")->position(), 9);
    // Rejects position 0, a position past CLK's 24 entries, an empty or trailing-junk position, an
    // unknown module, an unknown function and the empty string.
    for (const char* bad : {"CLK:0", "CLK:25", "CLK:", "CLK:9x", "XYZ:1", "CLK_NoSuchFunction", ""})
        EXPECT_FALSE(catalogue().find(bad)) << bad;
}

// Each entry: its texts, exactly one snippet record last, and controls that
// the snippet can read.
TEST(Catalogue, EveryEntryIsWellFormed) {
    std::set<std::string> functions_seen;
    for_each_entry([&](const Entry& entry) {
        EXPECT_FALSE(entry.label().empty());
        EXPECT_FALSE(entry.function().empty());
        EXPECT_FALSE(entry.prototype().empty());
        EXPECT_FALSE(entry.description().empty());
        EXPECT_FALSE(entry.returns().empty());
        EXPECT_GT(win::clipboard_block(entry), 0);
        // ASSERT inside the lambda ends the checks for this entry only; for_each_entry goes on to
        // the next.
        ASSERT_EQ(entry.panel().back().kind, RecordKind::snippet) << "the snippet record ends an entry";
        int snippets = 0, controls = 0;
        std::set<int> ids;
        for (const Record& r : entry.panel()) {
            snippets += r.kind == RecordKind::snippet;
            // A description set to the same_as_label marker is exempt; any other description must
            // not repeat the label.
            if (r.kind == RecordKind::description && r.text[0] != same_as_label) {
                EXPECT_NE(r.text[0], entry.label()) << "a description that repeats the label is left out";
            }
            // A radio record holds its two button ids in numbers 0 and 1; numbers 2 (checked) and
            // 3 (on) must each name one of those two.
            if (r.kind == RecordKind::radio) {
                controls++;
                EXPECT_TRUE(ids.insert(r.number[0]).second) << "id " << r.number[0] << " twice";
                EXPECT_TRUE(ids.insert(r.number[1]).second) << "id " << r.number[1] << " twice";
                EXPECT_TRUE(r.number[2] == r.number[0] || r.number[2] == r.number[1]) << "checked id of the pair";
                EXPECT_TRUE(r.number[3] == r.number[0] || r.number[3] == r.number[1]) << "on id of the pair";
            } else if (r.kind == RecordKind::choice || r.kind == RecordKind::text_field) {
                controls++;
                EXPECT_TRUE(ids.insert(r.number[0]).second) << "id " << r.number[0] << " twice";
                // Choice and text-field ids start at 1002; ids must be unique across the whole
                // panel, radio ids included.
                EXPECT_GE(r.number[0], 1002);
            }
            if (r.kind == RecordKind::choice) {
                ASSERT_NE(r.list, nullptr);
                ASSERT_GT(r.list->size(), 0u);
                for (std::size_t i = 0; i < r.list->size(); ++i) {
                    EXPECT_FALSE(r.list->display(i).empty()) << "item " << i << " of list " << r.number[0];
                    EXPECT_FALSE(r.list->token(i).empty()) << "item " << i << " of list " << r.number[0];
                }
            }
        }
        EXPECT_EQ(snippets, 1);
        if (!entry.params_line().empty()) {
            EXPECT_EQ(controls, 0) << "a panel with a parameter line has no controls";
        }

        // When the snippet record gives its own argument text instead of the panel_arguments
        // marker, that text must differ from what the panel would produce.
        if (const char* given = entry.snippet()->text[1]; given != panel_arguments) {
            EXPECT_NE(given, arguments_from_panel(entry))
                << "explicit arguments are given only where the call differs from the panel";
        }
        // Walks the snippet template's ${...} pieces: a value piece must name a choice box or text
        // field, and a switch-word piece must name a radio button. A false return means the
        // template could not be parsed.
        const bool parsed = for_each_piece(snippet_template(entry), [&](const Piece& piece) {
            const Record* control = entry.control(piece.id);
            if (piece.kind == Piece::Kind::value) {
                ASSERT_NE(control, nullptr) << "${" << piece.id << "} names no control of the panel";
                EXPECT_TRUE(control->kind == RecordKind::choice || control->kind == RecordKind::text_field)
                    << "${" << piece.id << "} names a radio button";
            } else if (piece.kind == Piece::Kind::switch_word) {
                ASSERT_NE(control, nullptr) << "${" << piece.id << "?...} names no control of the panel";
                EXPECT_EQ(control->kind, RecordKind::radio) << "${" << piece.id << "?...} needs a radio button";
            }
        });
        EXPECT_TRUE(parsed) << "malformed ${...} in the snippet";
    });
}

// A token is written as it can be typed back: `snippet UART1:12
// UART1_WAKEUP_IDLELINE` finds what the default snippet writes.
TEST(Catalogue, NoTokenHasLeadingOrTrailingBlanks) {
    // Only space and tab count as blanks here; empty tokens are not checked by this test.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Both editions are checked, since V2.3 lists can hold tokens the classic lists don't.
    for (const Edition edition : {Edition::classic, Edition::v23})
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, edition))
                for (const Record& r : entry.panel()) {
                    if (r.kind != RecordKind::choice) continue;
                    for (std::size_t i = 0; i < r.list->size(); ++i) {
                        const std::string token = r.list->token(i);
                        EXPECT_FALSE(!token.empty() && (blank(token.front()) || blank(token.back())))
                            << module->name << ":" << entry.position() << " box " << r.number[0] << " item " << i
                            << " \"" << token << "\"";
                    }
                }
}

// The Windows program's template numbers (app/win): a module that numbers
// its templates in tree order has only the numbers out of its sequence
// listed; entries only V2.3 has, and modules without numbers, have none.
TEST(Catalogue, TemplateNumbersFollowTheirModulesSequence) {
    const struct {
        const char* entry;
        Edition edition;
        int template_id;
    } cases[] = {
        {"I2C:1", Edition::classic, 240}, {"I2C:19", Edition::classic, 258}, {"I2C:19", Edition::v23, 258},
        {"I2C:20", Edition::v23, win::no_template}, {"CAN:8", Edition::classic, 192}, {"CAN:9", Edition::classic, 145},
        {"CAN:10", Edition::classic, 194}, {"SPI:3", Edition::classic, 362}, {"CLK:1", Edition::classic, win::no_template},
        {"UART2:1", Edition::classic, 620}, {"TIM3:5", Edition::classic, 414},
    };
    for (const auto& c : cases) {
        const auto entry = find_entry(catalogue(), c.entry, c.edition);
        ASSERT_TRUE(entry) << c.entry;
        EXPECT_EQ(win::dialog_template(*entry), c.template_id) << c.entry << " " << edition_name(c.edition);
    }
}

TEST(Catalogue, DefaultSnippetsEndWithCrLfAndFitTheirBlock) {
    for_each_entry([](const Entry& entry) {
        // The untouched panel state gives the default snippet, which must fit the entry's own
        // block with its NUL.
        const std::string snippet = build_snippet(entry, PanelState(entry));
        expect_crlf_lines(snippet);
        EXPECT_LE(to_gbk(snippet).size() + 1, static_cast<std::size_t>(win::clipboard_block(entry)));
    });
}

// A long typed value can outgrow the entry's block: the block grows to hold
// the snippet and its NUL, and is the entry's own otherwise.
TEST(Catalogue, TheBlockGrowsWhenASnippetOutgrowsIt) {
    // CLK:11's own block is 49 bytes: 48 snippet bytes plus the NUL still fit (49), while 49 bytes
    // need 50 and 78 bytes need 79.
    const Entry clk = *catalogue().find("CLK:11");
    EXPECT_EQ(win::block_size(clk, 10), 49u);
    EXPECT_EQ(win::block_size(clk, 48), 49u);
    EXPECT_EQ(win::block_size(clk, 49), 50u);
    EXPECT_EQ(win::block_size(clk, 78), 79u);
}

// Control states a user (or a broken front end) can produce.
class RandomControls final : public ControlQueries {
public:
    explicit RandomControls(std::mt19937& random) : random_(random) {}
    // Ranges from -2 to 300, so negative and far-past-the-end selections are exercised.
    int selected_index(int) const override { return std::uniform_int_distribution<int>(-2, 300)(random_); }
    bool is_checked(int) const override { return random_() % 2 == 0; }
    std::string text(int) const override {
        static const std::vector<std::string> texts = {
            "",
            "0x00",
            "(u32)115200",
            std::string(24, 'F'),
            std::string(40, '7'),  // longer than a field holds: clipped to 24
            "通道一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅",  // 24 Chinese characters and more
            "can_data[0] + 0x7F",
        };
        return texts[random_() % texts.size()];
    }

private:
    std::mt19937& random_;
};

TEST(Catalogue, AnyControlStateGivesACompleteSnippetThatFitsItsBlock) {
    // A fixed seed keeps the random rounds reproducible.
    std::mt19937 random(20261213);
    for_each_entry([&](const Entry& entry) {
        // Typed text, in a field or a choice box's edit field, can make a snippet grow.
        const bool grows = has_text_field(entry) || panel_has(entry, RecordKind::choice);
        for (int round = 0; round < 25; ++round) {
            const std::string snippet = build_snippet(entry, RandomControls(random));
            expect_crlf_lines(snippet);
            const std::size_t gbk = to_gbk(snippet).size();
            EXPECT_GE(win::block_size(entry, gbk), gbk + 1);
            // Entries whose snippet cannot grow must fit the block fixed for them, not just the
            // grown one.
            if (!grows) { EXPECT_LE(gbk + 1, static_cast<std::size_t>(win::clipboard_block(entry))) << snippet; }
            // Ends the visit for this entry at the first failure; later entries are still visited.
            if (HasFailure()) return;
        }
    });
}

}  // namespace
}  // namespace tavrelo
