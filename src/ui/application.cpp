// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/translation.h"

#include <QFont>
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

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quorlyn"));
    QApplication::setApplicationVersion(QStringLiteral("2.1"));
    QApplication::setOrganizationName(QStringLiteral("Quorlyn"));
    // The desktop entry the desktop matches the windows with (packaging/).
    QApplication::setDesktopFileName(QStringLiteral("org.quorlyn.quorlyn"));
    // The windows, the help and the status lines in the desktop's language, the toolkit's
    // own texts too; English where the program has no translation for it.
    Translation& translation = programTranslation();
    translation.load(QLocale::system().uiLanguages());
    translation.install();
    // The designed controls are 17 to 21 pixels high; a 7.5 point font fits them and their
    // captions.
    QFont font = QApplication::font();
    font.setPointSizeF(7.5);
    QApplication::setFont(font);
    // Every window of the program carries its icon.
    QApplication::setWindowIcon(programIcon());
    // A screen reader reads the drawn texts and hears the Name and Alias' boxes by caption.
    installAccessibility();
    (void)app;
}

} // namespace quorlyn::ui
