// SPDX-License-Identifier: GPL-3.0-or-later
// Every window but the main one against its design: the client size and each control's place and
// size in twips, written down here apart from the windows' own tables, so that a number mistyped in
// either shows.
#include "ui/frmmain.h"

#include "app/filecommands.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/units.h"
#include "ui/window.h"
#include "uitest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace quorlyn::ui {
namespace {

// Opens windows from the main window's menu one after another and compares their measured geometry
// with a hand-written table. A row of designs() gives the menu item to trigger, the object name of
// the window it should show, and that window's size and controls. The test expands control arrays
// into numbered names, finds the widgets by name and converts twips with twipsRect() before
// comparing. A list, a name and an alias must be in place first, because a disabled menu item
// opens nothing. A separate death test covers the typed lookup of controls by name.
struct Designed {
    const char* control; // a name, or the first of an array's names with count > 1
    int left, top, width, height;
    // With count above 1 the names end in first, first + 1 and so on: "lblColor" with count 6 and
    // first 7 stands for lblColor7 to lblColor12. With count 1 the name is used exactly as written
    // and step and first play no part, which is why a lone lblColor0 carries its digit in the
    // name.
    int count = 1, step = 0, first = 0; // an array: `count` controls, each `step` twips lower
};

struct DesignedWindow {
    const char* menuItem; // opens it
    // The window's objectName, not its title; shownWindow() compares it exactly.
    const char* window;
    int width, height;
    // The order is free, since controls are looked up by name. Only the controls listed here are
    // measured, so a control added to a window needs its own row.
    std::vector<Designed> controls;
};

// Open and Save As differ only in their first button; the two rename windows not at all.
DesignedWindow fileWindow(const char* menuItem, const char* window, const char* action) {
    return {menuItem,
            window,
            4815,
            3855,
            {{"lblList", 120, 120, 495, 255},
             {"txtList", 840, 120, 3855, 285},
             {action, 120, 600, 2175, 375},
             {"cmdCancel", 2520, 600, 2175, 375},
             {"drvDrive", 120, 1200, 4575, 315},
             {"dirDirectory", 120, 1680, 2175, 2115},
             {"filFile", 2520, 1680, 2175, 2040}}};
}

// At 15 twips a pixel, 3495 by 1200 is 233 by 80 pixels, the size that the rename window's own
// test in edit_test.cpp expects. A change of design has to be made in both places.
DesignedWindow renameWindow(const char* menuItem, const char* window) {
    return {menuItem,
            window,
            3495,
            1200,
            {{"lblRename", 120, 120, 3255, 255},
             {"txtRename", 120, 480, 3255, 285},
             {"cmdChange", 120, 840, 1575, 255},
             {"cmdCancel", 1800, 840, 1575, 255}}};
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Values are filled in by position, so the order of the struct members matters. Its
// rows are opened in the order given here.
const std::vector<DesignedWindow>& designs() {
    // clang-format off
    static const std::vector<DesignedWindow> windows = {
        fileWindow("menuOpen", "frmOpen", "cmdOpen"),
        fileWindow("menuSaveAs", "frmSaveAs", "cmdSave"),
        renameWindow("menuRenameName", "frmRenameName"),
        renameWindow("menuRenameAlias", "frmRenameAlias"),
        {"menuColors", "frmColors", 6495, 2520,
         {{"lblChanges", 120, 120, 1500, 255, 5, 360},
          {"txtLabelBackColor", 1800, 120, 495, 285},
          {"txtLabelTextColor", 1800, 480, 495, 285},
          {"txtTextboxBackColor", 1800, 840, 495, 285},
          {"txtTextboxTextColor", 1800, 1200, 495, 285},
          {"txtBackColor", 1800, 1560, 495, 285},
          {"lblColor0", 2520, 120, 495, 255},
          {"lblColor", 2520, 360, 495, 255, 6, 240, 1},
          {"lblColor", 3000, 360, 495, 255, 6, 240, 7},
          {"lblColor", 5880, 360, 495, 255, 6, 240, 43},
          {"Line1", 2400, 0, 15, 1920},
          {"Line2", 0, 1920, 6495, 15},
          {"cmdOK", 3600, 2040, 855, 375},
          {"cmdDefaults", 4560, 2040, 855, 375},
          {"cmdCancel", 5520, 2040, 855, 375}}},
        {"menuFields", "frmFields", 4680, 4185,
         {{"lblFieldCol", 120, 120, 735, 255},
          {"lblDefaults", 960, 120, 1215, 255},
          {"lblCurrent", 2280, 120, 2295, 255},
          {"lblField", 120, 480, 735, 255, 9, 360},
          {"lblDefs", 960, 480, 1215, 255, 9, 360},
          {"txtNewValues", 2280, 480, 2295, 285, 9, 360},
          {"cmdOK", 1440, 3720, 975, 375},
          {"cmdDefaults", 2520, 3720, 975, 375},
          {"cmdCancel", 3600, 3720, 975, 375}}},
        {"menuLayout", "frmLayout", 4455, 4215,
         {{"lblFieldCol", 120, 120, 735, 255},
          {"lblDefaults", 960, 120, 975, 255},
          {"lblLabelSize", 2040, 120, 1095, 255},
          {"lblCurrent", 3240, 120, 1095, 255},
          {"lblField", 120, 480, 735, 255, 9, 360},
          {"lblDefs", 960, 480, 975, 255, 9, 360},
          {"txtLabelSize", 2040, 480, 1095, 285, 9, 360},
          {"txtTextboxSize", 3240, 480, 1095, 285, 9, 360},
          {"cmdOK", 1200, 3720, 975, 375},
          {"cmdDefaults", 2280, 3720, 975, 375},
          {"cmdCancel", 3360, 3720, 975, 375}}},
        {"menuListInfo", "frmListInfo", 2175, 1695,
         {{"lblStats", 120, 120, 975, 255, 3, 360},
          {"lblShow", 1200, 120, 855, 255, 3, 360},
          {"cmdOK", 600, 1200, 975, 375}}},
        {"menuSearch", "frmSearch", 5910, 2745,
         {{"surface", 0, 0, 4080, 2745},
          {"lblSearch", 4200, 120, 1575, 255},
          {"txtSearch", 4200, 480, 1575, 285},
          {"cmdSearch", 4200, 840, 735, 495},
          {"cmdDone", 5040, 840, 735, 495},
          {"Line1", 4080, 0, 15, 2760}}},
        {"menuHelpBox", "frmHelp", 6240, 6705,
         {{"cmdHelp", 4680, 120, 1455, 375, 5, 360, 1},
          {"cmdExit", 4680, 2040, 1455, 375},
          {"Line1", 4560, 0, 15, 2535},
          {"Line2", 4560, 2520, 1680, 15}}},
        {"menuNotes", "frmNotes", 4680, 4575,
         {{"lblNotesTitle", 120, 120, 4455, 255},
          {"lblNotes", 120, 360, 4455, 255, 14, 240},
          {"cmdOK", 2760, 4080, 1695, 375}}},
        {"menuPrint", "frmPrint", 9975, 5040,
         {{"preview", 0, 0, 8160, 5040},
          {"Line1", 8160, 0, 15, 5040},
          {"Line2", 0, 195, 8160, 15},
          {"Line3", 0, 585, 8160, 15},
          {"cmdPrint", 8280, 120, 735, 495},
          {"cmdCancel", 9120, 120, 735, 495},
          {"ckbList", 8280, 720, 1575, 255},
          {"ckbName", 8280, 1080, 1575, 255},
          {"ckbAlias", 8280, 1440, 1575, 255},
          {"ckbField", 8280, 1800, 1575, 255, 9, 360, 1}}},
        {"menuAbout", "frmAbout", 3915, 3120,
         {{"lblTitle", 120, 120, 3615, 255},
          {"lblVersion", 120, 480, 3615, 255},
          {"lblLicence", 120, 840, 3615, 855},
          {"picLogo", 1800, 1920, 1935, 1095},
          {"cmdOK", 240, 2280, 1260, 345}}},
    };
    // clang-format on
    return windows;
}

// Finds an open window by object name. Hidden windows are passed over, so one that was closed but
// not yet deleted cannot be taken for the one just opened.
QWidget* shownWindow(const char* name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == QLatin1String(name)) return t;
    // The caller takes null to mean that the menu item did not show the window it should.
    return nullptr;
}

// A main window with a list open, a name and an alias chosen, so that every menu item opens.
TEST(Design, EveryWindowHasItsSizeAndControlsInTwips) {
    // Declared before the main window, so that the directory is removed only after the window
    // using it is destroyed.
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    ListData list;
    // Slots and aliases are numbered from 1 here.
    list.slot(1).name = "Sam";
    list.slot(1).setAlias(1, "Sammy");
    ASSERT_TRUE(saveList(ctx, withSeparator(dir.str()) + "Friends.lst", list));
    ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())));
    frmMain w{FileContext(dir.str())};
    // The state is set directly instead of through the widgets, so render() has to follow before
    // the window is shown. The list goes by "Friends", without the .lst of its file.
    w.state().setListName("Friends");
    w.state().chooseName("Sam");
    selectName(w.state(), ctx);
    w.state().setAliasText("Sammy");
    w.render();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    for (const DesignedWindow& d : designs()) {
        SCOPED_TRACE(d.window);
        auto* item = w.findChild<QAction*>(QString::fromLatin1(d.menuItem));
        ASSERT_NE(item, nullptr);
        // trigger() does nothing on a disabled action, so an item that the state above failed to
        // enable is reported below as a window not found. The test also relies on trigger()
        // returning while the window is still open.
        item->trigger();
        QWidget* window = shownWindow(d.window);
        ASSERT_NE(window, nullptr);
        // Only the size is compared; where the window stands on the screen is left out.
        EXPECT_EQ(window->size(), twipsRect(0, 0, d.width, d.height).size());
        for (const Designed& c : d.controls) {
            for (int i = 0; i < c.count; ++i) {
                QString name = QString::fromLatin1(c.control);
                // The number is added only for arrays; a single control keeps the name from the
                // table.
                if (c.count > 1) name += QString::number(c.first + i);
                SCOPED_TRACE(name.toStdString());
                // The search takes any kind of widget and goes down through nested children.
                // geometry() is relative to the control's direct parent, so the table's left and
                // top are measured from there.
                auto* control = window->findChild<QWidget*>(name);
                ASSERT_NE(control, nullptr);
                // Only the top moves within an array. For lblField in frmFields, with top 480,
                // step 360 and count 9, lblField0 is expected at 480 and lblField8 at 480 + 8 *
                // 360 = 3360 twips.
                EXPECT_EQ(control->geometry(),
                          twipsRect(c.left, c.top + c.step * i, c.width, c.height));
            }
        }
        window->close();
        // Deletions put off with deleteLater() wait for an event loop, which this test does not
        // run between windows. Delivering them here lets a closed window go before the next one
        // opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}


// A window's code that asks its table for a control of another kind, or for a name the table
// does not hold, stops at once with the name, instead of going on with a wrong pointer.
TEST(DesignDeathTest, AControlOfAnotherKindOrNameStopsTheProgram) {
    // In this style the child process starts the test program afresh instead of going on from a
    // plain fork, which is unreliable once other threads exist, as they may under Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ControlDesign table[] = {{.name = "cmdOK", .kind = ControlKind::Button}};
    QWidget window;
    const Controls made = buildControls(&window, table, "test");
    // The right name with the right type has to work first; otherwise the two deaths below could
    // come from a table that was never built.
    EXPECT_NE(made.get<QPushButton>("cmdOK"), nullptr);
    // The statement runs in a child process, so this test goes on afterwards. The text is a
    // pattern that must be found in what the child writes to stderr.
    EXPECT_DEATH(made.get<QLabel>("cmdOK"), "cmdOK: is a QPushButton, not a QLabel");
    EXPECT_DEATH(made.get<QPushButton>("cmdCancel"), "cmdCancel: no control of that name");
}

} // namespace
} // namespace quorlyn::ui
