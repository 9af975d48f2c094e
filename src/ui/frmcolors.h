// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Colors window: five boxes for palette numbers beside a guide of the 49 palette colors.
#include "app/colorsdialog.h"
#include "app/palette.h"
#include "ui/formatdialog.h"

#include <array>

namespace quorlyn::ui {

class frmColors : public FormatDialog {
    Q_OBJECT
  public:
    static constexpr WindowDesign kDesign{"frmColors", 6495, 2520, {}};

    // Load: the boxes show the colors stored in the current list.
    explicit frmColors(frmMain& main);

    const ColorsDialog& boxes() const { return state_; }

    // Captions beside the boxes, in the order of the boxes.
    std::array<QLabel*, 5> lblChanges{};
    QLineEdit* txtLabelBackColor;
    QLineEdit* txtLabelTextColor;
    QLineEdit* txtTextboxBackColor;
    QLineEdit* txtTextboxTextColor;
    QLineEdit* txtBackColor;
    // The color guide: swatch n shows number n in its caption color on palette color n.
    std::array<QLabel*, kPaletteSize> lblColor{};
    QFrame* Line1; // between the boxes and the guide
    QFrame* Line2; // above the buttons

  public slots:
    void onOK();
    void onDefaults();

  private:
    void render();
    std::array<std::pair<QLineEdit*, std::string ColorsDialog::*>, 5> boxPairs() const;

    ColorsDialog state_;
};

} // namespace quorlyn::ui
