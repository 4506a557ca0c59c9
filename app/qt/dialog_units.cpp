/*
 * Maps dialog units to pixels from a font's metrics: the constructor measures once, and x, y and
 * rect scale units by those two stored values.
 */
#include "app/qt/dialog_units.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace tavrelo::qt {

QFont panel_font() {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
                      QStringLiteral("monospace")});
    font.setPointSize(PanelLayout::font_points);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averaged over the 52 ASCII letters: an advance of 312 px gives 6 px, so x(4) is 6.
    average_width_ = metrics.horizontalAdvance(letters) / letters.size();
    // A laid-out line takes the height rounded up; 8 units hold one line.
    height_ = static_cast<int>(std::ceil(metrics.height()));
}

int DialogUnits::x(int units) const { return static_cast<int>(std::lround(units * average_width_ / 4)); }

// With a 12 px height, y(8) is 12 and y(3) is lround(4.5), which rounds away from zero to 5.
int DialogUnits::y(int units) const { return static_cast<int>(std::lround(units * height_ / 8.0)); }

QRect DialogUnits::rect(const Rect& r) const {
    const int left = x(r.x), top = y(r.y);
    return {left, top, x(r.right()) - left, y(r.bottom()) - top};
}

}  // namespace tavrelo::qt
