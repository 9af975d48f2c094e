// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help: five topic buttons, each drawing its topic on the window's own text surface.
#include "ui/widgetsurface.h"
#include "ui/window.h"

#include <QFrame>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace quorlyn::ui {


class frmHelp : public Window<QWidget> {
    Q_OBJECT
  public:
    // A window of its own with a system menu; the client area is its size in twips.
    static constexpr WindowDesign kDesign{"frmHelp", 6240, 6705, {true, true, false}};

    explicit frmHelp(QWidget& owner);

    // The topic text is drawn here, from the window's top-left corner.
    WidgetSurface* surface;
    QPushButton* cmdHelp1;
    QPushButton* cmdHelp2;
    QPushButton* cmdHelp3;
    QPushButton* cmdHelp4;
    QPushButton* cmdHelp5;
    QPushButton* cmdExit;
    QFrame* Line1;
    QFrame* Line2;
};

} // namespace quorlyn::ui
