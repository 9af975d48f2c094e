// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "app/about.h"
#include "core/systemcalls.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/qtext.h"
#include "ui/translation.h"
#include "ui/units.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

namespace quorlyn::ui {

namespace {
constexpr ToolkitOption kToolkitOptions[] = {
    {"display", true},         {"geometry", true},
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"icon", true},
    {"title", true},           {"name", true},
    {"reverse", false},        {"session", true},
    {"style", true},           {"stylesheet", true},
    {"visual", true},          {"widgetcount", false},
    {"testability", false},    {"dograb", false},
    {"nograb", false},
};
} // namespace

std::span<const ToolkitOption> toolkitOptions() {
    return kToolkitOptions;
}

QFont programFont() {
    // The windows' controls are 17 to 21 pixels high; a 7.5 point font fits them and their
    // captions. Its family is the one they were measured with, where the system has it: a
    // desktop that sets another family for its own programs leaves these windows, sized to
    // the twip, as they are; a larger size scales them (windowFont).
    static const QFont font = [] {
        QFont f = QApplication::font();
        if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            f.setFamilies({QStringLiteral("DejaVu Sans")});
        f.setPointSizeF(7.5);
        f.setWeight(QFont::Normal);
        f.setItalic(false);
        return f;
    }();
    return font;
}

QFont windowFont() {
    QFont f = programFont();
    f.setPointSizeF(f.pointSizeF() * windowScale());
    return f;
}

namespace {

// The size of the desktop's font for programs, in points.
double desktopFontPoints() {
    const QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (f.pointSizeF() > 0) return f.pointSizeF();
    if (f.pixelSize() > 0) return f.pixelSize() * 72.0 / 96.0;
    return 0.0;
}

} // namespace

void loadDesktopLanguage() {
    programTranslation().load(QLocale::system().uiLanguages());
}

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quorlyn"));
    QApplication::setApplicationVersion(qs(kProgramVersion));
    QApplication::setOrganizationName(QStringLiteral("Quorlyn"));
    // The desktop entry the desktop matches the windows with (packaging/).
    QApplication::setDesktopFileName(QStringLiteral("org.quorlyn.quorlyn"));
    // The windows, the help and the status lines in the language loaded before (the toolkit's
    // own texts too).
    programTranslation().install();
    // The program's font for its windows and their texts, in its own family and at its own
    // size, which a desktop that asks for larger text scales with the windows.
    setWindowScale(windowScaleForDesktopFont(desktopFontPoints()));
    QApplication::setFont(windowFont());
    // While a file another program holds locked is waited for (under a second), the windows
    // go on painting and answering the screen reader; input waits until the command is done.
    setWaitHook(
        [](int ms) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, ms); });
    // Every window of the program carries its icon.
    QApplication::setWindowIcon(programIcon());
    // A screen reader reads the drawn texts and hears the Name and Alias' boxes by caption.
    installAccessibility();
    (void)app;
}

} // namespace quorlyn::ui
