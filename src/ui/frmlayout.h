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
    std::array<QLabel*, kFieldCount> lblField{}; // "Field #1" .. "Field #9"
    std::array<QLabel*, kFieldCount> lblDefs{};  // the default sizes, "854    3012" and kin
    std::array<QLineEdit*, kFieldCount> txtLabelSize{};
    std::array<QLineEdit*, kFieldCount> txtTextboxSize{};

  public slots:
    void onOK();
    void onDefaults();

  private:
    void render();

    LayoutDialog state_;
};

} // namespace quorlyn::ui
