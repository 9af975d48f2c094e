// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// About: the program's title, version, licence and logo. OK is the default and the cancel
// button, so Enter and Escape close it too (Escape is the dialog's reject, which closes it
// like OK).
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace quorlyn::ui {

class frmMain;

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(frmMain& main);

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblLicence;
    QLabel* picLogo;
    QPushButton* cmdOK;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool centred_ = false;
};

} // namespace quorlyn::ui
