#include "app/win/notice.h"

#include <string>

#include "app/win/code_pane.h"

namespace tavrelo::win {
namespace {

// A warning box titled like the main window, so the user knows who speaks.
void message_box(HWND owner, std::wstring_view message) {
    HWND top = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    const std::wstring title = top != nullptr ? window_text(top) : std::wstring(L"Tavrelo");
    MessageBoxW(top, std::wstring(message).c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
}

Notifier current = message_box;

}  // namespace

void notify(HWND owner, std::wstring_view message) { current(owner, message); }

Notifier set_notifier(Notifier notifier) {
    Notifier previous = current;
    current = notifier != nullptr ? notifier : message_box;
    return previous;
}

}  // namespace tavrelo::win
