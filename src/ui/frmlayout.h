// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Layout window: the widths of the nine field captions and text boxes, in layout units.
#include "app/layoutdialog.h"
#include "ui/formatdialog.h"

#include <array>

namespace quorlyn::ui {

class frmLayout : public FormatDialog {
    Q_OBJECT
  public:
    static constexpr WindowDesign kDesign{"frmLayout", 4455, 4215, {}};

    // Load: the boxes show the whole-number parts of the widths stored in the current list.
    explicit frmLayout(frmMain& main);

    const LayoutDialog& boxes() const { return state_; }

    QLabel* lblFieldCol;
    QLabel* lblDefaults;
    QLabel* lblLabelSize;
    QLabel* lblCurrent;
    std::array<QLabel*, 9> lblField{}; // "Field #1" .. "Field #9"
    std::array<QLabel*, 9> lblDefs{};  // the default sizes, "854    3012" and kin
    std::array<QLineEdit*, 9> txtLabelSize{};
    std::array<QLineEdit*, 9> txtTextboxSize{};

  public slots:
    void onOK();
    void onDefaults();

  private:
    void render();

    LayoutDialog state_;
};

} // namespace quorlyn::ui
