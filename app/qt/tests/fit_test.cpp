// Nothing is ever cut short: every one of the 505 panels, opened in the main
// window at a small, the old fixed and a large window size, with the desktop
// font at its default, 9 and 14 points, shows each text whole and no control
// on top of another; V2.3's panels too, at the smallest size and largest font.
// ctest runs the old size once more at QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>

#include "app/qt/tests/qt_test_support.h"
#include "catalogue/edition.h"

using namespace tavrelo;
using namespace tavrelo::qt;
using namespace tavrelo::qt::test;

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
                    << size << points << Edition::classic;
        // V2.3's panels differ in their prototypes and lists: the tightest case.
        QTest::addRow("640x480 14 pt V2.3") << QSize(640, 480) << 14 << Edition::v23;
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
        window->resize(size);
        QTest::qWait(0);
        QCOMPARE(window->size(), size);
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
                ++panels;
            }
        }
        QCOMPARE(panels, entry_count(catalogue(), edition));
        qInfo("%d panels scroll sideways", scrolled);
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
