// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "app/appearance.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/frmopen.h"
#include "ui/frmsaveas.h"
#include "uitest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;

// A list as Save writes it: the window's look after New, numbers in their written forms.
ListData savedLook() {
    MainWindowState w;
    w.colors = defaultColors();
    ListData list;
    takeAppearance(w, list);
    return list;
}

class FileWindows : public ::testing::Test {
  protected:
    quorlyn::testing::TempDir dir; // the process's current directory
    std::string folder = dir / "lists";
    ListData list = savedLook();
    frmMain w{FileContext(dir.str())};

    void SetUp() override {
        std::filesystem::create_directory(folder);
        std::filesystem::create_directory(dir / "other");
        list.slot(2).name = "Ann";
        list.slot(4).name = "Bob";
        list.slot(6).name = "Ann";
        list.slot(2).setAlias(1, "annie");
        list.slot(4).setField(1, "Bobby");
        list.layout(3).fieldName = "Tall";
        list.colors.BackColor = StoredValue::whole(0x00F0E0D0);
        ASSERT_TRUE(saveList(FileContext(folder), "Friends.lst", list));
        ASSERT_TRUE(saveList(FileContext(folder), "Work.lst", savedLook()));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
    }

    static void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(target, key, mods);
    }
    // A click or double click on the line of a list that shows TEXT.
    static void clickLine(QListWidget* list, const QString& text, bool twice = false) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found[0]);
        const QPoint at = list->visualItemRect(found[0]).center();
        if (twice) {
            // A double click is a press, release and a second press delivered as one.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        }
    }
    // Moves the directory list down from where it is to DIRECTORY (a descendant).
    static void walkTo(QListWidget* dirs, const std::string& from, const std::string& to) {
        std::string rest = to.substr(from.size() + 1);
        while (!rest.empty()) {
            const auto slash = rest.find('/');
            const std::string part = rest.substr(0, slash);
            clickLine(dirs, QString::fromStdString(part), true);
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
    }
    template <typename Dialog> Dialog* shown(QAction* action, Qt::Key key) {
        press(&w, key, Qt::ControlModifier);
        Dialog* d = w.openWindow<Dialog>();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(action->isEnabled() || d == nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    // Tab from where the focus is round to the file list, as a user does.
    static void tabToFiles(FileDialog* d) {
        for (int i = 0; i < 10 && QApplication::focusWidget() != d->filFile; ++i)
            press(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d->filFile);
    }
    // Lets a closed dialog be deleted.
    static void settle() {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FileWindows, OpenPickAnAddTypeAndSaveAsAUserWould) {
    frmOpen* open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    // It starts in the process's current directory.
    EXPECT_EQ(open->dialog().browser.path(), dir.str());
    walkTo(open->dirDirectory, dir.str(), folder);
    EXPECT_EQ(open->dialog().browser.path(), folder);
    ASSERT_EQ(open->filFile->count(), 2);
    clickLine(open->filFile, "Friends.lst");
    EXPECT_EQ(open->txtList->text(), "Friends.lst");

    QPointer<frmOpen> guard(open);
    QTest::mouseClick(open->cmdOpen, Qt::LeftButton);
    settle();
    EXPECT_TRUE(guard.isNull());       // closed and discarded
    QApplication::setActiveWindow(&w); // the window manager's part when a dialog closes

    EXPECT_EQ(w.txtListName->text(), "Friends.lst");
    ASSERT_EQ(w.cmbName->count(), 3);
    EXPECT_EQ(w.cmbName->itemText(2), "Ann");
    EXPECT_EQ(w.lblField[2]->text(), "Tall");
    EXPECT_TRUE(w.menuSave->isEnabled());
    EXPECT_FALSE(w.cmdNameAdd->isEnabled());
    EXPECT_EQ(readBytes(dir / "dir.dat"), "\"" + folder + "/\"\r\n");

    // Pick "Ann" from the drop-down list.
    w.cmbName->showPopup();
    QAbstractItemView* view = w.cmbName->view();
    const QRect line = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(w.cmbName->currentText(), "Ann");
    EXPECT_EQ(w.cmbAlias->count(), 1);
    EXPECT_TRUE(w.cmdNameAdd->isEnabled());

    w.txtField[0]->setFocus();
    typeText(w.txtField[0], "Annie B.");
    EXPECT_EQ(w.state().field(1).text, "Annie B.");
    press(w.txtField[0], Qt::Key_S, Qt::ControlModifier);

    ListData expected = list;
    for (int n : {2, 6})
        expected.slot(n).setField(1, "Annie B.");
    // (Compared as a whole: the bytes are too many to print.)
    EXPECT_TRUE(readBytes(folder + "/Friends.lst") == encodeList(expected));
    EXPECT_EQ(w.statusLine->text(), tx("Saved"));
}

TEST_F(FileWindows, TypingANameIntoTheBoxIsNoChoice) {
    ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), folder + "/"));
    w.state().setListName("Friends.lst");
    w.state().addNameItem("Bob");
    w.render();
    w.txtField[0]->setText("mine");
    w.state().field(1).text = "mine";
    w.cmbName->lineEdit()->setFocus();
    typeText(w.cmbName->lineEdit(), "Bob");
    press(w.cmbName->lineEdit(), Qt::Key_Return);
    press(w.cmbName->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(w.txtField[0]->text(), "mine");
    EXPECT_EQ(w.state().nameText(), "Bob");
}

// The file list getting the focus chooses no file: Enter then saves or opens under the name that
// was typed. Only the user's own move in the list (the arrow keys, a click) chooses a file.
TEST_F(FileWindows, TabbingIntoTheFileListChoosesNoFile) {
    ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), folder + "/"));
    const std::string friends = readBytes(folder + "/Friends.lst");
    const std::string work = readBytes(folder + "/Work.lst");

    // Save As: the typed name is the one saved; the first list of the folder stays as it was.
    w.state().setListName("Friends.lst");
    w.render();
    frmSaveAs* saveAs = shown<frmSaveAs>(w.menuSaveAs, Qt::Key_A);
    ASSERT_NE(saveAs, nullptr);
    QApplication::setActiveWindow(saveAs);
    ASSERT_EQ(QApplication::focusWidget(), saveAs->txtList);
    typeText(saveAs->txtList, "Fresh");
    tabToFiles(saveAs);
    EXPECT_EQ(saveAs->txtList->text(), "Fresh");
    press(saveAs->filFile, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.openWindow<frmSaveAs>(), nullptr);
    EXPECT_EQ(readBytes(folder + "/Fresh.lst"), friends);
    EXPECT_EQ(readBytes(folder + "/Friends.lst"), friends);
    EXPECT_EQ(readBytes(folder + "/Work.lst"), work);
    EXPECT_EQ(w.txtListName->text(), "Fresh");

    // Open: the typed name is the one opened, not the first file of the list.
    QApplication::setActiveWindow(&w);
    frmOpen* open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    QApplication::setActiveWindow(open);
    walkTo(open->dirDirectory, dir.str(), folder);
    open->txtList->setFocus();
    typeText(open->txtList, "Work.lst");
    tabToFiles(open);
    EXPECT_EQ(open->txtList->text(), "Work.lst");
    press(open->filFile, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.openWindow<frmOpen>(), nullptr);
    EXPECT_EQ(w.txtListName->text(), "Work.lst");
    EXPECT_EQ(w.cmbName->count(), 0);

    // The arrow keys inside the list do choose: the first Down the first file, then the next.
    QApplication::setActiveWindow(&w);
    open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    QApplication::setActiveWindow(open);
    walkTo(open->dirDirectory, dir.str(), folder);
    tabToFiles(open);
    EXPECT_EQ(open->txtList->text(), "");
    press(open->filFile, Qt::Key_Down);
    EXPECT_EQ(open->txtList->text(), "Fresh.lst");
    press(open->filFile, Qt::Key_Down);
    EXPECT_EQ(open->txtList->text(), "Friends.lst");
    press(open->filFile, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.txtListName->text(), "Friends.lst");
    EXPECT_EQ(w.cmbName->count(), 3);
    EXPECT_EQ(readBytes(folder + "/Friends.lst"), friends);
}

// Tabbed into while no file is current, the file list shows the focus on its first row and
// chooses nothing; tabbed out of, it looks as before.
TEST_F(FileWindows, TheFileListShowsItsFocusOnTheFirstRow) {
    w.state().setListName("Friends.lst");
    w.render();
    const struct {
        const char* window;
        std::function<FileDialog*()> open;
    } dialogs[] = {{"Open", [&] { return shown<frmOpen>(w.menuOpen, Qt::Key_O); }},
                   {"Save As", [&] { return shown<frmSaveAs>(w.menuSaveAs, Qt::Key_A); }}};
    for (const auto& dialog : dialogs) {
        QApplication::setActiveWindow(&w);
        FileDialog* d = dialog.open();
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        walkTo(d->dirDirectory, dir.str(), folder);
        ASSERT_EQ(d->filFile->count(), 2);
        d->txtList->setFocus(Qt::TabFocusReason);
        const QString typed = d->txtList->text();
        const QImage away = d->filFile->grab().toImage();
        tabToFiles(d);
        const QImage focused = d->filFile->grab().toImage();
        EXPECT_EQ(d->filFile->currentRow(), -1) << dialog.window;
        EXPECT_EQ(d->txtList->text(), typed) << dialog.window;
        // What changed lies on the first row.
        QRect changed;
        for (int y = 0; y < away.height(); ++y)
            for (int x = 0; x < away.width(); ++x)
                if (away.pixel(x, y) != focused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        EXPECT_FALSE(changed.isEmpty()) << dialog.window << ": the focus does not show";
        const QRect first = d->filFile->visualItemRect(d->filFile->item(0))
                                .translated(d->filFile->viewport()->pos());
        EXPECT_TRUE(first.adjusted(-2, -2, 2, 2).contains(changed))
            << dialog.window << ": the focus is not on the first row";
        press(d->filFile, Qt::Key_Tab);
        EXPECT_EQ(d->filFile->grab().toImage(), away) << dialog.window;
        d->close();
        settle();
    }
}

TEST_F(FileWindows, OpenDialogControlsInPlace) {
    frmOpen* open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), tx("Open"));
    EXPECT_FALSE(open->isModal());
    EXPECT_EQ(open->parentWidget(), &w);
    EXPECT_TRUE(open->windowFlags() & Qt::Dialog);
    EXPECT_FALSE(open->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(open->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(open->size(), QSize(321, 257));
    EXPECT_EQ(open->minimumSize(), open->maximumSize());
    const std::pair<const char*, QRect> designed[] = {
        {"lblList", QRect(8, 8, 33, 17)},       {"txtList", QRect(56, 8, 257, 19)},
        {"cmdOpen", QRect(8, 40, 145, 25)},     {"cmdCancel", QRect(168, 40, 145, 25)},
        {"drvDrive", QRect(8, 80, 305, 21)},    {"dirDirectory", QRect(8, 112, 145, 141)},
        {"filFile", QRect(168, 112, 145, 136)},
    };
    for (const auto& [name, rect] : designed)
        EXPECT_EQ(quorlyn::testing::control<QWidget>(open, name)->geometry(), rect) << name;
    EXPECT_EQ(open->lblList->text(), tx("List"));
    EXPECT_EQ(open->drvDrive->itemText(0), "/");
    EXPECT_TRUE(open->cmdOpen->isEnabled());
    // Centred on the screen.
    const QPoint centre = open->screen()->availableGeometry().center();
    EXPECT_LE((open->frameGeometry().center() - centre).manhattanLength(), 2);

    // Showing it again raises the one that is open.
    EXPECT_EQ(shown<frmOpen>(w.menuOpen, Qt::Key_O), open);
}

TEST_F(FileWindows, EnterInTheDirectoryListMovesIntoTheDirectoryOnly) {
    frmOpen* open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    const auto lists = open->dirDirectory->findItems("lists", Qt::MatchExactly);
    ASSERT_EQ(lists.size(), 1);
    open->dirDirectory->setFocus();
    open->dirDirectory->setCurrentItem(lists[0]);
    press(open->dirDirectory, Qt::Key_Return);
    EXPECT_EQ(open->dialog().browser.path(), folder);
    EXPECT_EQ(w.openWindow<frmOpen>(), open); // not opened, not closed
    EXPECT_EQ(w.txtListName->text(), "");

    // Up again by the line of the directory above.
    const auto up = open->dirDirectory->findItems(
        QString::fromStdString(dir.path().filename().string()), Qt::MatchExactly);
    ASSERT_EQ(up.size(), 1);
    open->dirDirectory->setCurrentItem(up[0]);
    press(open->dirDirectory, Qt::Key_Enter);
    EXPECT_EQ(open->dialog().browser.path(), dir.str());
}

TEST_F(FileWindows, AFailedOpenKeepsTheDialogAndCancelChangesNothing) {
    frmOpen* open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    open->txtList->setFocus();
    typeText(open->txtList, "Friends"); // typed names are not completed
    press(open->txtList, Qt::Key_Return);
    settle();
    ASSERT_EQ(w.openWindow<frmOpen>(), open);
    EXPECT_EQ(w.txtListName->text(), "");
    EXPECT_FALSE(quorlyn::testing::exists(dir / "dir.dat"));

    // Enter on Cancel, reached by Tab, cancels rather than opens.
    press(open->txtList, Qt::Key_Tab);
    press(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), open->cmdCancel);
    QPointer<frmOpen> guard(open);
    press(open->cmdCancel, Qt::Key_Return);
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(w.txtListName->text(), "");

    // Escape closes the dialog too.
    QApplication::setActiveWindow(&w);
    open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    guard = open;
    press(open->txtList, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(w.txtListName->text(), "");
}

TEST_F(FileWindows, AWidthThatSpellsNoNumberKeepsTheDialogOpen) {
    list.layout(5).textboxWidth = StoredValue::ofText("wide");
    ASSERT_TRUE(saveList(FileContext(folder), "Wide.lst", list));
    frmOpen* open = shown<frmOpen>(w.menuOpen, Qt::Key_O);
    ASSERT_NE(open, nullptr);
    walkTo(open->dirDirectory, dir.str(), folder);
    clickLine(open->filFile, "Wide.lst");
    QTest::mouseClick(open->cmdOpen, Qt::LeftButton);
    settle();
    EXPECT_EQ(w.openWindow<frmOpen>(), open);
    // What came before the width is done.
    EXPECT_EQ(w.txtListName->text(), "Wide.lst");
    EXPECT_EQ(w.cmbName->count(), 3);
    EXPECT_EQ(w.lblField[2]->text(), "Height");
}

TEST_F(FileWindows, SaveAsCopiesIntoTheChosenDirectoryUnderTheTypedName) {
    ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), folder + "/"));
    w.state().setListName("Friends.lst");
    w.render();
    frmSaveAs* saveAs = shown<frmSaveAs>(w.menuSaveAs, Qt::Key_A);
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->windowTitle(), tx("Save As"));
    EXPECT_EQ(saveAs->size(), QSize(321, 257));
    EXPECT_EQ(saveAs->cmdSave->geometry(), QRect(8, 40, 145, 25));
    // Load: the directory of dir.dat and the main window's list name.
    EXPECT_EQ(saveAs->dialog().browser.path(), folder);
    EXPECT_EQ(saveAs->txtList->text(), "Friends.lst");
    EXPECT_TRUE(saveAs->cmdSave->isEnabled());
    EXPECT_EQ(saveAs->filFile->count(), 2);

    // An empty name cannot be saved.
    saveAs->txtList->setFocus();
    saveAs->txtList->selectAll();
    press(saveAs->txtList, Qt::Key_Delete);
    EXPECT_FALSE(saveAs->cmdSave->isEnabled());
    // A click on a file takes its name.
    clickLine(saveAs->filFile, "Work.lst");
    EXPECT_EQ(saveAs->txtList->text(), "Work.lst");
    EXPECT_TRUE(saveAs->cmdSave->isEnabled());

    // Up one and into "other", then a name without ".lst".
    const auto up = saveAs->dirDirectory->findItems(
        QString::fromStdString(dir.path().filename().string()), Qt::MatchExactly);
    ASSERT_EQ(up.size(), 1);
    clickLine(saveAs->dirDirectory, up[0]->text(), true);
    clickLine(saveAs->dirDirectory, "other", true);
    EXPECT_EQ(saveAs->dialog().browser.path(), dir / "other");
    saveAs->txtList->setFocus();
    saveAs->txtList->selectAll();
    typeText(saveAs->txtList, "Copy");
    QPointer<frmSaveAs> guard(saveAs);
    QTest::mouseClick(saveAs->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(readBytes(dir / "other/Copy.lst"), readBytes(folder + "/Friends.lst"));
    EXPECT_EQ(w.txtListName->text(), "Copy");
    EXPECT_EQ(readBytes(dir / "dir.dat"), "\"" + (dir / "other") + "/\"\r\n");
}

TEST_F(FileWindows, SaveAsStartsInTheCurrentDirectoryAfterNew) {
    press(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.txtListName->text(), "List.lst");
    frmSaveAs* saveAs = shown<frmSaveAs>(w.menuSaveAs, Qt::Key_A);
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->dialog().browser.path(), dir.str());
    EXPECT_EQ(saveAs->txtList->text(), "List.lst");
}

TEST_F(FileWindows, AFailedSaveShowsTheStatusLine) {
    ASSERT_TRUE(writeWorkingDirectory(FileContext(dir.str()), folder + "/"));
    w.state().setListName("Friends.lst");
    w.render();
    const std::string list = folder + "/Friends.lst";
    ::chmod(list.c_str(), 0444);
    press(&w, Qt::Key_S, Qt::ControlModifier);
    ::chmod(list.c_str(), 0644);
    EXPECT_EQ(w.statusLine->text(), tx("Could not save %1: %2")
                                        .arg(QString::fromStdString(folder + "/Friends.lst"),
                                             QString::fromLocal8Bit(std::strerror(EACCES))));
    // Close empties the window and the line.
    w.menuClose->trigger();
    EXPECT_EQ(w.statusLine->text(), "");
    EXPECT_EQ(w.txtListName->text(), "");
    EXPECT_FALSE(w.menuSave->isEnabled());
}

} // namespace
} // namespace quorlyn::ui
