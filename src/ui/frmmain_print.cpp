// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"
#include "ui/frmprint.h"

namespace quorlyn::ui {

// File > Print: the Print window, modeless; brought forward when it is open already.
void frmMain::onPrint() {
    showWindow<frmPrint>();
}

} // namespace quorlyn::ui
