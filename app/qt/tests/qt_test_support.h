// Shared by the Linux program's tests: windows with their own kept state,
// finding tree items and panels, selecting entries, reading the clipboard,
// and the check that a panel shows every text whole.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string_view>

#include "app/qt/main_window.h"
#include "app/qt/panel.h"
#include "app/qt/text.h"

class QTreeWidgetItem;

namespace tavrelo::qt::test {

// A main window whose kept state lives in a temporary folder, shown.
std::unique_ptr<MainWindow> make_window(const QTemporaryDir& state);

// The tree item of an entry, as the window finds it; null where its tree lacks it.
QTreeWidgetItem* item_of(const MainWindow& window, const Entry& entry);
QTreeWidgetItem* about_item(const MainWindow& window);

// Selects an item as the user's click would, and returns the panel shown then.
QWidget* select(MainWindow& window, QTreeWidgetItem* item);
Panel* open(MainWindow& window, const Entry& entry);
Panel* open(MainWindow& window, std::string_view reference);  // "CLK:10" or a function name

QString clipboard_text();

// Types text into a widget key by key; Chinese characters come as key events
// carrying their text, as an input method's commit would.
void type_text(QWidget* widget, const QString& text);

// The core's snippet for a panel's state, with this platform's line ends.
QString core_snippet(const Entry& entry, const ControlQueries& state);

// What is wrong with how a panel shows, as laid out now: a text narrower or
// lower than it needs (labels, group captions, radio buttons, buttons), a
// choice box narrower than its longest item without a tooltip naming the
// item, controls on top of each other, or a control outside the panel.
// Empty when all is well.
QString fit_problems(const QWidget& panel);

// "CAN:3 CAN_FilterInit", for messages.
QString where(const Entry& entry);

}  // namespace tavrelo::qt::test
