#include "ui/frmrenamename.h"

namespace quorlyn::ui {

frmRenameName::frmRenameName(frmMain& main)
    : frmRename(main, RenameKind::Name, "frmRenameName", "Rename Name") {}

} // namespace quorlyn::ui
