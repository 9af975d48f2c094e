#include "ui/windowplacement.h"

#include <QScreen>

namespace quorlyn::ui {

void setFixedWindowFlags(QDialog* w) {
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setSizeGripEnabled(false);
    w->setModal(false);
}

bool centreOnScreen(QWidget* w) {
    QScreen* screen = w->screen();
    if (!screen) return false;
    QRect frame = w->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    w->move(frame.topLeft());
    return true;
}

void discardWhenFinished(QDialog* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(w, &QDialog::finished, w, &QObject::deleteLater);
}

} // namespace quorlyn::ui
