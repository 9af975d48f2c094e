// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "tools/textexport.h"
#include "ui/frmlistinfo.h"
#include "ui/frmsearch.h"

namespace quorlyn::ui {

void frmMain::onListInfo() {
    showWindow<frmListInfo>();
}

void frmMain::onSearch() {
    showWindow<frmSearch>();
}

void frmMain::onSaveAsText() {
    saveAsText(state(), context());
    render(); // the status line tells of a failed write
}

} // namespace quorlyn::ui
