// SPDX-License-Identifier: GPL-3.0-or-later
// The UI tests run headless on the offscreen platform, with the program's own set-up.
#include "ui/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows in the desktop's language, as the program shows them: the tests compare
    // with the program's texts as translated (uitest.h: tx).
    quorlyn::ui::loadDesktopLanguage();
    quorlyn::ui::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
