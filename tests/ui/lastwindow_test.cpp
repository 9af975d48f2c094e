// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lastwindow.h"

#include "support/tempdir.h"
#include "ui/frmmain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace quorlyn::ui {
namespace {

// Closing the main window while a dialog is open leaves the program running until the
// dialog is closed too.
TEST(LastWindow, TheProgramEndsWithItsLastOpenWindow) {
    quorlyn::testing::TempDir dir;
    LastWindowWatcher watcher;
    QSignalSpy ended(&watcher, &LastWindowWatcher::allClosed);
    {
        frmMain w{FileContext(dir.str())};
        w.show();
        QWidget dialog(&w, Qt::Dialog);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

        w.close();
        QTest::qWait(20);
        EXPECT_EQ(ended.count(), 0);
        EXPECT_TRUE(dialog.isVisible());

        dialog.close();
        QTest::qWait(20);
        EXPECT_EQ(ended.count(), 1);
    }
    QApplication::setQuitOnLastWindowClosed(true);
}

} // namespace
} // namespace quorlyn::ui
