#include "app/qt/application.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QTranslator>
#include <functional>
#include <utility>

#include "app/qt/main_window.h"

namespace tavrelo::qt {

namespace {

// An icon read from its files when it is first drawn or measured.
class DeferredIcon final : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> read) : read_(std::move(read)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (read_) icon_ = std::exchange(read_, nullptr)();
        return icon_;
    }
    std::function<QIcon()> read_;
    QIcon icon_;
};

// The desktop's style, but for one icon: the menu bar makes a button for the
// menus that do not fit as it is made, and the style reads that button's icon
// from PNG files, for which Qt's image reader first loads every image format
// plugin and the libraries behind them. The button shows only on a window
// too narrow for its menus: its icon is read then.
class StartStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton || option != nullptr)
            return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredIcon([base = QPointer<QStyle>(baseStyle()), which, widget = QPointer<const QWidget>(widget)] {
            return (base ? base.data() : QApplication::style())->standardIcon(which, nullptr, widget);
        }));
    }
};

}  // namespace

bool prepare_application(QCoreApplication& app) {
    QApplication::setStyle(new StartStyle);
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
