// SPDX-License-Identifier: GPL-3.0-or-later
// Quorlyn: lists of people who go by several names.
#include "app/commandline.h"
#include "app/duplicates.h"
#include "app/listimport.h"
#include "core/filecontext.h"
#include "core/workdir.h"
#include "ui/application.h"
#include "ui/frmmain.h"
#include "ui/lastwindow.h"
#include "ui/startlist.h"
#include "ui/translation.h"

#include <QApplication>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the toolkit says while it connects to the display is held back and said once it has
// started. When it cannot start (no display, or one that cannot be opened), it would abort
// with its own advice; the program says in one line why instead, and ends with exit status 1.
QtMessageHandler toolkitHandler = nullptr;
// In the user's language, made before the toolkit starts (while it does, its translators
// are not yet there).
std::string noDisplayLine;
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}
void whileStarting(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages().push_back({type, text});
}
void started() {
    qInstallMessageHandler(toolkitHandler);
    for (const HeldMessage& m : heldMessages()) {
        if (toolkitHandler)
            toolkitHandler(m.type, QMessageLogContext(), m.text);
        else
            std::fputs((m.text.toLocal8Bit() + '\n').constData(), stderr);
    }
    heldMessages().clear();
}
bool namesADisplay(const std::vector<std::string>& toolkitArgs) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* v = std::getenv(variable);
        if (v && *v) return true;
    }
    for (const std::string& a : toolkitArgs)
        if (a == "-display" || a == "-platform") return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // In the desktop's language from the first word on, --help and a usage message too.
    quorlyn::ui::loadDesktopLanguage();
    // Read before the window system is asked for anything, so that --help works without one.
    const quorlyn::CommandLine commandLine =
        quorlyn::parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
                                  quorlyn::ui::toolkitOptions());
    if (commandLine.exportAs) {
        const quorlyn::ConsoleResult r =
            quorlyn::exportFromCommandLine(quorlyn::FileContext::ofProcess(), *commandLine.exportAs,
                                           commandLine.exportList, commandLine.exportOutput);
        if (!r.out.empty() && std::fwrite(r.out.data(), 1, r.out.size(), stdout) != r.out.size())
            return 1;
        std::fputs(r.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? r.exitCode : 1;
    }
    if (commandLine.importFile) {
        const quorlyn::ConsoleResult r = quorlyn::importFromCommandLine(
            quorlyn::FileContext::ofProcess(), *commandLine.importFile, commandLine.importList);
        if (!r.out.empty() && std::fwrite(r.out.data(), 1, r.out.size(), stdout) != r.out.size())
            return 1;
        std::fputs(r.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? r.exitCode : 1;
    }
    if (commandLine.duplicates) {
        const quorlyn::ConsoleResult r = quorlyn::duplicatesFromCommandLine(
            quorlyn::FileContext::ofProcess(), commandLine.duplicateLists);
        if (!r.out.empty() && std::fwrite(r.out.data(), 1, r.out.size(), stdout) != r.out.size())
            return 1;
        std::fputs(r.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? r.exitCode : 1;
    }
    if (!commandLine.run) {
        std::fputs(commandLine.out.c_str(), stdout);
        std::fputs(commandLine.err.c_str(), stderr);
        return commandLine.exitCode;
    }
    // Qt sees the program's name and its own options alone: a list called like one of its
    // options stays a list.
    std::vector<std::string> qtArgs{argc > 0 ? argv[0] : "quorlyn"};
    qtArgs.insert(qtArgs.end(), commandLine.toolkitArgs.begin(), commandLine.toolkitArgs.end());
    std::vector<char*> qtArgv;
    for (std::string& a : qtArgs)
        qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size());
    noDisplayLine = quorlyn::noDisplayText(namesADisplay(commandLine.toolkitArgs));
    toolkitHandler = qInstallMessageHandler(whileStarting);
    QApplication app(qtArgc, qtArgv.data());
    started();
    quorlyn::ui::setUpApplication(app);
    // dir.dat lives in the directory the program was started in, or in the state folder when
    // the desktop started it (its working directory is then the home folder, which is not the
    // place for it); nothing is read at start unless a list was named.
    quorlyn::FileContext context = quorlyn::FileContext::ofProcess();
    if (commandLine.desktop)
        if (const auto file =
                quorlyn::stateWorkDirFile(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")))
            context.keepWorkDirFileAt(*file);
    quorlyn::ui::LastWindowWatcher lastWindow;
    QObject::connect(&lastWindow, &quorlyn::ui::LastWindowWatcher::allClosed, &app,
                     &QApplication::quit);
    quorlyn::ui::frmMain window(context);
    if (commandLine.list) quorlyn::ui::openListAtStart(window, *commandLine.list);
    window.show();
    return app.exec();
}
