// The keys every front end answers alike, decided once: a table of (key,
// where the focus is) -> action. A front end maps its own key codes onto
// `Key` and its widgets onto `Focus`, looks the pair up with `action_for`,
// and does what the action says; `Action::none` leaves the key to the
// widget (typing, moving in a list, Tab).
//
//   Return on a focused push button presses that button; anywhere else that
//   is not the search, Return is Copy-all, the window's default button.
//   Search: Down in the field goes into the hits, Return opens the
//   highlighted hit (the first when none is), Up on the first hit goes back
//   to the field, Escape clears the search; a printable character typed in
//   the tree goes on in the search field.
//   F3 and Ctrl+F focus the search, F6 the tree, Ctrl+S saves the code;
//   Alt+Left and Alt+Right go back and forward through the entries opened
//   (Session::back, forward), wherever the focus is.
//   Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) undo and redo the code pane's
//   steps; in a field they are the field's own, except that right after
//   Copy-all Ctrl+Z puts the pane back wherever the focus is.
//   The mouse wheel scrolls the panel; it steps a choice box only when that
//   box has the focus, and scrolls a box's open list. A user scrolling past
//   a box never changes it. For the wheel, Focus names what is under the
//   pointer: `field` for the focused box, `unfocused_box`, `open_list`, or
//   anywhere else on the panel `elsewhere`.
#pragma once

#include <cstdint>
#include <span>

namespace tavrelo {

enum class Key : std::uint8_t {
    enter,         // Return or the keypad's Enter, no Ctrl or Alt
    escape,
    up,
    down,
    f3,
    f6,
    printable,     // a printable, non-space character without Ctrl or Alt
    ctrl_f,
    ctrl_s,
    ctrl_z,
    ctrl_y,        // and Ctrl+Shift+Z
    wheel,         // the mouse wheel turned, either way
    alt_left,
    alt_right,
    other,
};

enum class Focus : std::uint8_t {
    search_field,
    tree,                 // the tree showing the catalogue
    search_results,       // the hits (in the tree's place, or a list of their own)
    first_search_result,  // the first hit
    push_button,          // a panel's Copy, the main Copy, the "…" of a pick list
    field,                // a text field or a choice box (its edit field included)
    code_pane,
    elsewhere,            // radio buttons, the panel's background, ...
    unfocused_box,        // under the pointer: a choice box without the focus
    open_list,            // under the pointer: a choice box's open list
};

enum class Action : std::uint8_t {
    none,              // the widget's own handling
    press_button,      // the focused push button, as a click
    copy_all,
    open_hit,          // the highlighted hit, or the first
    into_hits,         // the focus to the highlighted hit, or the first
    back_to_search,    // the focus to the search field, its text selected
    clear_search,      // the whole tree again, the open entry selected
    focus_search,      // the search field, its text selected
    type_into_search,  // the character goes on at the end of the search field
    focus_tree,
    undo,              // the code pane's last step (Session::undo)
    redo,
    undo_copy_all,     // Session::undo when it would undo a Copy-all, else none
    save_code,
    step_box,          // the focused box to its next or previous item (Session::step)
    back,              // Session::back
    forward,           // Session::forward
    scroll_panel,      // the panel scrolls; the box under the pointer stays as it is
};

struct KeyRule {
    Key key;
    Focus focus;
    Action action;
};

// Every rule, for front ends that list them (menus, tests); a pair the
// table lacks is Action::none.
std::span<const KeyRule> key_rules();
Action action_for(Key key, Focus focus);

}  // namespace tavrelo
