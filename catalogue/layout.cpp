#include "catalogue/layout.h"

#include <algorithm>

namespace tavrelo {
namespace {

constexpr int margin = 7;          // left edge of every fixed text and group
constexpr int full_width = 275;    // width of texts and single-column groups
constexpr int line_height = 10;
constexpr int text_gap = 8;        // below a text block
constexpr int group_gap = 6;       // between groups
constexpr int group_top = 14;      // from a group's top to its first row
constexpr int group_inset = 8;     // from a group's side to its controls
constexpr int group_bottom = 5;
constexpr int row_gap = 4;
constexpr int control_gap = 6;     // between controls on one row
constexpr int content_limit = 192; // groups end above the Copy button
constexpr int radio_height = 12, radio_min_width = 35;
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

// One group box and its controls, laid out at (0, 0) and moved into place.
struct GroupBlock {
    std::vector<LayoutItem> items;  // group box first
    int height = 0;
};

GroupBlock layout_group(const Record* caption, std::span<const Record> controls, int width) {
    GroupBlock block;
    block.items.push_back({LayoutItem::Kind::group_box, 0, caption ? caption->text[0] : "", {0, 0, width, 0}});
    const int left = group_inset, right = width - group_inset;
    int x = left, row_top = group_top, row_height = 0;
    auto place = [&](LayoutItem item, int lead, int w, int h, int row_h) {
        if (x > left && x + w > right) {
            x = left;
            row_top += row_height + row_gap;
            row_height = 0;
        }
        w = std::min(w, right - x);
        item.rect = {x, row_top + lead, w, h};
        block.items.push_back(item);
        x += w + control_gap;
        row_height = std::max(row_height, row_h);
    };
    for (const Record& r : controls) {
        switch (r.kind) {
        case RecordKind::label:
            place({LayoutItem::Kind::text, 0, r.text[0], {}, false, false, &r}, 3, text_width(r.text[0]), 8, 12);
            break;
        case RecordKind::radio:
            for (int i = 0; i < 2; ++i) {
                const int w = std::max(radio_min_width, text_width(r.text[i]) + 14);
                place({LayoutItem::Kind::radio, r.number[i], r.text[i], {}, i == 0, r.number[2] == r.number[i], &r},
                      0, w, radio_height, radio_height);
            }
            break;
        case RecordKind::choice: {
            int widest = 0;
            for (std::size_t i = 0; i < r.list->size(); ++i)
                widest = std::max(widest, text_width(r.list->display(i)));
            const int w = std::clamp(widest + 24, box_min_width, right - left);
            place({LayoutItem::Kind::choice, r.number[0], {}, {}, false, false, &r}, 1, w, box_list_height, 18);
            break;
        }
        case RecordKind::text_field:
            place({LayoutItem::Kind::text_field, r.number[0], r.text[0], {}, false, false, &r}, 1, box_min_width,
                  box_height, 18);
            break;
        default:
            break;
        }
    }
    block.height = row_top + row_height + group_bottom;
    block.items.front().rect.height = block.height;
    return block;
}

bool is_group_part(RecordKind kind) {
    return kind == RecordKind::group || kind == RecordKind::radio || kind == RecordKind::choice ||
           kind == RecordKind::text_field || kind == RecordKind::label;
}

// Lays out a run of groups in `columns` columns, row by row; returns the bottom.
int place_groups(std::span<const Record> run, int columns, int top, std::vector<LayoutItem>* out) {
    const int width = (full_width - (columns - 1) * group_gap) / columns;
    int row_top = top, row_height = 0, column = 0;
    std::size_t i = 0;
    while (i < run.size()) {
        const Record* caption = run[i].kind == RecordKind::group ? &run[i++] : nullptr;
        std::size_t end = i;
        while (end < run.size() && run[end].kind != RecordKind::group) ++end;
        GroupBlock block = layout_group(caption, run.subspan(i, end - i), width);
        i = end;
        const int gx = margin + column * (width + group_gap);
        if (out)
            for (LayoutItem item : block.items) {
                item.rect.x += gx;
                item.rect.y += row_top;
                out->push_back(item);
            }
        row_height = std::max(row_height, block.height);
        if (++column == columns) {
            column = 0;
            row_top += row_height + group_gap;
            row_height = 0;
        }
    }
    return column == 0 ? row_top - group_gap : row_top + row_height;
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

PanelLayout layout_panel(const Entry& entry) {
    PanelLayout layout;
    auto& items = layout.items;
    int y = margin;
    const auto panel = entry.panel();
    for (std::size_t i = 0; i < panel.size();) {
        const Record& r = panel[i];
        if (is_group_part(r.kind)) {
            std::size_t end = i;
            while (end < panel.size() && is_group_part(panel[end].kind)) ++end;
            const auto run = panel.subspan(i, end - i);
            int columns = 1;
            while (columns < 3 && place_groups(run, columns, y, nullptr) > content_limit) ++columns;
            y = place_groups(run, columns, y, &items) + text_gap;
            i = end;
            continue;
        }
        switch (r.kind) {
        case RecordKind::prototype:
        case RecordKind::description:
        case RecordKind::no_params:
        case RecordKind::note:
        case RecordKind::returns: {
            const int height = count_lines(r.text[0], full_width) * line_height;
            items.push_back({LayoutItem::Kind::text, 0, r.text[0], {margin, y, full_width, height}, false, false, &r});
            y += height + (r.kind == RecordKind::returns || r.kind == RecordKind::note ? 2 : text_gap);
            break;
        }
        default:
            break;
        }
        ++i;
    }
    items.push_back({LayoutItem::Kind::button, 1, "复制", copy_button_rect});
    return layout;
}

}  // namespace tavrelo
