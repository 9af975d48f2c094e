// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmrenamealias.h"

namespace quorlyn::ui {

// Builds the shared rename window with the alias kind, so Change renames aliases.
frmRenameAlias::frmRenameAlias(frmMain& main)
    : frmRename(main, RenameKind::Alias, "frmRenameAlias", "Rename Alias") {}

} // namespace quorlyn::ui
