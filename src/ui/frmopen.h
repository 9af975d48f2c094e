// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Open window: pick a directory and a "*.lst" file, or type a file name, and open it.
#include "app/opendialog.h"
#include "ui/filedialog.h"

namespace quorlyn::ui {

class frmOpen : public FileDialog {
    Q_OBJECT
  public:
    static constexpr WindowDesign kDesign{"frmOpen", kWidthTwips, kHeightTwips, {}};

    // No Load step: the window starts in the process's current directory, txtList empty.
    explicit frmOpen(frmMain& main);

    const OpenDialog& dialog() const { return state_; }

    QPushButton* cmdOpen;

  public slots:
    void onOpen();

  protected:
    DirBrowser& browser() override { return state_.browser; }
    void chooseFile(int index) override;

  private:
    OpenDialog state_;
};

} // namespace quorlyn::ui
