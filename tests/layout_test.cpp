#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "catalogue/edition.h"
#include "catalogue/layout.h"

namespace tavrelo {
namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The common panel: a switch as the only control.
TEST(Layout, SwitchPanelUsesTheCommonPlaces) {
    const auto layout = layout_panel(*catalogue().find("CLK:2"));
    const auto& items = layout.items;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].text, "void CLK_HSECmd(FunctionalState NewState);");
    EXPECT_EQ(items[0].rect.x, 7);
    EXPECT_EQ(items[0].rect.y, 7);
    EXPECT_EQ(items[1].rect.y, 25) << "description";
    const LayoutItem& group = items[2];
    EXPECT_EQ(group.kind, LayoutItem::Kind::group_box);
    EXPECT_EQ((std::array{group.rect.x, group.rect.y, group.rect.width, group.rect.height}),
              (std::array{7, 43, 275, 31}));
    const LayoutItem &on = items[3], &off = items[4];
    EXPECT_EQ((std::array{on.id, on.rect.x, on.rect.y, on.rect.width, on.rect.height}),
              (std::array{1002, 15, 57, 35, 12}));
    EXPECT_EQ((std::array{off.id, off.rect.x, off.rect.y}), (std::array{1003, 60, 57}));
    EXPECT_TRUE(on.starts_group);
    EXPECT_TRUE(off.checked);
    EXPECT_EQ(items[5].text, "返回值：无");
    EXPECT_EQ(items[5].rect.y, 82);
    EXPECT_EQ(items[6].kind, LayoutItem::Kind::button);
    EXPECT_EQ(items[6].id, 1);
    EXPECT_EQ((std::array{items[6].rect.x, items[6].rect.y, items[6].rect.width, items[6].rect.height}),
              (std::array{231, 195, 51, 30}));
}

// Every panel of the catalogue fits its frame, keeps its controls apart and
// leaves the Copy button free.
TEST(Layout, EveryPanelFitsItsFrame) {
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            SCOPED_TRACE(std::string(module->name) + ":" + std::to_string(entry.position()));
            const auto items = layout_panel(entry).items;
            std::vector<Rect> controls;
            for (const LayoutItem& item : items) {
                Rect r = item.rect;
                if (item.kind == LayoutItem::Kind::choice) r.height = 14;  // the closed box; its list drops down
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.right(), PanelLayout::width) << item.text;
                EXPECT_LE(r.bottom(), PanelLayout::height) << item.text;
                if (item.kind != LayoutItem::Kind::button && item.kind != LayoutItem::Kind::text) {
                    EXPECT_FALSE(overlaps(r, copy_button_rect)) << "covers the Copy button: " << item.text;
                }
                if (item.kind == LayoutItem::Kind::radio || item.kind == LayoutItem::Kind::choice ||
                    item.kind == LayoutItem::Kind::text_field) {
                    for (const Rect& other : controls) {
                        EXPECT_FALSE(overlaps(r, other)) << "control " << item.id;
                    }
                    controls.push_back(r);
                }
            }
        }
}

// Every group's caption shows whole in its box, in both editions and on the
// dense panels too (a group then takes more than one column, or its caption
// two lines), measured in the panel font's dialog units with the box's frame
// beside the caption; the controls start below the caption's last line.
TEST(Layout, EveryGroupCaptionFits) {
    for (const Edition edition : {Edition::classic, Edition::v23})
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, edition)) {
                SCOPED_TRACE(std::string(module->name) + ":" + std::to_string(entry.position()) + " " +
                             std::string(edition.name()));
                const PanelLayout layout = layout_panel(panel_view(entry, {.edition = edition}));
                for (const LayoutItem& box : layout.items) {
                    if (box.kind != LayoutItem::Kind::group_box) continue;
                    const auto lines = caption_lines(box);
                    std::string joined;
                    for (std::string_view line : lines) {
                        EXPECT_LE(text_width(line) + 8, box.rect.width) << line;
                        joined += line;
                    }
                    EXPECT_EQ(joined, box.text);
                    for (const LayoutItem& control : layout.items) {
                        if (control.kind != LayoutItem::Kind::group_box && control.group == box.group) {
                            EXPECT_GE(control.rect.y, box.rect.y + 8 * static_cast<int>(lines.size()) + 1) << box.text;
                        }
                    }
                }
            }
}

// A caption too long for its group goes on a second line: after its colon
// where both lines then fit, else after the last character that fits; the
// group grows by a line. CAN_FilterInit's twelve groups under its long
// prototype are the catalogue's case.
TEST(Layout, LongCaptionWrapsOntoASecondLine) {
    const auto lines_of = [](const PanelLayout& layout) {
        std::vector<std::vector<std::string_view>> lines;
        for (const LayoutItem& item : layout.items)
            if (item.kind == LayoutItem::Kind::group_box) lines.push_back(caption_lines(item));
        return lines;
    };
    const auto can = layout_panel(*catalogue().find("CAN:3"));
    const auto lines = lines_of(can);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], (std::vector<std::string_view>{"参数1：", "过滤器编号"}));
    EXPECT_EQ(lines[1], (std::vector<std::string_view>{"参数2：状态"}));
    EXPECT_EQ(lines[2], (std::vector<std::string_view>{"参数3：", "过滤模式"}));
    EXPECT_EQ(lines[3], (std::vector<std::string_view>{"参数4：过滤", "器位宽设置"}));
    EXPECT_EQ(lines[4], (std::vector<std::string_view>{"5:ID1"}));
    const auto box = [&](int group) {
        return *std::find_if(can.items.begin(), can.items.end(), [&](const LayoutItem& item) {
            return item.kind == LayoutItem::Kind::group_box && item.group == group;
        });
    };
    EXPECT_EQ(box(0).rect.height, box(4).rect.height + 8) << "a wrapped caption's group is a line taller";

    // One group under a caption wider than the whole panel.
    const std::string exes(55, 'x'), thirty_ideographs = [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "过";
        return s;
    }();
    const struct {
        std::string caption;
        std::vector<std::string> lines;
    } cases[] = {
        {"参数1：" + thirty_ideographs, {"参数1：", thirty_ideographs}},
        {thirty_ideographs + "过滤器模式", {thirty_ideographs + "过滤器", "模式"}},
        {"Parameter 1: " + exes + " tail", {"Parameter 1: ", exes + " tail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        PanelView view;
        view.groups.push_back({c.caption, {Label{"x"}}});
        view.pieces.push_back({PanelPiece::Role::group, c.caption, 0});
        const auto got = lines_of(layout_panel(view));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(std::vector<std::string>(got[0].begin(), got[0].end()), c.lines);
    }
}

// The panel states how many columns each run of its groups takes, for a
// front end that arranges the groups itself: a run is every group between
// two texts, and takes the columns its groups fill, spanned ones included.
TEST(Layout, ColumnRunsAsLaidOut) {
    const struct {
        const char* entry;
        std::vector<ColumnRun> runs;
    } cases[] = {
        {"CLK:1", {}},                // 参数：无
        {"CLK:2", {{2, 3, 1}}},       // one switch
        {"GPIO:2", {{2, 5, 1}}},      // three groups one under another
        {"TIM1:3", {{2, 10, 2}}},
        {"CAN:3", {{2, 14, 5}}},      // twelve groups, three captions on two lines
        {"UART1:2", {{2, 8, 3}}},     // groups spanning two of three columns, the last row side by side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(column_runs(panel_view(*catalogue().find(c.entry))), c.runs);
    }

    // Groups, a note, a group: two runs.
    PanelView view;
    for (const char* caption : {"a", "b"}) {
        view.pieces.push_back({PanelPiece::Role::group, caption, static_cast<int>(view.groups.size())});
        view.groups.push_back({caption, {Label{"x"}}});
    }
    view.pieces.push_back({PanelPiece::Role::note, "note"});
    view.pieces.push_back({PanelPiece::Role::group, "c", 2});
    view.groups.push_back({"c", {Label{"x"}}});
    EXPECT_EQ(column_runs(view), (std::vector<ColumnRun>{{0, 2, 1}, {3, 4, 1}}));

    // Every panel: the runs are its runs of groups, and each takes at least
    // as many columns as it has groups side by side.
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            SCOPED_TRACE(std::string(module->name) + ":" + std::to_string(entry.position()));
            const PanelView view = panel_view(entry);
            const PanelLayout layout = layout_panel(view);
            std::size_t next = 0;
            for (const ColumnRun& run : layout.runs) {
                while (next < run.first) EXPECT_NE(view.pieces[next++].role, PanelPiece::Role::group);
                for (; next < run.end; ++next) EXPECT_EQ(view.pieces[next].role, PanelPiece::Role::group);
                EXPECT_TRUE(next == view.pieces.size() || view.pieces[next].role != PanelPiece::Role::group);
                std::multiset<int> rows;
                for (const LayoutItem& item : layout.items)
                    if (item.kind == LayoutItem::Kind::group_box && item.piece >= static_cast<int>(run.first) &&
                        item.piece < static_cast<int>(run.end))
                        rows.insert(item.rect.y);
                for (int y : rows) EXPECT_LE(static_cast<int>(rows.count(y)), run.columns);
            }
            while (next < view.pieces.size()) EXPECT_NE(view.pieces[next++].role, PanelPiece::Role::group);
            EXPECT_EQ(column_runs(view), layout.runs);
        }
}

// The view tells each piece's role, in display order, so a front end never
// compares texts: notes stand where the panel shows them, among the groups
// or after the return line, and the note of an absent function after the
// description.
TEST(PanelView, PiecesInDisplayOrderWithTheirRoles) {
    using R = PanelPiece::Role;
    const Settings v23{.edition = Edition::v23};
    const struct {
        const char* entry;
        Settings settings;
        std::vector<R> roles;
    } cases[] = {
        {"CLK:1", {}, {R::prototype, R::description, R::params_line, R::returns}},
        {"CLK:12", {}, {R::prototype, R::description, R::group, R::note, R::returns}},
        {"ADC1:18", {}, {R::prototype, R::description, R::group, R::returns, R::note, R::note}},
        {"CLK:16", v23, {R::prototype, R::description, R::note, R::group, R::returns}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const PanelView view = panel_view(*catalogue().find(c.entry), c.settings);
        std::vector<R> roles;
        for (const PanelPiece& piece : view.pieces) roles.push_back(piece.role);
        EXPECT_EQ(roles, c.roles);
    }
    const PanelView absent = panel_view(*catalogue().find("CLK:16"), v23);
    EXPECT_EQ(absent.pieces[2].text, absent_function_note);
    const PanelView note = panel_view(*catalogue().find("CLK:12"));
    EXPECT_EQ(note.pieces[2].group, 0);
    EXPECT_EQ(note.pieces[2].text, note.groups[0].caption);
}

// Every laid-out item names the piece it draws, with that piece's role and
// text, and the pieces come in the layout's order, in both editions.
TEST(Layout, EveryItemDrawsItsPieceInOrder) {
    for (const Edition edition : {Edition::classic, Edition::v23})
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, edition)) {
                SCOPED_TRACE(std::string(module->name) + ":" + std::to_string(entry.position()));
                const PanelView view = panel_view(entry, {.edition = edition});
                int last = -1;
                for (const LayoutItem& item : layout_panel(view).items) {
                    if (item.kind == LayoutItem::Kind::button) continue;
                    ASSERT_GE(item.piece, last);
                    ASSERT_LT(item.piece, static_cast<int>(view.pieces.size()));
                    last = item.piece;
                    const PanelPiece& piece = view.pieces[static_cast<std::size_t>(item.piece)];
                    EXPECT_EQ(item.role, piece.role);
                    EXPECT_EQ(item.group, piece.group);
                    if (item.group < 0) {
                        EXPECT_EQ(item.text, piece.text);
                    }
                }
                EXPECT_EQ(last + 1, static_cast<int>(view.pieces.size())) << "every piece drawn";
            }
}

TEST(Layout, TextWidthCountsFullWidthCharactersTwice) {
    EXPECT_EQ(text_width("ADC1"), 16);
    EXPECT_EQ(text_width("参数1: "), 8 * 2 + 4 * 3);
}

}  // namespace
}  // namespace tavrelo
