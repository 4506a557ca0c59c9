// Nothing is ever cut short: every one of the 505 panels, opened in the main
// window at a small, the old fixed and a large window size, with the desktop
// font at its default, 9 and 14 points, shows each text whole and no control
// on top of another; V2.3's panels too, at the smallest size and largest font.
// Every panel's 复制 is in view without scrolling, at those sizes, at the
// first run's size and maximised. ctest runs the old size once more at
// QT_SCALE_FACTOR=2, on a screen of 1920x1200.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include "app/qt/tests/qt_test_support.h"
#include "catalogue/edition.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

namespace {

// Whether every widget around it shows the whole of it: nothing scrolled
// away, nothing clipped.
bool shown_whole(const QWidget* widget) {
    for (const QWidget* outer = widget->parentWidget(); outer != nullptr; outer = outer->parentWidget())
        if (!outer->rect().contains(QRect(widget->mapTo(outer, QPoint(0, 0)), widget->size()))) return false;
    return true;
}

}  // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void every_panel_shows_every_text_whole_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("points");  // 0: the desktop's default
        QTest::addColumn<Edition>("edition");
        for (const QSize size : {QSize(640, 480), QSize(801, 666), QSize(1600, 1000)})
            for (const int points : {0, 9, 14})
                QTest::addRow("%dx%d %s", size.width(), size.height(),
                              points == 0 ? "default font" : qPrintable(QStringLiteral("%1 pt").arg(points)))
                    << size << points << Edition();  // the default edition
        // V2.3's panels differ in their prototypes and lists: the tightest case.
        // The other editions' panels differ in their prototypes and lists:
        // the tightest case, and the largest sizes.
        for (const Edition edition : editions()) {
            const std::string name(edition.name());
            if (edition != Edition()) {
                QTest::addRow("640x480 14 pt %s", name.c_str()) << QSize(640, 480) << 14 << edition;
                QTest::addRow("1600x1000 %s", name.c_str()) << QSize(1600, 1000) << 0 << edition;
            }
            // The size of a first run (no size), and maximised (an empty size).
            QTest::addRow("first run %s", name.c_str()) << QSize(-1, -1) << 0 << edition;
            QTest::addRow("maximised %s", name.c_str()) << QSize(0, 0) << 0 << edition;
        }
    }
    void every_panel_shows_every_text_whole() {
        QFETCH(QSize, size);
        QFETCH(int, points);
        QFETCH(Edition, edition);
        const QFont desktop = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
        QFont font = desktop;
        if (points > 0) font.setPointSize(points);
        QApplication::setFont(font);
        QTemporaryDir state;
        const auto window = make_window(state);
        window->set_settings({.edition = edition});
        if (size.isEmpty() && size.isValid()) {
            window->showMaximized();
            QTest::qWait(0);
            QCOMPARE(window->frameGeometry().size(), window->screen()->availableGeometry().size());
        } else if (size.isValid()) {
            window->resize(size);
            QTest::qWait(0);
            QCOMPARE(window->size(), size);
        }
        // The main window's own buttons and its panel area keep their room.
        QPushButton* copy = window->copy_button();
        QVERIFY(copy->width() >= copy->sizeHint().width() && copy->height() >= copy->sizeHint().height());
        QVERIFY(window->panel_area()->viewport()->width() > 0 && window->panel_area()->viewport()->height() > 0);

        int panels = 0, scrolled = 0;
        for (const Module* module : catalogue().modules) {
            for (const Entry& entry : entries(*module, edition)) {
                Panel* panel = open(*window, entry);
                QVERIFY2(panel != nullptr, qPrintable(where(entry)));
                QCoreApplication::sendPostedEvents();  // the layouts settle as the event loop would let them
                const QString problems = fit_problems(*panel);
                QVERIFY2(problems.isEmpty(), qPrintable(where(entry) + u' ' + problems));
                // A panel larger than its area scrolls to show the rest.
                const QScrollArea* area = window->panel_area();
                QVERIFY(panel->width() >= panel->minimumSizeHint().width());
                if (panel->width() > area->viewport()->width()) {
                    QVERIFY2(area->horizontalScrollBar()->maximum() > 0, qPrintable(where(entry)));
                    ++scrolled;
                }
                if (panel->height() > area->viewport()->height())
                    QVERIFY2(area->verticalScrollBar()->maximum() > 0, qPrintable(where(entry)));
                // Its 复制 is in view without scrolling, however tall the panel.
                const QWidget* copy = panel->control(1);
                QVERIFY2(copy->isVisible() && shown_whole(copy),
                         qPrintable(QStringLiteral("%1: 复制 out of view, panel %2x%3 in %4x%5")
                                        .arg(where(entry))
                                        .arg(panel->width())
                                        .arg(panel->height())
                                        .arg(area->viewport()->width())
                                        .arg(area->viewport()->height())));
                ++panels;
            }
        }
        QCOMPARE(panels, entry_count(catalogue(), edition));
        qInfo("%d panels scroll sideways", scrolled);
    }

    // A first run opens within the screen's free area, whatever the scale
    // (ctest runs this on a 1366x768 screen at scale 1.5 and 2 too): the
    // status bar and the main 复制 on screen, nothing squeezed.
    void a_first_run_fits_the_screen() {
        QTemporaryDir state;
        const auto window = make_window(state);
        QTest::qWait(0);
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1x%2+%3+%4 on %5x%6 (scale %7)")
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(screen.width())
                                                        .arg(screen.height())
                                                        .arg(window->devicePixelRatio())));
        QVERIFY(window->width() >= window->minimumSizeHint().width());
        QVERIFY(window->height() >= window->minimumSizeHint().height());
        for (const QWidget* part : {static_cast<const QWidget*>(window->copy_button()),
                                    static_cast<const QWidget*>(window->statusBar())}) {
            const QRect where(part->mapTo(window.get(), QPoint(0, 0)), part->size());
            QVERIFY(window->rect().contains(where));
            QVERIFY(part->height() >= part->sizeHint().height());
        }
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
