// What the Linux program keeps between runs, and where: the window's
// geometry, splitters, last entry and settings in an INI file, the code
// pane's text in a file of its own (written whole, or not at all).
#pragma once

#include <QByteArray>
#include <QString>

namespace tavrelo::qt {

struct StatePaths {
    QString settings_file;  // INI: window, splitters, last entry, settings
    QString pane_file;      // the code pane's text, UTF-8

    // The desktop's places for configuration and data, folder "tavrelo".
    static StatePaths standard();
    // Both files inside one folder; the tests use a temporary one.
    static StatePaths in(const QString& folder);
};

// The kept pane as it was found at start: its bytes read here, made text
// by the core's one rule for every front end (read_kept_pane).
struct KeptPane {
    enum class Found {
        nothing,     // no file yet: a first run
        text,        // read whole, the text as saved
        shown_as,    // read, shown otherwise than saved (GBK, U+FFFD, NUL): `reason` says how
        too_large,   // not read: larger than the core reads
        unreadable,  // there, but not a readable regular file (or the read failed)
    };
    Found found = Found::nothing;
    QString text;    // what the pane starts with
    QString reason;  // why it is not the file as saved, for the user
};

// Reads the kept pane. Only a regular file is read, and its opening never
// waits (a FIFO in its place would hold the start for good).
KeptPane load_pane(const StatePaths& paths);

// Writes the pane text whole (or leaves the old file); on failure returns
// false and says why in `error`.
bool save_pane(const StatePaths& paths, const QString& text, QString* error);

// Empty when the settings file's folder takes files, else why it does not.
QString settings_folder_problem(const StatePaths& paths);

// Whether a splitter's kept state holds sizes a screen can show: none
// negative, some room, none beyond what any desktop measures.
bool sane_splitter_state(const QByteArray& state);

}  // namespace tavrelo::qt
