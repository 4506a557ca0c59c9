#include "app/qt/application.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>

#include "app/qt/main_window.h"

namespace tavrelo::qt {

bool prepare_application(QCoreApplication& app) {
    QCoreApplication::setApplicationName(QStringLiteral("tavrelo"));
    QCoreApplication::setApplicationVersion(program_version());
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrelo"));
    // Every text of the program is Chinese; Qt's own follow, whatever the locale.
    // qtbase alone: the catalogue named "qt" would pull in every module's, used or not.
    auto* translator = new QTranslator(&app);
    const bool found = translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found) QCoreApplication::installTranslator(translator);
    return found;
}

}  // namespace tavrelo::qt

namespace tavrelo::qt {

QPixmap built_in_picture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The About picture is kept as plain pixels, a binary PPM ("P6", width,
// height, 255, then RGB bytes) stored uncompressed in the program: it is
// drawn from the program's own memory with no decoding and no image reader,
// where reading the same picture as PNG took a tenth of the start.
QPixmap about_picture() {
    const QByteArray file = QResource(QStringLiteral(":/tavrelo/about.ppm")).uncompressedData();
    QList<QByteArray> header;  // the four fields, each followed by one blank
    qsizetype at = 0;
    while (header.size() < 4 && at < file.size()) {
        qsizetype end = at;
        while (end < file.size() && !QChar::isSpace(static_cast<uchar>(file[end]))) ++end;
        if (end > at) header << file.mid(at, end - at);
        at = end + 1;
    }
    const int width = header.value(1).toInt(), height = header.value(2).toInt();
    if (header.value(0) != "P6" || header.value(3) != "255" || width <= 0 || height <= 0 ||
        file.size() - at < qsizetype{3} * width * height)
        return {};
    const QImage pixels(reinterpret_cast<const uchar*>(file.constData() + at), width, height, 3 * width,
                        QImage::Format_RGB888);
    return QPixmap::fromImage(pixels);
}

QPalette dark_palette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe6, 0xe6, 0xe6), mid(0x3c, 0x3c, 0x3c);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, mid);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, mid);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Highlight, QColor(0x2f, 0x65, 0xca));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    p.setColor(QPalette::Mid, mid);
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(0x6c, 0xa8, 0xff));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

}  // namespace tavrelo::qt
