// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The List Info window: the list's name and its counts, taken once when the window opens.
#include "app/listinfo.h"
#include "ui/window.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace quorlyn::ui {

class frmMain;

class frmListInfo : public Window<QDialog> {
    Q_OBJECT
  public:
    // The outer size is 2175 x 1665 twips; the client area is made tall enough to
    // hold cmdOK (its bottom is at 1575) with the same margin as above the first row.
    static constexpr WindowDesign kDesign{"frmListInfo", 2175, 1695, {}};

    explicit frmListInfo(frmMain& main);

    const ListInfoState& state() const { return state_; }

    std::array<QLabel*, 3> lblStats{};
    std::array<QLabel*, 3> lblShow{};
    QPushButton* cmdOK;

  private:
    void render();

    ListInfoState state_;
};

// The text as it fits into width pixels in the label's font: whole, or cut with "..." after
// as much as fits.
QString elidedToFit(const QLabel* label, const QString& text, int width);

} // namespace quorlyn::ui
