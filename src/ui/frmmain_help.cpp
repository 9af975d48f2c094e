// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmabout.h"
#include "ui/frmhelp.h"
#include "ui/frmmain.h"
#include "ui/frmnotes.h"

namespace quorlyn::ui {

// The three Help windows are modeless; showing one that is open brings it to the front.
void frmMain::onHelpBox() {
    showWindow<frmHelp>();
}
void frmMain::onNotes() {
    showWindow<frmNotes>();
}
void frmMain::onAbout() {
    showWindow<frmAbout>();
}

} // namespace quorlyn::ui
