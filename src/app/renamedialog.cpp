// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renamedialog.h"

#include "app/aliascommands.h"

namespace quorlyn {

// Hands the typed text to the name or alias rename and closes through renameCancel only on
// success, after the rename has used txtRename, because closing empties it.
RenameOutcome renameChange(RenameDialogState& d, MainWindowState& w, const FileContext& ctx) {
    const RenameOutcome outcome = d.kind == RenameKind::Name ? renameName(w, ctx, d.txtRename)
                                                             : renameAlias(w, ctx, d.txtRename);
    if (outcome == RenameOutcome::Renamed) renameCancel(d);
    return outcome;
}

void renameCancel(RenameDialogState& d) {
    d.open = false;
    d.txtRename.clear();
}

} // namespace quorlyn
