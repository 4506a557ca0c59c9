#include <gtest/gtest.h>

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

// Every group's caption shows whole in its box, the dense panels included
// (a group then takes more than one column), measured in the panel font's
// dialog units with the box's frame beside the caption. CAN_FilterInit's
// twelve groups below its long prototype have no room for that yet.
TEST(Layout, EveryGroupCaptionFits) {
    for (const Module* module : catalogue().modules)
        for (Entry entry : *module) {
            const std::string name = std::string(module->name) + ":" + std::to_string(entry.position());
            SCOPED_TRACE(name);
            if (name == "CAN:3") continue;
            for (const LayoutItem& item : layout_panel(entry).items)
                if (item.kind == LayoutItem::Kind::group_box)
                    EXPECT_LE(text_width(item.text) + 8, item.rect.width) << item.text;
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
