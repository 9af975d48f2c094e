// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "ui/frmcolors.h"
#include "ui/frmfields.h"
#include "ui/frmlayout.h"

namespace quorlyn::ui {

// Each shows its window, or brings the open one to the front without loading it again.
void frmMain::onColors() {
    showWindow<frmColors>();
}
void frmMain::onFields() {
    showWindow<frmFields>();
}
void frmMain::onLayout() {
    showWindow<frmLayout>();
}

} // namespace quorlyn::ui
