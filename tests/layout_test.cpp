#include <gtest/gtest.h>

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

TEST(Layout, TextWidthCountsFullWidthCharactersTwice) {
    EXPECT_EQ(text_width("ADC1"), 16);
    EXPECT_EQ(text_width("参数1: "), 8 * 2 + 4 * 3);
}

}  // namespace
}  // namespace tavrelo
