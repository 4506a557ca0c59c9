/*
 * Converts the core's CR LF text to LF and writes text to the clipboard, checking each write by
 * reading it back.
 */
#include "app/qt/code_pane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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
        // Waits 15 ms before each retry, so a refused write costs at most 30 ms over the three
        // attempts.
        if (attempt > 0) QThread::msleep(15);
        clipboard->setText(text);
        const QMimeData* held = clipboard->mimeData();
        if (held != nullptr && held->hasText() && held->text() == text) return true;
    }
    return false;
}

}  // namespace tavrelo::qt
