// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Search window: a text box, Search and Done, and the hits drawn left of Line1.
#include "tools/search.h"
#include "ui/widgetsurface.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorlyn::ui {

class frmMain;

class frmSearch : public QDialog {
    Q_OBJECT
  public:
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

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void render();

    frmMain& main_;
    SearchWindowState state_;
    bool centred_ = false;
};

} // namespace quorlyn::ui
