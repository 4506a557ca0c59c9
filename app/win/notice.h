// Telling the user something went wrong without stopping the work: a message
// box over the main window. Tests put their own notifier in its place, so no
// box waits for a click.
#pragma once

#include <windows.h>

#include <string_view>

namespace tavrelo::win {

using Notifier = void (*)(HWND owner, std::wstring_view message);

// Shows `message` to the user, owned by `owner`'s top-level window.
void notify(HWND owner, std::wstring_view message);

// Puts `notifier` in place of the message box; returns the one it replaced.
Notifier set_notifier(Notifier notifier);

}  // namespace tavrelo::win
