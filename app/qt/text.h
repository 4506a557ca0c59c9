// The core's UTF-8 texts as Qt strings, and the fonts they are shown in.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace tavrelo::qt {

inline QString qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The desktop's fixed-width font at the size of its general font: for
// prototypes and the code pane, where columns of C line up.
QFont code_font();

}  // namespace tavrelo::qt
