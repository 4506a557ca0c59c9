#include "app/qt/code_pane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

namespace tavrelo::qt {

QString with_lf(std::string_view crlf_utf8) {
    QString text = QString::fromUtf8(crlf_utf8.data(), static_cast<qsizetype>(crlf_utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool put_on_clipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) QThread::msleep(15);
        clipboard->setText(text);
        const QMimeData* held = clipboard->mimeData();
        if (held != nullptr && held->hasText() && held->text() == text) return true;
    }
    return false;
}

bool deliver_snippet(QPlainTextEdit& pane, const QString& snippet) {
    const bool copied = put_on_clipboard(snippet);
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
    return copied;
}

bool copy_all(QPlainTextEdit& pane) {
    if (!put_on_clipboard(pane.toPlainText())) return false;
    clear_pane(pane);
    return true;
}

void clear_pane(QPlainTextEdit& pane) {
    QTextCursor cursor(pane.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();  // one undo step
    pane.setTextCursor(cursor);
}

}  // namespace tavrelo::qt
