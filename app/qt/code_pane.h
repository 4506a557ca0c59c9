// The clipboard, where every snippet and Copy-all go. On Linux it holds LF
// line ends, the platform's convention; the session's pane does too.
#pragma once

#include <QString>
#include <string_view>

namespace tavrelo::qt {

// A snippet as the core builds it (UTF-8, CR LF) with LF line ends.
QString with_lf(std::string_view crlf_utf8);

// Puts text on the clipboard and reads it back; another program that takes
// the clipboard at once (a clipboard manager, a remote desktop) makes the
// write fail. Tried a few times, as such holders usually let go at once.
// True when the clipboard holds exactly `text`.
bool put_on_clipboard(const QString& text);

}  // namespace tavrelo::qt
