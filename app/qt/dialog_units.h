// Dialog units to pixels, from the panel font's own metrics, so the window
// and every panel keep the proportions of the Windows program whatever font
// stands in for 宋体 and whatever the screen's DPI.
#pragma once

#include <QFont>
#include <QRect>

#include "catalogue/layout.h"

namespace tavrelo::qt {

// 宋体 9 pt where it is installed; otherwise a font whose Latin letters are
// half as wide as its Chinese ones, as 宋体's are, so the panels' texts fit.
QFont panel_font();

class DialogUnits {
public:
    // Horizontal unit: a quarter of the average width of the Latin letters;
    // vertical unit: an eighth of the font's height in whole pixels.
    explicit DialogUnits(const QFont& font);
    DialogUnits(double average_width, int height) : average_width_(average_width), height_(height) {}

    int x(int units) const;
    int y(int units) const;
    // Both corners mapped, so neighbouring items stay flush.
    QRect rect(const Rect& r) const;
    QRect rect(int x, int y, int width, int height) const { return rect(Rect{x, y, width, height}); }

private:
    double average_width_;
    int height_;
};

}  // namespace tavrelo::qt
