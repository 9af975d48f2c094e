// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renamedialog.h"

#include "app/aliascommands.h"

namespace quorlyn {

// Carries out Change and Cancel for both rename dialogs: the kind selects which rename gets the
// typed text, and a successful Change closes through the same routine as Cancel, which also
// empties the text.
RenameOutcome renameChange(RenameDialogState& d, MainWindowState& w, const FileContext& ctx,
                           ListHistory* history) {
    const RenameOutcome outcome = d.kind == RenameKind::Name
                                      ? renameName(w, ctx, d.txtRename, history)
                                      : renameAlias(w, ctx, d.txtRename, history);
    if (outcome == RenameOutcome::Renamed) renameCancel(d);
    return outcome;
}

void renameCancel(RenameDialogState& d) {
    d.open = false;
    d.txtRename.clear();
}

} // namespace quorlyn
