// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo as a user meets them: the keys, the Edit menu's captions, the file on disk,
// a text box's own typing, and the status bar's word on fields not saved.
#include "core/listfile.h"
#include "core/workdir.h"
#include "mainwindowtest.h"
#include "support/tempdir.h"
#include "ui/frmfields.h"
#include "ui/frmmain.h"
#include "ui/frmopen.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;
using quorlyn::testing::writeBytes;

// Each test starts with a list of two names, saved to disk and opened through the main window. The
// tests compare the file with the bytes kept in original, so an undo has to restore the file
// exactly and not just its meaning.
class UndoRedo : public quorlyn::testing::MainWindowTest {
  protected:
    std::string original;

    void SetUp() override {
        ListData list;
        list.slot(1).name = "Ann";
        list.slot(2).name = "Bob";
        // Bob gets bob1 to bob5 and a first field, while Ann has a name only. The tests later look
        // for these five aliases and for "Bobby" when Bob is chosen or restored.
        for (int j = 1; j <= 5; ++j)
            list.slot(2).setAlias(j, "bob" + std::to_string(j));
        list.slot(2).setField(1, "Bobby");
        list.layout(1).fieldName = "Nickname";
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        ASSERT_TRUE(saveList(ctx, listPath(), list).ok);
        // Read back after the save, so the baseline is exactly what saveList writes.
        original = readBytes(listPath());

        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        activate();
        // Opened as a user does: Ctrl+O, the file's name, Open.
        press(Qt::Key_O, Qt::ControlModifier);
        auto* open = w.openWindow<frmOpen>();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(open));
        QApplication::setActiveWindow(open);
        open->txtList->setFocus();
        typeText(open->txtList, "Friends.lst");
        QTest::mouseClick(open->cmdOpen, Qt::LeftButton);
        // Deferred deletions otherwise wait for the event loop. Delivering them here destroys the
        // closed window, so the next line can check that the main window no longer has one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(w.openWindow<frmOpen>(), nullptr);
        activate();
        ASSERT_EQ(w.cmbName->count(), 2);
    }

    void activate() {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    // The key goes to whichever widget has the focus, so a test sets the focus first; that decides
    // whether Ctrl+Z reaches a text box or a button. A failed ASSERT leaves only this helper, not
    // the calling test.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, key, mods);
    }
    void choose(const QString& name) {
        const int i = w.cmbName->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        w.cmbName->setCurrentIndex(i);
        // Setting the index in code does not emit activated, which Qt keeps for a user's choice.
        // Emitting it by hand also makes choosing the current name again count as a choice.
        emit w.cmbName->activated(i);
    }
};

TEST_F(UndoRedo, F3ThenCtrlZGivesTheFileBackAndCtrlYDeletesAgain) {
    // Opening a list is not itself a step: both entries start disabled, and Undo's caption names
    // nothing.
    EXPECT_FALSE(w.menuUndo->isEnabled());
    EXPECT_EQ(w.menuUndo->text(), tx("&Undo"));
    EXPECT_FALSE(w.menuRedo->isEnabled());

    choose("Bob");
    EXPECT_EQ(w.txtField[0]->text(), "Bobby");
    EXPECT_EQ(w.cmbAlias->count(), 5);
    w.cmbName->lineEdit()->setFocus();
    press(Qt::Key_F3);
    // An assertion, because the later comparison with original would prove nothing if F3 had left
    // the file alone.
    ASSERT_NE(readBytes(listPath()), original);
    EXPECT_EQ(w.cmbName->count(), 1);
    EXPECT_TRUE(w.menuUndo->isEnabled());
    // The step's name is translated in its own context and then put into the caption, which gives
    // "&Undo Delete Name" in English.
    EXPECT_EQ(w.menuUndo->text(), tx("&Undo %1").arg(tx("StatusText", "Delete Name")));

    // The name box's text was set by Delete Name: no typing of its own to undo.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(listPath()) == original) << "the file byte for byte as before F3";
    EXPECT_EQ(w.cmbName->count(), 2);
    EXPECT_EQ(w.cmbName->currentText(), "Bob");
    EXPECT_EQ(w.cmbAlias->count(), 5);
    EXPECT_EQ(w.txtField[0]->text(), "Bobby");
    EXPECT_TRUE(w.cmdDeleteName->isEnabled());
    EXPECT_FALSE(w.menuUndo->isEnabled());
    EXPECT_TRUE(w.menuRedo->isEnabled());
    EXPECT_EQ(w.menuRedo->text(), tx("R&edo %1").arg(tx("StatusText", "Delete Name")));

    press(Qt::Key_Y, Qt::ControlModifier);
    // Loaded from disk, so the redo is checked in the file as well as in the window. Slot 2 is
    // emptied in place, which leaves Ann as the one name in the box.
    ListData deleted = loadList(ctx, listPath()).data;
    EXPECT_EQ(deleted.slot(2).name, "");
    EXPECT_EQ(deleted.slot(2).alias(1), "");
    EXPECT_EQ(w.cmbName->count(), 1);
    EXPECT_EQ(w.menuUndo->text(), tx("&Undo %1").arg(tx("StatusText", "Delete Name")));

    // Ctrl+Shift+Z redoes as well.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(listPath()) == original);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(loadList(ctx, listPath()).data.slot(2).name, "");
}

TEST_F(UndoRedo, CtrlZInAFieldUndoesTheTypingOnly) {
    choose("Bob");
    w.cmbName->lineEdit()->setFocus();
    press(Qt::Key_F3);
    const std::string afterDelete = readBytes(listPath());

    // Delete Name left the fields as they were; typing into one is the box's own.
    activate();
    w.txtField[1]->setFocus();
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
    typeText(w.txtField[1], "42");
    EXPECT_EQ(w.state().field(2).text, "42");
    EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
    EXPECT_EQ(w.lblFieldsNotSaved->text(), tx("Fields not saved"));

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.txtField[1]->text(), "");
    EXPECT_EQ(w.state().field(2).text, "");
    EXPECT_TRUE(readBytes(listPath()) == afterDelete) << "the list is not undone";
    EXPECT_EQ(w.cmbName->count(), 1);
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());

    // The alias box alike (a combo box hands its keys on to its own line edit).
    activate();
    w.cmbAlias->lineEdit()->setFocus();
    typeText(w.cmbAlias->lineEdit(), "bo");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.cmbAlias->currentText(), "");
    EXPECT_EQ(w.state().aliasText(), "");
    EXPECT_TRUE(readBytes(listPath()) == afterDelete);

    // The box's redo first, then its undo again; with no typing left Ctrl+Z is the list's.
    activate();
    w.txtField[1]->setFocus();
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.txtField[1]->text(), "42");
    EXPECT_TRUE(readBytes(listPath()) == afterDelete);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.txtField[1]->text(), "");
    QTest::qWait(150); // a press of its own: the key's repeat would take no list step
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(listPath()) == original);
    EXPECT_EQ(w.cmbName->currentText(), "Bob");
}

TEST_F(UndoRedo, FieldsNotSavedUntilSaveAndSaveIsUndone) {
    choose("Bob");
    activate();
    w.txtField[0]->setFocus();
    // The character lands after the existing text, so "Bobby" becomes "Bobby!", the value expected
    // on disk after Ctrl+S.
    typeText(w.txtField[0], "!");
    EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
    EXPECT_EQ(loadList(ctx, listPath()).data.slot(2).field(1), "Bobby!");
    EXPECT_EQ(w.menuUndo->text(), tx("&Undo %1").arg(tx("StatusText", "Save")));

    // The focus on a button: Ctrl+Z is the list's Undo at once.
    w.cmdNameAdd->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(listPath()) == original);
    EXPECT_EQ(w.txtField[0]->text(), "Bobby");
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());

    // Typing and then choosing a name: the indicator goes with the typed text.
    w.txtField[0]->setFocus();
    typeText(w.txtField[0], "?");
    EXPECT_TRUE(w.lblFieldsNotSaved->isVisible());
    // Bob is already the current name, so the index stays the same; it is the emitted signal that
    // replaces the typed "?" with the saved fields.
    choose("Bob");
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());

    // Add Name empties the fields for the name it adds: nothing is left unsaved.
    w.cmbName->lineEdit()->setFocus();
    typeText(w.cmbName->lineEdit(), "Cy");
    press(Qt::Key_F2);
    EXPECT_EQ(w.txtField[0]->text(), "");
    EXPECT_FALSE(w.lblFieldsNotSaved->isVisible());
}

TEST_F(UndoRedo, AFileChangedOutsideIsNotUndone) {
    choose("Bob");
    w.cmbName->lineEdit()->setFocus();
    press(Qt::Key_F3);
    // Two extra bytes make the file differ both from what F3 wrote and from original, so neither
    // an undo nor a rewrite could pass the comparison below.
    const std::string other = original + "\r\n"; // another program's edit
    writeBytes(listPath(), other);
    w.cmdNameAdd->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(readBytes(listPath()) == other);
    EXPECT_EQ(w.statusLine->text(),
              tx("%1 was changed outside Quorlyn: not undone").arg(QStringLiteral("Friends.lst")));
    // A refused undo does not use up the step; it stays available in the menu.
    EXPECT_TRUE(w.menuUndo->isEnabled());
}

TEST_F(UndoRedo, TheFormatWindowsOKIsAStepAndAFreshListHasNone) {
    w.menuFields->trigger();
    auto* f = w.openWindow<frmFields>();
    ASSERT_NE(f, nullptr);
    f->txtNewValues[0]->setText("Handle");
    // setText does not emit textEdited, which Qt sends for a user's edits only, so the signal is
    // sent by hand to make the new name count as typed.
    emit f->txtNewValues[0]->textEdited("Handle");
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.lblField[0]->text(), "Handle");
    EXPECT_EQ(w.menuUndo->text(), tx("&Undo %1").arg(tx("StatusText", "Fields")));
    w.menuUndo->trigger();
    EXPECT_TRUE(readBytes(listPath()) == original);
    EXPECT_EQ(w.lblField[0]->text(), "Nickname");

    w.menuClose->trigger();
    // The one step has just been undone, so it was Redo that still had something to offer; closing
    // the list has to drop that as well.
    EXPECT_FALSE(w.menuUndo->isEnabled());
    EXPECT_FALSE(w.menuRedo->isEnabled());
}

TEST_F(UndoRedo, UndoAndRedoHeadTheEditMenu) {
    const QList<QAction*> items = w.menuEdit->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], w.menuUndo);
    EXPECT_EQ(items[1], w.menuRedo);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], w.menuAddName);
    EXPECT_EQ(w.menuUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The lists are compared in order, and Qt treats the first shortcut as the primary one, so
    // Ctrl+Y has to stay ahead of Ctrl+Shift+Z.
    EXPECT_EQ(w.menuRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

} // namespace
} // namespace quorlyn::ui
