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
// caller then ends); false when none answers.
bool hand_over_to_running(const QString& name = instance_name());

// Listens on `name` (taking it over from a program that ended without
// closing it); each later start brings `window` to the front.
void answer_later_starts(QWidget* window, const QString& name = instance_name());

}  // namespace tavrelo::qt
