// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/layoutdialog.h"

#include "app/filecommands.h"
#include "formatfixture.h"
#include "support/outcomes.h"

#include <sys/stat.h>

namespace quorlyn {
namespace {

using testing::busyListData;
using testing::layoutLine;
using testing::linesOf;
using testing::readBytes;

using Texts = std::array<std::string, 9>;
// Index 0 stands for field 1. These are whole numbers as the boxes show them, and the same two
// tables are expected from a fresh dialog, from loading a new list and after pressing defaults.
const Texts kLabelDefaults = {"854", "854", "854", "854", "854", "854", "854", "854", "854"};
const Texts kTextboxDefaults = {"3012", "614",  "614",  "1214", "3012",
                                "3012", "3012", "3012", "3012"};

// A text is rewritten when its value lies outside the limits; one that equals a limit keeps its
// spelling. So "250.0" and "1.05e3" stay as typed, while "249.99" becomes "250" and "1050.5"
// becomes "1050".
TEST(ClampSizeText, KeepsLimitsAsTypedAndCorrectsWhatLiesBeyond) {
    struct Case {
        const char* typed;
        double smallest, largest;
        std::optional<std::string> after; // nothing: not a number
    };
    // The spellings near the ends of the number range matter: "1e-400" is too small for a double
    // yet still counts as a number below 250, and "1e400" counts as one above 7000. The word "inf"
    // is refused, although strtod would accept it.
    const Case cases[] = {
        // caption labels, 250 to 1050
        {"249", 250, 1050, "250"},
        {"250", 250, 1050, "250"},
        {"1050", 250, 1050, "1050"},
        {"1050.5", 250, 1050, "1050"},
        {"0", 250, 1050, "250"},
        {"-5", 250, 1050, "250"},
        {"1e3", 250, 1050, "1e3"},
        {"900.5", 250, 1050, "900.5"},
        {" 300 ", 250, 1050, " 300 "},
        {"250.0", 250, 1050, "250.0"},
        {"249.99", 250, 1050, "250"},
        {"1e-400", 250, 1050, "250"},
        {"1050.0", 250, 1050, "1050.0"},
        {"1.05e3", 250, 1050, "1.05e3"},
        // text boxes, 250 to 7000
        {"7000", 250, 7000, "7000"},
        {"7001", 250, 7000, "7000"},
        {"7000.00", 250, 7000, "7000.00"},
        {"0", 250, 7000, "250"},
        {"-5", 250, 7000, "250"},
        {"1050.5", 250, 7000, "1050.5"},
        // too large for a single, or even a double: still numbers, forced into the limits
        {"1e39", 250, 7000, "7000"},
        {"1e400", 250, 7000, "7000"},
        {"1e999", 250, 1050, "1050"},
        {" -1E999 ", 250, 1050, "250"},
        {"-1e39", 250, 7000, "250"},
        // no numbers
        {"", 250, 1050, std::nullopt},
        {"abc", 250, 1050, std::nullopt},
        {"12px", 250, 1050, std::nullopt},
        {"1,5", 250, 1050, std::nullopt},
        {"1e", 250, 7000, std::nullopt},
        {"inf", 250, 7000, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string box = c.typed;
        // The box is corrected in place, and the result tells whether the text was a number at
        // all, not whether it was changed.
        const bool ok = clampSizeText(box, c.smallest, c.largest);
        EXPECT_EQ(ok, c.after.has_value()) << '"' << c.typed << '"';
        // For a text that is no number the expected box falls back to what was typed, so a refusal
        // must leave the text alone.
        EXPECT_EQ(box, c.after.value_or(c.typed)) << '"' << c.typed << '"';
    }
}

// Each test gets its own directory, file context and window from the fixture, so a list saved by
// one test is not there for the next.
class Layout : public testing::FormatTest {
  protected:
    void expectWindowWidths(const std::array<float, 9>& labels,
                            const std::array<float, 9>& textboxes) {
        // Fields count from 1 and the arrays from 0. Exact comparison works because the fractions
        // used, such as 900.5 and 6999.5, have exact float values.
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(w.field(i).labelWidth, labels[i - 1]) << "field " << i;
            EXPECT_EQ(w.field(i).textboxWidth, textboxes[i - 1]) << "field " << i;
        }
    }
};

TEST_F(Layout, AFreshDialogShowsTheDefaultSizes) {
    LayoutDialog d;
    EXPECT_EQ(d.txtLabelSize, kLabelDefaults);
    EXPECT_EQ(d.txtTextboxSize, kTextboxDefaults);
    EXPECT_EQ(defaultSizesCaption(1), "854    3012");
    EXPECT_EQ(defaultSizesCaption(4), "854    1214");
    EXPECT_EQ(defaultSizesCaption(9), "854    3012");
}

// Loading fills the boxes from the list file, not from the window: the widths are set in the saved
// list alone, and the window is given just the list's name.
TEST_F(Layout, LoadShowsTheWholePartsOfTheStoredWidths) {
    useList(newListData());
    LayoutDialog d;
    // A fresh dialog already holds the defaults, so without this filler the label check would pass
    // even if load did nothing.
    d.txtLabelSize.fill("x");
    d.load(ctx, w);
    EXPECT_EQ(d.txtLabelSize, kLabelDefaults);
    EXPECT_EQ(d.txtTextboxSize, kTextboxDefaults);

    // Quoted texts and stored numbers go through the same conversion: " 42 " gives "42", an empty
    // value counts as 0, and 999.999 gives "999" because the fraction is dropped, not rounded.
    ListData list = newListData();
    list.layout(1).labelWidth = StoredValue::ofText("900.5");
    list.layout(1).textboxWidth = StoredValue::ofText("1e3");
    list.layout(2).labelWidth = StoredValue::empty();
    list.layout(2).textboxWidth = StoredValue::real(-0.5); // rounded down, not toward zero
    list.layout(3).labelWidth = StoredValue::real(999.999);
    list.layout(3).textboxWidth = StoredValue::ofText(" 42 ");
    useList(list);
    d.load(ctx, w);
    EXPECT_EQ(d.txtLabelSize[0], "900");
    EXPECT_EQ(d.txtTextboxSize[0], "1000");
    EXPECT_EQ(d.txtLabelSize[1], "0");
    EXPECT_EQ(d.txtTextboxSize[1], "-1");
    EXPECT_EQ(d.txtLabelSize[2], "999");
    EXPECT_EQ(d.txtTextboxSize[2], "42");
}

// Boxes are filled field by field, label before textbox, and filling ends at the first bad width.
// Field 3 therefore gets its label "503" but keeps "y" in its textbox box, and fields 4 to 9 keep
// both fillers.
TEST_F(Layout, LoadStopsAtAWidthThatSpellsNoNumber) {
    ListData list = newListData();
    for (int i = 1; i <= 9; ++i)
        list.layout(i).labelWidth = StoredValue::real(500 + i);
    list.layout(3).textboxWidth = StoredValue::ofText("wide");
    useList(list);
    LayoutDialog d;
    d.txtLabelSize.fill("x");
    d.txtTextboxSize.fill("y");
    d.load(ctx, w);
    const Texts labels = {"501", "502", "503", "x", "x", "x", "x", "x", "x"};
    const Texts textboxes = {"3012", "614", "y", "y", "y", "y", "y", "y", "y"};
    EXPECT_EQ(d.txtLabelSize, labels);
    EXPECT_EQ(d.txtTextboxSize, textboxes);
}

// Two ways to fail are tried on the same dialog: first there is no dir.dat, then dir.dat names the
// directory but the list file does not exist.
TEST_F(Layout, LoadKeepsTheBoxesWhenTheListCannotBeRead) {
    LayoutDialog d;
    d.txtLabelSize[4] = "typed";
    const LayoutDialog typed = d;
    d.load(ctx, w);
    EXPECT_EQ(d, typed);
    useUnsavedList();
    d.load(ctx, w);
    EXPECT_EQ(d, typed);
}

TEST_F(Layout, OkStoresTheTypedTextsAppliesThemAndWritesTheList) {
    useList(busyListData());
    const std::vector<std::string> before = linesOf(readBytes(listPath()));
    // This color and the caption below differ from what the file holds, so the comparison further
    // down shows if pressing OK copies more than widths from the list to the window.
    w.colors.back = 0x00FF00;
    w.field(2).caption = "shown only";
    MainWindowState untouched = w;

    LayoutDialog d;
    // Both rows mix texts inside and outside the limits. Label 3 goes from "249" to "250" and
    // textbox 2 from "7001" to "7000", while "1e3" and " 300 " lie inside and keep their spelling
    // in the box and in the file.
    d.txtLabelSize = {"1e3", "900.5", "249", "1050", "1050.5", " 300 ", "0", "-5", "250"};
    d.txtTextboxSize = {"7000", "7001", "250", "3012", "6999.5", "1e3", "0", "-5", "614"};
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    const Texts labels = {"1e3", "900.5", "250", "1050", "1050", " 300 ", "250", "250", "250"};
    const Texts textboxes = {"7000", "7000", "250", "3012", "6999.5", "1e3", "250", "250", "614"};
    EXPECT_EQ(d.txtLabelSize, labels);
    EXPECT_EQ(d.txtTextboxSize, textboxes);
    expectWindowWidths({1000, 900.5f, 250, 1050, 1050, 300, 250, 250, 250},
                       {7000, 7000, 250, 3012, 6999.5f, 1000, 250, 250, 614});
    // Nothing but the eighteen widths changed on the window.
    MainWindowState expected = untouched;
    // The widths were checked above, so they are copied over here to let one comparison cover the
    // rest of the window.
    for (int i = 1; i <= 9; ++i) {
        expected.field(i).labelWidth = w.field(i).labelWidth;
        expected.field(i).textboxWidth = w.field(i).textboxWidth;
    }
    expected.listSeen = true; // it read the list whole
    expected.status = Outcome::done(ListStepKind::Layout);
    EXPECT_EQ(w, expected);

    // In the file the widths are quoted texts, exactly as the boxes hold them; every other
    // line, names, aliases, field values and colors, is written back as it was read.
    const std::vector<std::string> after = linesOf(readBytes(listPath()));
    // This has to stop the test on a mismatch, since the loop below indexes both vectors by the
    // same line.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (k < layoutLine(1) || k > layoutLine(9)) {
            EXPECT_EQ(after[k], before[k]) << "line " << k + 1;
        }
    }
    EXPECT_EQ(after[layoutLine(1)], R"("1e3","7000","Nickname")");
    EXPECT_EQ(after[layoutLine(6)], R"(" 300 ","1e3","Location")");
    EXPECT_EQ(after[layoutLine(9)], R"("250","614","Chat Type")");
}

TEST_F(Layout, DefaultsThenOkWritesTheDefaultSizesAsTexts) {
    useList(newListData());
    LayoutDialog d;
    // 500 lies within the limits, so OK would accept it and store it; the 854 expected below can
    // come only from defaults.
    d.txtLabelSize.fill("500");
    d.defaults();
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    expectWindowWidths({854, 854, 854, 854, 854, 854, 854, 854, 854},
                       {3012, 614, 614, 1214, 3012, 3012, 3012, 3012, 3012});
    const std::vector<std::string> lines = linesOf(readBytes(listPath()));
    const char* const expected[9] = {
        R"("854","3012","Nickname")", R"("854","614","Age")",    R"("854","614","Height")",
        R"("854","1214","Phone #")",  R"("854","3012","Email")", R"("854","3012","Location")",
        R"("854","3012","Comments")", R"("854","3012","Other")", R"("854","3012","Chat Type")"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(lines[layoutLine(i)], expected[i - 1]);
    // The next Load reads the texts back as numbers.
    LayoutDialog again;
    again.txtLabelSize.fill("x");
    again.load(ctx, w);
    EXPECT_EQ(again.txtLabelSize, kLabelDefaults);
    EXPECT_EQ(again.txtTextboxSize, kTextboxDefaults);
}

// OK works through the fields in order and corrects boxes as it goes. A bad box ends that pass:
// earlier corrections stay in the dialog, but nothing reaches the window's widths or the file.
TEST_F(Layout, ABoxThatIsNoNumberStopsOkWhereItStands) {
    useList(newListData());
    const std::string before = readBytes(listPath());
    MainWindowState untouched = w;
    struct Case {
        const char* name;
        bool textboxAtFault;
        const char* text;
    };
    for (const Case& c : {Case{"label box empty", false, ""}, Case{"label box abc", false, "abc"},
                          Case{"textbox box 12px", true, "12px"}}) {
        LayoutDialog d;
        d.txtLabelSize.fill("100"); // every box out of its limits
        d.txtTextboxSize.fill("9000");
        (c.textboxAtFault ? d.txtTextboxSize : d.txtLabelSize)[4] = c.text;
        EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen) << c.name;
        // Fields 1 to 4 corrected, and field 5's label box when its textbox box is at fault.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(d.txtLabelSize[k], "250") << c.name;
            EXPECT_EQ(d.txtTextboxSize[k], "7000") << c.name;
        }
        // The label box is checked before the textbox box of the same field. With "abc" as the
        // label, the textbox still reads "9000"; with "12px" in the textbox, the label has already
        // become "250".
        EXPECT_EQ(d.txtLabelSize[4], c.textboxAtFault ? "250" : c.text) << c.name;
        EXPECT_EQ(d.txtTextboxSize[4], c.textboxAtFault ? c.text : "9000") << c.name;
        for (int k = 5; k < 9; ++k) {
            EXPECT_EQ(d.txtLabelSize[k], "100") << c.name;
            EXPECT_EQ(d.txtTextboxSize[k], "9000") << c.name;
        }
        untouched.listSeen = true; // it read the list whole
        EXPECT_EQ(w, untouched) << c.name;
        EXPECT_EQ(readBytes(listPath()), before) << c.name;
    }
}

// The list is read before any box is corrected, which is why the boxes still say "100" although
// the lower limit is 250.
TEST_F(Layout, OkChangesNothingWhenTheListCannotBeRead) {
    LayoutDialog d;
    d.txtLabelSize.fill("100");
    const LayoutDialog typed = d;
    const MainWindowState before = w;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen); // no dir.dat
    useUnsavedList();
    // Taken after the list is named, because naming it changes the window too and the comparison
    // below allows for a new status alone.
    const MainWindowState named = w;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen); // never saved
    EXPECT_EQ(d, typed) << "not even the out-of-limit boxes are corrected";
    expectOnlyToldOfTheRead(named);
    EXPECT_EQ(w.status, couldNotRead(listPath(), ENOENT));
    EXPECT_EQ(before.field(1), w.field(1));
    EXPECT_FALSE(testing::exists(listPath()));
}

// Mode 0444 leaves the list readable, so OK gets past the read and fails at the write. The width
// 1050 is valid, so a changed window would mean it was applied before the file was written.
TEST_F(Layout, AFailedWriteLeavesTheWindowsWidthsAndTheDialogOpen) {
    useList(newListData());
    const std::string before = readBytes(listPath());
    ASSERT_EQ(::chmod(listPath().c_str(), 0444), 0);
    LayoutDialog d;
    d.txtLabelSize[0] = "1050";
    const float shown = w.field(1).labelWidth;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen);
    EXPECT_EQ(w.field(1).labelWidth, shown); // as the file still has it
    EXPECT_EQ(readBytes(listPath()), before);
    EXPECT_EQ(w.status.what, Happened::SaveFailed);
    EXPECT_EQ(w.status.path, listPath());
}

// OK stores the typed texts in quotes, while an ordinary save writes the same widths as bare
// numbers. The spelling is lost there but the value is not: "1e3" becomes 1000 and "900.5" becomes
// 900.5.
TEST_F(Layout, ALaterSaveWritesTheWidthsAsNumbersAgain) {
    newList(w, ctx);
    saveCurrentList(w, ctx);
    const std::string path = dir / "List.lst";
    LayoutDialog d;
    d.load(ctx, w);
    d.txtLabelSize[0] = "900.5";
    d.txtTextboxSize[0] = "1e3";
    ASSERT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(linesOf(readBytes(path))[layoutLine(1)], R"("900.5","1e3","Nickname")");
    // Field 2 was not edited, yet its widths are quoted as well, since OK stores all the boxes and
    // not just the changed ones.
    EXPECT_EQ(linesOf(readBytes(path))[layoutLine(2)], R"("854","614","Age")");
    saveCurrentList(w, ctx);
    EXPECT_EQ(linesOf(readBytes(path))[layoutLine(1)], R"(900.5,1000,"Nickname")");
    EXPECT_EQ(linesOf(readBytes(path))[layoutLine(2)], R"(854,614,"Age")");
    // The next Load shows the whole-number parts.
    LayoutDialog again;
    // The file still holds 900.5 but the box shows "900", so pressing OK after this load would
    // store the whole number and drop the fraction.
    again.load(ctx, w);
    EXPECT_EQ(again.txtLabelSize[0], "900");
    EXPECT_EQ(again.txtTextboxSize[0], "1000");
}

} // namespace
} // namespace quorlyn
