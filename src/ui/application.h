// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/commandline.h"

#include <QApplication>
#include <QFont>

#include <span>

namespace quorlyn::ui {

// What every run of the program sets up once: names, the language, the font, the window icon.
// The language is the one programTranslation() loaded before the toolkit started
// (loadDesktopLanguage).
void setUpApplication(QApplication& app);
// Loads the first language of the desktop's list the program speaks (English where none):
// the first thing a run does, so that --help and a usage message are in it too.
void loadDesktopLanguage();

// The font the windows are designed in, as paper gets it.
QFont programFont();
// The font of every window of the program and of their captions: the designed one at the
// windows' scale (units.h).
QFont windowFont();

// The command-line options Qt reads itself (its application, its widgets and its X11
// platform), which the program hands on to it.
std::span<const ToolkitOption> toolkitOptions();

} // namespace quorlyn::ui
