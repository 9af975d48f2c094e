// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows Rename Name and Rename Alias open: a small fixed window with a caption, a text
// box and the buttons Change and Cancel. Change gives the current name or alias the text typed
// here, and closes the window only when the rename went through. Neither button answers Enter
// from the text box, nor Escape; Enter or Space presses the button that has the focus.
#include "app/renamedialog.h"
#include "ui/window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace quorlyn::ui {

class frmMain;

class frmRename : public Window<QWidget> {
    Q_OBJECT
  public:
    // The two kinds are two windows: each may be open beside the other.
    static const WindowDesign& design(RenameKind kind);

    frmRename(frmMain& main, RenameKind kind);

    const RenameDialogState& state() const { return state_; }

    QLabel* lblRename;
    QLineEdit* txtRename;
    QPushButton* cmdChange;
    QPushButton* cmdCancel;

  public slots:
    void onChange();
    void onCancel();

  private:
    frmMain& main_;
    RenameDialogState state_;
};

} // namespace quorlyn::ui
