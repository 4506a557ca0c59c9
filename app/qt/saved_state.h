// What the Linux program keeps between runs, and where: the window's
// geometry, splitters, last entry and settings in an INI file, the code
// pane's text in a file of its own (written whole, or not at all).
#pragma once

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

// Reads the kept pane text; empty when there is none yet.
QString load_pane(const StatePaths& paths);

// Writes the pane text whole (or leaves the old file); on failure returns
// false and says why in `error`.
bool save_pane(const StatePaths& paths, const QString& text, QString* error);

}  // namespace tavrelo::qt
