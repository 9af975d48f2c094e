// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Open dialog's state: its three lists and the name in txtList. It starts in the
// process's current directory every time and has no Load step of its own.
#include "app/dirbrowser.h"
#include "app/filecommands.h"
#include "app/mainwindowstate.h"

#include <string>

namespace quorlyn {

struct OpenDialog {
    explicit OpenDialog(const FileContext& ctx) : browser(ctx, ctx.currentDirectory()) {}

    DirBrowser browser; // drvDrive, dirDirectory, filFile
    std::string txtList;

    // filFile Click: the file's name, without its directory, goes into txtList.
    void chooseFile(int index);
    // cmdOpen Click (always enabled): Open with the directory list's path and txtList.
    OpenOutcome open(MainWindowState& w, const FileContext& ctx) const {
        return openList(w, ctx, browser.path(), txtList);
    }
};

} // namespace quorlyn
