// One program per user: a second start hands over to the running one, which
// brings its window to the front, and ends. Two programs would each write
// back the pane they hold, and the one closed last would drop what the other
// added.
#pragma once

#include <QString>

class QWidget;

namespace tavrelo::qt {

// Where the running program listens: a socket in the user's own runtime
// folder.
QString instance_name();

// True when a running program listening on `name` took the start over (the
// caller then ends); false when none answers. A start that returns false
// holds a lock, beside `name`, until answer_later_starts listens: a second
// start at the same instant waits for it (at most a few seconds) and then
// hands over.
bool hand_over_to_running(const QString& name = instance_name());

// Listens on `name` (taking it over from a program that ended without
// closing it); each later start brings `window` to the front.
void answer_later_starts(QWidget* window, const QString& name = instance_name());

}  // namespace tavrelo::qt
