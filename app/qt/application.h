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

namespace tavrelo::qt {

// A dark palette of the kind dark desktop themes hand to Qt programs; the
// screenshots and the readability tests run under it.
QPalette dark_palette();

}  // namespace tavrelo::qt
