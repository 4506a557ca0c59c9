// The code pane and the clipboard: where every snippet goes, and Copy-all.
// On Linux both hold LF line ends, the platform's convention.
#pragma once

#include <QString>
#include <string_view>

class QPlainTextEdit;

namespace tavrelo::qt {

// A snippet as the core builds it (UTF-8, CR LF) with LF line ends.
QString with_lf(std::string_view crlf_utf8);

// Puts text on the clipboard and reads it back; another program that takes
// the clipboard at once (a clipboard manager, a remote desktop) makes the
// write fail. Tried a few times, as such holders usually let go at once.
// True when the clipboard holds exactly `text`.
bool put_on_clipboard(const QString& text);

// The clipboard gets exactly this snippet (as far as it can be written: the
// result says whether it was); the pane gets it at the very end of its text,
// whatever the caret or the selection, with no undo step.
bool deliver_snippet(QPlainTextEdit& pane, const QString& snippet);

// The whole pane, however long, goes to the clipboard; then the pane is
// emptied as one undo step, so Undo puts the text back. A pane whose text
// did not reach the clipboard is left as it is; the result says which.
bool copy_all(QPlainTextEdit& pane);

// Empties the pane as one undo step.
void clear_pane(QPlainTextEdit& pane);

}  // namespace tavrelo::qt
