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

#include <functional>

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
    // OK: runs the dialog's step OK as a command of the main window, which shows and tells
    // what it came to; the dialog closes when the step says so.
    void finish(const std::function<DialogEnd()>& ok);

    frmMain& main_;
};

} // namespace quorlyn::ui
