// What the Linux program keeps between runs, and where: the window's
// geometry, splitters, last entry and settings in an INI file, the code
// pane's text in a file of its own (written whole, or not at all).
#pragma once

#include <QByteArray>
#include <QString>

#include "catalogue/session.h"

namespace tavrelo::qt {

struct StatePaths {
    QString settings_file;  // INI: window, splitters, last entry, settings
    QString pane_file;      // the code pane's text, UTF-8

    // The desktop's places for configuration and data, folder "tavrelo".
    static StatePaths standard();
    // Both files inside one folder; the tests use a temporary one.
    static StatePaths in(const QString& folder);
};

// The kept pane's file as found at start: its bytes (no more than the core
// reads, and one more to tell it the file is larger), or why it could not be
// read. What is shown, kept and told is the session's (Session::load_pane).
// Only a regular file is read, and its opening never waits (a FIFO in its
// place would hold the start for good).
PaneFile read_pane_file(const StatePaths& paths);

// Writes the pane text whole (or leaves the old file); on failure returns
// false and says why in `error`.
bool save_pane(const StatePaths& paths, const QString& text, QString* error);

// Empty when the settings file's folder takes files, else why it does not.
QString settings_folder_problem(const StatePaths& paths);

// Whether a splitter's kept state holds sizes a screen can show: none
// negative, some room, none beyond what any desktop measures.
bool sane_splitter_state(const QByteArray& state);

}  // namespace tavrelo::qt
