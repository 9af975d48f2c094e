// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notes: what changed in this version. It closes by OK or by its frame, never by a key.
#include "ui/window.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace quorlyn::ui {


class frmNotes : public Window<QWidget> {
    Q_OBJECT
  public:
    // A dialog of the main window with a system menu.
    static constexpr WindowDesign kDesign{"frmNotes", 4680, 4575, {false, true, false}};

    explicit frmNotes(QWidget& owner);

    QLabel* lblNotesTitle;
    std::array<QLabel*, 14> lblNotes{};
    QPushButton* cmdOK;
};

} // namespace quorlyn::ui
