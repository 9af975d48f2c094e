// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colorsdialog.h"

#include "app/filecommands.h"
#include "formatfixture.h"

#include <filesystem>

namespace quorlyn {
namespace {

using testing::busyListData;
using testing::readBytes;

class Colors : public testing::FormatTest {
  protected:
    // Colors no dialog step would paint, so every painted group shows.
    static WindowColors marked() { return {0x010101, 0x020202, 0x030303, 0x040404, 0x050505}; }
    std::array<std::string, 5> boxes(const ColorsDialog& d) {
        return {d.txtLabelBackColor, d.txtLabelTextColor, d.txtTextboxBackColor,
                d.txtTextboxTextColor, d.txtBackColor};
    }
};

TEST_F(Colors, AFreshDialogAndDefaultsShowTheDefaultNumbers) {
    ColorsDialog d;
    const std::array<std::string, 5> expected = {"0", "6", "1", "6", "1"};
    EXPECT_EQ(boxes(d), expected);
    d.txtLabelBackColor = "17";
    d.txtBackColor = "";
    d.defaults();
    EXPECT_EQ(boxes(d), expected);
}

TEST_F(Colors, LoadShowsTheStoredColorsAsPaletteNumbers) {
    useList(newListData());
    ASSERT_EQ(readBytes(listPath()).size(), 44301u) << "the fixture is not what New and Save give";
    ColorsDialog d;
    d.load(ctx, w);
    // Button face is number 0; button text is not in the palette; white is 1.
    EXPECT_EQ(boxes(d), (std::array<std::string, 5>{"0", "", "1", "", "1"}));

    ListData list = newListData();
    list.colors = {StoredValue::empty(), StoredValue::whole(0x0000FF), StoredValue::ofText("0"),
                   StoredValue::real(4194368), StoredValue::whole(0x123456)};
    useList(list);
    d.load(ctx, w);
    EXPECT_EQ(d.txtLabelBackColor, "6"); // empty counts as black
    EXPECT_EQ(d.txtLabelTextColor, "9");
    EXPECT_EQ(d.txtBackColor, ""); // a text never matches
    EXPECT_EQ(d.txtTextboxBackColor, "48");
    EXPECT_EQ(d.txtTextboxTextColor, "");
}

TEST_F(Colors, LoadKeepsTheBoxesWhenTheListCannotBeRead) {
    ColorsDialog typed;
    typed.txtLabelBackColor = "12";
    typed.txtTextboxTextColor = "";
    for (int attempt = 0; attempt < 2; ++attempt) {
        ColorsDialog d = typed;
        d.load(ctx, w); // first no dir.dat at all, then a list that was never saved
        EXPECT_EQ(d, typed);
        useUnsavedList();
    }
}

TEST_F(Colors, OkPaintsTheChosenColorsAndWritesNothing) {
    useList(busyListData());
    const std::string before = readBytes(listPath());
    const auto stamp = std::filesystem::last_write_time(listPath());
    w.colors = marked();
    const MainWindowState untouched = w;

    ColorsDialog d;
    d.txtLabelBackColor = "9";
    d.txtLabelTextColor = "1";
    d.txtTextboxBackColor = "0";
    d.txtTextboxTextColor = "48";
    d.txtBackColor = "33";
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(w.colors,
              (WindowColors{0x0000FF, 0xFFFFFF, 0xFFFF00, syscolor::ButtonFace, 0x400040}));
    // Only the colors changed on the window; the file is as it was.
    MainWindowState expected = untouched;
    expected.colors = w.colors;
    expected.listSeen = true; // it read the list whole
    EXPECT_EQ(w, expected);
    EXPECT_EQ(readBytes(listPath()), before);
    EXPECT_EQ(std::filesystem::last_write_time(listPath()), stamp);
}

TEST_F(Colors, ABoxThatNamesNoPaletteNumberKeepsTheStoredColor) {
    // A New list saved: label text and text box text are the system button-text color, which
    // shows as an empty box; OK paints it again, not what the window showed.
    useList(newListData());
    w.colors = marked();
    ColorsDialog d;
    d.load(ctx, w);
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(w.colors, (WindowColors{syscolor::ButtonFace, syscolor::ButtonText, kWhite, kWhite,
                                      syscolor::ButtonText}));

    // Every near miss of a number selects nothing.
    for (const char* text : {"", " 6", "6 ", "06", "+6", "-6", "6.0", "49", "six"}) {
        w.colors = marked();
        d.defaults();
        d.txtLabelBackColor = text;
        EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close) << text;
        EXPECT_EQ(w.colors.labelBack, syscolor::ButtonFace) << '"' << text << '"';
    }
}

TEST_F(Colors, StoredColorsThatAreTextsPaintByTheNumberTheySpell) {
    ListData list = newListData();
    list.colors.BackColor = StoredValue::ofText("255");
    list.colors.LabelTextColor = StoredValue::empty();    // black
    list.colors.LabelBackColor = StoredValue::real(12.6); // a fraction rounds
    useList(list);
    ColorsDialog d;
    d.load(ctx, w);
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(w.colors.back, 255);
    EXPECT_EQ(w.colors.labelText, 0);
    EXPECT_EQ(w.colors.labelBack, 13);
}

TEST_F(Colors, AColorThatIsNoNumberStopsThePaintingWhereItStands) {
    // The painting order: text box back, text box text, window back, label back, label text.
    struct Case {
        const char* name;
        StoredValue ListColors::*slot;
        StoredValue stored;
        int painted; // how many groups were painted before the stop
    };
    const Case cases[] = {
        {"text box text a word", &ListColors::TextboxTextColor, StoredValue::ofText("abc"), 1},
        {"label back too large", &ListColors::LabelBackColor, StoredValue::real(5e9), 3},
        {"label text too small", &ListColors::LabelTextColor, StoredValue::real(-3e9), 4},
        {"text box back a word", &ListColors::TextboxBackColor, StoredValue::ofText(""), 0},
    };
    for (const Case& c : cases) {
        ListData list = newListData();
        list.colors.*c.slot = c.stored;
        useList(list);
        ColorsDialog d;
        d.load(ctx, w); // the faulty slot shows as an empty box, the others as their numbers
        w.colors = marked();
        EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen) << c.name;
        const WindowColors all{syscolor::ButtonFace, syscolor::ButtonText, kWhite, kWhite,
                               syscolor::ButtonText};
        WindowColors expected = marked();
        std::int32_t WindowColors::*const order[] = {
            &WindowColors::textboxBack, &WindowColors::textboxText, &WindowColors::back,
            &WindowColors::labelBack, &WindowColors::labelText};
        for (int k = 0; k < c.painted; ++k)
            expected.*order[k] = all.*order[k];
        EXPECT_EQ(w.colors, expected) << c.name;
    }
}

TEST_F(Colors, OkPaintsNothingWhenTheListCannotBeRead) {
    ColorsDialog d;
    d.txtLabelBackColor = "9";
    w.colors = marked();
    const MainWindowState before = w;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen); // no dir.dat
    useUnsavedList();
    const MainWindowState named = w;
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen); // never saved
    expectOnlyToldOfTheRead(named);
    EXPECT_EQ(before.colors, w.colors);
    EXPECT_FALSE(testing::exists(listPath()));

    // The list name is read when OK runs: a name edited to a missing list does nothing either.
    useList(newListData());
    w.setListName("Missing");
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::StayOpen);
    EXPECT_EQ(w.colors, marked());
    w.setListName("Friends");
    EXPECT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(w.colors.labelBack, 0x0000FF);
}

TEST_F(Colors, ReopeningShowsTheFileNotTheWindow) {
    useList(newListData());
    ColorsDialog d;
    d.txtLabelBackColor = "9";
    ASSERT_EQ(d.ok(ctx, w), DialogEnd::Close);
    ColorsDialog again;
    again.load(ctx, w);
    EXPECT_EQ(again.txtLabelBackColor, "0");
    ASSERT_EQ(again.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(w.colors.labelBack, syscolor::ButtonFace);
}

TEST_F(Colors, ChangedColorsReachTheFileOnlyThroughSave) {
    newList(w, ctx);
    saveCurrentList(w, ctx);
    const std::string path = dir / "List.lst";
    ASSERT_EQ(testing::linesOf(readBytes(path))[testing::kColorsLine],
              "-2147483633,-2147483630,16777215,16777215,-2147483630");
    ColorsDialog d;
    d.load(ctx, w);
    EXPECT_EQ(boxes(d), (std::array<std::string, 5>{"0", "", "1", "", "1"}));

    d.txtLabelBackColor = "9";
    d.txtBackColor = "27";
    const std::string saved = readBytes(path);
    ASSERT_EQ(d.ok(ctx, w), DialogEnd::Close);
    EXPECT_EQ(readBytes(path), saved);
    saveCurrentList(w, ctx);
    EXPECT_EQ(testing::linesOf(readBytes(path))[testing::kColorsLine],
              "255,-2147483630,65280,16777215,-2147483630");
}

} // namespace
} // namespace quorlyn
