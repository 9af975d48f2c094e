// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/commandline.h"

#include <QApplication>
#include <QFont>

#include <span>

namespace quorlyn::ui {

// What every run of the program sets up once: names, the language, the font, the window icon.
void setUpApplication(QApplication& app);

// The font the windows are designed in, as paper gets it.
QFont programFont();
// The font of every window of the program and of their captions: the designed one at the
// windows' scale (units.h).
QFont windowFont();

// The command-line options Qt reads itself (its application, its widgets and its X11
// platform), which the program hands on to it.
std::span<const ToolkitOption> toolkitOptions();

} // namespace quorlyn::ui
