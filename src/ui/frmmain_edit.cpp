#include "ui/frmmain.h"

#include "mainwindow/aliascommands.h"
#include "mainwindow/namecommands.h"

namespace quorlyn::ui {

// Button and menu item of each command land here; the core does the work, then the window
// shows the state it left.
void frmMain::onAddName() {
    addName(state_, context_);
    render();
}

void frmMain::onDeleteName() {
    deleteName(state_, context_);
    render();
}

void frmMain::onRenameName() {}

void frmMain::onAddAlias() {
    addAlias(state_, context_);
    render();
}

void frmMain::onDeleteAlias() {
    deleteAlias(state_, context_);
    render();
}

void frmMain::onRenameAlias() {}

} // namespace quorlyn::ui
