// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Search window: a text box, Search and Done, and the hits drawn left of Line1.
#include "app/search.h"
#include "ui/widgetsurface.h"
#include "ui/window.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorlyn::ui {

class frmMain;

class frmSearch : public Window<QDialog> {
    Q_OBJECT
  public:
    static constexpr WindowDesign kDesign{"frmSearch", 5910, 2745, {}};

    explicit frmSearch(frmMain& main);

    const SearchWindowState& state() const { return state_; }

    QLabel* lblSearch;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QPushButton* cmdDone;
    QFrame* Line1;
    WidgetSurface* surface; // the result area

  public slots:
    void onSearch();

  private:
    void render();

    frmMain& main_;
    SearchWindowState state_;
};

} // namespace quorlyn::ui
