// SPDX-License-Identifier: GPL-3.0-or-later
// The model test runs headless on the offscreen platform, with the program's own set-up.
#include "ui/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quorlyn::ui::loadDesktopLanguage();
    quorlyn::ui::setUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
