// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's status line says when a command cannot read the list, from the
// keyboard and from a tool window.
#include "core/listfile.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/frmsearch.h"
#include "uitest.h"

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::openFromMenu;
using quorlyn::testing::typeText;

TEST(StatusLine, ACommandThatCannotReadTheListSaysWhy) {
    quorlyn::testing::TempDir dir;
    frmMain w{FileContext(dir.str())};
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QApplication::setActiveWindow(&w);

    // New, a name typed, F2: there is no file to add it to yet.
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    w.cmbName->lineEdit()->setFocus();
    typeText(w.cmbName->lineEdit(), "Ann");
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(w.statusLine->text(), "List.lst is not saved yet: File, Save creates it");
    EXPECT_TRUE(w.statusLine->isVisible());
    EXPECT_FALSE(quorlyn::testing::exists(dir / "List.lst"));

    // Save creates it and takes the line back; the name still in its box goes in now.
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.statusLine->text(), "");
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(w.statusLine->text(), "");
    EXPECT_EQ(loadList(FileContext(dir.str()), dir / "List.lst").data.slot(1).name, "Ann");

    // Deleted behind the program's back: Search finds nothing to search, and the main
    // window says why.
    std::filesystem::remove(dir / "List.lst");
    auto* search = openFromMenu<frmSearch>(w, w.menuSearch);
    ASSERT_NE(search, nullptr);
    typeText(search->txtSearch, "Ann");
    QTest::mouseClick(search->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(w.statusLine->text(), QString::fromStdString("Could not read " + dir / "List.lst" +
                                                           ": " + std::strerror(ENOENT)));
    delete search;
}

} // namespace
} // namespace quorlyn::ui
