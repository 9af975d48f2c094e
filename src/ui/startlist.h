// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list named on the command line, opened in the main window before it is first shown.
#include <string_view>

namespace quorlyn::ui {

class frmMain;

void openListAtStart(frmMain& window, std::string_view path);

} // namespace quorlyn::ui
