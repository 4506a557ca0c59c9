// The session: everything the user does, held once for every front end and
// changed only through the actions below. A front end turns clicks and keys
// into these actions (keys through keys.h) and redraws from what the session
// says; it keeps no rule of its own.
//
//   The open entry and its values
//     open("GPIO:1")        a fresh panel, as the tree opens one (MODULE:N or
//                           a function name, any case; "" or "about": About)
//     resume("GPIO:1")      the panel as the user last left it (a restart, a
//                           link back)
//     back(), forward()     Alt+Left, Alt+Right: the entry opened before (or
//                           after, once back) the open one, its panel as the
//                           user left it; false, with a notice, at either end.
//                           Only open() makes history; an entry the settings
//                           no longer offer is passed over
//     reset_panel()         恢复默认值: the open panel as it opens
//     panel()               the open panel's values (null for About): what
//                           each control shows, what it writes
//     check / select / toggle_pick / step / type / set_text / apply
//                           the user changing a control (rules in panel_state.h)
//     choose_edition(e), choose_device(d), choose_casts(on), set_settings(s)
//                           the open panel keeps its values; a value the other
//                           edition or device lacks falls back to the default
//                           and the notice says so
//
//   The code pane (UTF-8, "\n" line ends; the front end converts for its widget)
//     copy_entry()          the panel's Copy: the snippet (CR LF) for the
//                           clipboard, appended to the pane; then
//                           finish_copy_entry(took_it)
//     begin_copy_all()      Copy-all: the text for the clipboard, none for an
//                           empty pane (nothing changes); then
//                           finish_copy_all(took_it) empties the pane only when
//                           the clipboard took the text
//     clear_pane(), edit_pane(text)   the user's own changes
//     undo(), redo()        each of the above is one step
//
//   The tree, the search and the keys (rows in navigation.h)
//     rows(), rows_version()   what the tree shows: the catalogue under the
//                           settings, or the hits of the query under their
//                           modules; the version moves whenever the rows are
//                           made anew (a front end refills its tree then, and
//                           otherwise only follows expanded() and selected)
//     selected_row()        the tree's selected row: in the catalogue the
//                           open entry's (About when none is open) unless the
//                           user moved to a module; among the hits the
//                           highlighted one, -1 while none is
//     set_query(typed)      the search field's text as typed: a blank one
//                           (blank_query) is no search and brings the tree
//                           back; the hits start with none highlighted
//     open_row(i)           the user selects row i (a click, the widget's own
//                           Page Up/Down): an entry opens fresh, as open()
//     expand_row(i, open)   a module expanded or collapsed; the catalogue
//                           tree keeps its expanded modules through a search
//                           and a change of settings
//     press(key, focus)     a key (keys.h): every change of the model is made
//                           here; what is left to the widget comes back
//     read_code(text)       code pasted or read in (编辑 ▸ 读入代码, Ctrl+Shift+V):
//                           the first library call's panel opens with its
//                           values (read_in, reader.h) and a search under way
//                           gives way to the tree, the entry selected; false,
//                           the notice saying why, when nothing opened
//     paste_into_search(text)   text pasted into the search field: one that
//                           holds a library call is read in as above, never
//                           searched for (focus_panel, or nothing when its
//                           entry could not open); any other is the field's
//                           own paste
//     After an edition or chip change the rows are made anew, the open entry
//     selected again, a search under way run again with its highlight kept
//     where the hit still is.
//
//   notice()                what the last action has to tell the user, or
//                           empty; a front end shows it in its status line
//
//   Kept state
//     kept()                key/value pairs to store between runs
//     restore(pairs)        read them back field by field: what cannot be read
//                           is ignored, with one notice (a panel's values
//                           setting by setting); a key this version does not
//                           know (a later version's) is no fault: kept()
//                           hands it back unchanged
//     set_window_value(name, value)   geometry and the like, opaque to the
//                           session, kept with the rest
//     pane_not_loaded()     the front end's stored pane could not be read:
//                           kept() leaves it out until the user changes the
//                           pane, so a good file is never written over with
//                           an empty one. The same holds for a pane restore()
//                           was not given at all (no "pane" pair, or one lost
//                           to a damaged join): the session keeps only a pane
//                           it was given or the user changed
//     load_pane(file)       after restore(): the pane's file as the front end
//                           found it (PaneFile: its bytes, or why it could not
//                           be read). Shown as read_kept_pane (kept_state.h)
//                           shows it: UTF-8, else GBK, else U+FFFD for what is
//                           neither; NUL shown as U+2400; over 64 MiB not
//                           read. Told once, in notice(); unless read whole,
//                           the file stays as it is until the user changes
//                           the pane, or for the whole run when it is too
//                           large or could not be read
//     pane_to_save()        whether the pane's file may be written now
//     pane_saved(ok, why)   how writing it went: a failure is told once, and
//                           again only after a later write succeeded
//     The front end reports typing in the pane (edit_pane) once the user
//     pauses for pane_typing_pause, and always before any other action
//     (press(), a click, a copy, saving, closing)
//   The keys: version, edition ("classic", "2.3"), device ("all",
//   "STM8S003"), casts ("0", "1"), window.NAME, pane, entry ("GPIO:2", or
//   "about"), and values.GPIO:2 for each entry left changed: the settings
//   it was left in ("2.3", "2.3@STM8S003"), then its settings in
//   PanelState::apply's words, tab-separated.
//
// tests/session_cases.h holds the behaviour every front end shows, as data
// its window tests can run through their own widgets.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/device.h"
#include "catalogue/keys.h"
#include "catalogue/kept_state.h"
#include "catalogue/navigation.h"
#include "catalogue/panel_state.h"
#include "catalogue/settings.h"

namespace tavrelo {

// "GPIO:1": how every front end names an entry, in links, kept state and
// messages.
std::string reference_of(const Entry& entry);
// The entry `reference` names in the tree the settings offer: "MODULE:N" or
// a function name that occurs once, module and function names in any case.
// The catalogue (and, for the session, the devices) are passed in; the
// defaults are the program's own, named where the call is made, so the core
// itself never reaches for the tables the modules define.
std::optional<Entry> entry_named(std::string_view reference, const Settings& settings,
                                 const Catalogue& from = catalogue());
// The same in every device's tree of `edition`.
std::optional<Entry> entry_named(std::string_view reference, Edition edition,
                                 const Catalogue& from = catalogue());

// The code pane's file as the front end found it at start: it only reads
// and writes the bytes; the session decides what is shown, kept and told.
struct PaneFile {
    enum class Found : std::uint8_t {
        none,        // no file yet: a first run
        bytes,       // read, no more than kept_pane_limit + 1 bytes
        unreadable,  // there, but could not be read
    } found = Found::none;
    std::string bytes;
    std::string why;  // unreadable: the system's words
};

// Typing in the pane reaches the session after a pause this long, and
// before any other action. edit_pane compares and keeps only the changed
// span, so a report costs little however large the pane.
inline constexpr int pane_typing_pause_ms = 300;

// The texts the session says, defined once.
namespace notices {
inline constexpr std::string_view pane_empty = "代码窗格是空的";
inline constexpr std::string_view nothing_to_undo = "没有可撤销的操作";
inline constexpr std::string_view nothing_to_redo = "没有可重做的操作";
inline constexpr std::string_view pane_not_copied = "复制失败：剪贴板没有接受，代码窗格保持不变";
inline constexpr std::string_view panel_reset = "已恢复默认值";
inline constexpr std::string_view several_picks = "已选多项：方向键不改变选择，请在列表中增减";
inline constexpr std::string_view pane_changed_meanwhile = "已复制；复制时代码窗格有改动，保持不变";
inline constexpr std::string_view nothing_back = "没有可后退的页面";
inline constexpr std::string_view nothing_forward = "没有可前进的页面";
}  // namespace notices

class Session {
public:
    explicit Session(Settings settings = {}, const Catalogue& from = catalogue(),
                     std::span<const Device> among = devices());

    // ---- settings ----------------------------------------------------------
    const Settings& settings() const { return settings_; }
    // One setting chosen, as device.h's with_edition / with_device decide
    // (a device brings its edition), with their notice.
    void choose_edition(Edition edition);
    void choose_device(const Device* device);  // null: every device
    void choose_casts(bool casts);
    // All of them at once, settled (a device brings its edition).
    void set_settings(const Settings& settings);

    // ---- the open entry ------------------------------------------------------
    // False, and nothing changes, for a reference that names no entry.
    bool open(std::string_view reference);
    bool resume(std::string_view reference);
    bool back();
    bool forward();
    bool can_back() const { return !back_.empty(); }
    bool can_forward() const { return !forward_.empty(); }
    void reset_panel();
    const std::optional<Entry>& entry() const { return entry_; }  // none: About
    std::string reference() const;                                // "" for About
    const PanelState* panel() const { return panel_ ? &*panel_ : nullptr; }

    using Result = PanelState::Result;
    Result check(int button_id);
    Result select(int choice_id, int index);
    Result toggle_pick(int choice_id, int index);
    bool step(int choice_id, int delta);  // false: ignored (several picks, end of list)
    Result type(int choice_id, std::string_view utf8);
    Result set_text(int field_id, std::string_view utf8);
    Result apply(std::string_view setting);

    // The open panel's snippet (UTF-8, CR LF); empty for About and for an
    // entry the edition lacks.
    std::string snippet() const;
    // Moves whenever the open panel is replaced (another entry, a fresh or
    // reset one, one moved to other settings); not for the user's own
    // changes of its values.
    unsigned panel_version() const { return panel_version_; }

    // ---- the tree and the search ---------------------------------------------
    void set_query(std::string_view typed);
    const std::string& query() const { return query_; }
    bool searching() const { return searching_; }
    const std::vector<TreeRow>& rows() const { return rows_; }
    unsigned rows_version() const { return rows_version_; }
    int selected_row() const { return selected_; }
    bool open_row(int row);  // false for a row that opens nothing (the none line, out of range)
    void expand_row(int row, bool open);
    KeyOutcome press(Key key, Focus focus, const KeyDetail& detail = {});
    bool read_code(std::string_view text);
    KeyOutcome paste_into_search(std::string_view text);

    // ---- the code pane -------------------------------------------------------
    const std::string& pane() const { return pane_; }
    std::optional<std::string> copy_entry();
    void finish_copy_entry(bool clipboard_took_it);
    std::optional<std::string> begin_copy_all();
    void finish_copy_all(bool clipboard_took_it);
    void clear_pane();
    void edit_pane(std::string_view text);  // the pane's whole new text, as the user left it
    bool undo();
    bool redo();
    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    // What undo or redo would take back or do again ("复制全部", "清空",
    // "编辑", "复制 GPIO_Init(…)"), for a menu item; empty when nothing.
    std::string_view undo_what() const { return undo_.empty() ? std::string_view() : undo_.back().what; }
    std::string_view redo_what() const { return redo_.empty() ? std::string_view() : redo_.back().what; }
    // The next undo would put back what Copy-all took: Ctrl+Z does so from a
    // field too (Action::undo_copy_all).
    bool copy_all_undoable() const;

    const std::string& notice() const { return notice_; }
    // The notice of an action made of the ones above (a paste read in, reader.h).
    void tell(std::string notice) { notice_ = std::move(notice); }

    // ---- kept state ----------------------------------------------------------
    // A key kept() leaves out ("pane" while withheld) keeps what is stored.
    KeptPairs kept() const;
    void restore(const KeptPairs& pairs);
    void restore(std::string_view kept_text);
    void set_window_value(std::string_view name, std::string_view value);
    std::optional<std::string> window_value(std::string_view name) const;
    void pane_not_loaded();
    bool pane_withheld() const { return pane_withheld_; }
    void load_pane(const PaneFile& file);
    bool pane_to_save() const { return !pane_withheld_ && !pane_file_lost_; }
    // True when the failure is to be told: notice() says it.
    bool pane_saved(bool saved, std::string_view why = {});

private:
    struct Step {
        enum class Kind { append, copy_all, clear, edit } kind;
        std::size_t at;
        std::string removed, inserted;
        std::string what;  // for "已撤销：…"
    };
    struct Left {  // an entry's values as the user left them
        Settings settings;  // the edition and device they were set in
        std::vector<std::string> values;
    };

    void change_settings(const Settings& settings, std::string said);
    void restore(const KeptPairs& pairs, std::vector<std::string> unreadable);
    void show(const Entry& entry, const Left* values);
    bool show_as_left(std::string_view reference);
    bool travel(std::vector<std::string>& from, std::vector<std::string>& to, std::string_view at_end);
    void remember_open();
    void remember_open(const Settings& open_in);
    void push(Step step);
    void replace_pane(std::string text, Step::Kind kind, std::string what);
    Result changed(Result result);
    void open_entry(const std::optional<Entry>& entry);
    void show_about();
    void move_open_entry(const Settings& before_change);
    void make_rows();
    void follow_open_entry();
    void clear_search();
    int first_hit() const;
    KeyOutcome open_hit();
    KeyOutcome into_hits();
    KeyOutcome move_in_rows(Key key);

    const Catalogue* catalogue_;
    std::span<const Device> devices_;
    Settings settings_;
    std::optional<Entry> entry_;
    std::optional<PanelState> panel_;
    std::map<std::string, Left> left_;  // by reference, entries left changed
    std::vector<std::string> back_, forward_;  // references opened, "" for About
    unsigned panel_version_ = 0;

    std::string query_;
    bool searching_ = false;
    std::vector<TreeRow> rows_;
    std::set<std::string, std::less<>> expanded_;  // modules expanded in the catalogue tree
    int selected_ = 0;
    unsigned rows_version_ = 0;

    std::string pane_;
    std::vector<Step> undo_, redo_;
    std::optional<std::string> copying_;  // what begin_copy_all() handed out
    std::string copied_what_;             // the snippet copy_entry() handed out

    std::map<std::string, std::string, std::less<>> window_;
    std::map<std::string, std::string> carried_;  // keys this version does not know
    bool pane_withheld_ = true;  // until restore() gives a pane or the user changes it
    bool pane_file_lost_ = false;  // its file could not be read: never written over in this run
    bool save_failure_told_ = false;
    std::string notice_;
};

}  // namespace tavrelo
