// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What frmRenameName and frmRenameAlias share: a small fixed window with a caption, a text
// box and the buttons Change and Cancel. Neither button answers Enter or Escape; Change
// closes the window only when the rename went through.
#include "mainwindow/renamedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace quorlyn::ui {

class frmMain;

class frmRename : public QWidget {
    Q_OBJECT
  public:
    const RenameDialogState& state() const { return state_; }

    QLabel* lblRename;
    QLineEdit* txtRename;
    QPushButton* cmdChange;
    QPushButton* cmdCancel;

  public slots:
    void onChange();
    void onCancel();

  protected:
    frmRename(frmMain& main, RenameKind kind, const char* objectName, const QString& title);
    void showEvent(QShowEvent* event) override;

  private:
    frmMain& main_;
    RenameDialogState state_;
    bool centred_ = false;
};

} // namespace quorlyn::ui
