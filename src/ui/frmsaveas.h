// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Save As window: copies the current list, as its file holds it, to another directory or
// name and makes the copy the current list.
#include "app/saveasdialog.h"
#include "ui/filedialog.h"

namespace quorlyn::ui {

class frmSaveAs : public FileDialog {
    Q_OBJECT
  public:
    static constexpr WindowDesign kDesign{"frmSaveAs", kWidthTwips, kHeightTwips, {}};

    // Load: the directory dir.dat names and the main window's list name.
    explicit frmSaveAs(frmMain& main);

    const SaveAsDialog& dialog() const { return state_; }

    QPushButton* cmdSave;

  public slots:
    void onSave();

  protected:
    DirBrowser& browser() override { return state_.browser; }
    void chooseFile(int index) override;

  private:
    void render();

    SaveAsDialog state_;
};

} // namespace quorlyn::ui
