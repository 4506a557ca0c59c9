/*
 * Keeps one user's session: the settings (edition, device, casts), the open entry with its panel
 * values, the tree rows and search query, Back and Forward history, the code pane with its undo
 * and redo steps, and the state kept between runs. A change of edition or device goes through
 * change_settings, which rebuilds the rows and moves the open entry, its values carried over.
 * Opening an entry first stores the outgoing panel's values in left_ under their settings, so that
 * returning to it through history or on restore shows them again. Every pane change is a Step
 * pushed through push, which trims the undo list and clears redo. restore applies the settings
 * before reading "values." and "entry", since entries are looked up in those settings.
 */
#include "catalogue/session.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/reader.h"

namespace tavrelo {
namespace {

// The reference that stands for the About page in history and kept state; an empty reference means
// the same to open and show_as_left.
constexpr std::string_view about_reference = "about";
// Written as "version" by kept(); restore accepts any whole number from 1 up, so a higher one is
// read without complaint.
constexpr std::string_view kept_version = "1";
// The oldest undo steps go first past either limit: a few Copy-alls of a
// pane of many megabytes would otherwise hold them all.
constexpr std::size_t undo_depth = 200;
// 64 << 20 is 67,108,864 bytes, counted over the removed and inserted texts of every held step.
constexpr std::size_t undo_bytes = 64u << 20;
// back_ is trimmed from its front, so the oldest page goes first when a 101st would be kept.
constexpr std::size_t history_depth = 100;  // Back steps kept

// Folds only ASCII A to Z; every other byte, UTF-8 ones included, must match exactly, and texts of
// different sizes never match.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Copied a run at a time: a pane of many megabytes comes through here at
// every pause in the user's typing.
std::string with_lf(std::string_view text) {
    // Each CRLF becomes LF and a lone CR stays. For "a\r\nb": the CR is found at 1, "a" is
    // appended, the search resumes at 2 (the LF), finds no more, and appends "\nb", giving "a\nb".
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0;;) {
        const std::size_t cr = text.find("\r\n", at);
        out.append(text.substr(at, cr == std::string_view::npos ? std::string_view::npos : cr - at));
        if (cr == std::string_view::npos) return out;
        at = cr + 1;  // the LF goes on with the next run
    }
}

// How many bytes `a` and `b` share at their start, and then at their end
// within what is left; compared a block at a time, as memcmp is quick.
std::pair<std::size_t, std::size_t> common_ends(std::string_view a, std::string_view b) {
    // The prefix runs first; the suffix is sought only in what the prefix leaves of the shorter
    // text, so the two never overlap. For a = "aa", b = "aaa": prefix 2, left 0, suffix 0, so the
    // change reads as one 'a' inserted at 2.
    constexpr std::size_t block = 4096;
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t prefix = 0;
    while (prefix + block <= shorter && std::memcmp(a.data() + prefix, b.data() + prefix, block) == 0) prefix += block;
    while (prefix < shorter && a[prefix] == b[prefix]) ++prefix;
    const std::size_t left = shorter - prefix;
    std::size_t suffix = 0;
    while (suffix + block <= left &&
           std::memcmp(a.data() + a.size() - suffix - block, b.data() + b.size() - suffix - block, block) == 0)
        suffix += block;
    while (suffix < left && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
    return {prefix, suffix};
}

// Newlines plus one for an unterminated last line: "a\nb" gives 2, "a\n" gives 1, and "" gives 0.
std::size_t line_count(std::string_view text) {
    if (text.empty()) return 0;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + (text.back() != '\n');
}

// The separator goes in only once out holds text, so leading empty items add no separator.
std::string joined(const std::vector<std::string>& items, std::string_view between) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += between;
        out += item;
    }
    return out;
}

// Always at least one part: "" gives one empty part and "a\t\tb" gives "a", "", "b". restore
// relies on front() existing.
std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    while (true) {
        const auto end = text.find(at);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// Where a value or an entry is missing, for a notice: "V2.3 库中", "STM8S003 中".
std::string where(const Settings& settings) {
    // A chosen device names the place in place of the edition.
    if (settings.device != nullptr) return std::string(device_name(settings.device)) + " 中";
    return std::string(settings.edition.caption()) + " 库中";
}

// The lost items are the setting names carry_over or a replay could not keep.
std::string fallen_back(const Settings& settings, const std::vector<std::string>& lost) {
    return where(settings) + "没有 " + joined(lost, "、") + " 原来的值，已恢复默认值";
}

// The first field of a kept "values." pair: "2.3", or "2.3@STM8S003" with a device.
std::string settings_word(const Settings& settings) {
    // Read back by settings_of_word; the part before '@' is the edition and the part after it the
    // device.
    std::string word(edition_name(settings.edition));
    if (settings.device != nullptr) word += "@" + std::string(device_name(settings.device));
    return word;
}

// Fails on an unknown edition, an unknown device among `among`, or a name after '@' that
// device_named gives as no device; what it returns has passed through settled.
std::optional<Settings> settings_of_word(std::string_view word, std::span<const Device> among) {
    const auto at = word.find('@');
    const std::optional<Edition> edition = edition_named(word.substr(0, at));
    if (!edition) return std::nullopt;
    Settings settings{.edition = *edition};
    if (at != std::string_view::npos) {
        const auto device = device_named(word.substr(at + 1), among);
        if (!device || *device == nullptr) return std::nullopt;
        settings.device = *device;
    }
    return settled(settings);
}

}  // namespace

// For example, entry 2 of a module named "ADC" gives "ADC:2". entry_named resolves this form
// first.
std::string reference_of(const Entry& entry) {
    return std::string(entry.module().name) + ":" + std::to_string(entry.position());
}

// Tries, in order: find_entry on the reference as given; a module name matched ignoring case with
// a whole number after the colon; and, without a colon, a function name matched ignoring case that
// must be unique among the offered modules. "adc:2" succeeds at the second step.
std::optional<Entry> entry_named(std::string_view reference, const Settings& settings, const Catalogue& from) {
    if (auto entry = find_entry(from, reference, settings)) return entry;
    if (const auto colon = reference.find(':'); colon != std::string_view::npos) {
        const auto digits = reference.substr(colon + 1);
        int position = 0;
        // The number is parsed only to check that everything after the colon is an int; the text
        // passed on is the digits as written.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        // The first module whose name matches decides; when find_entry fails there, no other
        // module is tried.
        for (const Module* module : from.modules)
            if (same_ignoring_case(module->name, reference.substr(0, colon)))
                return find_entry(from, std::string(module->name) + ":" + std::string(digits), settings);
        return std::nullopt;
    }
    // Two entries with the same function name give no entry, not the first one found.
    std::optional<Entry> found;
    for (const Module* module : offered_modules(from, settings))
        for (const Entry& entry : entries(*module, settings))
            if (same_ignoring_case(entry.function(), reference)) {
                if (found) return std::nullopt;  // ambiguous
                found = entry;
            }
    return found;
}

std::optional<Entry> entry_named(std::string_view reference, Edition edition, const Catalogue& from) {
    return entry_named(reference, Settings{.edition = edition}, from);
}

// The settings are settled before any use; with no entry open yet, follow_open_entry selects the
// About row.
Session::Session(Settings settings, const Catalogue& from, std::span<const Device> among)
    : catalogue_(&from), devices_(among), settings_(settled(settings)) {
    make_rows();
    follow_open_entry();  // About, open at the start
}

// ---- settings and the open entry ---------------------------------------------

void Session::set_settings(const Settings& settings) { change_settings(settled(settings), {}); }

// with_edition gives both the settings to use and a notice to show, which change_settings
// installs.
void Session::choose_edition(Edition edition) {
    SettingsChange change = with_edition(settings_, edition);
    change_settings(change.settings, std::move(change.notice));
}

void Session::choose_device(const Device* device) {
    SettingsChange change = with_device(settings_, device);
    change_settings(change.settings, std::move(change.notice));
}

void Session::choose_casts(bool casts) {
    Settings settings = settings_;
    settings.casts = casts;
    change_settings(settings, {});
}

// The notice is replaced even when the settings do not change. A change of casts alone updates
// settings_ but keeps the rows, the selection and the panel.
void Session::change_settings(const Settings& settings, std::string said) {
    notice_ = std::move(said);
    if (settings == settings_) return;
    const bool new_tree = settings.edition != settings_.edition || settings.device != settings_.device;
    // settings_ takes the new value before move_open_entry runs: it reads settings_ as the new
    // settings and needs the old ones to remember values under.
    const Settings before_change = settings_;
    settings_ = settings;
    if (!new_tree) return;
    move_open_entry(before_change);
    // The tree of the new settings, the open entry selected again; a search
    // under way runs again, its highlight kept where the hit still is.
    std::optional<TreeRow> highlighted;
    // Copied before make_rows resets selected_ to -1. Afterwards the last row with the same kind
    // and reference takes the selection, overriding the open entry's row picked by
    // follow_open_entry.
    if (searching_ && selected_ >= 0) highlighted = rows_[static_cast<std::size_t>(selected_)];
    make_rows();
    follow_open_entry();
    if (highlighted)
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].kind == highlighted->kind && rows_[i].reference == highlighted->reference)
                selected_ = static_cast<int>(i);
}

// panel_version_ moves on in both branches so a view redraws. An entry the new settings lack
// leaves its values in left_ under the settings they were set in and falls back to About;
// otherwise a fresh panel takes what carry_over can keep from the old one.
void Session::move_open_entry(const Settings& before_change) {
    if (!entry_) return;
    // Joined with "；" so a notice given by with_edition or with_device stays first.
    auto add = [&](const std::string& text) { notice_ += (notice_.empty() ? "" : "；") + text; };
    ++panel_version_;
    const std::optional<Entry> moved = in_settings(*entry_, settings_);
    if (!moved) {
        add(where(settings_) + "没有 " + std::string(entry_->function()) + "，已打开关于页面");
        remember_open(before_change);  // its values are of the settings it was open in
        entry_.reset();
        panel_.reset();
        return;
    }
    // Taken before emplace replaces the panel; an open entry always has a panel here, as show and
    // reset_panel set both together.
    const PanelState before = *panel_;
    entry_ = *moved;
    panel_.emplace(*moved, edition_of(settings_));
    const std::vector<std::string> lost = panel_->carry_over(before);
    if (!lost.empty()) add(fallen_back(settings_, lost));
}

std::string Session::reference() const { return entry_ ? reference_of(*entry_) : std::string(); }

void Session::remember_open() { remember_open(settings_); }

// A panel whose settings list is empty (all defaults) removes any kept values rather than storing
// an empty list; entries are keyed by reference_of.
void Session::remember_open(const Settings& open_in) {
    if (!entry_ || !panel_) return;
    std::vector<std::string> now = panel_->settings();
    if (now.empty())
        left_.erase(reference_of(*entry_));
    else
        left_[reference_of(*entry_)] = {open_in, std::move(now)};
}

// With values from the same edition and device, they are replayed directly. Otherwise the entry is
// found in the values' settings, the values are replayed on a scratch panel there, and carry_over
// moves what it can, naming the rest. An entry missing from those settings gets defaults silently.
void Session::show(const Entry& entry, const Left* values) {
    ++panel_version_;
    entry_ = entry;
    panel_.emplace(entry, edition_of(settings_));
    if (values == nullptr) return;
    if (values->settings.edition == settings_.edition && values->settings.device == settings_.device) {
        for (const std::string& setting : values->values) panel_->apply(setting);
        return;
    }
    const std::optional<Entry> there = in_settings(entry, values->settings);
    if (!there) return;
    PanelState before(*there, edition_of(values->settings));
    for (const std::string& setting : values->values) before.apply(setting);
    const std::vector<std::string> lost = panel_->carry_over(before);
    if (!lost.empty()) notice_ = fallen_back(settings_, lost);
}

// An unknown reference returns false with nothing changed, history included.
bool Session::open(std::string_view reference) {
    const bool about = reference.empty() || reference == about_reference;
    const std::optional<Entry> entry = about ? std::nullopt : entry_named(reference, settings_, *catalogue_);
    if (!about && !entry) return false;
    open_entry(entry);
    return true;
}

void Session::open_entry(const std::optional<Entry>& entry) {
    // History, as a browser keeps it: a new page drops what lay ahead.
    if (const std::string here = this->reference(); here != (entry ? reference_of(*entry) : std::string())) {
        back_.push_back(here);
        if (back_.size() > history_depth) back_.erase(back_.begin());
        forward_.clear();
    }
    // The outgoing panel's values are stored before show replaces it; show gets nullptr, so a page
    // opened this way starts from defaults, not from left_.
    remember_open();
    notice_.clear();
    if (entry)
        show(*entry, nullptr);
    else
        show_about();
    follow_open_entry();
}

void Session::show_about() {
    ++panel_version_;
    entry_.reset();
    panel_.reset();
}

// Reached from restore; no history step is taken.
bool Session::resume(std::string_view reference) { return show_as_left(reference); }

// Like open, but without a history step and with the values left_ holds for the entry.
bool Session::show_as_left(std::string_view reference) {
    const bool about = reference.empty() || reference == about_reference;
    const std::optional<Entry> entry = about ? std::nullopt : entry_named(reference, settings_, *catalogue_);
    if (!about && !entry) return false;
    remember_open();
    notice_.clear();
    if (entry) {
        const auto left = left_.find(reference_of(*entry));
        show(*entry, left == left_.end() ? nullptr : &left->second);
    } else {
        show_about();
    }
    follow_open_entry();
    return true;
}

bool Session::back() { return travel(back_, forward_, notices::nothing_back); }
bool Session::forward() { return travel(forward_, back_, notices::nothing_forward); }

// Targets that no longer open under the current settings are dropped and the next is tried. The
// page left is pushed onto `to` only after a target opens. At C with Back [A, B]: B opens, Back
// becomes [A] and Forward gains C.
bool Session::travel(std::vector<std::string>& from, std::vector<std::string>& to, std::string_view at_end) {
    while (!from.empty()) {
        const std::string target = std::move(from.back());
        from.pop_back();
        const std::string here = reference();
        if (!show_as_left(target)) continue;  // no longer offered by the settings
        to.push_back(here);
        return true;
    }
    // Reached when `from` runs out, including when every target in it was dropped.
    notice_ = at_end;
    return false;
}

// Only the panel returns to defaults; any values left_ holds for the entry stay until
// remember_open next runs.
void Session::reset_panel() {
    if (!entry_) return;
    ++panel_version_;
    panel_.emplace(*entry_, edition_of(settings_));
    notice_ = notices::panel_reset;
}

// Every panel action clears the notice, whatever its result.
Session::Result Session::changed(Result result) {
    notice_.clear();
    return result;
}

// With About open there is no panel, so every id is unknown.
Session::Result Session::check(int id) { return changed(panel_ ? panel_->check(id) : Result::unknown_id); }
Session::Result Session::select(int id, int index) {
    return changed(panel_ ? panel_->select(id, index) : Result::unknown_id);
}
Session::Result Session::toggle_pick(int id, int index) {
    return changed(panel_ ? panel_->toggle_pick(id, index) : Result::unknown_id);
}
// A text written as typed is said when it is likely a mistake.
Session::Result Session::type(int id, std::string_view utf8) {
    // The value's notice is read only after ok, so a refused text leaves the notice clear.
    const Result result = changed(panel_ ? panel_->type(id, utf8) : Result::unknown_id);
    if (result == Result::ok) notice_ = panel_->value_notice(id);
    return result;
}
Session::Result Session::set_text(int id, std::string_view utf8) {
    const Result result = changed(panel_ ? panel_->set_text(id, utf8) : Result::unknown_id);
    if (result == Result::ok) notice_ = panel_->value_notice(id);
    return result;
}
Session::Result Session::apply(std::string_view setting) {
    return changed(panel_ ? panel_->apply(setting) : Result::unknown_id);
}

// Stepping would pick a single item and drop the other picks, so a box holding more than one pick
// refuses and says why.
bool Session::step(int id, int delta) {
    notice_.clear();
    if (!panel_) return false;
    if (panel_->picks(id).size() > 1) {
        notice_ = notices::several_picks;
        return false;
    }
    return panel_->step(id, delta);
}

// Empty for About and for entries that write no snippet; copy_entry treats empty as nothing to
// copy.
std::string Session::snippet() const {
    if (!entry_ || !panel_ || !entry_->writes_snippet()) return {};
    return build_snippet(*entry_, *panel_, settings_);
}

// ---- the tree, the search and the keys -------------------------------------------

void Session::make_rows() {
    // Hits while searching, otherwise the tree with expanded_ applied. selected_ is reset, so
    // callers select again, mostly through follow_open_entry.
    rows_ = searching_ ? hit_rows(*catalogue_, query_, settings_) : catalogue_rows(*catalogue_, settings_, expanded_);
    ++rows_version_;
    selected_ = -1;
}

// The open entry's row selected, its module expanded; among the hits, the
// open entry's hit if there is one.
void Session::follow_open_entry() {
    // Rows are matched by kind and reference; the About row is sought with the empty reference
    // that reference() gives when no entry is open.
    const std::string open = reference();
    const TreeRow::Kind kind = entry_ ? TreeRow::Kind::entry : TreeRow::Kind::about;
    int found = -1;
    for (std::size_t i = 0; i < rows_.size() && found < 0; ++i)
        if (rows_[i].kind == kind && rows_[i].reference == open) found = static_cast<int>(i);
    selected_ = found;
    // Outside a search the open entry's module is expanded, which also records it in expanded_ so
    // later rebuilds keep it open.
    if (searching_ || found < 0) return;
    if (const int parent = rows_[static_cast<std::size_t>(found)].parent; parent >= 0) expand_row(parent, true);
}

// Rows are rebuilt unless the query is blank both before and after. Leaving the search selects the
// open entry again; entering or refining it leaves no row selected.
void Session::set_query(std::string_view typed) {
    if (typed == query_) return;
    notice_ = query_notice(typed);  // a query cut short says so
    const bool was_searching = searching_;
    query_ = typed;
    searching_ = !blank_query(typed);
    if (!searching_ && !was_searching) return;
    make_rows();
    if (!searching_) follow_open_entry();
}

// The query is cleared even when blank, without rebuilding the rows.
void Session::clear_search() {
    query_.clear();
    if (!searching_) return;
    searching_ = false;
    make_rows();
    follow_open_entry();
}

// read_in is given the session itself; on success the search is cleared so the tree shows the open
// entry.
bool Session::read_code(std::string_view text) {
    if (!read_in(*this, text, *catalogue_)) return false;
    clear_search();
    return true;
}

KeyOutcome Session::paste_into_search(std::string_view text) {
    // Text with no calls gives the default outcome, so the field takes it as an ordinary paste.
    if (read_calls(*catalogue_, text, settings_).calls.empty()) return {};
    return {read_code(text) ? KeyOutcome::Then::focus_panel : KeyOutcome::Then::nothing, selected_};
}

// Module rows are only selected; rows of kind nothing_found refuse. An index out of range returns
// false.
bool Session::open_row(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
    const TreeRow& chosen = rows_[static_cast<std::size_t>(row)];
    switch (chosen.kind) {
    case TreeRow::Kind::nothing_found: return false;
    case TreeRow::Kind::module: break;
    case TreeRow::Kind::about:
    case TreeRow::Kind::entry:
        // Selecting the row already selected and open keeps its panel as it is.
        if (row != selected_ || reference() != chosen.reference) open_entry(chosen.entry);
        break;
    }
    selected_ = row;
    return true;
}

// expanded_ changes only outside a search, so folding groups of hits leaves the tree's remembered
// state alone. Rows other than modules are ignored.
void Session::expand_row(int row, bool open) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    TreeRow& module = rows_[static_cast<std::size_t>(row)];
    if (module.kind != TreeRow::Kind::module) return;
    module.expanded = open;
    if (!searching_) {
        if (open)
            expanded_.insert(module.reference);
        else
            expanded_.erase(module.reference);
    }
    // A collapsed module takes the selection of the entry it hides.
    if (!open && selected_ >= 0 && rows_[static_cast<std::size_t>(selected_)].parent == row) selected_ = row;
}

// Module rows are skipped; -1 outside a search or when nothing matched.
int Session::first_hit() const {
    if (!searching_) return -1;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].kind == TreeRow::Kind::entry) return static_cast<int>(i);
    return -1;
}

// The highlighted hit if an entry row is selected, otherwise the first hit.
KeyOutcome Session::open_hit() {
    if (!searching_) return {KeyOutcome::Then::nothing};
    const bool highlighted = selected_ >= 0 && rows_[static_cast<std::size_t>(selected_)].kind == TreeRow::Kind::entry;
    const int row = highlighted ? selected_ : first_hit();
    if (row < 0) return {KeyOutcome::Then::nothing};
    open_row(row);
    return {KeyOutcome::Then::focus_panel, row};
}

// Outside a search, focus moves to the tree with its present selection.
KeyOutcome Session::into_hits() {
    if (!searching_) return {KeyOutcome::Then::focus_rows, selected_};
    const int row = selected_ >= 0 ? selected_ : first_hit();
    if (row < 0) return {KeyOutcome::Then::nothing};
    open_row(row);
    return {KeyOutcome::Then::focus_rows, row};
}

// visible_from skips rows hidden under collapsed modules and gives -1 past either end.
KeyOutcome Session::move_in_rows(Key key) {
    using Then = KeyOutcome::Then;
    const int count = static_cast<int>(rows_.size());
    auto visible_from = [&](int from, int step) {
        for (int i = from; i >= 0 && i < count; i += step)
            if (row_visible(rows_, i)) return i;
        return -1;
    };
    const TreeRow* at = selected_ >= 0 ? &rows_[static_cast<std::size_t>(selected_)] : nullptr;
    int target = -1;
    switch (key) {
    case Key::down: target = visible_from(selected_ + 1, 1); break;
    case Key::up:
        // With the first row or no row selected, Up finds nothing; in a search that sends focus to
        // the field.
        target = selected_ > 0 ? visible_from(selected_ - 1, -1) : -1;
        if (target < 0 && searching_) return {Then::focus_search};  // above the hits: the field
        break;
    case Key::home: target = visible_from(0, 1); break;
    case Key::end: target = visible_from(count - 1, -1); break;
    case Key::right:
        if (at == nullptr || at->kind != TreeRow::Kind::module) break;
        if (!at->expanded) {
            expand_row(selected_, true);
            return {Then::show_row, selected_};
        }
        target = visible_from(selected_ + 1, 1);
        // The next visible row is the module's first entry only if its parent is this module; a
        // module with no entries refuses.
        if (target >= 0 && rows_[static_cast<std::size_t>(target)].parent != selected_) target = -1;
        break;
    case Key::left:
        if (at == nullptr) break;
        if (at->parent >= 0) {
            target = at->parent;
        } else if (at->kind == TreeRow::Kind::module && at->expanded) {
            expand_row(selected_, false);
            return {Then::show_row, selected_};
        }
        break;
    default: break;
    }
    if (target < 0) return {Then::nothing};
    open_row(target);
    return {Then::show_row, target};
}

KeyOutcome Session::press(Key key, Focus focus, const KeyDetail& detail) {
    using Then = KeyOutcome::Then;
    // Up on the first hit goes back to the field: the session knows which hit is highlighted.
    if (focus == Focus::search_results && selected_ >= 0 && selected_ == first_hit()) focus = Focus::first_search_result;
    Action action = Action::none;
    // The first rule with this key and focus decides; none gives the default outcome.
    for (const KeyRule& rule : key_rules())
        if (rule.key == key && rule.focus == focus) {
            action = rule.action;
            break;
        }
    switch (action) {
    case Action::none: return {};
    case Action::press_button: return {Then::press_button};
    case Action::copy_all: return {Then::copy_all};
    case Action::save_code: return {Then::save_code};
    case Action::show_help: return {Then::show_help};
    case Action::read_code: return {Then::read_code};
    case Action::scroll_panel: return {Then::scroll_panel};
    case Action::open_hit: return open_hit();
    case Action::into_hits: return into_hits();
    case Action::back_to_search:
    case Action::focus_search: return {Then::focus_search};
    // clear_search selects the open entry again, and focus goes to that row.
    case Action::clear_search: clear_search(); return {Then::focus_rows, selected_};
    case Action::type_into_search:
        // Typed text is added to the end of the present query.
        set_query(query_ + std::string(detail.typed));
        return {Then::focus_search_end};
    case Action::focus_tree: return {Then::focus_rows, selected_};
    case Action::undo: undo(); return {Then::nothing};
    case Action::redo: redo(); return {Then::nothing};
    case Action::undo_copy_all:
        // Without a Copy-all to undo, the default outcome lets the focused field run its own undo.
        if (!copy_all_undoable()) return {};  // the field's own undo
        undo();
        return {Then::nothing};
    case Action::back: back(); return {Then::nothing};
    case Action::forward: forward(); return {Then::nothing};
    case Action::step_box: {
        // The wheel gives its turn; Down gives +1 and any other key -1. Box 0 gives the default
        // outcome.
        const int delta = key == Key::wheel ? detail.turn : key == Key::down ? 1 : -1;
        if (detail.box == 0) return {};
        if (delta == 0) return {Then::nothing};
        step(detail.box, delta);
        return {Then::nothing};
    }
    case Action::jump_in_box:
        // Any of these would choose one item and drop the other picks.
        if (panel_ && panel_->picks(detail.box).size() > 1) {
            notice_ = notices::several_picks;
            return {Then::nothing};
        }
        return {};
    case Action::move_in_rows: return move_in_rows(key);
    }
    return {};
}

// ---- the code pane -------------------------------------------------------------

void Session::push(Step step) {
    // The byte total is summed again over every step at each push. The oldest steps go while more
    // than one remains and either limit is passed, so the newest step stays even when it alone
    // exceeds 64 MiB. A new step empties redo.
    undo_.push_back(std::move(step));
    std::size_t bytes = 0;
    for (const Step& held : undo_) bytes += held.removed.size() + held.inserted.size();
    std::size_t drop = 0;
    while (undo_.size() - drop > 1 && (undo_.size() - drop > undo_depth || bytes > undo_bytes)) {
        bytes -= undo_[drop].removed.size() + undo_[drop].inserted.size();
        ++drop;
    }
    undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(drop));
    redo_.clear();
    pane_withheld_ = false;  // the pane is the user's again: it may be kept
}

// The snippet is added to the pane as one undoable step and returned unchanged for the clipboard.
// The notice says it was copied before the clipboard's answer; finish_copy_entry replaces it on
// failure, using copied_what_ set here.
std::optional<std::string> Session::copy_entry() {
    notice_.clear();
    std::string text = snippet();
    if (text.empty()) {
        if (entry_) notice_ = entry_->edition().absent_note();
        return std::nullopt;
    }
    copied_what_ = std::string(entry_->function()) + "(…)";
    std::string added = with_lf(text);
    // The call starts a line of its own, whatever the user left on the last one.
    if (!pane_.empty() && pane_.back() != '\n') added.insert(0, 1, '\n');
    push({Step::Kind::append, pane_.size(), {}, added, "复制 " + copied_what_});
    pane_ += added;
    notice_ = "已复制：" + copied_what_;
    return text;
}

void Session::finish_copy_entry(bool clipboard_took_it) {
    if (!clipboard_took_it) notice_ = "复制失败：剪贴板没有接受；" + copied_what_ + " 已加入代码窗格";
}

// What is returned is held in copying_ until finish_copy_all; a second begin drops the first.
std::optional<std::string> Session::begin_copy_all() {
    copying_.reset();
    if (pane_.empty()) {
        notice_ = notices::pane_empty;
        return std::nullopt;
    }
    notice_.clear();
    copying_ = pane_;
    return pane_;
}

// Without a begin_copy_all waiting, nothing happens.
void Session::finish_copy_all(bool clipboard_took_it) {
    if (!copying_) return;
    const std::string copied = std::move(*copying_);
    copying_.reset();
    if (!clipboard_took_it) {
        notice_ = notices::pane_not_copied;
        return;
    }
    // Only what went to the clipboard leaves the pane: a snippet added while
    // an asynchronous clipboard was busy stays.
    if (pane_.compare(0, copied.size(), copied) != 0) {
        notice_ = notices::pane_changed_meanwhile;
        return;
    }
    push({Step::Kind::copy_all, 0, copied, {}, "复制全部"});
    pane_.erase(0, copied.size());
    notice_ = "已复制全部 " + std::to_string(line_count(copied)) + " 行";
}

// An undoable step, so undo brings the whole text back.
void Session::clear_pane() {
    if (pane_.empty()) {
        notice_ = notices::pane_empty;
        return;
    }
    push({Step::Kind::clear, 0, pane_, {}, "清空"});
    pane_.clear();
    notice_ = "已清空代码窗格";
}

// Only the changed span is compared and kept: the pane is never copied
// whole, however large.
void Session::edit_pane(std::string_view given) {
    // `given` is the whole pane as the editor now holds it; converted owns the LF text that
    // `given` then views.
    std::string converted;
    if (given.find('\r') != std::string_view::npos) given = converted = with_lf(given);
    const auto [prefix, suffix] = common_ends(pane_, given);
    // An unchanged text keeps the present notice and adds no step.
    if (prefix == pane_.size() && prefix == given.size()) return;
    notice_.clear();
    // The change, as pane_[at, end) becoming given[at, end + grown).
    std::size_t at = prefix, end = pane_.size() - suffix;
    const std::ptrdiff_t grown = static_cast<std::ptrdiff_t>(given.size()) - static_cast<std::ptrdiff_t>(pane_.size());
    std::string removed;
    // Typing is one step until another action comes between: the last
    // typing's span and this one's become one, read off the text before both.
    if (!undo_.empty() && redo_.empty() && undo_.back().kind == Step::Kind::edit) {
        Step last = std::move(undo_.back());
        undo_.pop_back();
        const std::size_t last_end = last.at + last.inserted.size();
        at = std::min(at, last.at);
        end = std::max(end, last_end);
        // The span that the last edit inserted is swapped for what it removed, giving this wider
        // span's text as it was before both edits.
        removed = pane_.substr(at, last.at - at) + last.removed + pane_.substr(last_end, end - last_end);
    } else {
        removed = pane_.substr(at, end - at);
    }
    std::string inserted(given.substr(at, static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end) + grown) - at));
    pane_.replace(at, end - at, inserted);
    // Typed back to where it was, at either end of the span: not part of the change.
    const auto [same_start, same_end] = common_ends(removed, inserted);
    // Typing "X" and then deleting it leaves both empty: the merged step was already popped, so no
    // step remains for that typing.
    removed = removed.substr(same_start, removed.size() - same_start - same_end);
    inserted = inserted.substr(same_start, inserted.size() - same_start - same_end);
    if (removed.empty() && inserted.empty()) return;
    push({Step::Kind::edit, at + same_start, std::move(removed), std::move(inserted), "编辑"});
}

// The step's inserted span is replaced by its removed text at the same place; for a Copy-all,
// inserted is empty, so the copied text goes back at 0.
bool Session::undo() {
    if (undo_.empty()) {
        notice_ = notices::nothing_to_undo;
        return false;
    }
    Step step = std::move(undo_.back());
    undo_.pop_back();
    pane_.replace(step.at, step.inserted.size(), step.removed);
    notice_ = "已撤销：" + step.what;
    redo_.push_back(std::move(step));
    pane_withheld_ = false;
    return true;
}

// The inverse of undo: the removed span gives way to the inserted text again.
bool Session::redo() {
    if (redo_.empty()) {
        notice_ = notices::nothing_to_redo;
        return false;
    }
    Step step = std::move(redo_.back());
    redo_.pop_back();
    pane_.replace(step.at, step.removed.size(), step.inserted);
    notice_ = "已重做：" + step.what;
    undo_.push_back(std::move(step));
    pane_withheld_ = false;
    return true;
}

// Lets press hand Ctrl+Z to the field unless the last step is a Copy-all.
bool Session::copy_all_undoable() const { return !undo_.empty() && undo_.back().kind == Step::Kind::copy_all; }

// ---- kept state ------------------------------------------------------------------

void Session::set_window_value(std::string_view name, std::string_view value) {
    window_.insert_or_assign(std::string(name), std::string(value));
}

std::optional<std::string> Session::window_value(std::string_view name) const {
    const auto found = window_.find(name);
    if (found == window_.end()) return std::nullopt;
    return found->second;
}

// kept() then leaves the pane out, so the kept copy is not written over while the pane was not
// loaded.
void Session::pane_not_loaded() { pane_withheld_ = true; }

// Nothing found changes nothing. An unreadable or too large file sets pane_file_lost_ and adds a
// notice. Otherwise the pane is replaced with its history emptied.
void Session::load_pane(const PaneFile& file) {
    auto tell_too = [&](const std::string& text) { notice_ += (notice_.empty() ? "" : "；") + text; };
    if (file.found == PaneFile::Found::none) return;
    if (file.found == PaneFile::Found::unreadable) {
        pane_file_lost_ = true;
        tell_too("无法读取上次的代码窗格文件（" + file.why + "）；为免覆盖它，本次运行不保存代码窗格");
        return;
    }
    KeptPaneText read = read_kept_pane(file.bytes);
    if (!read.notice.empty()) tell_too(read.notice);
    if (read.read == KeptPaneText::Read::too_large) {
        pane_file_lost_ = true;
        return;
    }
    pane_ = with_lf(read.text);
    undo_.clear();
    redo_.clear();
    // A text read only in part is withheld from kept() until push or undo marks the pane as the
    // user's.
    pane_withheld_ = read.read != KeptPaneText::Read::whole;  // shown otherwise: kept until the user changes it
}

// Returns true only for the first failure of a run: fail gives true, fail again false, a save
// false, and the next fail true again.
bool Session::pane_saved(bool saved, std::string_view why) {
    if (saved || save_failure_told_) {
        save_failure_told_ = !saved;
        return false;
    }
    save_failure_told_ = true;
    notice_ = "无法保存代码窗格（" + std::string(why) + "）：关闭程序前请另存代码";
    return true;
}

// Pairs in this order: version, edition, device, casts, window values, pane, entry, values, and
// pairs carried from a later version. The open panel's present values go in through a copy,
// leaving left_ itself unchanged.
KeptPairs Session::kept() const {
    KeptPairs pairs{{"version", std::string(kept_version)},
                    {"edition", std::string(edition_name(settings_.edition))},
                    {"device", std::string(device_name(settings_.device))},
                    {"casts", settings_.casts ? "1" : "0"}};
    for (const auto& [name, value] : window_) pairs.emplace_back("window." + name, value);
    if (!pane_withheld_) pairs.emplace_back("pane", pane_);
    pairs.emplace_back("entry", entry_ ? reference_of(*entry_) : std::string(about_reference));
    std::map<std::string, Left> left = left_;
    if (entry_ && panel_) {
        std::vector<std::string> now = panel_->settings();
        if (now.empty())
            left.erase(reference_of(*entry_));
        else
            left[reference_of(*entry_)] = {settings_, std::move(now)};
    }
    for (const auto& [reference, values] : left) {
        // The settings word, then each setting after a tab; restore splits the line on tabs.
        std::string text = settings_word(values.settings);
        for (const std::string& setting : values.values) text += '\t' + setting;
        pairs.emplace_back("values." + reference, std::move(text));
    }
    for (const auto& [key, value] : carried_) pairs.emplace_back(key, value);
    return pairs;
}

// Names that read_kept_text could not parse join the ones restore finds.
void Session::restore(std::string_view text) {
    KeptText kept = read_kept_text(text);
    restore(kept.pairs, std::move(kept.unreadable));
}

void Session::restore(const KeptPairs& pairs) { restore(pairs, {}); }

// A later pair with the same key replaces an earlier one. take removes each key it reads, so what
// remains in by_key after the named keys are read is sorted as window, values or carried.
void Session::restore(const KeptPairs& pairs, std::vector<std::string> unreadable) {
    std::map<std::string, std::string, std::less<>> by_key;
    for (const auto& [key, value] : pairs) by_key.insert_or_assign(key, value);
    auto take = [&](std::string_view key) -> std::optional<std::string> {
        const auto found = by_key.find(key);
        if (found == by_key.end()) return std::nullopt;
        std::string value = std::move(found->second);
        by_key.erase(found);
        return value;
    };

    // A pane that was kept but not readable stays withheld, so kept() writes nothing over it.
    if (std::find(unreadable.begin(), unreadable.end(), "pane") != unreadable.end()) pane_withheld_ = true;
    if (auto version = take("version")) {
        int number = 0;
        const auto [end, ec] = std::from_chars(version->data(), version->data() + version->size(), number);
        if (ec != std::errc() || end != version->data() + version->size() || number < 1) unreadable.push_back("version");
    }
    // Each field replaces the current one only when readable; set_settings settles the result
    // once.
    Settings settings = settings_;
    if (auto edition = take("edition")) {
        if (auto named = edition_named(*edition))
            settings.edition = *named;
        else
            unreadable.push_back("edition");
    }
    if (auto device = take("device")) {
        if (auto named = device_named(*device, devices_))
            settings.device = *named;
        else
            unreadable.push_back("device");
    }
    if (auto casts = take("casts")) {
        if (*casts == "0" || *casts == "1")
            settings.casts = *casts == "1";
        else
            unreadable.push_back("casts");
    }
    // Before the values and the entry, which are looked up in these settings.
    set_settings(settings);
    // The restored pane starts with no undo or redo.
    if (auto pane = take("pane")) {
        pane_ = with_lf(*pane);
        undo_.clear();
        redo_.clear();
        pane_withheld_ = false;
    }
    // Taken now but opened last, after the "values." pairs have filled left_, so resume shows
    // them.
    const std::optional<std::string> open_entry = take("entry");
    for (auto it = by_key.begin(); it != by_key.end();) {
        const std::string& key = it->first;
        // A bare "window." fails the length test and is kept in carried_.
        if (key.starts_with("window.") && key.size() > 7) {
            window_.insert_or_assign(key.substr(7), it->second);
        } else if (key.starts_with("values.")) {
            const std::string reference = key.substr(7);
            std::vector<std::string> parts = split(it->second, '\t');
            const std::optional<Settings> left_in = settings_of_word(parts.front(), devices_);
            const std::optional<Entry> entry = left_in ? entry_named(reference, *left_in, *catalogue_) : std::nullopt;
            // The entry must resolve to exactly the kept reference; a match through case folding
            // or a function name is refused.
            bool readable = entry && reference_of(*entry) == reference;
            if (readable) {
                // Setting by setting: one that no longer applies drops only itself.
                parts.erase(parts.begin());
                PanelState check(*entry, edition_of(*left_in));
                std::erase_if(parts, [&](const std::string& setting) {
                    if (check.apply(setting) == PanelState::Result::ok) return false;
                    readable = false;
                    return true;
                });
                // When no setting survives, nothing is stored for the entry.
                if (!parts.empty()) left_[reference] = {*left_in, std::move(parts)};
            }
            if (!readable) unreadable.push_back(key);
        } else {
            carried_.insert_or_assign(key, it->second);  // a later version's: kept as it came
        }
        it = by_key.erase(it);
    }
    // A kept entry that no longer opens is counted like any other unreadable item.
    if (open_entry && !resume(*open_entry)) unreadable.push_back("entry");
    if (!unreadable.empty()) {
        // At most three names, then "…" when more were unreadable; the number given is the full
        // count.
        std::vector<std::string> named(unreadable.begin(), unreadable.begin() + std::min<std::size_t>(unreadable.size(), 3));
        if (unreadable.size() > named.size()) named.push_back("…");
        notice_ = "保存的状态中有 " + std::to_string(unreadable.size()) + " 项无法读取，已忽略：" + joined(named, "、");
    }
}

}  // namespace tavrelo
