// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmsaveas.h"

#include "ui/frmmain.h"

namespace quorlyn::ui {
frmSaveAs::frmSaveAs(frmMain& main)
    : FileDialog(main, kDesign, tr("Save As"), "cmdSave", QT_TR_NOOP("Save"),
                 staticMetaObject.className()),
      cmdSave(action_), state_(main.context(), main.state()) {
    // txtList Change
    connect(txtList, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited comes only from the user's own edits, so text that render() puts in the box
        // does not start this again.
        state_.setList(t.toStdString());
        render();
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmSaveAs::onSave);
    renderLists();
    render();
    txtList->setFocus();
    txtList->selectAll();
}

void frmSaveAs::render() {
    showText(txtList, state_.txtList());
    cmdSave->setEnabled(state_.cmdSaveEnabled());
}

void frmSaveAs::chooseFile(int index) {
    state_.chooseFile(index);
    render();
}

void frmSaveAs::onSave() {
    bool done = false;
    // The save is given the main window's state as it is at the click, not as the constructor
    // found it.
    main_.command([&] { done = state_.save(main_.state(), main_.context()); });
    // Without a finished save the window stays open for another try.
    if (done) accept();
}

} // namespace quorlyn::ui
