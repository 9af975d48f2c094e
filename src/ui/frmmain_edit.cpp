// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "mainwindow/aliascommands.h"
#include "mainwindow/namecommands.h"
#include "ui/frmrename.h"

namespace quorlyn::ui {

// Undo and Redo show the list as the file holds it afterwards, fields included.
void frmMain::onUndo() {
    if (history_.undo(state_, context_)) savedFields_.take(state_);
    render();
}

void frmMain::onRedo() {
    if (history_.redo(state_, context_)) savedFields_.take(state_);
    render();
}

// Button and menu item of each command land here; the core does the work, then the window
// shows the state it left. The keyboard focus then goes to the command's box, whatever had it
// (a clicked button that the command disabled would hand it on along the tab order).
void frmMain::onAddName() {
    changeList(ListStepKind::AddName, [this] { addName(state_, context_); });
    savedFields_.takeEmptied(state_);
    render();
    cmbName->setFocus();
}

void frmMain::onDeleteName() {
    changeList(ListStepKind::DeleteName, [this] { deleteName(state_, context_); });
    render();
    cmbName->setFocus();
}

// Rename only opens its window (or brings the open one to the front with its text);
// the window's Change does the work.
void frmMain::onRenameName() {
    showWindow<frmRename>(RenameKind::Name);
}

void frmMain::onAddAlias() {
    changeList(ListStepKind::AddAlias, [this] { addAlias(state_, context_); });
    render();
    cmbAlias->setFocus();
}

void frmMain::onDeleteAlias() {
    changeList(ListStepKind::DeleteAlias, [this] { deleteAlias(state_, context_); });
    render();
    cmbAlias->setFocus();
}

void frmMain::onRenameAlias() {
    showWindow<frmRename>(RenameKind::Alias);
}

} // namespace quorlyn::ui
