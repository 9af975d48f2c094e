// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Print window: check boxes for the aliases and the nine fields, a preview of the listing
// drawn on the window, and Print, which sends the same listing to the default printer. It is
// modeless and a window of its own in the task bar; every event reads the list afresh.
#include "app/listing.h"
#include "ui/spooler.h"
#include "ui/widgetsurface.h"
#include "ui/window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace quorlyn::ui {

class frmMain;

class frmPrint : public Window<QWidget> {
    Q_OBJECT
  public:
    // A window of its own in the task bar, not one of the main window's. The client area
    // holds every control of its table: the buttons end at 9855 twips, the last box at 4935, and
    // Line1 runs down to 5040.
    static constexpr WindowDesign kDesign{"frmPrint", 9975, 5040, {true, true, true}};

    // Load: the box captions from the list (the design captions when it cannot be read),
    // every box unchecked, the preview empty.
    explicit frmPrint(frmMain& main);

    const PrintWindowState& boxes() const { return boxes_; }

    // Where Print sends the listing: to the default printer of the spooler, as a PDF file
    // handed over when the document is finished. The spooler is the system's unless a test
    // gives its own; a printer from printerSource (a test's PDF file) is used as it is,
    // without a spooler, and null from it means there is no printer.
    const Spooler* spooler = nullptr;
    std::function<std::unique_ptr<QPrinter>()> printerSource;

    // Controls, named as the window names them (objectName too).
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;
    QLabel* ckbList;
    QLabel* ckbName;
    QCheckBox* ckbAlias;
    std::array<QCheckBox*, kFieldCount> ckbField{};
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Line3;
    WidgetSurface* preview;

  public slots:
    void refresh();  // refreshprint, also a click on the free surface
    void onPrint();  // cmdPrint
    void onCancel(); // cmdCancel

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void readBoxes();
    void renderCaptions();

    QPointer<frmMain> main_;
    PrintWindowState boxes_;
};

} // namespace quorlyn::ui
