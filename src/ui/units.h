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

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline int layoutUnitsToPixels(double units) {
    return twipsToPixels(units * kTwipsPerLayoutUnit);
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

} // namespace quorlyn::ui
