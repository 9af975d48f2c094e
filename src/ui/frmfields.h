// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Fields window: the nine field names of the list beside their defaults.
#include "app/fieldsdialog.h"
#include "ui/formatdialog.h"

#include <array>

namespace quorlyn::ui {

class frmFields : public FormatDialog {
    Q_OBJECT
  public:
    static constexpr WindowDesign kDesign{"frmFields", 4680, 4185, {}};

    // Load: the boxes show the names stored in the current list.
    explicit frmFields(frmMain& main);

    const FieldsDialog& boxes() const { return state_; }

    QLabel* lblFieldCol;
    QLabel* lblDefaults;
    QLabel* lblCurrent;
    std::array<QLabel*, kFieldCount> lblField{}; // "Field #1" .. "Field #9"
    std::array<QLabel*, kFieldCount> lblDefs{};  // the default names
    std::array<QLineEdit*, kFieldCount> txtNewValues{};

  public slots:
    void onOK();
    void onDefaults();

  private:
    void render();

    FieldsDialog state_;
};

} // namespace quorlyn::ui
