#include "app/qt/code_pane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace tavrelo::qt {

QString with_lf(std::string_view crlf_utf8) {
    QString text = QString::fromUtf8(crlf_utf8.data(), static_cast<qsizetype>(crlf_utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void deliver_snippet(QPlainTextEdit& pane, const QString& snippet) {
    QGuiApplication::clipboard()->setText(snippet);
    // Turning undo off and on again empties the undo history, as an edit
    // control's replace without undo does: the append cannot be undone.
    QTextDocument* document = pane.document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor = pane.textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(snippet);
    document->setUndoRedoEnabled(true);
    pane.setTextCursor(cursor);
    pane.ensureCursorVisible();
}

void copy_all(QPlainTextEdit& pane) {
    QGuiApplication::clipboard()->setText(pane.toPlainText());
    pane.clear();  // also empties the undo history
}

}  // namespace tavrelo::qt
