// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startlist.h"

#include "app/commandline.h"
#include "ui/frmmain.h"

namespace quorlyn::ui {

// Opens the list through the window's state and context first, then renders to show the outcome.
void openListAtStart(frmMain& window, std::string_view path) {
    quorlyn::openListAtStart(window.state(), window.context(), path);
    window.render();
}

} // namespace quorlyn::ui
