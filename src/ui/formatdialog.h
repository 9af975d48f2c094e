// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Colors, Fields and Layout windows share: a fixed white dialog of its own size in twips
// with the buttons OK, Defaults and Cancel along the bottom, OK the button Enter presses.
#include "app/dialogend.h"
#include "ui/window.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorlyn::ui {

class frmMain;

class FormatDialog : public Window<QDialog> {
    Q_OBJECT
  public:
    FormatDialog(frmMain& main, const WindowDesign& design, const QString& title);

    // The buttons along the bottom; OK is the default (Enter), Escape cancels.
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDefaults = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    // The window's own table has made the three buttons; Cancel, Escape and the frame close
    // the dialog without any other effect.
    void takeButtons(const Controls& made);
    // After OK: the main window shows what the step changed; the dialog closes when it says so.
    void finish(DialogEnd end);

    frmMain& main_;
};

} // namespace quorlyn::ui
