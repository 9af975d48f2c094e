#include "ui/frmmain.h"

namespace quorlyn::ui {

// Not built yet: the menu items exist with their enabled flags and do nothing.
void frmMain::onPrint() {}

} // namespace quorlyn::ui
