// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows open in the centre of the screen.
#include <QScreen>
#include <QWidget>

namespace quorlyn::ui {

inline void centreOnScreen(QWidget* w) {
    if (QScreen* screen = w->screen()) {
        QRect frame = w->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
}

} // namespace quorlyn::ui
