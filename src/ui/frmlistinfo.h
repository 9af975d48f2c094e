// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The List Info window: the list's name and its counts, taken once when the window opens.
#include "tools/listinfo.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace quorlyn::ui {

class frmMain;

class frmListInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmListInfo(frmMain& main);

    const ListInfoState& state() const { return state_; }

    std::array<QLabel*, 3> lblStats{};
    std::array<QLabel*, 3> lblShow{};
    QPushButton* cmdOK;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void render();

    ListInfoState state_;
    bool centred_ = false;
};

// The text as it fits into width pixels in the label's font: whole, or cut with "..." after
// as much as fits.
QString elidedToFit(const QLabel* label, const QString& text, int width);

} // namespace quorlyn::ui
