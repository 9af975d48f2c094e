// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Export window's state: the list as stored, as vCard cards or a CSV table, into a file
// chosen as Save As chooses one. Its Load starts in the folder of the main window's list with
// the list's name and the format's ending in txtList.
#include "app/dirbrowser.h"
#include "app/listexport.h"
#include "app/mainwindowstate.h"

#include <string>

namespace quorlyn {

// ".vcf" or ".csv".
std::string_view exportSuffix(ExportFormat format);

// What cmdExport came to.
enum class ExportStep {
    Written,  // the file was written: the window closes
    AskFirst, // the file is there: replace it only when the user says so
    StayOpen, // nothing to do, or it failed (the status line says why)
};

class ExportDialog {
  public:
    ExportDialog(const FileContext& ctx, const MainWindowState& w);

    DirBrowser browser; // drvDrive, dirDirectory, filFile (the files of the format)

    const std::string& txtList() const { return txtList_; }
    ExportFormat format() const { return format_; }
    bool cmdExportEnabled() const { return !txtList_.empty(); }
    // The file's path: the directory list's and txtList.
    std::string path() const;

    // txtList Change.
    void setList(std::string text);
    // filFile Click: the file's name goes into txtList.
    void chooseFile(int index);
    // cmbFormat Click: the file list shows that format's files, and a name in txtList that
    // ends in the other format's ending gets this one's.
    void setFormat(ExportFormat format);

    // cmdExport Click. Reads the main window's list as stored (a list not read whole writes
    // nothing and says why on its status line), then replaces the file as a list is saved.
    // A file that is there already is replaced only with REPLACE (after the question); the
    // list itself is never written over.
    ExportStep exportList(MainWindowState& w, const FileContext& ctx, bool replace = false) const;

  private:
    std::string txtList_;
    ExportFormat format_ = ExportFormat::Vcard;
};

} // namespace quorlyn
