#include "catalogue/layout.h"

#include <algorithm>

namespace tavrelo {
namespace {

constexpr int margin = 7;          // left edge of every fixed text and group
constexpr int full_width = 275;    // width of texts and single-column groups
constexpr int line_height = 8;     // the panel font's line
constexpr int group_inset = 8;     // from a group's side to its controls

// Vertical spacing; crowded panels use the compact one.
struct Spacing {
    int text_gap;      // below a text block
    int group_gap;     // between groups
    int group_top;     // from a group's top to its first row
    int group_bottom;  // below a group's last row
    int row_gap;       // between rows of controls in a group
    int control_gap;   // between controls on one row
    int radio_width;   // narrowest radio button
    int box_lead;      // a choice box or text field below its row's top
    int box_row;       // height of a row holding a box
    int edit_height;
};
constexpr Spacing normal{8, 6, 14, 5, 4, 10, 35, 1, 18, 14};
constexpr Spacing compact{4, 3, 11, 3, 2, 4, 30, 1, 16, 14};
constexpr Spacing dense{2, 2, 9, 2, 1, 4, 30, 0, 13, 12};
constexpr int radio_height = 12;
constexpr int box_height = 14, box_min_width = 125, box_list_height = 120;

int count_lines(std::string_view text, int width) {
    int lines = 0;
    while (true) {
        const auto end = text.find('\n');
        const int w = text_width(text.substr(0, end));
        lines += std::max(1, (w + width - 1) / width);
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

int widest_display(const ChoiceList& list) {
    int widest = 0;
    for (std::size_t i = 0; i < list.size(); ++i) widest = std::max(widest, text_width(list.display(i)));
    return widest;
}

// Width a group box needs to show `caption` on one line.
int caption_width(std::string_view caption) { return text_width(caption) + 8; }

bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Where a caption too wide for a box `width` units wide goes on to a second
// line: after its colon or a space where both lines then fit ("参数1：" over
// the parameter's name), else after the last character that fits; 0 where it
// fits on one line.
std::size_t caption_break(std::string_view caption, int width) {
    if (caption_width(caption) <= width) return 0;
    std::size_t at_word = 0, at_character = 0;
    for (std::size_t i = 1; i < caption.size(); ++i) {
        if (!starts_character(caption[i])) continue;
        const std::string_view first = caption.substr(0, i);
        if (caption_width(first) > width) break;
        at_character = i;
        if ((first.ends_with(":") || first.ends_with("：") || first.ends_with(" ")) &&
            caption_width(caption.substr(i)) <= width)
            at_word = i;
    }
    return at_word != 0 ? at_word : at_character;
}

// One group box and its controls, laid out at (0, 0) and moved into place;
// with `wrapping`, a caption too wide for the box takes two lines.
struct GroupBlock {
    std::vector<LayoutItem> items;  // group box first
    int height = 0;
};

GroupBlock layout_group(const Group& group, int width, const Spacing& spacing, bool wrapping) {
    GroupBlock block;
    LayoutItem box{LayoutItem::Kind::group_box, 0, group.caption, {0, 0, width, 0}};
    if (wrapping) box.line_break = caption_break(group.caption, width);
    block.items.push_back(box);
    const int left = group_inset, right = width - group_inset;
    int x = left, row_top = spacing.group_top + (box.line_break != 0 ? line_height : 0), row_height = 0;
    // Controls flow left to right and wrap; a box narrows to share a row
    // with its label when at least `min_w` is left.
    auto place = [&](LayoutItem item, int lead, int w, int h, int row_h, int min_w = 1 << 20) {
        if (x > left && x + w > right && right - x < min_w) {
            x = left;
            row_top += row_height + spacing.row_gap;
            row_height = 0;
        }
        w = std::min(w, right - x);
        item.rect = {x, row_top + lead, w, h};
        block.items.push_back(item);
        x += w + spacing.control_gap;
        row_height = std::max(row_height, row_h);
    };
    for (const Control& control : group.controls) {
        if (const auto* text = std::get_if<Label>(&control)) {
            place({LayoutItem::Kind::text, 0, text->text}, 3, text_width(text->text), 8, 12);
        } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
            for (int i = 0; i < 2; ++i) {
                const int w = std::max(spacing.radio_width, text_width(pair->captions[i]) + 14);
                place({LayoutItem::Kind::radio, pair->ids[i], pair->captions[i], {}, i == 0,
                       pair->checked == pair->ids[i]},
                      0, w, radio_height, radio_height);
            }
        } else if (const auto* box = std::get_if<ChoiceBox>(&control)) {
            const int w = std::clamp(widest_display(*box->list) + 24, box_min_width, right - left);
            LayoutItem item{LayoutItem::Kind::choice, box->id};
            item.list = box->list;
            item.default_index = box->default_index;
            item.combinable = box->combinable;
            place(item, spacing.box_lead, w, box_list_height, spacing.box_row, 40);
        } else if (const auto* field = std::get_if<TextField>(&control)) {
            place({LayoutItem::Kind::text_field, field->id, field->initial}, spacing.box_lead, box_min_width,
                  spacing.edit_height, spacing.box_row, 40);
        }
    }
    block.height = row_top + row_height + spacing.group_bottom;
    block.items.front().rect.height = block.height;
    return block;
}

// How the groups of a panel share its width: the first arrangement in which
// the whole panel fits its frame and leaves the Copy button free is used.
struct Arrangement {
    int columns;
    int width;  // of the whole run of groups
    Spacing spacing;
};
constexpr Arrangement arrangements[] = {
    {1, full_width, normal}, {1, 220, normal},  {2, full_width, normal}, {2, 220, normal},
    {1, 220, compact},       {2, 220, compact}, {3, full_width, compact}, {4, full_width, compact},
    {2, full_width, dense},  {3, full_width, dense}, {4, full_width, dense}, {5, full_width, dense},
};
constexpr int frame_limit = PanelLayout::height - margin;

// How far the layout goes to show every caption whole. Each step is taken
// only where the one before leaves a caption or box clipped, so that every
// other panel keeps its place: a group whose caption is wider than one
// column spans the columns it needs; then a caption wider than its group
// wraps onto a second line.
enum class Reach { columns, spanning, wrapping };

struct Arranged {
    std::vector<LayoutItem> items;
    std::vector<ColumnRun> runs;
};

// Lays out a run of group pieces (`first` up to `end`) in columns, row by
// row, and notes the columns it takes; returns the bottom.
int place_groups(const PanelView& view, std::size_t first, std::size_t end, Arrangement arrangement, Reach reach,
                 int top, Arranged& out) {
    const int columns = arrangement.columns;
    const Spacing& spacing = arrangement.spacing;
    const int width = (arrangement.width - (columns - 1) * spacing.group_gap) / columns;
    const auto span_width = [&](int span) { return span * width + (span - 1) * spacing.group_gap; };
    int row_top = top, row_height = 0, column = 0, taken = 0;
    for (std::size_t i = first; i < end; ++i) {
        const PanelPiece& piece = view.pieces[i];
        const Group& group = view.groups[static_cast<std::size_t>(piece.group)];
        int span = 1;
        while (reach == Reach::spanning && span < columns && span_width(span) < caption_width(group.caption)) ++span;
        if (column + span > columns) {
            column = 0;
            row_top += row_height + spacing.group_gap;
            row_height = 0;
        }
        GroupBlock block = layout_group(group, span_width(span), spacing, reach == Reach::wrapping);
        const int gx = margin + column * (width + spacing.group_gap);
        for (LayoutItem item : block.items) {
            item.group = piece.group;
            item.caption = piece.text;
            item.piece = static_cast<int>(i);
            item.role = PanelPiece::Role::group;
            item.rect.x += gx;
            item.rect.y += row_top;
            out.items.push_back(item);
        }
        row_height = std::max(row_height, block.height);
        taken = std::max(taken, column + span);
        if ((column += span) == columns) {
            column = 0;
            row_top += row_height + spacing.group_gap;
            row_height = 0;
        }
    }
    out.runs.push_back({first, end, taken});
    return column == 0 ? row_top - spacing.group_gap : row_top + row_height;
}

Arranged arrange(const PanelView& view, Arrangement arrangement, Reach reach) {
    Arranged arranged;
    int y = margin;
    const auto& pieces = view.pieces;
    for (std::size_t i = 0; i < pieces.size();) {
        const PanelPiece& piece = pieces[i];
        if (piece.role == PanelPiece::Role::group) {
            std::size_t end = i;
            while (end < pieces.size() && pieces[end].role == PanelPiece::Role::group) ++end;
            y = place_groups(view, i, end, arrangement, reach, y, arranged) + arrangement.spacing.text_gap;
            i = end;
            continue;
        }
        // A text that reaches down to the Copy button stops short of it.
        int width = full_width;
        int height = count_lines(piece.text, width) * line_height + 2;
        if (y + height > copy_button_rect.y - 2) {
            width = copy_button_rect.x - margin - 4;
            height = count_lines(piece.text, width) * line_height + 2;
        }
        LayoutItem item{LayoutItem::Kind::text, 0, piece.text, {margin, y, width, height}};
        item.piece = static_cast<int>(i);
        item.role = piece.role;
        arranged.items.push_back(item);
        const bool tight = piece.role == PanelPiece::Role::returns || piece.role == PanelPiece::Role::note;
        y += height + (tight ? 2 : arrangement.spacing.text_gap);
        ++i;
    }
    return arranged;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// How badly an arrangement fails: spilling out of the frame or onto the Copy
// button rules it out; a clipped caption or box only counts against it.
int faults(const std::vector<LayoutItem>& items) {
    int count = 0;
    for (const LayoutItem& item : items) {
        Rect r = item.rect;
        if (item.kind == LayoutItem::Kind::choice) r.height = box_height;  // its list drops down over the rest
        if (r.bottom() > frame_limit || r.right() > margin + full_width || overlaps(r, copy_button_rect))
            count += 1000;
        // Soft faults weigh what they hide, in dialog units.
        int needed = 0;
        if (item.kind == LayoutItem::Kind::group_box)
            for (std::string_view line : caption_lines(item)) needed = std::max(needed, caption_width(line));
        if (item.kind == LayoutItem::Kind::radio) needed = text_width(item.text) + 12;
        if (item.kind == LayoutItem::Kind::choice) needed = widest_display(*item.list) + 12;
        if (item.kind == LayoutItem::Kind::text && item.group >= 0)  // a label inside its group
            needed = text_width(item.text);
        count += std::max(0, needed - r.width);
    }
    return count;
}

}  // namespace

int text_width(std::string_view line) {
    int width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80) width += 4;
        else if ((byte & 0xC0) != 0x80) width += 8;
    }
    return width;
}

PanelLayout layout_panel(const Entry& entry) { return layout_panel(panel_view(entry)); }

PanelLayout layout_panel(const PanelView& view) {
    PanelLayout layout;
    int fewest = -1;
    for (const Reach reach : {Reach::columns, Reach::spanning, Reach::wrapping}) {
        for (const Arrangement& arrangement : arrangements) {
            Arranged arranged = arrange(view, arrangement, reach);
            const int count = faults(arranged.items);
            if (fewest < 0 || count < fewest) {
                fewest = count;
                layout.items = std::move(arranged.items);
                layout.runs = std::move(arranged.runs);
            }
            if (count == 0) break;
        }
        if (fewest == 0) break;
    }
    layout.items.push_back({LayoutItem::Kind::button, 1, "复制", copy_button_rect});
    return layout;
}

std::vector<ColumnRun> column_runs(const PanelView& view) { return layout_panel(view).runs; }

std::vector<std::string_view> caption_lines(const LayoutItem& item) {
    if (item.line_break == 0) return {item.text};
    return {item.text.substr(0, item.line_break), item.text.substr(item.line_break)};
}

}  // namespace tavrelo
