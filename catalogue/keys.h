// The keys every front end answers alike, decided once: a table of (key,
// where the focus is) -> action. A front end maps its own key codes onto
// `Key` and its widgets onto `Focus` and hands the pair to Session::press,
// which makes every change of the model and answers with what the widget
// must do (`KeyOutcome`); `action_for` is the table behind it.
//
//   Return on a focused push button presses that button; anywhere else that
//   is not the search, Return is Copy-all, the window's default button.
//   Search: Down in the field goes into the hits, Return opens the
//   highlighted hit (the first when none is), Up on the first hit goes back
//   to the field, Escape clears the search; a printable character typed in
//   the tree goes on in the search field.
//   The tree and the hits: Up, Down, Home and End move the selection over
//   the rows shown and open the entry they reach; Right expands a module, or
//   steps into an expanded one; Left goes from an entry to its module, or
//   collapses an expanded module. Page Up and Page Down are the widget's
//   own (it knows its page), which then says which row it reached.
//   A choice box: Up and Down step its pick (Session::step); Home, End,
//   Page Up and Page Down are the box's own, except that with several
//   picks every one of these keys is refused, with a notice, so picks are
//   never silently dropped.
//   F3 and Ctrl+F focus the search, F6 the tree, Ctrl+S saves the code, F1
//   shows the help page, Ctrl+Shift+V reads in the code on the clipboard;
//   Alt+Left and Alt+Right go back and forward through the entries opened
//   (Session::back, forward), wherever the focus is.
//   Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) undo and redo the code pane's
//   steps; in a field they are the field's own, except that right after
//   Copy-all Ctrl+Z puts the pane back wherever the focus is.
//   The mouse wheel scrolls the panel; it steps a choice box only when that
//   box has the focus, and scrolls a box's open list. A user scrolling past
//   a box never changes it. For the wheel, Focus names what is under the
//   pointer: `choice_box` (or `field`) for the focused box, `unfocused_box`,
//   `open_list`, or anywhere else on the panel `elsewhere`.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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
    home,          // Home, End, Page Up, Page Down, Left and Right: without Ctrl, Alt or Shift
    end,
    page_up,
    page_down,
    left,
    right,
    f1,
    ctrl_shift_v,  // Ctrl+Shift+V, without Alt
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
    choice_box,           // a closed choice box (its edit field included), named by KeyDetail::box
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
    move_in_rows,      // the tree's or the hits' selection moves, opening what it reaches
    jump_in_box,       // Home, End, Page Up, Page Down on a box: its own, refused with several picks
    show_help,         // the help page (help.h)
    read_code,         // 读入代码: the clipboard's code read in (Session::read_code)
};

struct KeyRule {
    Key key;
    Focus focus;
    Action action;
};

// Every rule, for front ends that list them (menus, tests); a pair the
// table lacks is Action::none.
std::span<const KeyRule> key_rules();
// The rule for a pair, save that Up and Down in the tree and the hits stay
// the widget's own here, for the front ends that still move through their
// rows themselves; Session::press reads the table whole.
Action action_for(Key key, Focus focus);

// What Session::press needs beside the key and the focus.
struct KeyDetail {
    int box = 0;            // Focus::choice_box (or the wheel over a focused box): the box's control id
    int turn = 0;           // the wheel: +1 towards the user (the next item), -1 away
    std::string_view typed;  // Key::printable: the character, UTF-8
};

// What the widget does once Session::press has changed the model. Before
// it, the front end redraws what changed: the rows when rows_version()
// moved, each module's expansion and the selected row, the panel when
// panel_version() moved, the pane, the notice.
struct KeyOutcome {
    enum class Then : std::uint8_t {
        widget,            // the key is the widget's own (typing, Tab, a list's own moves)
        nothing,           // done, or refused with a notice
        focus_search,      // the search field, its text selected
        focus_search_end,  // the search field, showing Session::query(), the caret at its end
        focus_rows,        // the tree (or the hits), on `row`, scrolled into view
        show_row,          // `row` scrolled into view; the focus stays
        focus_panel,       // the open panel's first control: a hit was opened to be filled in
        press_button,      // the focused push button, as a click
        copy_all,          // Copy-all: begin_copy_all, the clipboard, finish_copy_all
        save_code,         // the save dialog
        scroll_panel,      // the panel scrolls; the box under the pointer stays as it is
        show_help,         // the help page
        read_code,         // the clipboard's text to Session::read_code
    };
    Then then = Then::widget;
    int row = -1;
    bool operator==(const KeyOutcome&) const = default;
};

}  // namespace tavrelo
