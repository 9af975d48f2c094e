// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List colors (0x00BBGGRR, or a system color with the top bit set) as Qt colors.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace quorlyn::ui {

// A system color maps to the application palette's role of the same meaning.
QColor toQColor(std::int32_t color);

// A system color is the desktop theme's, made for the theme's own backgrounds; drawn on
// another it is fitted to that one: `color`, or where it is a system color that reads too
// faintly on `back`, the nearest of its hue that reads well there. A list's own colors (and
// the theme's on the theme's backgrounds) are kept as they are.
QColor readableColor(std::int32_t color, const QColor& back);

// Paints a widget's background and text in two list colors. For a label or the window the
// roles are Window and WindowText; for text boxes Base and Text. Where one of the two is a
// system color and the other is not, the system color is fitted to the other for contrast.
void paintLabel(QWidget* w, std::int32_t back, std::int32_t text);
void paintTextBox(QWidget* w, std::int32_t back, std::int32_t text);
// A window's background: the theme's text of the labels and check boxes on it, made for the
// theme's background, is fitted to this one.
void paintBackground(QWidget* w, std::int32_t back);

} // namespace quorlyn::ui
