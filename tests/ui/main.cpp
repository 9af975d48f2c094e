// SPDX-License-Identifier: GPL-3.0-or-later
// The UI tests run headless on the offscreen platform, with the program's own set-up.
#include "ui/application.h"
#include "ui/translation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quorlyn::ui::setUpApplication(app);
    // The windows' tests read the program's own English texts whatever the desktop's language
    // (the translation tests switch languages themselves).
    quorlyn::ui::programTranslation().load({});
    quorlyn::ui::programTranslation().install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
