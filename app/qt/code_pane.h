// The code pane and the clipboard: where every snippet goes, and Copy-all.
// On Linux both hold LF line ends, the platform's convention.
#pragma once

#include <QString>
#include <string_view>

class QPlainTextEdit;

namespace tavrelo::qt {

// A snippet as the core builds it (UTF-8, CR LF) with LF line ends.
QString with_lf(std::string_view crlf_utf8);

// The clipboard holds exactly this snippet; the pane gets it at the very end
// of its text, whatever the caret or the selection, with no undo step.
void deliver_snippet(QPlainTextEdit& pane, const QString& snippet);

// The whole pane, however long, goes to the clipboard; then the pane is emptied.
void copy_all(QPlainTextEdit& pane);

}  // namespace tavrelo::qt
