// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window Rename Name opens: Change gives the current name the text typed here.
#include "ui/frmrename.h"

namespace quorlyn::ui {

class frmRenameName : public frmRename {
    Q_OBJECT
  public:
    explicit frmRenameName(frmMain& main);
};

} // namespace quorlyn::ui
