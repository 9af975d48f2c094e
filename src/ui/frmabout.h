// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// About: the program's title, version, licence and logo. OK is the default and the cancel
// button, so Enter and Escape close it too (Escape is the dialog's reject, which closes it
// like OK).
#include "ui/window.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace quorlyn::ui {


class frmAbout : public Window<QDialog> {
    Q_OBJECT
  public:
    // A dialog of the main window with a system menu.
    static constexpr WindowDesign kDesign{"frmAbout", 3915, 3120, {false, true, false}};

    explicit frmAbout(QWidget& owner);

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblLicence;
    QLabel* picLogo;
    QPushButton* cmdOK;
};

} // namespace quorlyn::ui
