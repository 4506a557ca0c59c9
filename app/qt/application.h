// What the Linux program sets up before its first window: its names for the
// desktop, and Qt's own Chinese translations, so that the built-in menus and
// dialogs (a text field's context menu, the file dialog) speak its language.
#pragma once

class QCoreApplication;

namespace tavrelo::qt {

// True when Qt's Chinese translations were found and installed.
bool prepare_application(QCoreApplication& app);

}  // namespace tavrelo::qt

#include <QPalette>
#include <QPixmap>
#include <QString>

namespace tavrelo::qt {

// One of the program's own PNG pictures (":/tavrelo/about.png"), read by Qt's
// built-in PNG reader directly: asking every image plugin first would load
// them all, which costs the start-up more than the picture itself.
QPixmap built_in_picture(const QString& path);

// The About picture.
QPixmap about_picture();

// A dark palette of the kind dark desktop themes hand to Qt programs; the
// screenshots and the readability tests run under it.
QPalette dark_palette();

}  // namespace tavrelo::qt
