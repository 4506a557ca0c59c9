/*
 * Helpers the Qt tests share. make_window builds a MainWindow whose kept state lives in a
 * temporary folder and shows it; item_of, select and open then drive that window's tree as a click
 * would and hand back the panel it shows. where and name_of turn entries and widgets into readable
 * names for failure messages. fit_problems walks a laid-out panel's visible children, checks each
 * text-bearing control against its size hints, then looks for overlaps, and returns the first
 * problem found as text, or an empty string when there is none.
 */
#include "app/qt/tests/qt_test_support.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "app/qt/code_pane.h"

namespace tavrelo::qt::test {

std::unique_ptr<MainWindow> make_window(const QTemporaryDir& state) {
    auto window = std::make_unique<MainWindow>(StatePaths::in(state.path()));
    window->show();
    // A window that is never exposed only logs a warning; it is still returned, so a later check
    // is the one that fails.
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the main window was never shown");
    return window;
}

QTreeWidgetItem* item_of(const MainWindow& window, const Entry& entry) {
    return window.item_for(reference_of(entry));
}

QTreeWidgetItem* about_item(const MainWindow& window) { return window.tree()->topLevelItem(0); }

QWidget* select(MainWindow& window, QTreeWidgetItem* item) {
    // The caller reads whatever window.panel() holds right after the current item changes; open
    // casts it, giving null where the widget shown is no Panel.
    window.tree()->setCurrentItem(item);
    return window.panel();
}

Panel* open(MainWindow& window, const Entry& entry) {
    return qobject_cast<Panel*>(select(window, item_of(window, entry)));
}

Panel* open(MainWindow& window, std::string_view reference) {
    const auto entry = catalogue().find(reference);
    // A reference the catalogue cannot find gives null, which callers check for like a missing
    // panel.
    return entry ? open(window, *entry) : nullptr;
}

QString clipboard_text() { return QGuiApplication::clipboard()->text(); }

void type_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // ASCII characters go through keyClick with their Latin-1 value; any other, such as 点, is
        // sent with Key_unknown carrying its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString core_snippet(const Entry& entry, const ControlQueries& state) {
    return with_lf(build_snippet(entry, state));
}

QString where(const Entry& entry) {
    return QStringLiteral("%1:%2 %3").arg(qstring(entry.module().name)).arg(entry.position()).arg(qstring(entry.function()));
}

namespace {

QString name_of(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return QStringLiteral("text \"%1\"").arg(label->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) return QStringLiteral("group \"%1\"").arg(group->title());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("button \"%1\"").arg(button->text());
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

QString too_small(const QWidget* w, QSize needed) {
    return QStringLiteral("%1 is %2x%3, needs %4x%5")
        .arg(name_of(w))
        .arg(w->width())
        .arg(w->height())
        .arg(needed.width())
        .arg(needed.height());
}

}  // namespace

QString fit_problems(const QWidget& panel) {
    QList<const QWidget*> leaves, groups;
    for (const QWidget* w : panel.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&panel)) continue;
        // A combo box's own edit field is skipped here because it is judged through its box below.
        if (qobject_cast<const QComboBox*>(w->parentWidget())) continue;  // a box's own edit field
        const QRect where(w->mapTo(&panel, QPoint(0, 0)), w->size());
        if (!panel.rect().contains(where)) return name_of(w) + QStringLiteral(" outside the panel");
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->width() < group->minimumSizeHint().width() || group->height() < group->minimumSizeHint().height())
                return too_small(w, group->minimumSizeHint());
            // Groups are kept apart from leaves so that a group is never reported as overlapping
            // the controls inside it.
            groups << w;
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->wordWrap()) {
                // A wrapped label needs the height heightForWidth gives at its present width: text
                // that takes three lines at 200 pixels needs three lines' height.
                const QSize needed(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
                if (label->width() < needed.width() || label->height() < needed.height()) return too_small(w, needed);
            } else if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height()) {
                return too_small(w, label->sizeHint());
            }
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, box->lineEdit()->fontMetrics().horizontalAdvance(box->itemText(i)));
            // Each item's width is measured in the edit field's font against the edit field's
            // width, not the whole box's.
            const bool shows_all = box->lineEdit()->width() >= widest;
            // A box too narrow for its longest item still passes when its tooltip contains the
            // current text.
            if (!shows_all && !box->toolTip().contains(box->currentText()))
                return too_small(w, QSize(widest, box->height()));
            if (box->height() < box->sizeHint().height()) return too_small(w, box->sizeHint());
        } else if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)) {
            if (w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height())
                return too_small(w, w->sizeHint());
        } else {
            // Containers reach neither leaves nor groups, so they never take part in the overlap
            // check.
            continue;  // containers and the panel's own parts
        }
        leaves << w;
    }
    // Overlaps are checked pair by pair within leaves and within groups; a leaf is never compared
    // with a group.
    for (const QList<const QWidget*>& set : {leaves, groups}) {
        for (qsizetype i = 0; i < set.size(); ++i) {
            const QRect a(set[i]->mapTo(&panel, QPoint(0, 0)), set[i]->size());
            for (qsizetype j = i + 1; j < set.size(); ++j) {
                const QRect b(set[j]->mapTo(&panel, QPoint(0, 0)), set[j]->size());
                if (a.intersects(b)) return name_of(set[i]) + QStringLiteral(" overlaps ") + name_of(set[j]);
            }
        }
    }
    return {};
}

}  // namespace tavrelo::qt::test
