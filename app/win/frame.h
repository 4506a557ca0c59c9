// Where the main window's parts go as the window is sized: the tree grows in
// height, the panel area and the code pane take the rest, and the user sets
// the split between them. At the specified size every part is where the
// resource puts it.
#pragma once

#include <windows.h>

#include <vector>

namespace tavrelo::win {

// A part and its place at the specified size, in client pixels.
struct FramePart {
    HWND window;
    RECT specified;
    enum class Anchor {
        fixed,        // the search field
        tree,         // grows in height with the panel area
        panel_area,   // grows in width and height
        code_pane,    // moves with the split, grows in width and by what the user gave it
        beside_pane,  // the settings: keep to the right edge and to the code pane's top
        bottom_right, // the Copy-all button
    } anchor;
};

struct Frame {
    std::vector<FramePart> parts;
    SIZE specified{};       // the client area the resource specifies, above the status bar
    int split_gap_top = 0;  // the band between the tree and the code pane, where the split is dragged
    int split_gap_bottom = 0;
    int pane_extra = 0;     // how much taller than specified the user made the code pane

    // Places every part for a client area of `width` by `height` pixels
    // above the status bar, with `pane_extra` kept within what fits.
    void arrange(int width, int height);

    // The split band at the current `pane_extra`, for a client area of `height` above the status bar.
    RECT split_band(int width, int height) const;

    // The pane height the band moves to when dragged to `y` (the band's top);
    // kept within what fits.
    void drag_split(int y, int height);

    // Scales every place by `to` / `from` (a move to another DPI).
    void rescale(int from, int to);

    // The tree's height at the specified size, and the least a split leaves it.
    int specified_top() const;
    int min_top() const;
};

// The rectangle `window` fits in, in screen pixels: `wanted` where it lies
// wholly within a monitor's work area, else `wanted` shrunk to the work area
// of the nearest monitor and centred there.
RECT fit_on_screen(const RECT& wanted);

}  // namespace tavrelo::win
