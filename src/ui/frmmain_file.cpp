// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "mainwindow/filecommands.h"
#include "ui/frmopen.h"
#include "ui/frmsaveas.h"

namespace quorlyn::ui {

void frmMain::onNew() {
    newList(state_, context_);
    // Text left in the status line by newList means no fresh start: the Undo steps and the
    // saved-field baseline then stay as they were.
    if (state_.statusText.empty()) {
        freshHistory();
        fieldsAsSaved();
    }
    render();
}

void frmMain::onOpen() {
    showWindow<frmOpen>();
}

void frmMain::onClose() {
    closeList(state_);
    freshHistory();
    fieldsAsSaved();
    render();
}

void frmMain::onSave() {
    // The save runs inside changeList, which takes its snapshot before the command and records the
    // step after it.
    changeList(ListStepKind::Save, [this] { saveCurrentList(state_, context_); });
    savedFields_.takeSaved(state_);
    render();
}

void frmMain::onSaveAs() {
    showWindow<frmSaveAs>();
}

void frmMain::onNameChosen(int index) {
    // Click: the chosen item becomes the box's text (no Change), then the selection runs.
    if (index < 0 || index >= static_cast<int>(state_.nameItems().size())) return;
    state_.chooseName(std::string(state_.nameItems()[static_cast<std::size_t>(index)]));
    selectName(state_, context_);
    // Must follow selectName: taken earlier, the baseline would hold the previous name's fields.
    fieldsAsSaved();
    render();
}

} // namespace quorlyn::ui
