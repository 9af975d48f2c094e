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

// Paints a widget's background and text in two list colors. For a label or the window the
// roles are Window and WindowText; for text boxes Base and Text.
void paintLabel(QWidget* w, std::int32_t back, std::int32_t text);
void paintTextBox(QWidget* w, std::int32_t back, std::int32_t text);
void paintBackground(QWidget* w, std::int32_t back);

} // namespace quorlyn::ui
