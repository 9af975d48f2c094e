// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Export window: the current list, as its file holds it, as vCard cards or a CSV table in
// a file chosen as Save As chooses one, with the format below the lists.
#include "app/exportdialog.h"
#include "ui/filedialog.h"

namespace quorlyn::ui {

class frmExport : public FileDialog {
    Q_OBJECT
  public:
    // The file windows' size, with a row for the format below.
    static constexpr int kFormatRowTwips = 480;
    static constexpr WindowDesign kDesign{"frmExport", kWidthTwips, kHeightTwips + kFormatRowTwips,
                                          {}};

    // Load: the folder of the main window's list, its name with the format's ending.
    explicit frmExport(frmMain& main);

    const ExportDialog& dialog() const { return state_; }

    QPushButton* cmdExport;
    QLabel* lblFormat;
    QComboBox* cmbFormat;

  public slots:
    void onExport();

  protected:
    DirBrowser& browser() override { return state_.browser; }
    void chooseFile(int index) override;

  private:
    void render();
    // Whether the file at PATH, which is there already, may be replaced.
    bool askReplace(const QString& path);

    ExportDialog state_;
};

} // namespace quorlyn::ui
