/*
 * Lays out the main window's parts from their specified rectangles, shifting or growing each by
 * its anchor as the client area departs from the specified size. pane_extra is the state shared by
 * arrange, split_band and drag_split: a drag sets it, and arrange clamps it and derives the
 * split's shift from it. rescale scales all stored geometry for a DPI change, so arrange should be
 * called again after it.
 */
#include "app/win/frame.h"

#include <algorithm>

namespace tavrelo::win {
namespace {

// The first part with that anchor, or null when the frame has none.
const FramePart* part_of(const Frame& frame, FramePart::Anchor anchor) {
    for (const FramePart& part : frame.parts)
        if (part.anchor == anchor) return &part;
    return nullptr;
}

// MulDiv multiplies through a 64-bit intermediate and rounds to the nearest, so 100 scaled from 96
// to 144 is 150.
int scaled(int value, int from, int to) { return MulDiv(value, to, from); }

}  // namespace

// A third of the tree's specified height, e.g. 100 for a tree specified 300 tall; 0 when there is
// no tree part.
int Frame::min_top() const {
    const FramePart* tree = part_of(*this, FramePart::Anchor::tree);
    return tree != nullptr ? (tree->specified.bottom - tree->specified.top) / 3 : 0;
}

int Frame::specified_top() const {
    const FramePart* tree = part_of(*this, FramePart::Anchor::tree);
    return tree != nullptr ? tree->specified.bottom - tree->specified.top : 0;
}

void Frame::arrange(int width, int height) {
    const int dx = width - specified.cx;
    // The code pane keeps what the user gave it while the top keeps its least.
    const int room = height - specified.cy + specified_top() - min_top();
    // When the window is shorter than specified, room is negative and pane_extra is forced to 0.
    pane_extra = std::clamp(pane_extra, 0, std::max(0, room));
    const int shift = height - specified.cy - pane_extra;  // how far the split moved down from its place
    const int bottom = height - specified.cy;              // how far the bottom edge moved
    HDWP moves = BeginDeferWindowPos(static_cast<int>(parts.size()));
    for (const FramePart& part : parts) {
        RECT r = part.specified;
        using Anchor = FramePart::Anchor;
        switch (part.anchor) {
        case Anchor::fixed: break;
        case Anchor::tree: r.bottom += shift; break;
        case Anchor::panel_area:
            r.right += dx;
            r.bottom += shift;
            break;
        case Anchor::code_pane:
            OffsetRect(&r, 0, shift);
            r.right += dx;
            r.bottom += pane_extra;
            break;
        case Anchor::beside_pane: OffsetRect(&r, dx, shift); break;
        case Anchor::bottom_right: OffsetRect(&r, dx, bottom); break;
        }
        // When the window is narrower or shorter than specified, a part can invert; each is kept
        // at least one pixel wide and tall.
        r.right = std::max(r.right, r.left + 1);
        r.bottom = std::max(r.bottom, r.top + 1);
        // Drawn afresh where they land: bits copied from the old place count as
        // drawn, and the window's own background, painted after, covers them.
        if (moves != nullptr)
            moves = DeferWindowPos(moves, part.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    // If BeginDeferWindowPos or any DeferWindowPos fails, the handle is null, no further moves are
    // queued and nothing is committed.
    if (moves != nullptr) EndDeferWindowPos(moves);
}

// The same shift arrange uses, so the band sits where the tree ends and the code pane begins.
RECT Frame::split_band(int width, int height) const {
    const int shift = height - specified.cy - pane_extra;
    return {0, split_gap_top + shift, width, split_gap_bottom + shift};
}

// Inverts split_band: with the band's top at split_gap_top + shift, solving for pane_extra gives
// this. The value is not clamped here; the next arrange clamps it.
void Frame::drag_split(int y, int height) {
    // The band's top at y: the code pane below it is as tall as what is left.
    pane_extra = (height - specified.cy) - (y - split_gap_top);
}

// Non-positive or equal DPIs leave everything unchanged; otherwise rectangles, specified size,
// band and pane_extra are scaled together so the layout keeps its proportions.
void Frame::rescale(int from, int to) {
    if (from <= 0 || to <= 0 || from == to) return;
    for (FramePart& part : parts) {
        RECT& r = part.specified;
        r = {scaled(r.left, from, to), scaled(r.top, from, to), scaled(r.right, from, to), scaled(r.bottom, from, to)};
    }
    specified = {scaled(specified.cx, from, to), scaled(specified.cy, from, to)};
    split_gap_top = scaled(split_gap_top, from, to);
    split_gap_bottom = scaled(split_gap_bottom, from, to);
    pane_extra = scaled(pane_extra, from, to);
}

// MONITOR_DEFAULTTONULL yields no monitor when `wanted` touches none; the intersection equals
// `wanted` only when it lies wholly inside that monitor's work area.
RECT fit_on_screen(const RECT& wanted) {
    if (HMONITOR monitor = MonitorFromRect(&wanted, MONITOR_DEFAULTTONULL)) {
        MONITORINFO info{sizeof info};
        RECT inside{};
        if (GetMonitorInfoW(monitor, &info) && IntersectRect(&inside, &wanted, &info.rcWork) &&
            EqualRect(&inside, &wanted))
            return wanted;
    }
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &info);
    const RECT& work = info.rcWork;
    // For example, a 1200-pixel-wide rectangle on a 1000-pixel work area becomes 1000 wide,
    // starting at the work area's left edge; a narrower one is centred.
    const int width = std::min(wanted.right - wanted.left, work.right - work.left);
    const int height = std::min(wanted.bottom - wanted.top, work.bottom - work.top);
    const int left = work.left + (work.right - work.left - width) / 2;
    const int top = work.top + (work.bottom - work.top - height) / 2;
    return {left, top, left + width, top + height};
}

}  // namespace tavrelo::win
