// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formatdialog.h"

#include "ui/frmmain.h"

namespace quorlyn::ui {

// Gives the Colors, Fields and Layout dialogs their button row and OK path: a subclass builds its
// controls, hands them to takeButtons, and passes its OK step to finish when OK is clicked.
FormatDialog::FormatDialog(frmMain& main, const WindowDesign& design, const QString& title)
    : Window(&main, design, title), main_(main) {}

void FormatDialog::takeButtons(const Controls& made) {
    cmdOK = made.get<QPushButton>("cmdOK");
    cmdDefaults = made.get<QPushButton>("cmdDefaults");
    cmdCancel = made.get<QPushButton>("cmdCancel");
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormatDialog::finish(const std::function<DialogEnd()>& ok) {
    // StayOpen stands unless the step runs and returns Close.
    DialogEnd end = DialogEnd::StayOpen;
    main_.command([&] { end = ok(); });
    if (end == DialogEnd::Close) accept();
}

} // namespace quorlyn::ui
