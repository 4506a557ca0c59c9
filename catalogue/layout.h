// Placement of a panel's items in dialog units, computed from the panel's
// view (panel_view.h), so that every front end draws the same panel.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "catalogue/panel_view.h"

namespace tavrelo {

struct Rect {
    int x, y, width, height;
    int bottom() const { return y + height; }
    int right() const { return x + width; }
};

struct LayoutItem {
    enum class Kind { text, group_box, radio, choice, text_field, button };
    Kind kind;
    int id = 0;                // 0 for texts and group boxes
    std::string_view text;     // caption, fixed text or a text field's initial text
    Rect rect;
    bool starts_group = false; // first radio button of a pair
    bool checked = false;      // radio button checked when the panel opens
    const ChoiceList* list = nullptr;  // a choice box's list
    int default_index = 0;     // a choice box's item selected when the panel opens
    bool combinable = false;   // a choice box whose items may be OR-ed together
    int group = -1;            // index of the item's group in the panel view; -1 outside the groups
    std::string_view caption;  // that group's caption
    int piece = -1;            // index of the view's piece the item draws; -1 for the Copy button
    PanelPiece::Role role = PanelPiece::Role::group;  // that piece's role, where there is one
    // A group box's caption too wide for the box goes on a second line from
    // this byte of `text`; 0: one line (see caption_lines).
    std::size_t line_break = 0;
};

// A run of group pieces side by side, [first, end) in the view's pieces,
// and how many columns it takes.
struct ColumnRun {
    std::size_t first, end;
    int columns;
    bool operator==(const ColumnRun&) const = default;
};

struct PanelLayout {
    static constexpr int width = 289, height = 232;  // every panel's frame
    static constexpr const char* font = "宋体";
    static constexpr int font_points = 9;
    std::vector<LayoutItem> items;  // top to bottom, in tab order
    std::vector<ColumnRun> runs;    // the runs of groups, top to bottom
};

inline constexpr Rect copy_button_rect{231, 195, 51, 30};

// The layout of `view`'s pieces, in their order.
PanelLayout layout_panel(const PanelView& view);
// The same for the entry as it is given (not moved to another edition).
PanelLayout layout_panel(const Entry& entry);

// The columns each run of `view`'s groups takes, as its layout places them,
// for a front end that arranges the groups itself.
std::vector<ColumnRun> column_runs(const PanelView& view);

// A group box's caption as it is drawn, line by line: one line, or two.
std::vector<std::string_view> caption_lines(const LayoutItem& item);

// Width in dialog units of one line of text in the panel font: half-width
// characters take 4 units, full-width characters 8.
int text_width(std::string_view utf8_line);

}  // namespace tavrelo
