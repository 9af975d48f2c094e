#include "ui/frmmain.h"

namespace quorlyn::ui {

// Not built yet: the menu items exist with their enabled flags and do nothing.
void frmMain::onAddName() {}
void frmMain::onDeleteName() {}
void frmMain::onRenameName() {}
void frmMain::onAddAlias() {}
void frmMain::onDeleteAlias() {}
void frmMain::onRenameAlias() {}

} // namespace quorlyn::ui
