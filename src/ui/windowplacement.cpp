// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowplacement.h"

namespace quorlyn::ui {

// Gives a QDialog a fixed, non-modal frame and ties its lifetime to its closing.
void setFixedWindowFlags(QDialog* w) {
    // setWindowFlags hides a widget already on screen, so this call belongs before show.
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setSizeGripEnabled(false);
    w->setModal(false);
}

void discardWhenFinished(QDialog* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(w, &QDialog::finished, w, &QObject::deleteLater);
}

} // namespace quorlyn::ui
