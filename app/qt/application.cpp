#include "app/qt/application.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <future>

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

namespace {

QImage read_png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const std::shared_future<QImage>& about_image() {
    static const std::shared_future<QImage> image =
        std::async(std::launch::async, [] { return read_png(QStringLiteral(":/tavrelo/about.png")); }).share();
    return image;
}

}  // namespace

QPixmap built_in_picture(const QString& path) { return QPixmap::fromImage(read_png(path)); }

void start_reading_about_picture() { about_image(); }

QPixmap about_picture() { return QPixmap::fromImage(about_image().get()); }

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
