// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notes: what changed in version 2.1. It closes by OK or by its frame, never by a key.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace quorlyn::ui {

class frmMain;

class frmNotes : public QWidget {
    Q_OBJECT
  public:
    explicit frmNotes(frmMain& main);

    QLabel* lblNotesTitle;
    std::array<QLabel*, 14> lblNotes{};
    QPushButton* cmdOK;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool centred_ = false;
};

} // namespace quorlyn::ui
