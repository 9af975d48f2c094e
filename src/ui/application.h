// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>

namespace quorlyn::ui {

// What every run of the program sets up once: names, the font, the window icon.
void setUpApplication(QApplication& app);

} // namespace quorlyn::ui
