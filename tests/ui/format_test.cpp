// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindowstate.h"
#include "app/palette.h"
#include "core/listfile.h"
#include "core/workdir.h"
#include "support/tempdir.h"
#include "ui/colors.h"
#include "ui/frmcolors.h"
#include "ui/frmfields.h"
#include "ui/frmlayout.h"
#include "ui/frmmain.h"
#include "ui/units.h"
#include "uitest.h"

#include <QApplication>
#include <QTest>

#include <sys/stat.h>

namespace quorlyn::ui {
namespace {

using quorlyn::testing::control;
using quorlyn::testing::readBytes;
using quorlyn::testing::tx;
using quorlyn::testing::typeText;

// The list New gives and Save writes when nothing was changed.
ListData newList() {
    // Arrays count from 0 and layouts from 1, so layout 1 takes caption 0 and width 0.
    ListData list;
    for (int i = 1; i <= 9; ++i) {
        // Widths go in as single numbers here. The Layout window stores texts instead, which the
        // tests below tell apart.
        list.layout(i).labelWidth = StoredValue::single(kDefaultLabelWidth);
        list.layout(i).textboxWidth = StoredValue::single(kDefaultTextboxWidths[i - 1]);
        list.layout(i).fieldName = kDefaultCaptions[i - 1];
    }
    // The order is label back, label text, window back, text box back, text box text. The two
    // whites in the middle are the window and the text boxes.
    list.colors = {StoredValue::whole(syscolor::ButtonFace),
                   StoredValue::whole(syscolor::ButtonText), StoredValue::whole(kWhite),
                   StoredValue::whole(kWhite), StoredValue::whole(syscolor::ButtonText)};
    list.slot(1).name = "Ann";
    list.slot(1).setField(1, "Nan");
    return list;
}

// Opens the Colors, Fields and Layout windows from the main window's menu and works them as a user
// does. SetUp records the temporary directory, so the bare name "Friends" typed later leads to
// Friends.lst there. Most tests begin with useList(), which writes that file and then types the
// name; typeName() alone gives a current list that has no file. After a click that closes a
// window, settle() must run before openWindow() is expected to return null.
class FormatWindows : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, and both ctx and the main window take
    // their path from dir, so dir comes first.
    quorlyn::testing::TempDir dir;
    FileContext ctx{dir.str()};
    frmMain w{FileContext(dir.str())};

    std::string listPath() const { return dir / "Friends.lst"; }

    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir.str())).ok);
    }
    // The list becomes current as a user makes it: by typing its name into txtListName.
    void useList(const ListData& list) {
        // Saved before the name is typed, so that the file is there when a window loads it.
        ASSERT_TRUE(saveList(ctx, listPath(), list).ok);
        typeName();
    }
    void typeName() {
        // A widget gets the keyboard focus only in the active window, so the main window is
        // activated before its box is focused.
        QApplication::setActiveWindow(&w);
        w.txtListName->setFocus();
        typeText(w.txtListName, "Friends");
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_EQ(w.state().listName(), "Friends");
    }
    // Callers check the result against null. Once the window has closed and settle() has run, the
    // pointer must not be used again.
    template <typename T> T* open(QAction* menuItem) {
        return quorlyn::testing::openFromMenu<T>(w, menuItem);
    }
    // Replaces a box's text as a user does: select everything, then type.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        // Typed text replaces the selection. An empty text has nothing to type, so Delete removes
        // the old one instead.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            typeText(box, text);
        // The box must take the text exactly as given. Input that a box is meant to refuse goes
        // through typeText() instead, or this check would fail.
        ASSERT_EQ(box->text(), text);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Lets closed windows go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // These two roles suit labels and plain windows. Text boxes paint with Base and Text, so the
    // tests read those roles directly.
    static QColor back(QWidget* wd) { return wd->palette().color(QPalette::Window); }
    static QColor text(QWidget* wd) { return wd->palette().color(QPalette::WindowText); }
};

TEST_F(FormatWindows, ColorsShowsTheGuideAndTheStoredColors) {
    useList(newList());
    auto* f = open<frmColors>(w.menuColors);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), tx("Colors"));
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->size(), QSize(433, 168));
    EXPECT_EQ(back(f), QColor(Qt::white));
    // Listed in the order label back, label text, text box back, text box text, window back, which
    // is not the order of the list's own colors.
    const QString shown[5] = {f->txtLabelBackColor->text(), f->txtLabelTextColor->text(),
                              f->txtTextboxBackColor->text(), f->txtTextboxTextColor->text(),
                              f->txtBackColor->text()};
    // A box shows the number of the swatch with the stored color: 0 is the button face and 1 is
    // white. The button text color has no number in the guide, so its boxes are empty.
    const QString expected[5] = {"0", "", "1", "", "1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shown[i], expected[i]) << i;

    // Rows count from 0 and lie 24 pixels apart from y = 8, so row 3 is at 8 + 3 * 24 = 80 and the
    // window's back color, row 4, is at 104.
    EXPECT_EQ(f->lblChanges[3]->text(), tx("Textbox Text Color"));
    EXPECT_EQ(f->lblChanges[3]->geometry(), QRect(8, 80, 100, 17));
    EXPECT_EQ(back(f->lblChanges[0]), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(f->txtBackColor->geometry(), QRect(120, 104, 33, 19));
    EXPECT_EQ(control<QLabel>(f, "lblColor0"), f->lblColor[0]);
    struct Swatch {
        int n;
        QRect at;
        QColor back, caption;
    };
    // Swatches 1 to 48 run down columns of six: x = 168 + 32 * ((n - 1) / 6) and y = 24 + 16 * ((n
    // - 1) % 6). For 39, 38 / 6 is 6 with 2 left over, which gives x = 360 and y = 56. The samples
    // include both ends of the first column and the last swatch, with white numbers on the dark
    // colors.
    const Swatch swatches[] = {
        {1, QRect(168, 24, 33, 17), Qt::white, Qt::black},
        {6, QRect(168, 104, 33, 17), Qt::black, Qt::white},
        {9, QRect(200, 56, 33, 17), QColor(255, 0, 0), Qt::black},
        {39, QRect(360, 56, 33, 17), QColor(0, 0, 255), Qt::black},
        {48, QRect(392, 104, 33, 17), QColor(64, 0, 64), Qt::white},
    };
    for (const Swatch& s : swatches) {
        // Indexed by the swatch's own number, without subtracting 1, because 0 is a swatch too.
        QLabel* l = f->lblColor[s.n];
        EXPECT_EQ(l->text(), QString::number(s.n));
        EXPECT_EQ(l->alignment(), Qt::AlignCenter);
        EXPECT_EQ(l->geometry(), s.at) << s.n;
        EXPECT_EQ(back(l), s.back) << s.n;
        EXPECT_EQ(text(l), s.caption) << s.n;
    }
    // Swatch 0 sits one row above swatch 1. Its color is a system color, so it is compared through
    // toQColor() and not with fixed RGB values.
    EXPECT_EQ(f->lblColor[0]->geometry(), QRect(168, 8, 33, 17));
    EXPECT_EQ(back(f->lblColor[0]), toQColor(syscolor::ButtonFace));
    EXPECT_EQ(f->Line1->geometry().left(), 160);
    EXPECT_EQ(f->Line2->geometry().top(), 128);
    EXPECT_EQ(f->cmdOK->geometry(), QRect(240, 136, 57, 25));
    EXPECT_EQ(f->cmdCancel->geometry(), QRect(368, 136, 57, 25));
}

TEST_F(FormatWindows, ColorsOkPaintsTheMainWindowAndWritesNothing) {
    useList(newList());
    // Kept to show at the end that OK left the file as it was, byte for byte.
    const std::string before = readBytes(listPath());
    auto* f = open<frmColors>(w.menuColors);
    ASSERT_NE(f, nullptr);
    retype(f->txtLabelBackColor, "37");
    retype(f->txtLabelTextColor, "41");
    retype(f->txtTextboxBackColor, "19");
    retype(f->txtTextboxTextColor, "11");
    retype(f->txtBackColor, "2");
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmColors>(), nullptr) << "OK closes the dialog";
    // Values are written 0xBBGGRR: swatch 37 gives 0xFFC0C0, which is red C0, green C0, blue FF.
    // The order here is label back, label text, window back, text box back, text box text, so the
    // 2 typed last comes third.
    EXPECT_EQ(w.state().colors, (WindowColors{0xFFC0C0, 0x800000, 0xE0E0E0, 0xC0FFFF, 0x000080}));
    for (QLabel* l : {w.lblListName, w.lblName, w.lblAlias, w.lblField[0], w.lblField[8]}) {
        EXPECT_EQ(back(l), QColor(0xC0, 0xC0, 0xFF));
        EXPECT_EQ(text(l), QColor(0, 0, 0x80));
    }
    for (QLineEdit* t : {w.txtListName, w.txtField[0], w.txtField[8]}) {
        // Swatch 19 is 0xC0FFFF, so the boxes turn red FF, green FF, blue C0; swatch 11, 0x000080,
        // gives a dark red text.
        EXPECT_EQ(t->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        EXPECT_EQ(t->palette().color(QPalette::Text), QColor(0x80, 0, 0));
    }
    EXPECT_EQ(back(w.centralWidget()), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(readBytes(listPath()), before);
    // A field text in the picture shows the text box colors too.
    w.state().field(1).text = "Nan";
    w.render();
}

TEST_F(FormatWindows, ColorsOfAListNeverSavedShowTheDefaultsAndOkStaysOpen) {
    typeName(); // dir.dat names the directory, but Friends.lst does not exist
    auto* f = open<frmColors>(w.menuColors);
    ASSERT_NE(f, nullptr);
    // With no file to load, the label text gets a real number, 6, the black swatch. A saved new
    // list shows an empty box here instead.
    EXPECT_EQ(f->txtLabelTextColor->text(), "6");
    EXPECT_EQ(f->txtBackColor->text(), "1");
    const WindowColors before = w.state().colors;
    retype(f->txtBackColor, "9");
    click(f->cmdOK);
    settle();
    // OK needs the list's file. Without it the window stays and the main window keeps its colors,
    // although 9 is a valid number.
    EXPECT_EQ(w.openWindow<frmColors>(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(w.state().colors, before);
    // Defaults puts the default numbers back; Escape then closes without any other effect.
    click(f->cmdDefaults);
    EXPECT_EQ(f->txtBackColor->text(), "1");
    // The window is still open from the failed OK, so the same pointer serves until settle()
    // below.
    QTest::keyClick(f->txtBackColor, Qt::Key_Escape);
    settle();
    EXPECT_EQ(w.openWindow<frmColors>(), nullptr);
    EXPECT_EQ(w.state().colors, before);
}

TEST_F(FormatWindows, ShowingAnOpenDialogAgainRaisesItWithoutLoading) {
    useList(newList());
    auto* f = open<frmColors>(w.menuColors);
    ASSERT_NE(f, nullptr);
    // The file holds the color of swatch 0, so a 17 that is still there after the second trigger
    // shows that the box was not filled again.
    retype(f->txtLabelBackColor, "17");
    w.menuColors->trigger();
    EXPECT_EQ(w.openWindow<frmColors>(), f);
    EXPECT_EQ(f->txtLabelBackColor->text(), "17") << "Load ran again";
    // Closed by its frame it is discarded; the next showing loads from the file again.
    f->close();
    // Closing only schedules the deletion. Until it is carried out, openWindow() could still find
    // the old window.
    settle();
    EXPECT_EQ(w.openWindow<frmColors>(), nullptr);
    auto* again = open<frmColors>(w.menuColors);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtLabelBackColor->text(), "0");

    // The Colors window stays open meanwhile; these windows are not modal and can be open side by
    // side.
    auto* fields = open<frmFields>(w.menuFields);
    ASSERT_NE(fields, nullptr);
    retype(fields->txtNewValues[0], "Typed");
    w.menuFields->trigger();
    EXPECT_EQ(w.openWindow<frmFields>(), fields);
    EXPECT_EQ(fields->txtNewValues[0]->text(), "Typed");
    auto* layout = open<frmLayout>(w.menuLayout);
    ASSERT_NE(layout, nullptr);
    retype(layout->txtLabelSize[0], "500");
    w.menuLayout->trigger();
    EXPECT_EQ(w.openWindow<frmLayout>(), layout);
    EXPECT_EQ(layout->txtLabelSize[0]->text(), "500");
}

TEST_F(FormatWindows, FieldsRenamesTheCaptionsAndWritesTheList) {
    ListData list = newList();
    // A caption that differs from the default shows that the boxes are filled from the file, while
    // lblDefs keeps the default captions.
    list.layout(2).fieldName = "Years";
    useList(list);
    auto* f = open<frmFields>(w.menuFields);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), tx("quorlyn::ui::frmFields", "Fields"));
    EXPECT_EQ(f->size(), QSize(312, 279));
    EXPECT_EQ(f->lblCurrent->text(), tx("New Values"));
    // The control arrays count from 0 and the captions shown from 1, so index 8 reads as field 9.
    // Object names carry the index, as in txtNewValues8.
    EXPECT_EQ(f->lblField[8]->text(), tx("quorlyn::ui::frmFields", "Field #%1").arg(9));
    EXPECT_EQ(f->lblDefs[3]->text(), "Phone #");
    EXPECT_EQ(back(f->lblDefs[3]), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(f->txtNewValues[1]->text(), "Years");
    EXPECT_EQ(control<QLineEdit>(f, "txtNewValues8"), f->txtNewValues[8]);
    EXPECT_EQ(f->lblField[0]->geometry(), QRect(8, 32, 49, 17));
    // Rows are 24 pixels apart, so the ninth box lies at 32 + 8 * 24 = 224.
    EXPECT_EQ(f->txtNewValues[8]->geometry(), QRect(152, 224, 153, 19));
    EXPECT_EQ(f->cmdDefaults->geometry(), QRect(168, 248, 65, 25));

    // A double quote cannot be carried by the file, so the box refuses it.
    retype(f->txtNewValues[0], "Nick, or \xC3\xA9");
    // Typed without retype(), which would expect the quote to arrive in the box.
    typeText(f->txtNewValues[0], "\"");
    EXPECT_EQ(f->txtNewValues[0]->text(), "Nick, or \xC3\xA9");
    retype(f->txtNewValues[2], "");
    // Blanks at both ends belong to the caption and must come back from the file, as must the
    // empty caption above.
    retype(f->txtNewValues[4], " Mail ");
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmFields>(), nullptr);
    EXPECT_EQ(w.lblField[0]->text(), "Nick, or \xC3\xA9");
    EXPECT_EQ(w.lblField[1]->text(), "Years");
    EXPECT_EQ(w.lblField[2]->text(), "");
    EXPECT_EQ(w.lblField[4]->text(), " Mail ");
    const LoadResult reread = loadList(ctx, listPath());
    ASSERT_TRUE(reread.complete());
    // The comma and the two-byte UTF-8 letter must survive being written and read again.
    EXPECT_EQ(reread.data.layout(1).fieldName, "Nick, or \xC3\xA9");
    EXPECT_EQ(reread.data.layout(3).fieldName, "");
    EXPECT_EQ(reread.data.layout(5).fieldName, " Mail ");
    // Renaming the captions rewrites the list's file, and the names in it must come through
    // unchanged.
    EXPECT_EQ(reread.data.slot(1), list.slot(1));

    // Defaults, then Cancel: nothing changes anywhere.
    const std::string bytes = readBytes(listPath());
    auto* again = open<frmFields>(w.menuFields);
    ASSERT_NE(again, nullptr);
    click(again->cmdDefaults);
    // Defaults fills only the boxes. The main window and the file are checked after Cancel and
    // still have the earlier captions.
    EXPECT_EQ(again->txtNewValues[0]->text(), "Nickname");
    click(again->cmdCancel);
    settle();
    EXPECT_EQ(w.openWindow<frmFields>(), nullptr);
    EXPECT_EQ(w.lblField[0]->text(), "Nick, or \xC3\xA9");
    EXPECT_EQ(readBytes(listPath()), bytes);
}

TEST_F(FormatWindows, LayoutAppliesTheWidestAndNarrowestWidths) {
    useList(newList());
    auto* f = open<frmLayout>(w.menuLayout);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), tx("quorlyn::ui::frmLayout", "Layout"));
    EXPECT_EQ(f->size(), QSize(297, 281));
    EXPECT_EQ(f->lblDefaults->text(), tx("Default Sizes"));
    // The default label width and text box width of the fourth field, in layout units and not in
    // pixels.
    EXPECT_EQ(f->lblDefs[3]->text(), "854    1214");
    EXPECT_EQ(f->txtLabelSize[0]->text(), "854");
    EXPECT_EQ(f->txtTextboxSize[3]->text(), "1214");
    EXPECT_EQ(f->lblCurrent->geometry(), QRect(216, 8, 73, 17));
    EXPECT_EQ(f->txtTextboxSize[8]->geometry(), QRect(216, 224, 73, 19));
    EXPECT_EQ(f->cmdOK->geometry(), QRect(80, 248, 65, 25));

    // Beyond the limits: corrected to the widest widths when OK is pressed.
    for (int i = 0; i < 9; ++i) {
        // The upper limits are 1050 for a label and 7000 for a text box, so 2000 and 99999 are
        // both cut back.
        retype(f->txtLabelSize[i], "2000");
        retype(f->txtTextboxSize[i], "99999");
    }
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmLayout>(), nullptr);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.lblField[i]->width(), layoutUnitsToPixels(1050));
        EXPECT_EQ(w.txtField[i]->width(), layoutUnitsToPixels(7000));
        // A wider text box grows to the right only; its left edge must not move, or the column
        // would break up.
        EXPECT_EQ(w.txtField[i]->x(), 80) << "left edges stay";
    }
    // The caption labels still end left of the text boxes.
    EXPECT_LT(w.lblField[0]->geometry().right(), w.txtField[0]->x());
    const LoadResult widest = loadList(ctx, listPath());
    // The window stores what its boxes hold after the correction, as texts, so the value is "1050"
    // as text and not a single number.
    EXPECT_EQ(widest.data.layout(1).labelWidth, StoredValue::ofText("1050"));
    EXPECT_EQ(widest.data.layout(1).textboxWidth, StoredValue::ofText("7000"));

    auto* narrow = open<frmLayout>(w.menuLayout);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->txtLabelSize[0]->text(), "1050");
    for (int i = 0; i < 9; ++i) {
        // Both a negative number and zero are numbers, so they are not refused but raised to the
        // lower limit of 250, which labels and text boxes share.
        retype(narrow->txtLabelSize[i], "-5");
        retype(narrow->txtTextboxSize[i], "0");
    }
    QTest::keyClick(narrow->txtTextboxSize[8], Qt::Key_Return); // Enter presses OK
    settle();
    EXPECT_EQ(w.openWindow<frmLayout>(), nullptr);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.lblField[i]->width(), layoutUnitsToPixels(250));
        EXPECT_EQ(w.txtField[i]->width(), layoutUnitsToPixels(250));
    }
}

TEST_F(FormatWindows, LayoutStopsAtABoxThatIsNoNumber) {
    useList(newList());
    const std::string before = readBytes(listPath());
    auto* f = open<frmLayout>(w.menuLayout);
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 9; ++i)
        retype(f->txtLabelSize[i], "100");
    // Index 4 is the fifth field. The nine label boxes hold 100, a valid number below the limit of
    // 250, so that a corrected box can be told from one not reached.
    retype(f->txtTextboxSize[4], "12px");
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmLayout>(), f) << "the dialog stays open";
    // The status line names the box as the window shows it, and the box has the focus.
    EXPECT_EQ(w.statusLine->text(), tx("%1 %2: '%3' is not a number")
                                        .arg(tx("quorlyn::ui::frmLayout", "Field #%1").arg(5),
                                             tx("Textbox Size"), QStringLiteral("12px")));
    EXPECT_EQ(QApplication::focusWidget(), f->txtTextboxSize[4]);
    // The check goes field by field, label before text box. Labels 1 to 5 were already raised to
    // 250 when the fifth text box stopped it; labels 6 to 9 were not reached and keep 100.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f->txtLabelSize[i]->text(), "250") << i;
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(f->txtLabelSize[i]->text(), "100") << i;
    // A box that is no number stops OK before the new widths reach the main window or the file,
    // even for fields already checked.
    EXPECT_EQ(w.lblField[0]->width(), layoutUnitsToPixels(kDefaultLabelWidth));
    EXPECT_EQ(readBytes(listPath()), before);

    // The same for a label size box, earlier in the order.
    retype(f->txtLabelSize[2], "abc");
    click(f->cmdOK);
    // The fifth text box still holds "12px", but the label of field 3 comes earlier, so the
    // message names that one.
    EXPECT_EQ(w.statusLine->text(), tx("%1 %2: '%3' is not a number")
                                        .arg(tx("quorlyn::ui::frmLayout", "Field #%1").arg(3),
                                             tx("Label Size"), QStringLiteral("abc")));
    EXPECT_EQ(QApplication::focusWidget(), f->txtLabelSize[2]);

    // Defaults, then OK: the designed sizes, stored as texts; the line goes.
    click(f->cmdDefaults);
    EXPECT_EQ(f->txtTextboxSize[4]->text(), "3012");
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmLayout>(), nullptr);
    EXPECT_EQ(w.statusLine->text(), tx("Layout saved"));
    const LoadResult reread = loadList(ctx, listPath());
    // The file gets the width as a text, while the main window's state holds the same width as a
    // number.
    EXPECT_EQ(reread.data.layout(4).textboxWidth, StoredValue::ofText("1214"));
    EXPECT_EQ(w.state().field(4).textboxWidth, 1214.0f);
}

TEST_F(FormatWindows, ColorsChosenAfterNewReachTheFileWithSave) {
    w.menuNew->trigger();
    // The new list must have a file before the Colors window opens, as OK does not go through for
    // a list that was never saved.
    w.menuSave->trigger();
    const std::string path = dir / "List.lst";
    ASSERT_TRUE(quorlyn::testing::exists(path));
    auto* f = open<frmColors>(w.menuColors);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtLabelBackColor->text(), "0");
    EXPECT_EQ(f->txtLabelTextColor->text(), "");
    EXPECT_EQ(f->txtTextboxBackColor->text(), "1");
    EXPECT_EQ(f->txtTextboxTextColor->text(), "");
    EXPECT_EQ(f->txtBackColor->text(), "1");
    retype(f->txtLabelBackColor, "21");
    QTest::keyClick(f->txtLabelBackColor, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.openWindow<frmColors>(), nullptr);
    // OK has changed the main window's colors only; the file still has the button face until the
    // next Save.
    EXPECT_EQ(loadList(ctx, path).data.colors.LabelBackColor,
              StoredValue::real(syscolor::ButtonFace));
    w.menuSave->trigger();
    // Swatch 21 is 0x00FFFF, which is blue 00, green FF, red FF: yellow.
    EXPECT_EQ(loadList(ctx, path).data.colors.LabelBackColor, StoredValue::real(0x00FFFF));
}

TEST_F(FormatWindows, AFailedWriteShowsOnTheStatusLineAndKeepsTheDialogOpen) {
    useList(newList());
    // Read-only still lets the window load the captions, so the failure comes at the write and not
    // at the opening.
    ASSERT_EQ(::chmod(listPath().c_str(), 0444), 0);
    auto* f = open<frmFields>(w.menuFields);
    ASSERT_NE(f, nullptr);
    retype(f->txtNewValues[0], "Alias");
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmFields>(), f);
    EXPECT_EQ(w.lblField[0]->text(), "Nickname"); // the caption the file still has
    // The reason at the end of the message comes from the system, so %2 is left empty and only the
    // beginning is compared.
    EXPECT_TRUE(w.statusLine->text().startsWith(
        tx("Could not save %1: %2").arg(QString::fromStdString(listPath()), QString())))
        << w.statusLine->text().toStdString();
    EXPECT_EQ(loadList(ctx, listPath()).data.layout(1).fieldName, "Nickname");

    // Written once the file allows it; the status line clears.
    ASSERT_EQ(::chmod(listPath().c_str(), 0644), 0);
    // The window kept the typed "Alias" through the failure, so pressing OK again is enough and
    // nothing is typed a second time.
    click(f->cmdOK);
    settle();
    EXPECT_EQ(w.openWindow<frmFields>(), nullptr);
    EXPECT_EQ(w.statusLine->text(), tx("Field names saved"));
    EXPECT_EQ(loadList(ctx, listPath()).data.layout(1).fieldName, "Alias");
}

} // namespace
} // namespace quorlyn::ui
