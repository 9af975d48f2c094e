// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindowstate.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "mainwindowtest.h"
#include "support/tempdir.h"
#include "ui/frmmain.h"
#include "ui/frmrename.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;

// Drives the main window and its rename windows by key presses and mouse clicks, then compares the
// widgets with the list read back from disk. SetUp() saves an empty list and makes it current by
// typing its name. Keys go to whatever has the focus, so a test activates the right window before
// pressing them. A rename window is closed first and deleted later, so settle() has to run before
// a test can ask whether it is gone. After that, pointers to the closed window must not be used.
class EditCommands : public quorlyn::testing::MainWindowTest {
  protected:
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
        // The file has to exist before its name is typed below, since the tests expect the typed
        // name to open it.
        ASSERT_TRUE(saveList(ctx, listPath(), ListData{}).ok);
        // The list becomes current as a user makes it: by typing its name.
        activate(&w);
        w.txtListName->setFocus();
        typeText(w.txtListName, "Friends");
        ASSERT_EQ(w.state().listName(), "Friends");
    }

    // activateWindow() is a request that the window system may answer later or not at all.
    // setActiveWindow() changes Qt's own record at once, so that focusWidget() answers for this
    // window.
    static void activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    // A key pressed wherever the focus is, as the keyboard does.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Null when no window of the program is active, so activate() comes first after a change
        // of window. The assertion ends only this helper; the test that called it goes on.
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, key, mods);
    }
    // Activates the main window first, as a rename window may be holding the focus.
    void typeInto(QComboBox* box, const QString& text) {
        activate(&w);
        box->lineEdit()->setFocus();
        typeText(box->lineEdit(), text);
    }
    // Opens the drop-down list and clicks the entry.
    static void pick(QComboBox* box, int index) {
        box->showPopup();
        // The list is a popup window of its own, so its view must be on screen before the entry's
        // rectangle is of use. The click goes to the viewport, whose coordinates visualRect()
        // uses.
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect r = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Returns the window of this type and kind that is already open; it does not open one. Fatal
    // assertions are not allowed in a function that returns a value, so a missing window is only
    // noted here and callers assert on the result again.
    template <typename T, typename... Kind> T* opened(const Kind&... kind) {
        T* t = w.openWindow<T>(kind...);
        EXPECT_NE(t, nullptr);
        if (t) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(t));
            activate(t);
        }
        return t;
    }
    // Lets closed windows go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The entries in the order shown, unsorted, so comparisons check the order too.
    static QStringList items(QComboBox* box) {
        QStringList l;
        for (int i = 0; i < box->count(); ++i)
            l << box->itemText(i);
        return l;
    }
};

TEST_F(EditCommands, AUserAddsANameAndAnAliasAndRenamesBoth) {
    typeInto(w.cmbName, "Ann Lee");
    press(Qt::Key_F2);
    // The first name added to an empty list takes slot 1, and Bob below takes slot 2.
    EXPECT_EQ(stored().slot(1).name, "Ann Lee");
    EXPECT_EQ(items(w.cmbName), QStringList{"Ann Lee"});
    // Adding empties the box, and with nothing typed there is nothing to add, so the button is
    // disabled again.
    EXPECT_EQ(w.cmbName->currentText(), "");
    EXPECT_FALSE(w.cmdNameAdd->isEnabled());

    // The button runs the same command as the menu item.
    typeInto(w.cmbName, "Bob");
    QTest::mouseClick(w.cmdNameAdd, Qt::LeftButton);
    EXPECT_EQ(stored().slot(2).name, "Bob");
    EXPECT_EQ(items(w.cmbName), (QStringList{"Ann Lee", "Bob"}));

    // Choosing a stored name makes renaming possible, while adding an alias still waits for text
    // in the alias box.
    pick(w.cmbName, 0);
    EXPECT_EQ(w.cmbName->currentText(), "Ann Lee");
    EXPECT_TRUE(w.cmdRenameName->isEnabled());
    EXPECT_FALSE(w.cmdAddAlias->isEnabled());

    typeInto(w.cmbAlias, "annie");
    EXPECT_TRUE(w.cmdAddAlias->isEnabled());
    press(Qt::Key_F6);
    EXPECT_EQ(stored().slot(1).alias(1), "annie");
    EXPECT_EQ(items(w.cmbAlias), QStringList{"annie"});
    EXPECT_EQ(w.cmbAlias->currentText(), "");
    EXPECT_FALSE(w.cmdAddAlias->isEnabled());
    // Button and menu item run one command, so they must be enabled and disabled together.
    EXPECT_TRUE(w.cmdAddAlias->isEnabled() == w.menuAddAlias->isEnabled());

    pick(w.cmbAlias, 0);
    EXPECT_TRUE(w.menuRenameAlias->isEnabled());
    press(Qt::Key_F8);
    auto* ra = opened<frmRename>(RenameKind::Alias);
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ra->txtRename);
    typeText(ra->txtRename, "ann_l");
    // Change is reached with Tab and pressed with Space, because Enter does nothing in this
    // window.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ra->cmdChange);
    press(Qt::Key_Space);
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Alias), nullptr);
    EXPECT_EQ(stored().slot(1).alias(1), "ann_l");
    EXPECT_EQ(items(w.cmbAlias), QStringList{"ann_l"});
    // Unlike adding, which empties the box, renaming leaves the new text chosen, so the alias can
    // be deleted or renamed again at once.
    EXPECT_EQ(w.cmbAlias->currentText(), "ann_l");
    EXPECT_TRUE(w.cmdDeleteAlias->isEnabled());

    // The rename window took the activation, so F4 would not reach the main window without this.
    activate(&w);
    w.cmbName->lineEdit()->setFocus();
    press(Qt::Key_F4);
    auto* rn = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(rn, nullptr);
    typeText(rn->txtRename, "Ann Lea");
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Name), nullptr);
    EXPECT_EQ(stored().slot(1).name, "Ann Lea");
    // Renaming changes the name in its slot and leaves the aliases stored there.
    EXPECT_EQ(stored().slot(1).alias(1), "ann_l");
    EXPECT_EQ(items(w.cmbName), (QStringList{"Ann Lea", "Bob"}));
    EXPECT_EQ(w.cmbName->currentText(), "Ann Lea");
    EXPECT_EQ(w.cmbAlias->currentText(), "ann_l"); // the alias box is left alone

    // F7 and F3 free what was added.
    activate(&w);
    w.cmbAlias->lineEdit()->setFocus();
    // The alias goes first, while its name is still chosen.
    press(Qt::Key_F7);
    EXPECT_EQ(stored().slot(1).alias(1), "");
    EXPECT_EQ(items(w.cmbAlias), QStringList{});
    press(Qt::Key_F3);
    EXPECT_EQ(stored().slot(1).name, "");
    // Deleting frees slot 1 without moving the others up: Bob stays in slot 2, and the box simply
    // skips the empty slot.
    EXPECT_EQ(stored().slot(2).name, "Bob");
    EXPECT_EQ(items(w.cmbName), QStringList{"Bob"});
    EXPECT_FALSE(w.cmdDeleteName->isEnabled());
}

// The access key of a caption, as a menu reads it ('\0' for none).
QChar accessKey(const QString& caption) {
    // mnemonic() gives Alt with the letter after the ampersand, or an empty sequence when there is
    // none. Only the letter is kept, in lower case: "&Delete Name" and "A&dd Alias" both give 'd'.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toLower();
}

// Two items of one menu on one key only move the highlight between them: neither is run by
// its key. Only "&Delete Name" and "A&dd Alias" share one, as designed. The Undo and Redo
// captions name their step, so the menus are read with and without one.
TEST_F(EditCommands, NoTwoItemsOfAMenuShareAnAccessKey) {
    // Reads the menus afresh on each call, since captions change with the undo history. The
    // assertion on the number of menus leaves only this lambda when it fails.
    const auto check = [&](const char* when) {
        std::vector<QMenu*> menus;
        for (QAction* a : w.menuBar()->actions())
            if (a->menu()) menus.push_back(a->menu());
        // Fixes the number of menus, so that one lost from the menu bar cannot go unchecked
        // without notice.
        ASSERT_EQ(menus.size(), 5u);
        QList<QAction*> top = w.menuBar()->actions();
        // The titles in the menu bar compete for keys as well, so they form a group of their own.
        std::vector<std::pair<QString, QList<QAction*>>> groups{{"the menu bar", top}};
        for (QMenu* m : menus)
            groups.emplace_back(m->title(), m->actions());
        for (const auto& [menu, actions] : groups) {
            // From access key to the caption last seen with it, started anew for each group
            // because the same key may serve in two menus.
            QHash<QChar, QString> taken;
            for (const QAction* a : actions) {
                if (a->isSeparator()) continue;
                const QChar key = accessKey(a->text());
                EXPECT_FALSE(key.isNull()) << a->text().toStdString() << " has no access key";
                const QString other = taken.value(key);
                // Compared as sets, so the order of the two items does not matter. A free key
                // gives an empty caption in other, which passes on its own.
                const bool designed =
                    QSet<QString>{other, a->text()} == QSet<QString>{"&Delete Name", "A&dd Alias"};
                EXPECT_TRUE(other.isEmpty() || designed)
                    << when << ", " << menu.toStdString() << ": \"" << a->text().toStdString()
                    << "\" and \"" << other.toStdString() << "\" share "
                    << QString(key).toStdString();
                // Replaces the earlier caption. A third item on 'd' would thus be compared with
                // the second, form a different pair and be reported.
                taken.insert(key, a->text());
            }
        }
    };
    check("at start");
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    ASSERT_EQ(w.menuUndo->text(), tx("&Undo %1").arg(tx("StatusText", "Add Name")));
    check("with a step to undo");
    // Undoing the only step moves it to Redo, whose caption now carries the name.
    w.menuUndo->trigger();
    ASSERT_EQ(w.menuRedo->text(), tx("R&edo %1").arg(tx("StatusText", "Add Name")));
    check("with a step to redo");
}

// Alt+E, R runs Rename Name, whether Redo can be used or not (in another language, the keys
// of its Edit menu and of its Rename Name).
TEST_F(EditCommands, AltERenamesTheName) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    typeInto(w.cmbName, "Bob");
    press(Qt::Key_F2);
    w.menuUndo->trigger(); // Redo can be used now
    // The pass with Redo available has to come first: triggering Redo uses up the only undone
    // step. The first pass closes its window without renaming, so that step is still there.
    for (bool redo : {true, false}) {
        if (!redo) w.menuRedo->trigger();
        ASSERT_EQ(w.menuRedo->isEnabled(), redo);
        pick(w.cmbName, 0);
        ASSERT_TRUE(w.menuRenameName->isEnabled());
        activate(&w);
        // Alt with the title's letter opens the menu, as at the keyboard.
        press(Qt::Key(QKeySequence::mnemonic(w.menuEdit->title())[0].key()), Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_EQ(menu, w.menuEdit);
        // The open menu takes the letter without Alt. If another item had the same letter, the
        // highlight would only move and no rename window would open.
        QTest::keyClick(menu, accessKey(w.menuRenameName->text()).toLatin1());
        auto* r = opened<frmRename>(RenameKind::Name);
        ASSERT_NE(r, nullptr) << "Redo enabled: " << redo;
        r->close();
        // Without this the second pass could find the window of the first and pass wrongly.
        settle();
    }
}

// Tabbed to, a button of the main window runs its command on Enter as on Space.
TEST_F(EditCommands, EnterOnTheFocusedButtonRunsItsCommand) {
    typeInto(w.cmbName, "Ann");
    // Tab passes over disabled buttons, and the loop ends only on this one, so the name typed
    // above must have enabled it.
    while (QApplication::focusWidget() != w.cmdNameAdd)
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(stored().slot(1).name, "Ann");
    pick(w.cmbName, 0);
    w.cmdRenameName->setFocus(Qt::TabFocusReason);
    // The Enter of the number pad is a different key from Return and is tried separately.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_NE(opened<frmRename>(RenameKind::Name), nullptr);
}

TEST_F(EditCommands, TheRenameWindowsShowTheirControlsInPlace) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    pick(w.cmbName, 0);
    typeInto(w.cmbAlias, "annie");

    struct Window {
        QAction* menuItem;
        const char* title;
        // Used as the window's expected object name and, below, to search for it.
        const char* png;
    };
    const Window windows[] = {{w.menuRenameName, "Rename Name", "frmRenameName"},
                              {w.menuRenameAlias, "Rename Alias", "frmRenameAlias"}};
    // Titles and captions are looked up for translation under this class name, so the test
    // compares with the text of the language in use.
    const char* const context = "quorlyn::ui::frmRename";
    for (const Window& win : windows) {
        SCOPED_TRACE(win.title);
        activate(&w);
        win.menuItem->trigger();
        auto* r = qobject_cast<frmRename*>(QApplication::activeWindow());
        // Where the new window has not become the active one, it is found by name among the main
        // window's children.
        if (!r) r = w.findChild<frmRename*>(win.png);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
        activate(r);
        EXPECT_EQ(r->objectName(), win.png);
        EXPECT_EQ(r->windowTitle(), tx(context, win.title));
        EXPECT_FALSE(r->isModal());
        EXPECT_TRUE(r->isWindow());
        EXPECT_EQ(r->windowType(), Qt::Dialog); // a tool window of frmMain, no task bar entry
        EXPECT_FALSE(r->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(r->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The 3495 by 1200 twips of the design at 15 twips a pixel.
        EXPECT_EQ(r->size(), QSize(233, 80));
        // Equal limits mean that the user cannot resize the window.
        EXPECT_EQ(r->minimumSize(), r->maximumSize());
        EXPECT_EQ(r->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(r->lblRename->text(), tx(context, "Choose a new name..."));
        EXPECT_EQ(r->lblRename->geometry(), QRect(8, 8, 217, 17));
        EXPECT_EQ(r->lblRename->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(r->txtRename->geometry(), QRect(8, 32, 217, 19));
        EXPECT_EQ(r->txtRename->text(), "");
        EXPECT_EQ(r->cmdChange->text(), tx(context, "Change"));
        EXPECT_EQ(r->cmdChange->geometry(), QRect(8, 56, 105, 17));
        EXPECT_EQ(r->cmdCancel->text(), tx(context, "Cancel"));
        EXPECT_EQ(r->cmdCancel->geometry(), QRect(120, 56, 105, 17));
        // In a dialog, push buttons are autoDefault unless told otherwise, and Enter would then
        // press one.
        EXPECT_FALSE(r->cmdChange->isDefault() || r->cmdChange->autoDefault());
        EXPECT_FALSE(r->cmdCancel->isDefault() || r->cmdCancel->autoDefault());
        EXPECT_EQ(QApplication::focusWidget(), r->txtRename);
        // Tab: Change, then Cancel, then round to the text box.
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), r->cmdChange);
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), r->cmdCancel);
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), r->txtRename);
        typeText(r->txtRename, "Ann \u00e9t\u00e9");
        // Closes with text typed but not applied, so the next window in the loop must still start
        // with an empty box.
        r->close();
        settle();
    }
}

TEST_F(EditCommands, EnterAndEscapeDoNothingInTheRenameWindow) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    pick(w.cmbName, 0);
    const std::string before = readBytes(listPath());
    press(Qt::Key_F4);
    auto* r = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(r, nullptr);
    typeText(r->txtRename, "Anne");
    // A dialog usually presses its default button on Enter and closes on Escape; neither may
    // happen here.
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    // Had the window closed, it would be deleted now and the lookup below would no longer find it.
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Name), r);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->txtRename->text(), "Anne");
    // The whole file is compared byte for byte, so any change written to the list would show.
    EXPECT_EQ(readBytes(listPath()), before);
}

TEST_F(EditCommands, OpenedAgainTheWindowKeepsItsTextAndClosedItStartsEmpty) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    pick(w.cmbName, 0);

    w.menuRenameName->trigger();
    auto* r = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(r, nullptr);
    typeText(r->txtRename, "An");
    // The main window can be used while the rename window is open, since that is not modal.
    activate(&w);
    QTest::mouseClick(w.cmdRenameName, Qt::LeftButton); // the button opens the same window
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Name), r);
    EXPECT_EQ(r->txtRename->text(), "An");

    // Cancel, or the window's close box: the window goes and its text with it.
    QTest::mouseClick(r->cmdCancel, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Name), nullptr);
    EXPECT_EQ(stored().slot(1).name, "Ann");
    w.menuRenameName->trigger();
    // The earlier window was deleted by settle(), so the pointer has to be fetched again.
    r = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->txtRename->text(), "");
    typeText(r->txtRename, "Bo");
    r->close();
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Name), nullptr);
    w.menuRenameName->trigger();
    r = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->txtRename->text(), "");
}

// Change works on what the main window shows when it is pressed, not when the window opened.
TEST_F(EditCommands, ChangeTakesTheNameShownAtThatMoment) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    typeInto(w.cmbName, "Bob");
    press(Qt::Key_F2);
    pick(w.cmbName, 0);
    press(Qt::Key_F4);
    auto* r = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(r, nullptr);
    typeText(r->txtRename, "Bobby");

    activate(&w);
    // The window was opened for Ann, at index 0; now Bob, at index 1, is shown. Change must
    // therefore alter slot 2 and leave slot 1 as it was.
    pick(w.cmbName, 1);
    ASSERT_EQ(w.cmbName->currentText(), "Bob");
    activate(r);
    QTest::mouseClick(r->cmdChange, Qt::LeftButton);
    settle();
    EXPECT_EQ(stored().slot(1).name, "Ann");
    EXPECT_EQ(stored().slot(2).name, "Bobby");
    EXPECT_EQ(w.cmbName->currentText(), "Bobby");
}

// A Change that cannot rename keeps the window open with its text.
TEST_F(EditCommands, AChangeThatFailsKeepsTheWindowOpen) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    pick(w.cmbName, 0);
    typeInto(w.cmbAlias, "annie");
    press(Qt::Key_F6);
    pick(w.cmbAlias, 0);
    press(Qt::Key_F8);
    auto* r = opened<frmRename>(RenameKind::Alias);
    ASSERT_NE(r, nullptr);
    typeText(r->txtRename, "ann_l");

    // The alias box emptied since the window opened: nothing to rename.
    activate(&w);
    w.cmbAlias->lineEdit()->setFocus();
    // End, Shift+Home and Delete select and remove the text as a user would, so the state learns
    // of it by the usual path. The assertion below confirms that it did.
    QTest::keyClick(w.cmbAlias->lineEdit(), Qt::Key_End);
    QTest::keyClick(w.cmbAlias->lineEdit(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(w.cmbAlias->lineEdit(), Qt::Key_Delete);
    ASSERT_EQ(w.state().aliasText(), "");
    QTest::mouseClick(r->cmdChange, Qt::LeftButton);
    settle();
    // The same pointer shows that this is still the first window and not a new one.
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Alias), r);
    EXPECT_EQ(r->txtRename->text(), "ann_l");
    EXPECT_EQ(stored().slot(1).alias(1), "annie");

    // A list that cannot be written: the status line says why, the boxes stay.
    pick(w.cmbAlias, 0);
    ::chmod(listPath().c_str(), 0444);
    // Mode 0444 makes an ordinary user's write fail with EACCES. Root is not held back by it, so
    // this step expects a normal account.
    QTest::mouseClick(r->cmdChange, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Alias), r);
    EXPECT_EQ(r->txtRename->text(), "ann_l");
    EXPECT_EQ(w.cmbAlias->currentText(), "annie");
    // Both values are given to one arg() call, which fills them in together, so a percent sign in
    // the path is not taken for a place marker.
    EXPECT_EQ(w.statusLine->text(), tx("Could not save %1: %2")
                                        .arg(QString::fromStdString(listPath()),
                                             QString::fromLocal8Bit(std::strerror(EACCES))));

    ::chmod(listPath().c_str(), 0644);
    // With the file writable again, the same window and text succeed without typing anything anew.
    QTest::mouseClick(r->cmdChange, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.openWindow<frmRename>(RenameKind::Alias), nullptr);
    EXPECT_EQ(stored().slot(1).alias(1), "ann_l");
    EXPECT_EQ(w.statusLine->text(), tx("Alias renamed"));
}

TEST_F(EditCommands, TheRenameBoxRefusesWhatAListCannotCarry) {
    typeInto(w.cmbName, "Ann");
    press(Qt::Key_F2);
    pick(w.cmbName, 0);
    press(Qt::Key_F4);
    auto* r = opened<frmRename>(RenameKind::Name);
    ASSERT_NE(r, nullptr);
    // Typed are A, a double quote, n, a Chinese character, n and é. The quote and the Chinese
    // character are dropped one by one while the rest goes in, which leaves "Anné": a refused
    // character does not stop those after it.
    typeText(r->txtRename, "A\"n\u4e00n\u00e9");
    EXPECT_EQ(r->txtRename->text(), "Ann\u00e9");
}

} // namespace
} // namespace quorlyn::ui
