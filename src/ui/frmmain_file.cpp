#include "ui/frmmain.h"

namespace quorlyn::ui {

// Not built yet: the menu items exist with their enabled flags and do nothing.
void frmMain::onNew() {}
void frmMain::onOpen() {}
void frmMain::onClose() {}
void frmMain::onSave() {}
void frmMain::onSaveAs() {}
void frmMain::onNameChosen(int) {}

} // namespace quorlyn::ui
