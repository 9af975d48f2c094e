// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the main window from a file manager.
#include "core/listfile.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/outcometext.h"
#include "ui/startlist.h"
#include "uitest.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace quorlyn::ui {
namespace {

// Sends made-up drag and drop events straight to widgets of the main window and checks which list
// is open afterwards. SetUp() writes two lists and a text file, opens Friends.lst and chooses Ann,
// so that a drop has something to replace or to leave alone. drop() plays both halves of a drag,
// and the tests then read the widgets and the status line.
class Drop : public ::testing::Test {
  protected:
    // Must stay above w, whose initializer reads dir.
    quorlyn::testing::TempDir dir;
    frmMain w{FileContext(dir.str())};

    void SetUp() override {
        ListData friends = newListData();
        friends.slot(1).name = "Ann";
        friends.slot(1).setField(1, "annie");
        ASSERT_TRUE(saveList(FileContext(dir.str()), dir / "Friends.lst", friends));
        ListData family = newListData();
        family.slot(1).name = "Mum";
        family.slot(2).name = "Dad";
        ASSERT_TRUE(saveList(FileContext(dir.str()), dir / "Family.lst", family));
        quorlyn::testing::writeBytes(dir / "notes.txt", "\"Ann\"\r\n");
        openListAtStart(w, dir / "Friends.lst");
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.cmbName->setCurrentIndex(0);
        // Setting the index from code does not emit activated() as a user's choice does, so the
        // handler is called by hand.
        w.onNameChosen(0);
    }
    // A file manager's drag of URLS let go over TARGET: true when it was taken.
    static bool drop(QWidget* target, const QList<QUrl>& urls) {
        // The events keep only a pointer to this object, so it has to outlive both of them.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // As in a real drag, a target that refuses the enter event is sent no drop.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(Drop, AListDroppedOnAFieldOpensAsOpenWould) {
    for (QWidget* target :
         {static_cast<QWidget*>(w.txtField[0]), static_cast<QWidget*>(w.lblField[3]),
          static_cast<QWidget*>(w.cmbName->lineEdit())}) {
        // The window is kept between targets, so the file alternates: Family, Friends, Family. A
        // drop that did nothing would leave the old name and fail.
        const std::string other =
            w.txtListName->text() == "Friends.lst" ? "Family.lst" : "Friends.lst";
        ASSERT_TRUE(drop(target, {QUrl::fromLocalFile(QString::fromStdString(dir / other))}))
            << target->objectName().toStdString();
        EXPECT_EQ(w.txtListName->text().toStdString(), other);
        EXPECT_EQ(w.cmbName->currentText(), "");
        EXPECT_EQ(w.txtField[0]->text(), "") << "no address typed into the field";
        EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
        EXPECT_EQ(w.statusLine->text(), "");
    }
}

TEST_F(Drop, AFileThatIsNoListIsRefusedWithAWord) {
    const std::string notes = dir / "notes.txt";
    // The drop itself is still accepted; the refusal shows only in the status line.
    ASSERT_TRUE(drop(w.txtField[0], {QUrl::fromLocalFile(QString::fromStdString(notes))}));
    EXPECT_EQ(w.txtListName->text(), "Friends.lst");
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    EXPECT_EQ(w.txtField[0]->text(), "annie");
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
    EXPECT_EQ(w.statusLine->text(), outcomeText(Outcome::about(Happened::NotAListFile, notes)));
    // The line above compares with the same outcomeText() and would not notice a message that left
    // out the path.
    EXPECT_TRUE(w.statusLine->text().contains(QString::fromStdString(notes)));
}

} // namespace
} // namespace quorlyn::ui
