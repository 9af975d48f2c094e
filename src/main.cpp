// SPDX-License-Identifier: GPL-3.0-or-later
// Quorlyn: lists of people who go by several names.
#include "app/commandline.h"
#include "core/filecontext.h"
#include "ui/application.h"
#include "ui/frmmain.h"
#include "ui/lastwindow.h"
#include "ui/startlist.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // Read before the window system is asked for anything, so that --help works without one.
    const quorlyn::CommandLine commandLine =
        quorlyn::parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!commandLine.run) {
        std::fputs(commandLine.out.c_str(), stdout);
        std::fputs(commandLine.err.c_str(), stderr);
        return commandLine.exitCode;
    }
    // Qt sees the program's name alone: a list called like one of its options stays a list.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    quorlyn::ui::setUpApplication(app);
    // dir.dat lives in the directory the program was started in; nothing is read at start
    // unless a list was named.
    quorlyn::ui::LastWindowWatcher lastWindow;
    QObject::connect(&lastWindow, &quorlyn::ui::LastWindowWatcher::allClosed, &app,
                     &QApplication::quit);
    quorlyn::ui::frmMain window(quorlyn::FileContext::ofProcess());
    if (commandLine.list) quorlyn::ui::openListAtStart(window, *commandLine.list);
    window.show();
    return app.exec();
}
