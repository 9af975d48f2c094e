// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmrenamename.h"

namespace quorlyn::ui {

// Builds the shared rename window with the name kind, so Change renames names.
frmRenameName::frmRenameName(frmMain& main)
    : frmRename(main, RenameKind::Name, "frmRenameName", "Rename Name") {}

} // namespace quorlyn::ui
