// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions in the windows' tables are in twips (1/1440 inch); widths of a list are in layout
// units.
#include <QRect>

#include <cmath>

namespace quorlyn::ui {

// 15 twips a logical pixel at 96 dpi; Qt scales logical pixels for high-dpi screens itself.
constexpr double kTwipsPerPixel = 15.0;
// The main window's horizontal unit.
constexpr double kTwipsPerLayoutUnit = 1.000727;

// How much larger than designed the windows are drawn, fonts and sizes alike: 1 but where the
// desktop asks for larger text (windowScaleForDesktopFont). Set once, before any window.
inline double& windowScaleSetting() {
    static double scale = 1.0;
    return scale;
}
inline double windowScale() {
    return windowScaleSetting();
}
inline void setWindowScale(double scale) {
    windowScaleSetting() = scale;
}
// The windows are designed for the desktops' usual text sizes, up to 11 points; a larger
// desktop font scales them as a whole by its size over that. A smaller one leaves them as
// designed, whose own font is smaller still.
constexpr double kDesignedDesktopPoints = 11.0;
inline double windowScaleForDesktopFont(double points) {
    return points > kDesignedDesktopPoints ? points / kDesignedDesktopPoints : 1.0;
}

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips * windowScale() / kTwipsPerPixel));
}
// A distance the windows keep in pixels as designed, at the windows' scale.
inline int scaledPixels(int pixels) {
    return static_cast<int>(std::lround(pixels * windowScale()));
}
inline int layoutUnitsToPixels(double units) {
    return twipsToPixels(units * kTwipsPerLayoutUnit);
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace quorlyn::ui
