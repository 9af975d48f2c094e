// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmmain.h"

#include "core/listfile.h"
#include "support/tempdir.h"
#include "uitest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>
#include <functional>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::control;
using quorlyn::testing::tx;

// Each test gets a fresh window over its own temporary folder, so typed text, focus and command
// states never carry over from one test to the next.
class MainWindow : public ::testing::Test {
  protected:
    // Declared before the window because members are built in this order and destroyed in reverse:
    // the folder exists when its path is taken, and outlasts the window.
    quorlyn::testing::TempDir dir;
    frmMain w{FileContext(dir.str())};
    // Focus and shortcuts work only in an active window, so the window is exposed first and then
    // made active before a test sends keys.
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    // Menu commands are actions and buttons are widgets, so the name is looked up as an action
    // first and as a widget otherwise. That lets one array mix both kinds.
    bool enabled(const char* name) {
        if (auto* a = w.findChild<QAction*>(name)) return a->isEnabled();
        return control<QWidget>(&w, name)->isEnabled();
    }
    // Taking the array by reference lets the compiler deduce N. A failure prints the control's
    // name, since the loop alone would not tell which entry was wrong.
    template <std::size_t N> void expectEnabled(const char* const (&names)[N], bool on) {
        for (const char* n : names)
            EXPECT_EQ(enabled(n), on) << n;
    }
};

const char* const kListCommands[] = {"menuClose",    "menuSave",   "menuSaveAs", "menuSaveAsText",
                                     "menuPrint",    "menuColors", "menuFields", "menuLayout",
                                     "menuListInfo", "menuSearch"};
const char* const kNameCommands[] = {"menuAddName", "menuDeleteName", "menuRenameName",
                                     "cmdNameAdd",  "cmdDeleteName",  "cmdRenameName"};
// These need a list name and a name as well; text in the alias box alone leaves them off.
const char* const kAliasCommands[] = {"menuAddAlias", "menuDeleteAlias", "menuRenameAlias",
                                      "cmdAddAlias",  "cmdDeleteAlias",  "cmdRenameAlias"};
const char* const kAlwaysOn[] = {"menuNew",     "menuOpen",  "menuExit",
                                 "menuHelpBox", "menuNotes", "menuAbout"};

TEST_F(MainWindow, StartsWithNoListAndTheDefaultLook) {
    EXPECT_EQ(w.windowTitle(), "Quorlyn 2.1");
    EXPECT_EQ(QApplication::focusWidget(), w.txtListName);
    expectEnabled(kListCommands, false);
    expectEnabled(kNameCommands, false);
    expectEnabled(kAliasCommands, false);
    expectEnabled(kAlwaysOn, true);
    EXPECT_EQ(w.txtListName->text(), "");
    EXPECT_EQ(w.cmbName->count(), 0);
    EXPECT_EQ(w.lblField[8]->text(), "Chat Type");
    // Positions in twips / 15.
    EXPECT_EQ(w.txtListName->geometry(), QRect(80, 8, 201, 19));
    // QRect takes x, y, width and height in pixels: x = 192 here stands for 2880 twips / 15.
    EXPECT_EQ(w.cmdRenameAlias->geometry(), QRect(192, 112, 81, 17));
    EXPECT_EQ(w.txtField[3]->geometry(), QRect(80, 208, 81, 19));
    EXPECT_EQ(w.lblField[0]->geometry(), QRect(8, 136, 57, 17));

    const char* captions[][2] = {{"menuFile", "&File"},
                                 {"menuEdit", "&Edit"},
                                 {"menuFormat", "F&ormat"},
                                 {"menuTools", "&Tools"},
                                 {"menuHelp", "&Help"}};
    const auto menus = w.menuBar()->actions();
    // An assertion that stops the test, because the loop below indexes five entries without
    // checking.
    ASSERT_EQ(menus.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menus[i]->text(), tx("quorlyn::ui::frmMain", captions[i][1]));
    EXPECT_EQ(w.menuSaveAs->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(w.menuRenameAlias->shortcut(), QKeySequence("F8"));
    EXPECT_EQ(w.menuSaveAsText->text(), tx("Save as T&ext"));
}

TEST_F(MainWindow, TabMovesFromTheListNameThroughTheBoxes) {
    QWidget* expected[] = {w.cmbName, w.cmbAlias, w.txtField[0], w.txtField[1]};
    // Tab goes to whatever holds the focus now, not to a fixed box, so one wrong stop also shifts
    // the checks after it.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        // A combo box's focus sits in its line edit.
        EXPECT_TRUE(f == next || f->parentWidget() == next) << f->objectName().toStdString();
    }
}

TEST_F(MainWindow, TypedTextsDriveTheCommandStates) {
    // An alias typed while the name box is empty enables nothing.
    QTest::keyClicks(w.cmbAlias->lineEdit(), "ann99");
    expectEnabled(kAliasCommands, false);

    QTest::keyClicks(w.txtListName, "Friends");
    expectEnabled(kListCommands, true);
    // The name box is still empty, so a list name alone turns on the list commands and nothing
    // else.
    expectEnabled(kNameCommands, false);

    QTest::keyClicks(w.cmbName->lineEdit(), "Ann");
    expectEnabled(kNameCommands, true);
    // The alias commands come on without another key in the alias box: "ann99" from the first step
    // is still there and counts once a name is present.
    expectEnabled(kAliasCommands, true);
    EXPECT_EQ(w.cmbName->count(), 0) << "typing never adds an item";
    QTest::keyClick(w.cmbName->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w.cmbName->count(), 0) << "Enter never adds an item";

    // Emptying the list name by hand disables everything at once.
    w.txtListName->selectAll();
    // The name and alias boxes keep their text, so the three checks below show that an empty list
    // name overrules both.
    QTest::keyClick(w.txtListName, Qt::Key_Delete);
    expectEnabled(kListCommands, false);
    expectEnabled(kNameCommands, false);
    expectEnabled(kAliasCommands, false);
}

TEST_F(MainWindow, RefusesWhatAListCannotCarry) {
    quorlyn::testing::typeText(w.txtField[0], "say \"hi\" é €");
    EXPECT_EQ(w.txtField[0]->text(), "say hi é €");
    // The state counts fields from 1 and the window's boxes from 0, so field(1) belongs to
    // txtField[0].
    EXPECT_EQ(w.state().field(1).text, "say hi é €");
    quorlyn::testing::typeText(w.cmbName->lineEdit(), "A\"B\u65e5");
    EXPECT_EQ(w.cmbName->currentText(), "AB");
}

TEST_F(MainWindow, ShortcutsWinOverTheTextBoxes) {
    int saveAs = 0;
    QObject::connect(w.menuSaveAs, &QAction::triggered, [&] { ++saveAs; });
    QTest::keyClicks(w.txtListName, "Friends");
    // A line edit would normally take Ctrl+A as Select All. One trigger and no selection together
    // show that the action got the key instead.
    QTest::keyClick(w.txtListName, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(saveAs, 1);
    EXPECT_FALSE(w.txtListName->hasSelectedText());
    // A disabled command cannot be started by its shortcut either.
    int addName = 0;
    QObject::connect(w.menuAddName, &QAction::triggered, [&] { ++addName; });
    // Only the list name is filled in, so menuAddName is still disabled when its key arrives.
    QTest::keyClick(w.txtListName, Qt::Key_F2);
    EXPECT_EQ(addName, 0);
}

TEST_F(MainWindow, ALongStatusLineNeverWidensTheWindow) {
    const QSize before = w.size();
    const int minimum = w.minimumSizeHint().width();
    // The status is set straight in the state, so no real save has to fail; render() then carries
    // it to the label.
    w.state().status = quorlyn::Outcome::saveFailed("/" + std::string(300, 'x') + "/List.lst",
                                                    quorlyn::Fault::system(EACCES));
    w.render();
    // Lets pending layout work run first; otherwise the sizes could be compared before the long
    // text had any effect.
    QApplication::processEvents();
    EXPECT_EQ(w.size(), before);
    EXPECT_EQ(w.minimumSizeHint().width(), minimum);
    EXPECT_EQ(w.statusLine->toolTip(), w.statusLine->text());
}

TEST_F(MainWindow, ExitClosesEveryWindow) {
    // Has no parent and no tie to the main window, so its closing shows that Exit reaches beyond
    // the window's own children.
    QWidget other;
    other.show();
    w.menuExit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(other.isVisible());
}

} // namespace
} // namespace quorlyn::ui

namespace quorlyn::ui {
namespace {

// A list may hold a name of many megabytes. Once it is shown, no keystroke, choice or opening
// of a box's list takes longer than one read of the list: the window does not convert every
// item and text again on each event.
TEST_F(MainWindow, AHugeNameCostsNoEventMoreThanAReadOfTheList) {
    // 16 << 20 is 16,777,216 characters.
    const std::string huge(std::size_t{16} << 20, 'x');
    ListData list;
    list.slot(1).name = "Ann";
    list.slot(2).name = huge;
    list.slot(2).setAlias(1, huge);
    ASSERT_TRUE(saveList(w.context(), dir / "big.lst", list));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(loadList(w.context(), dir / "big.lst").complete());
    // The clock counts whole milliseconds, so a very quick read could give 0; at least 1 keeps the
    // limit below usable.
    const qint64 oneRead = std::max<qint64>(clock.elapsed(), 1);

    MainWindowState& s = w.state();
    s.setListName("big.lst");
    s.addNameItem("Ann");
    s.addNameItem(huge);
    s.addAliasItem(huge);
    s.chooseName(huge);
    s.field(1).text = huge;
    // The first display of the huge texts happens before any step is timed, so its cost is not
    // held against the limit.
    w.render();
    ASSERT_EQ(w.cmbName->count(), 2);

    struct Step {
        const char* what;
        std::function<void()> run;
    };
    // The order matters: each drop-down is closed before the next step, and the last render
    // follows steps that leave nothing new to show.
    const Step steps[] = {
        {"a key in the alias box", [&] { QTest::keyClicks(w.cmbAlias->lineEdit(), "a"); }},
        {"a key in the list name", [&] { QTest::keyClicks(w.txtListName, "b"); }},
        {"opening the name list", [&] { w.cmbName->showPopup(); }},
        {"closing it", [&] { w.cmbName->hidePopup(); }},
        {"opening the alias list", [&] { w.cmbAlias->showPopup(); }},
        {"closing it", [&] { w.cmbAlias->hidePopup(); }},
        {"a render with nothing changed", [&] { w.render(); }},
    };
    for (const Step& step : steps) {
        clock.restart();
        step.run();
        EXPECT_LE(clock.elapsed(), oneRead) << step.what << " (one read: " << oneRead << " ms)";
    }
    // The drop-down lists the start of the huge name; choosing it gives the whole.
    EXPECT_LT(w.cmbName->model()->index(1, 0).data(Qt::DisplayRole).toString().size(), 5000);
    // Emits the signal a user's choice would send. The alias box was changed by the typed "a", so
    // the full 16,777,216 characters must come from the item chosen, not from its shortened
    // display text.
    w.cmbAlias->activated(0);
    EXPECT_EQ(s.aliasText().size(), huge.size());
}

} // namespace
} // namespace quorlyn::ui
