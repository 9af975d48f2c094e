// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Save As dialog's state. Its Load starts the directory list in the folder of the main
// window's list (dir.dat's when the window keeps none; the process's current directory when
// there is none, it is empty or it is gone) and puts the main window's list name into txtList.
#include "app/dirbrowser.h"
#include "app/mainwindowstate.h"

#include <string>

namespace quorlyn {

class SaveAsDialog {
  public:
    SaveAsDialog(const FileContext& ctx, const MainWindowState& w);

    DirBrowser browser; // drvDrive, dirDirectory, filFile

    const std::string& txtList() const { return txtList_; }
    bool cmdSaveEnabled() const { return cmdSaveEnabled_; }
    // txtList Change: cmdSave is enabled while the name is not "".
    void setList(std::string text);
    // filFile Click: the file's name goes into txtList (a Change).
    void chooseFile(int index);
    // cmdSave Click: Save As with the directory list's path and txtList; true when the
    // dialog closes.
    bool save(MainWindowState& w, const FileContext& ctx) const;

  private:
    std::string txtList_;
    bool cmdSaveEnabled_ = false;
};

} // namespace quorlyn
