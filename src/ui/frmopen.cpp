// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmopen.h"

#include "ui/frmmain.h"

namespace quorlyn::ui {
frmOpen::frmOpen(frmMain& main)
    : FileDialog(main, kDesign, tr("Open"), "cmdOpen", QT_TR_NOOP("Open"),
                 staticMetaObject.className()),
      cmdOpen(action_), state_(main.context()) {
    // textEdited fires for typing but not for setText, so state_ follows the user's keys without
    // hearing its own updates echoed back.
    connect(txtList, &QLineEdit::textEdited, this,
            [this](const QString& t) { state_.txtList = t.toStdString(); });
    connect(cmdOpen, &QPushButton::clicked, this, &frmOpen::onOpen);
    // A double click on a file opens it.
    connect(filFile, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row goes into state_ first, because onOpen works from state_ and not from the list's
        // selection.
        chooseFile(filFile->row(item));
        onOpen();
    });
    renderLists();
    txtList->setFocus();
}

void frmOpen::chooseFile(int index) {
    state_.chooseFile(index);
    showText(txtList, state_.txtList);
}

void frmOpen::onOpen() {
    OpenOutcome outcome{};
    main_.command([&] {
        const std::uint64_t list = main_.state().listSerial;
        outcome = state_.open(main_.state(), main_.context());
        // An Open that switched lists shows the new one, also when it stopped at a record: its
        // field boxes are empty, as no name of it is chosen.
        if (main_.state().listSerial != list) main_.fieldsAsSaved();
    });
    if (outcome == OpenOutcome::Opened) accept();
}

} // namespace quorlyn::ui
