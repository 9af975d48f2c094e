// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window Rename Alias opens: Change gives the current alias the text typed here.
#include "ui/frmrename.h"

namespace quorlyn::ui {

class frmRenameAlias : public frmRename {
    Q_OBJECT
  public:
    explicit frmRenameAlias(frmMain& main);
};

} // namespace quorlyn::ui
