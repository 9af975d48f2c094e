// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startlist.h"

#include "core/listfile.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "uitest.h"

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;

// `quorlyn PATH` from a folder of its own: the window comes up with the list shown.
class ListAtStart : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir; // the folder the program was started from
    // Declared after dir, so it is built from a folder that already exists and destroyed before
    // that folder goes. It is also built before SetUp writes the list.
    frmMain w{FileContext(dir.str())};

    // Slot 2 is left unfilled between Ann and Bob, so the tests can tell slots from shown entries:
    // two names at indexes 0 and 1, not three.
    void SetUp() override {
        std::filesystem::create_directory(dir / "lists");
        ListData list;
        list.slot(1).name = "Ann";
        list.slot(3).name = "Bob";
        list.layout(1).fieldName = "Handle";
        ASSERT_TRUE(saveList(FileContext(dir.str()), "lists/Friends.lst", list));
    }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void start(const std::string& path) {
        openListAtStart(w, path);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

TEST_F(ListAtStart, TheWindowOpensWithTheListShown) {
    start("lists/Friends.lst");
    EXPECT_EQ(w.txtListName->text(), "Friends.lst");
    ASSERT_EQ(w.cmbName->count(), 2);
    EXPECT_EQ(w.cmbName->itemText(0), "Ann");
    EXPECT_EQ(w.cmbName->itemText(1), "Bob");
    EXPECT_EQ(w.cmbName->currentText(), "");
    // Layout 1 of the list is label 0 of the window.
    EXPECT_EQ(w.lblField[0]->text(), "Handle");
    EXPECT_TRUE(w.menuSave->isEnabled());
    EXPECT_FALSE(w.menuAddName->isEnabled());
    EXPECT_EQ(w.statusLine->text(), "");
    // The list was named by a relative path, yet the folder is stored in full, quoted, with a
    // closing slash and CRLF.
    EXPECT_EQ(readBytes(dir / "dir.dat"), "\"" + (dir / "lists") + "/\"\r\n");
}

TEST_F(ListAtStart, AListThatCannotBeReadStartsAsUsualWithTheReason) {
    start("lists/Missing.lst");
    EXPECT_EQ(w.txtListName->text(), "");
    EXPECT_EQ(w.cmbName->count(), 0);
    EXPECT_FALSE(w.menuSave->isEnabled());
    EXPECT_TRUE(w.menuOpen->isEnabled());
    // The lists folder exists, so ENOENT is about the file itself. The reason comes from strerror
    // to match the system's own wording.
    EXPECT_EQ(w.statusLine->text(),
              tx("Could not read %1: %2")
                  .arg(QString::fromStdString(dir / "lists") + QStringLiteral("/Missing.lst"),
                       QString::fromLocal8Bit(std::strerror(ENOENT))));
}

} // namespace
} // namespace quorlyn::ui
