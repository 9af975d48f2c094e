// SPDX-License-Identifier: GPL-3.0-or-later
// Quorlyn: lists of people who go by several names.
#include "storage/filecontext.h"
#include "storage/memory.h"
#include "ui/application.h"
#include "ui/frmmain.h"
#include "ui/lastwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    quorlyn::keepListBuffersInHeap();
    QApplication app(argc, argv);
    quorlyn::ui::setUpApplication(app);
    // dir.dat lives in the directory the program was started in; nothing is read at start.
    quorlyn::ui::LastWindowWatcher lastWindow;
    QObject::connect(&lastWindow, &quorlyn::ui::LastWindowWatcher::allClosed, &app,
                     &QApplication::quit);
    quorlyn::ui::frmMain window(quorlyn::FileContext::ofProcess());
    window.show();
    return app.exec();
}
