// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Open and Save As windows share: a fixed white dialog of 4815 x 3855 twips with
// the list name, two buttons, and the drive, directory and file lists of a DirBrowser.
#include "app/dirbrowser.h"
#include "ui/window.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quorlyn::ui {

class frmMain;

class FileDialog : public Window<QDialog> {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 4815;
    static constexpr int kHeightTwips = 3855;

    QLabel* lblList;
    QLineEdit* txtList;
    QPushButton* cmdCancel;
    QComboBox* drvDrive;
    QListWidget* dirDirectory; // the way down from "/" and the subdirectories
    QListWidget* filFile;      // the "*.lst" files

  protected:
    // The controls of both windows; `action` is the window's first button (cmdOpen or cmdSave)
    // and the default, its caption translated in `context`, the window's class.
    FileDialog(frmMain& main, const WindowDesign& design, const QString& title, const char* action,
               const char* caption, const char* context);
    QPushButton* action_; // cmdOpen or cmdSave, the default button

    virtual DirBrowser& browser() = 0;
    // filFile Click on a file of the list.
    virtual void chooseFile(int index) = 0;

    // Shows the three lists as the browser has them (after it moved); the text box and the
    // buttons are the window's own to show.
    void renderLists();
    bool eventFilter(QObject* watched, QEvent* event) override;

    frmMain& main_;

  private:
    void enterDirectory(int row);

    bool rendering_ = false;
};

} // namespace quorlyn::ui
