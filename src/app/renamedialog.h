// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of frmRenameName and frmRenameAlias: the text typed into txtRename and whether
// the dialog is still open. Change reads the current list, name and alias from the main
// window at the moment it is pressed.
#include "app/mainwindowstate.h"
#include "app/namecommands.h"
#include "core/filecontext.h"

#include <string>

namespace quorlyn {

enum class RenameKind { Name, Alias };

struct RenameDialogState {
    RenameKind kind = RenameKind::Name;
    std::string txtRename; // empty when the dialog opens
    bool open = true;
};

// cmdChange Click: renames and closes the dialog; on any other outcome the dialog stays
// open with its text. A HISTORY given gets the step.
RenameOutcome renameChange(RenameDialogState& d, MainWindowState& w, const FileContext& ctx,
                           ListHistory* history = nullptr);

// cmdCancel Click: closes the dialog, nothing else changes.
void renameCancel(RenameDialogState& d);

} // namespace quorlyn
