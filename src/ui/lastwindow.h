// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program ends when its last open window has closed, not with the main window alone:
// a dialog left open after the main window closed goes on working until it is closed too.
// (Qt by itself would end with the last window that has no parent.)
#include <QObject>

namespace quorlyn::ui {

class LastWindowWatcher : public QObject {
    Q_OBJECT
  public:
    // Watches every window of the application; turns off Qt's own rule.
    explicit LastWindowWatcher(QObject* parent = nullptr);

  signals:
    // No window of the program is open any more.
    void allClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void check();
    bool pending_ = false;
};

} // namespace quorlyn::ui
