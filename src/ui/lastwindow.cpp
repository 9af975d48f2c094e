// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lastwindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quorlyn::ui {

// Reports when no window is left open. A filter on the whole application sees each window hide and
// queues one check(), which emits allClosed() if nothing is still showing; pending_ folds a burst
// of hides into a single check.
LastWindowWatcher::LastWindowWatcher(QObject* parent) : QObject(parent) {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

bool LastWindowWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !pending_) {
        // Look once the hide (and a deletion on close) has run to its end.
        pending_ = true;
        QMetaObject::invokeMethod(this, &LastWindowWatcher::check, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LastWindowWatcher::check() {
    pending_ = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Popups, tool tips and splash screens have other types and do not keep the program
        // running.
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            return;
    }
    emit allClosed();
}

} // namespace quorlyn::ui
