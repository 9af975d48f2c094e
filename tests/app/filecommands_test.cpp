// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/filecommands.h"

#include "app/appearance.h"
#include "app/currentlist.h"
#include "core/listfile.h"
#include "core/systemcalls.h"
#include "core/workdir.h"

#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace quorlyn {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// A temporary current directory with a list folder in it; dir.dat names the folder.
class FileCommands : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, and ctx, folder and d all take their value
    // from dir, so dir has to stay first.
    TempDir dir;
    FileContext ctx{dir.str()};
    MainWindowState w;
    std::string folder = dir / "lists";    // as the dialogs report it
    std::string d = withSeparator(folder); // as dir.dat holds it

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        w.colors = defaultColors(); // as a list shown after New shows it
    }

    // Saves LIST as NAME in the folder, names the folder in dir.dat, shows NAME as the list.
    void put(const ListData& list, const std::string& name = "Friends.lst") {
        // The name box and the name list are not filled here; tests that need them do that
        // themselves. Called twice, put leaves both files in the folder and the window on the
        // second. A failing ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(saveList(ctx, d + name, list));
        ASSERT_TRUE(writeWorkingDirectory(ctx, d));
        w.setListName(name);
    }
    ListData read(const std::string& path) {
        // Goes through the real loader, so a file that ends early fails the calling test here,
        // with its path in the message.
        LoadResult r = loadList(ctx, path);
        EXPECT_TRUE(r.complete()) << path;
        return r.data;
    }
    std::string dirDat() { return readBytes(dir / "dir.dat"); }
};

// Only text closed by a CR LF pair counts as a line. "a\r\nb" gives one line, "a", and the rest is
// dropped; an empty string gives no lines.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(bytes.substr(start, p - start));
    return lines;
}

// One control stands for each group: Save for the commands that need a list, the name button for
// those that need a name, the alias menu entry for those that need an alias. The initializers in
// the tests follow this order.
struct Flags {
    bool list, name, alias;
    bool operator==(const Flags&) const = default;
};
Flags flagsOf(const MainWindowState& w) {
    return {w.enabled(Control::menuSave), w.enabled(Control::cmdNameAdd),
            w.enabled(Control::menuAddAlias)};
}

// Lets the look of an unused window flow into an empty list, so a test can add just the slots it
// cares about. Saving from a window with the default look then leaves the layout and color records
// as they were.
ListData withDefaultLook() {
    MainWindowState fresh;
    fresh.colors = defaultColors();
    ListData list;
    takeAppearance(fresh, list);
    return list;
}

// ---- New and Close ----

TEST_F(FileCommands, NewThenSaveWritesAnEmptyListWithTheDefaultLook) {
    // The leftover text and color are there to be cleared; on an untouched window the checks below
    // would pass even if New did nothing to them.
    w.field(2).text = "left over";
    w.colors.back = 0x0000FF;
    newList(w, ctx);
    EXPECT_EQ(dirDat(), "\"\"\r\n");
    EXPECT_EQ(w.listName(), "List.lst");
    EXPECT_EQ(w.field(2).text, "");
    EXPECT_EQ(w.colors, defaultColors());
    EXPECT_EQ(flagsOf(w), (Flags{true, false, false}));

    saveCurrentList(w, ctx);
    // After New the list belongs in the current directory itself, not in the lists folder of the
    // fixture.
    const std::string bytes = readBytes(dir / "List.lst");
    EXPECT_EQ(bytes.size(), 44301u);
    const auto lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 11010u);
    for (std::size_t i = 0; i < 11000; ++i)
        ASSERT_EQ(lines[i], "\"\"") << "line " << i + 1;
    const char* tail[] = {
        "854.379,3012.811,\"Nickname\"",  "854.379,614.553,\"Age\"",
        "854.379,614.553,\"Height\"",     "854.379,1214.118,\"Phone #\"",
        "854.379,3012.811,\"Email\"",     "854.379,3012.811,\"Location\"",
        "854.379,3012.811,\"Comments\"",  "854.379,3012.811,\"Other\"",
        "854.379,3012.811,\"Chat Type\"", "-2147483633,-2147483630,16777215,16777215,-2147483630"};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(lines[11000 + i], tail[i]);
    EXPECT_TRUE(w.status.success());
}

TEST_F(FileCommands, NewTwiceAndCloseThenNewGiveTheSameWindow) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    put(list);
    w.addNameItem("Ann");
    w.setNameText("Ann");
    w.addAliasItem("a");
    w.setAliasText("a");
    w.field(1).text = "typed";
    w.field(3).labelWidth = 10;
    w.field(3).textboxLeft = 5;

    newList(w, ctx);
    // This copy serves twice: it is compared with the window after a second New, and again after
    // Close followed by New.
    MainWindowState once = w;
    newList(w, ctx);
    // Each New is another list: the window is the same but for the count of switches.
    EXPECT_NE(w.listSerial, once.listSerial);
    once.listSerial = w.listSerial;
    EXPECT_EQ(w, once);
    EXPECT_TRUE(w.nameItems().empty());
    EXPECT_TRUE(w.aliasItems().empty());
    EXPECT_EQ(w.field(3).labelWidth, kDefaultLabelWidth);
    EXPECT_EQ(w.field(3).textboxLeft, kTextboxLeft);

    closeList(w);
    EXPECT_EQ(w.listName(), "");
    EXPECT_EQ(flagsOf(w), (Flags{false, false, false}));
    EXPECT_FALSE(w.enabled(Control::menuClose));
    EXPECT_EQ(dirDat(), "\"\"\r\n"); // Close leaves dir.dat alone
    newList(w, ctx);
    // The serial is carried over again because the New after Close counts as another switch; all
    // the rest has to match the first New.
    once.listSerial = w.listSerial;
    EXPECT_EQ(w, once);
}

TEST_F(FileCommands, CloseTouchesNoFile) {
    ListData list = withDefaultLook();
    put(list);
    const std::string before = readBytes(d + "Friends.lst");
    w.addNameItem("x");
    w.setNameText("x");
    w.field(9).text = "unsaved";
    w.colors.labelBack = 0x123456;
    closeList(w);
    // The expected window is built from scratch instead of from w, so anything Close forgot to
    // reset shows up as a difference.
    MainWindowState blank;
    blank.colors = defaultColors();
    // The serial counts switches of list and cannot match that of an unused window, so it is taken
    // over before comparing.
    blank.listSerial = w.listSerial;
    EXPECT_EQ(w, blank);
    EXPECT_EQ(readBytes(d + "Friends.lst"), before);
    EXPECT_EQ(dirDat(), "\"" + d + "\"\r\n");
}

TEST_F(FileCommands, NewEndsWhenDirDatCannotBeWritten) {
    ::chmod(dir.str().c_str(), 0555);
    // No dir.dat exists yet and the folder has just lost its write permission, so New cannot
    // create one. The permission comes back right after the call, before any check runs and before
    // the temporary folder is removed.
    const MainWindowState before = w;
    newList(w, ctx);
    ::chmod(dir.str().c_str(), 0755);
    EXPECT_EQ(w.listName(), "");
    EXPECT_EQ(w.status, couldNotSave(dir / "dir.dat", EACCES));
    // With only the status line allowed to differ, New has to write dir.dat before it clears or
    // renames anything in the window.
    MainWindowState expected = before;
    expected.status = w.status;
    EXPECT_EQ(w, expected);
}

// ---- Open ----

TEST_F(FileCommands, OpenListsNamesInSlotOrderAndShowsTheList) {
    // The slots leave gaps, hold one name twice and reach up to slot 100, the last one.
    ListData list = withDefaultLook();
    list.slot(2).name = "Ann";
    list.slot(5).name = "Bob";
    list.slot(9).name = "Ann";
    list.slot(100).name = "Zed";
    list.slot(5).setAlias(1, "bobby");  // a taken slot's aliases are not listed
    list.slot(7).setAlias(3, "orphan"); // a free slot's are (its name equals the empty box)
    list.slot(8).setAlias(1, "stray");
    list.layout(4).fieldName = "Phone";
    list.colors.BackColor = StoredValue::whole(0x00C0FFEE);
    ASSERT_TRUE(saveList(ctx, d + "Friends.lst", list));
    // dir.dat names another folder on purpose: Open has to use the folder it is given and then
    // store that one.
    writeBytes(dir / "dir.dat", "\"elsewhere/\"\r\n");
    w.setListName("Old");
    w.addNameItem("old");
    w.chooseName("old");
    w.field(1).text = "stale";

    EXPECT_EQ(openList(w, ctx, folder, "Friends.lst"), OpenOutcome::Opened);
    // Ann stands in slots 2 and 9 and is listed twice; repeated names are not merged and the list
    // is not sorted.
    EXPECT_EQ(w.nameItems(), (std::vector<std::string>{"Ann", "Bob", "Ann", "Zed"}));
    EXPECT_EQ(w.aliasItems(), (std::vector<std::string>{"orphan", "stray"}));
    EXPECT_EQ(w.nameText(), "");
    EXPECT_EQ(w.aliasText(), "");
    EXPECT_EQ(w.listName(), "Friends.lst");
    EXPECT_EQ(w.field(1).text, "");
    EXPECT_EQ(w.field(4).caption, "Phone");
    EXPECT_EQ(w.colors.back, 0x00C0FFEE);
    // Only the list group is on, since opening a list chooses no name and no alias.
    EXPECT_EQ(flagsOf(w), (Flags{true, false, false}));
    for (Control c : kListCommands)
        EXPECT_TRUE(w.enabled(c)) << "control " << static_cast<int>(c);
    // One separator at the end of the directory.
    EXPECT_EQ(dirDat(), "\"" + folder + "/\"\r\n");
}

TEST_F(FileCommands, OpenAppliesStoredWidthsAndColorsWhateverTheirForm) {
    struct Case {
        const char* what;
        StoredValue label, box, color;
        const char* caption;
        float labelWidth, boxWidth;
        std::int32_t colorValue;
    };
    // The same look is asked for as numbers, as quoted texts and as empty items. The widths used
    // are whole or end in .5, which a float holds exactly, so they can be compared with EXPECT_EQ.
    const Case cases[] = {
        {"numbers", StoredValue::single(700), StoredValue::single(2000.5f), StoredValue::whole(255),
         "A", 700, 2000.5f, 255},
        {"quoted texts, as the Layout dialog stores them", StoredValue::ofText("854"),
         StoredValue::ofText("3012"), StoredValue::ofText("65280"), "B", 854, 3012, 65280},
        {"empty items: widths 0 and black", StoredValue::empty(), StoredValue::empty(),
         StoredValue::empty(), "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListData list;
        // All nine fields and all five colors get the same value, so one expected number per case
        // covers every position.
        for (int i = 1; i <= 9; ++i)
            list.layout(i) = {c.label, c.box, c.caption};
        list.colors = {c.color, c.color, c.color, c.color, c.color};
        ASSERT_TRUE(saveList(ctx, d + "Look.lst", list));
        // The left edge is not part of the file, so it has to come from the constant; the odd
        // value 3 shows that Open really resets it.
        w.field(5).textboxLeft = 3; // Open puts the left edges back
        ASSERT_EQ(openList(w, ctx, folder, "Look.lst"), OpenOutcome::Opened);
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(w.field(i).labelWidth, c.labelWidth);
            EXPECT_EQ(w.field(i).textboxWidth, c.boxWidth);
            EXPECT_EQ(w.field(i).textboxLeft, kTextboxLeft);
            EXPECT_EQ(w.field(i).caption, c.caption);
        }
        EXPECT_EQ(w.colors, (WindowColors{c.colorValue, c.colorValue, c.colorValue, c.colorValue,
                                          c.colorValue}));
    }
}

TEST_F(FileCommands, OpenOfAnEmptyItemsFileFromBytes) {
    // The layout and colors records as a copy of an unreadable list holds them.
    std::string bytes;
    for (int i = 0; i < 11000; ++i)
        bytes += "\"\"\r\n";
    // Two empty widths and an empty name in each record. They read as width 0 and no caption, and
    // do not fall back to the default look.
    for (int i = 0; i < 9; ++i)
        bytes += ",,\"\"\r\n";
    bytes += ",,,,\r\n";
    writeBytes(d + "Blank.lst", bytes);
    ASSERT_EQ(openList(w, ctx, folder, "Blank.lst"), OpenOutcome::Opened);
    EXPECT_EQ(w.field(1).labelWidth, 0);
    EXPECT_EQ(w.field(9).textboxWidth, 0);
    EXPECT_EQ(w.field(9).caption, "");
    EXPECT_EQ(w.colors, (WindowColors{0, 0, 0, 0, 0}));
}

TEST_F(FileCommands, OpenStopsWhereAValueSpellsNoNumber) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    list.colors.TextboxBackColor = StoredValue::whole(0x111111);
    list.colors.LabelBackColor = StoredValue::whole(0x222222);
    // Open applies the widths field by field, the label before the box, and the captions after all
    // widths. With a bad box width in field 2, label widths 500 and 600 arrive, while the 700 of
    // field 3 and the name "Renamed" do not.
    list.layout(1).labelWidth = StoredValue::single(500);
    list.layout(2).labelWidth = StoredValue::single(600);
    list.layout(2).textboxWidth = StoredValue::ofText("wide");
    list.layout(3).labelWidth = StoredValue::single(700);
    list.layout(1).fieldName = "Renamed";
    ASSERT_TRUE(saveList(ctx, d + "Wide.lst", list));
    // Clears the folder stored in dir.dat, so finding it there later proves that Open wrote it
    // before it stopped.
    ASSERT_TRUE(writeWorkingDirectory(ctx, ""));

    EXPECT_EQ(openList(w, ctx, folder, "Wide.lst"), OpenOutcome::Stopped);
    // Steps 1 to 6 are done ...
    EXPECT_EQ(w.nameItems(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(w.listName(), "Wide.lst");
    EXPECT_EQ(w.colors.textboxBack, 0x111111);
    EXPECT_EQ(w.colors.labelBack, 0x222222);
    EXPECT_EQ(dirDat(), "\"" + d + "\"\r\n");
    // ... step 7 up to the bad width, and nothing after it.
    EXPECT_EQ(w.field(1).labelWidth, 500);
    EXPECT_EQ(w.field(2).labelWidth, 600);
    // Index 1 is field 2, whose box keeps its default width because the stored text "wide" is no
    // number.
    EXPECT_EQ(w.field(2).textboxWidth, kDefaultTextboxWidths[1]);
    EXPECT_EQ(w.field(3).labelWidth, kDefaultLabelWidth);
    EXPECT_EQ(w.field(1).caption, "Nickname");

    // A color that spells no number stops before the widths.
    MainWindowState fresh;
    // The width is repaired so that the background color is the only value left that can stop the
    // second Open.
    list.layout(2).textboxWidth = StoredValue::single(100);
    list.colors.BackColor = StoredValue::ofText("white");
    ASSERT_TRUE(saveList(ctx, d + "Wide.lst", list));
    EXPECT_EQ(openList(fresh, ctx, folder, "Wide.lst"), OpenOutcome::Stopped);
    // The box background is applied before the window background and the label background after
    // it, so only the first has changed. A fresh window is used because w already shows the colors
    // of the first part.
    EXPECT_EQ(fresh.colors.textboxBack, 0x111111);
    EXPECT_EQ(fresh.colors.back, MainWindowState().colors.back);
    EXPECT_EQ(fresh.colors.labelBack, MainWindowState().colors.labelBack);
    EXPECT_EQ(fresh.field(1).labelWidth, kDefaultLabelWidth);
}

TEST_F(FileCommands, AnOpenThatCannotReadChangesOnlyTheStatusLine) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    put(list);
    w.addNameItem("Ann");
    w.chooseName("Ann");
    w.field(2).text = "typed";
    const std::string full = encodeList(list);
    writeBytes(d + "Short.lst", full.substr(0, full.size() / 2));
    // A folder with a list's name exists and can be looked up, but reading it as a file fails with
    // EISDIR.
    std::filesystem::create_directory(d + "Folder.lst");
    const std::string before = dirDat();

    // Holds what the user sees before any attempt. Each round changes only its status and compares
    // the whole window, so a half-applied Open would be noticed.
    MainWindowState shown = w;
    // An empty name gets its own message and no path. "Friends" fails although Friends.lst exists,
    // because Open takes the name as given and adds no ending, unlike the commands that work from
    // the typed list name.
    const std::pair<const char*, Outcome> cases[] = {
        {"Missing.lst", couldNotRead(d + "Missing.lst", ENOENT)},
        {"Short.lst", couldNotRead(d + "Short.lst", FaultKind::EndsEarly)},
        {"", Outcome::about(Happened::NoListToOpen)},
        {"Folder.lst", couldNotRead(d + "Folder.lst", EISDIR)},
        {"Friends", couldNotRead(d + "Friends", ENOENT)},
    };
    for (const auto& [name, line] : cases) {
        EXPECT_EQ(openList(w, ctx, folder, name), OpenOutcome::NotRead) << name;
        shown.status = line;
        EXPECT_EQ(w, shown) << name;
        EXPECT_EQ(dirDat(), before) << name;
    }
}

TEST_F(FileCommands, OpenEndsWhenDirDatCannotBeWritten) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    // Saved while the folder still accepts changes. Mode 0555 on the parent leaves the list
    // readable, so Open passes its read and fails only on dir.dat.
    ASSERT_TRUE(saveList(ctx, d + "Friends.lst", list));
    ::chmod(dir.str().c_str(), 0555);
    const OpenOutcome outcome = openList(w, ctx, folder, "Friends.lst");
    ::chmod(dir.str().c_str(), 0755);
    EXPECT_EQ(outcome, OpenOutcome::Stopped);
    // The names are absent although the list was read, so dir.dat is written before the window
    // starts to change.
    EXPECT_TRUE(w.nameItems().empty());
    EXPECT_EQ(w.listName(), "");
    EXPECT_EQ(w.status, couldNotSave(dir / "dir.dat", EACCES));
}

TEST_F(FileCommands, AFolderWithADoubleQuoteIsNotStoredInDirDat) {
    // dir.dat keeps the folder between double quotes, so a quote inside the folder's own name
    // would end the item early.
    const std::string odd = dir / "say \"hi\"";
    ASSERT_TRUE(std::filesystem::create_directory(odd));
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    ASSERT_TRUE(saveList(ctx, odd + "/Friends.lst", list));
    put(list);
    const std::string before = dirDat();

    EXPECT_EQ(openList(w, ctx, odd, "Friends.lst"), OpenOutcome::Stopped);
    EXPECT_EQ(dirDat(), before);
    EXPECT_EQ(w.listName(), "Friends.lst");
    // The list itself was read without trouble; Ann is not shown because storing the folder failed
    // first.
    EXPECT_TRUE(w.nameItems().empty());
    // The helper fills in the path and the kind of fault; the folder concerned is added by hand so
    // that the whole outcome can be compared.
    Outcome quote = couldNotSave(dir / "dir.dat", FaultKind::QuoteInFolder);
    quote.fault.folder = odd;
    EXPECT_EQ(w.status, quote);

    // Save As has to refuse the folder before it writes the copy, since otherwise a list would be
    // left in a place that dir.dat cannot name.
    EXPECT_FALSE(saveListAs(w, ctx, odd, "Copy"));
    EXPECT_FALSE(testing::exists(odd + "/Copy.lst"));
    EXPECT_EQ(dirDat(), before);
    EXPECT_EQ(w.listName(), "Friends.lst");
}

TEST(WorkDirOf, OneSeparatorAtTheEnd) {
    EXPECT_EQ(withSeparator("/home/ann"), "/home/ann/");
    // The root folder already ends in its separator, and a second one must not be added.
    EXPECT_EQ(withSeparator("/"), "/");
    EXPECT_EQ(withSeparator("/mnt/usb"), "/mnt/usb/");
}

// ---- Save ----

TEST_F(FileCommands, SaveStoresTheWindowsLookAndTheSelectedNamesFields) {
    ListData list = withDefaultLook();
    list.slot(3).name = "Ann";
    list.slot(4).name = "Bob";
    list.slot(7).name = "Ann";
    list.slot(3).setAlias(1, "annie");
    list.slot(4).setField(1, "bob's");
    // Save takes the widths from the window, so this quoted text comes back as the number 900.5
    // set below.
    list.layout(2).labelWidth = StoredValue::ofText("854"); // as the Layout dialog leaves it
    put(list);
    // The name is chosen without running selectName, so the field texts come only from the loop
    // below and not from the file.
    w.chooseName("Ann");
    for (int k = 1; k <= 9; ++k)
        w.field(k).text = "v" + std::to_string(k);
    w.field(2).labelWidth = 900.5f;
    w.field(6).caption = "Town";
    w.colors = {1, 2, 3, 4, 5};

    saveCurrentList(w, ctx);
    const ListData saved = read(d + "Friends.lst");
    // Both slots named Ann receive the window's fields, while Bob in slot 4 keeps his. Aliases are
    // not touched by Save.
    for (int n : {3, 7})
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(saved.slot(n).field(k), "v" + std::to_string(k));
    EXPECT_EQ(saved.slot(4).field(1), "bob's");
    EXPECT_EQ(saved.slot(3).alias(1), "annie");
    EXPECT_EQ(saved.layout(2).labelWidth, StoredValue::real(900.5));
    EXPECT_EQ(saved.layout(6).fieldName, "Town");
    EXPECT_EQ(saved.colors.LabelBackColor, StoredValue::real(1));
    EXPECT_EQ(saved.colors.TextboxTextColor, StoredValue::real(5));
    // Save changes nothing in the window.
    EXPECT_EQ(w.field(1).text, "v1");
    EXPECT_TRUE(w.status.success());
}

TEST_F(FileCommands, SaveOfANameNotAddedStoresNoFields) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    put(list);
    const std::string before = readBytes(d + "Friends.lst");
    // Save looks for slots whose name equals the text in the box. "Annie" matches none, so the
    // typed field has nowhere to go, and since the window has the stored look the file stays the
    // same to the byte.
    w.setNameText("Annie"); // typed, never added
    w.field(1).text = "lost";
    saveCurrentList(w, ctx);
    EXPECT_EQ(readBytes(d + "Friends.lst"), before);
}

// The closing question's Save after Close: no file is made for the fields typed.
TEST_F(FileCommands, SaveWithNoListOpenWritesNothing) {
    put(withDefaultLook());
    // The snapshot covers the whole temporary directory, so a list written under any name or in
    // any folder there would show.
    const auto before = testing::snapshot(dir.path());
    w.setListName(""); // closed
    w.field(1).text = "typed after Close";
    EXPECT_EQ(saveCurrentList(w, ctx), SaveOutcome::NotSaved);
    EXPECT_EQ(w.status, Outcome::about(Happened::NoListToSave));
    EXPECT_EQ(testing::snapshot(dir.path()), before);
}

TEST_F(FileCommands, SaveWritesOnlyOverAListItReadWhole) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    list.slot(40).name = "Beyond the cut";
    const std::string full = encodeList(list);
    // Cut inside slot 37 (slot n starts on line 110(n-1)+1).
    std::size_t pos = 0;
    for (int line = 0; line < 110 * 36 + 5; ++line)
        pos = full.find("\r\n", pos) + 2;
    const std::string cut = full.substr(0, pos);
    ASSERT_TRUE(writeWorkingDirectory(ctx, d));
    const std::string path = d + "Friends.lst";

    // Cut short, or gone after this window read it: nothing is written, and the line says why.
    struct Case {
        const char* title;
        std::function<void()> fault;
        Outcome status;
    };
    // The faults are stored as functions because each must strike after the list was read once in
    // the loop below, not while this table is built.
    const Case cases[] = {
        {"cut short", [&] { writeBytes(path, cut); }, couldNotSave(path, FaultKind::EndsEarly)},
        {"deleted", [&] { std::filesystem::remove(path); }, couldNotSave(path, ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        writeBytes(path, full);
        w.setListName("");
        w.setListName("Friends.lst");
        w.chooseName("Ann");
        // This complete read is what sets the deleted list apart from "Fresh" at the end: a list
        // that was read and then vanished is not made anew, while one never read is created.
        ASSERT_TRUE(selectName(w, ctx)); // read whole once
        w.field(1).text = "typed";
        c.fault();
        // Taken after the fault, because in the deleted case Save must leave the file absent, and
        // in the other it must leave the cut bytes alone.
        const bool existed = testing::exists(path);
        const std::string bytes = existed ? readBytes(path) : "";
        EXPECT_EQ(saveCurrentList(w, ctx), SaveOutcome::NotSaved);
        EXPECT_EQ(w.status, c.status);
        EXPECT_EQ(testing::exists(path), existed);
        if (existed) {
            EXPECT_EQ(readBytes(path), bytes);
        }
        EXPECT_EQ(w.field(1).text, "typed");
    }

    // A list name typed for a file not there yet is a list to be made: Save makes it.
    w.setListName("Fresh");
    // The file is created, but a new list has no slot for a chosen name, so the typed fields
    // cannot be stored and the outcome says so.
    EXPECT_EQ(saveCurrentList(w, ctx), SaveOutcome::FieldsNotStored);
    EXPECT_TRUE(w.status.success());
    EXPECT_EQ(linesOf(readBytes(d + "Fresh.lst")).size(), 11010u);
}

// Counts the reads and saves of one file: a read opens it by its path, a save looks it up in
// its folder first. The first FAILURES renames onto it fail as a full disk makes them fail.
class SaveAttempts : public SystemCalls {
  public:
    explicit SaveAttempts(std::string file) : file_(std::move(file)) {}
    int openat(int dirfd, const char* path, int flags, mode_t mode) override {
        // A read passes the full path and matches the first test. A save passes the bare file name
        // with O_PATH and matches the second: for /x/Friends.lst that is "Friends.lst". Every
        // match is counted and the call still goes through.
        if (path == file_ || ((flags & O_PATH) != 0 && path == file_.substr(file_.rfind('/') + 1)))
            ++opens;
        return SystemCalls::openat(dirfd, path, flags, mode);
    }
    int renameat(int from, const char* oldpath, int to, const char* newpath) override {
        // Only renames whose target is the watched file use up a failure; renames of other files,
        // such as dir.dat, reach the real call.
        if (failures > 0 && std::string_view(newpath) == file_.substr(file_.rfind('/') + 1)) {
            --failures;
            // The caller reads the reason from errno, so it is set just as the system call would
            // set it.
            errno = ENOSPC;
            return -1;
        }
        return SystemCalls::renameat(from, oldpath, to, newpath);
    }
    // Both counters are public so that a test can reset them between two saves on the same object.
    int opens = 0;
    int failures = 0;

  private:
    std::string file_;
};

TEST_F(FileCommands, SaveTriesOnceMoreAfterAFailedWriteOfACompleteList) {
    ListData list = withDefaultLook();
    list.slot(2).name = "Ann";
    put(list);
    w.chooseName("Ann");
    w.field(1).text = "kept";
    SaveAttempts sys(d + "Friends.lst");
    const FileContext failing(dir.str(), sys);
    // The read of the list opens it once too.
    sys.failures = 1;
    saveCurrentList(w, failing);
    // One open for reading the list, then one for each of the two write attempts.
    EXPECT_EQ(sys.opens, 1 + 2);
    EXPECT_EQ(read(d + "Friends.lst").slot(2).field(1), "kept");
    EXPECT_TRUE(w.status.success()); // the second attempt succeeded

    // Two failures: the second one is reported.
    sys.opens = 0;
    sys.failures = 2;
    w.field(1).text = "lost";
    saveCurrentList(w, failing);
    EXPECT_EQ(sys.opens, 1 + 2);
    EXPECT_EQ(w.status, couldNotSave(d + "Friends.lst", ENOSPC));
    // Still the text of the earlier save, so two failed attempts leave the stored list as it was.
    EXPECT_EQ(read(d + "Friends.lst").slot(2).field(1), "kept");

    // After a load that failed there is no second attempt.
    SaveAttempts fresh(d + "New one.lst");
    const FileContext failingFresh(dir.str(), fresh);
    // Two failures are provided although one is expected to be used; a wrong second attempt would
    // then raise the count of opens instead of going unnoticed.
    fresh.failures = 2;
    w.setListName("New one");
    saveCurrentList(w, failingFresh);
    // One open for the load that finds no file and one for the single write attempt.
    EXPECT_EQ(fresh.opens, 1 + 1);
}

// A list the user may write in a folder the user may not is saved in place: nothing is left
// beside it, and the copy of its old bytes went to the user's own folder and is gone again.
TEST_F(FileCommands, AListInAReadOnlyFolderIsSavedInPlace) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    put(list);
    // Holds the inode from before the save. Replacing the file through a rename would give the
    // name a new inode, while writing in place keeps it.
    struct stat before {};
    ::stat((d + "Friends.lst").c_str(), &before);
    w.chooseName("Ann");
    w.field(1).text = "changed";
    ::chmod(folder.c_str(), 0555);
    saveCurrentList(w, ctx);
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(w.status.success());
    EXPECT_EQ(read(d + "Friends.lst").slot(1).field(1), "changed");
    struct stat st {};
    ::stat((d + "Friends.lst").c_str(), &st);
    EXPECT_EQ(st.st_ino, before.st_ino);
    // The list is the only entry left in the folder, so no temporary file or copy stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // A list that cannot be written there either is not.
    ::chmod((d + "Friends.lst").c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    // Now the file refuses writing in place and the folder refuses a replacement, so neither way
    // of saving is open.
    w.field(1).text = "lost";
    saveCurrentList(w, ctx);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(w.status, couldNotSave(d + "Friends.lst", EACCES));
    EXPECT_EQ(read(d + "Friends.lst").slot(1).field(1), "changed");
}

TEST_F(FileCommands, SaveWritesNothingWithoutDirDatOrOverAnUnreadableList) {
    w.setListName("List.lst");
    saveCurrentList(w, ctx);
    EXPECT_FALSE(testing::exists(dir / "List.lst"));
    // Without dir.dat the reported path lies in the current directory, and the fault names the
    // lack of that file rather than the list.
    EXPECT_EQ(w.status, couldNotSave(dir / "List.lst", FaultKind::NoWorkDirFile));

    // A list that is there but cannot be read is not replaced by an empty one.
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    put(list);
    // The mode 0200 set next lets the file be written but not read. A Save that skipped its read
    // could therefore overwrite it, and this copy of the bytes would show that.
    const std::string before = readBytes(d + "Friends.lst");
    ::chmod((d + "Friends.lst").c_str(), 0200);
    if (::geteuid() != 0) { // root reads it anyway
        saveCurrentList(w, ctx);
        EXPECT_EQ(w.status, couldNotSave(d + "Friends.lst", EACCES));
    }
    ::chmod((d + "Friends.lst").c_str(), 0644);
    EXPECT_EQ(readBytes(d + "Friends.lst"), before);

    // The same for a name that is not a file at all (this part runs for root too).
    std::filesystem::create_directory(d + "Folder.lst");
    // Even with a folder in the list's place Save has to stop, and the folder must still be there
    // afterwards.
    w.setListName("Folder.lst");
    saveCurrentList(w, ctx);
    EXPECT_EQ(w.status, couldNotSave(d + "Folder.lst", EISDIR));
    EXPECT_TRUE(std::filesystem::is_directory(d + "Folder.lst"));
}

// ---- Save As ----

TEST_F(FileCommands, SaveAsCopiesTheStoredListAndShowsTheNameAsTyped) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    list.layout(1).labelWidth = StoredValue::ofText("854"); // written as read
    put(list);
    // The copy is compared with these bytes. The look and the field text that the window gets
    // below differ from them, so any of it that leaked into the copy would be seen.
    const std::string stored = readBytes(d + "Friends.lst");
    const std::string other = dir / "other";
    std::filesystem::create_directory(other);
    w.addNameItem("Ann");
    w.chooseName("Ann");
    w.field(1).text = "not part of the copy";
    w.colors.back = 0x00FF00;

    // The ending is added to the file name only: the file becomes Copy.lst while the window shows
    // "Copy" as it was typed.
    EXPECT_TRUE(saveListAs(w, ctx, other, "Copy"));
    EXPECT_EQ(readBytes(other + "/Copy.lst"), stored);
    EXPECT_FALSE(testing::exists(other + "/Copy"));
    EXPECT_EQ(w.listName(), "Copy");
    EXPECT_EQ(dirDat(), "\"" + other + "/\"\r\n");
    EXPECT_EQ(readBytes(d + "Friends.lst"), stored);
    // The window is otherwise unchanged, and the later commands find the ".lst" file.
    EXPECT_EQ(w.nameText(), "Ann");
    EXPECT_EQ(w.field(1).text, "not part of the copy");
    // This lookup combines the new folder in dir.dat with the shown name "Copy", so it works only
    // if Save As has updated both and the ending is added again.
    EXPECT_TRUE(loadCurrentList(ctx, w).complete());
}

TEST_F(FileCommands, SaveAsOntoTheCurrentFileRewritesItUnchanged) {
    ListData list = withDefaultLook();
    list.slot(5).name = "Ann";
    // A comma inside a quoted item and a color kept as text are both easy to change when a list is
    // read and written again. Source and target are one file here, so the list has to be read
    // fully before it is written.
    list.slot(5).setAlias(2, "a, with a comma");
    list.colors.BackColor = StoredValue::ofText("255");
    put(list);
    const std::string stored = readBytes(d + "Friends.lst");
    EXPECT_TRUE(saveListAs(w, ctx, folder, "Friends.lst"));
    EXPECT_EQ(readBytes(d + "Friends.lst"), stored);
}

TEST_F(FileCommands, SaveAsAfterNewWritesTheDefaultLook) {
    newList(w, ctx);
    ASSERT_TRUE(saveListAs(w, ctx, folder, "Fresh"));
    // A second directory with its own New and Save provides the expected bytes, so nothing from
    // the first one can influence them.
    TempDir other;
    const FileContext otherCtx(other.str());
    MainWindowState fresh;
    newList(fresh, otherCtx);
    saveCurrentList(fresh, otherCtx);
    EXPECT_EQ(readBytes(d + "Fresh.lst"), readBytes(other / "List.lst"));

    // The copy opens with the default look.
    MainWindowState opened;
    ASSERT_EQ(openList(opened, ctx, folder, "Fresh.lst"), OpenOutcome::Opened);
    EXPECT_EQ(opened.colors, defaultColors());
    // Field 4 is the one with its own width, 1214.118, which has to survive the way through the
    // file.
    EXPECT_EQ(opened.field(4).textboxWidth, 1214.118f);
}

TEST_F(FileCommands, SaveAsWithoutDirDatTakesTheWindowsLook) {
    // No dir.dat has been written in this test, so there is no stored list to copy and the look
    // has to come from the window.
    w.setListName("Typed");
    w.colors.back = 0x00ABCDEF;
    w.field(7).caption = "Notes";
    ASSERT_TRUE(saveListAs(w, ctx, folder, "Copy.lst"));
    const ListData copy = read(d + "Copy.lst");
    EXPECT_EQ(copy.colors.BackColor, StoredValue::real(0x00ABCDEF));
    EXPECT_EQ(copy.layout(7).fieldName, "Notes");
    EXPECT_EQ(copy.layout(1).labelWidth, StoredValue::real(854.379));
    EXPECT_EQ(dirDat(), "\"" + d + "\"\r\n");
    EXPECT_EQ(w.listName(), "Copy.lst");
}

TEST_F(FileCommands, SaveAsThatCannotWriteLeavesEverythingAsItWas) {
    ListData list = withDefaultLook();
    put(list);
    const std::string before = dirDat();
    // The target folder can be entered but not written to, and no Copy.lst exists in it that could
    // be overwritten in place.
    const std::string locked = dir / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    SaveAttempts sys(locked + "/Copy.lst");
    EXPECT_FALSE(saveListAs(w, FileContext(dir.str(), sys), locked, "Copy"));
    ::chmod(locked.c_str(), 0755);
    // Two attempts at the copy. The reading of Friends.lst is not counted, as the object watches
    // another file name.
    EXPECT_EQ(sys.opens, 2);
    // dir.dat and the shown name still point to the old list, so both may change only once the
    // copy is written.
    EXPECT_EQ(dirDat(), before);
    EXPECT_EQ(w.listName(), "Friends.lst");
    EXPECT_EQ(w.status, couldNotSave(locked + "/Copy.lst", EACCES));
    EXPECT_FALSE(testing::exists(locked + "/Copy.lst"));
}

// ---- Selecting a name ----

TEST_F(FileCommands, SelectingShowsTheLastSlotsFieldsAndEverySlotsAliases) {
    ListData list = withDefaultLook();
    list.slot(3).name = "Ann";
    list.slot(7).name = "Ann";
    // Names are compared exactly: neither another case nor a trailing space makes this slot or the
    // next one an Ann.
    list.slot(5).name = "ann";
    list.slot(6).name = "Ann ";
    for (int k = 1; k <= 9; ++k) {
        list.slot(3).setField(k, "three" + std::to_string(k));
        list.slot(7).setField(k, "seven" + std::to_string(k));
        list.slot(5).setField(k, "lower");
        list.slot(6).setField(k, "space");
    }
    list.slot(3).setAlias(1, "a1");
    list.slot(3).setAlias(2, "a2");
    list.slot(3).setAlias(5, "a5");
    // 100 is the highest alias number of a slot, so the search has to run to the end and not stop
    // at the first empty alias.
    list.slot(7).setAlias(100, "b100");
    list.slot(5).setAlias(1, "not mine");
    list.slot(6).setAlias(1, "nor mine");
    put(list);
    w.addNameItem("Ann");
    w.chooseName("Ann");
    w.setAliasText("typed");

    selectName(w, ctx);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(w.field(k).text, "seven" + std::to_string(k));
    // The aliases of both Anns are gathered in slot order with the gaps left out. The fields come
    // from one slot only, where the later slot 7 replaces slot 3.
    EXPECT_EQ(w.aliasItems(), (std::vector<std::string>{"a1", "a2", "a5", "b100"}));
    EXPECT_EQ(w.aliasText(), "");
    EXPECT_EQ(flagsOf(w), (Flags{true, true, false}));

    for (const char* other : {"ann", "Ann "}) {
        w.chooseName(other);
        selectName(w, ctx);
        EXPECT_EQ(w.field(1).text, std::string(other) == "ann" ? "lower" : "space");
        // One alias each time shows that those of the previous choice were removed first.
        EXPECT_EQ(w.aliasItems().size(), 1u) << other;
    }
}

TEST_F(FileCommands, SelectingANameNoSlotHoldsKeepsTheFields) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    put(list);
    w.addNameItem("Gone");
    w.chooseName("Gone");
    w.field(4).text = "kept";
    w.addAliasItem("old");
    w.setAliasText("old");
    // The list is read whole but no slot matches. The aliases are cleared regardless, while the
    // fields change only when a slot is found.
    selectName(w, ctx);
    EXPECT_EQ(w.field(4).text, "kept");
    EXPECT_TRUE(w.aliasItems().empty());
    EXPECT_EQ(w.aliasText(), "");
    EXPECT_EQ(flagsOf(w), (Flags{true, true, false}));
}

TEST_F(FileCommands, SelectingReadsTheFileOfTheTypedListName) {
    // Both files have an Ann, in different slots and with different texts, so the field shown
    // tells which file was read.
    ListData a = withDefaultLook(), b = withDefaultLook();
    a.slot(1).name = "Ann";
    a.slot(1).setField(1, "from A");
    b.slot(9).name = "Ann";
    b.slot(9).setField(1, "from B");
    b.slot(9).setAlias(1, "bee");
    put(a, "A.lst");
    put(b, "B.lst");
    w.setListName("B"); // typed without ".lst"
    w.chooseName("Ann");
    selectName(w, ctx);
    EXPECT_EQ(w.field(1).text, "from B");
    EXPECT_EQ(w.aliasItems(), std::vector<std::string>{"bee"});
}

TEST_F(FileCommands, ASelectionThatCannotReadChangesOnlyTheStatusLine) {
    ListData list = withDefaultLook();
    list.slot(1).name = "Ann";
    list.slot(1).setField(1, "stored");
    put(list);
    // The cut below searches backwards from three bytes before the end, which skips the final line
    // end and finds the one closing the ninth layout record. Adding 2 keeps that line end, so only
    // the color line is dropped.
    const std::string full = encodeList(list);
    // Without its colors record.
    writeBytes(d + "Short.lst", full.substr(0, full.rfind("\r\n", full.size() - 3) + 2));

    w.addNameItem("Ann");
    w.chooseName("Ann");
    w.field(1).text = "typed";
    w.addAliasItem("a");
    w.chooseAlias("a");
    w.setEnabled(Control::menuAddAlias, false); // buttonenable must not run
    // An earlier message that equals none of the expected ones, so each case has to replace it.
    w.status = couldNotSave("somewhere", EIO);
    const MainWindowState shown = w;

    struct Case {
        const char* what;
        std::function<void()> arrange;
        Outcome line;
    };
    // The order matters: restoring w does not bring back a removed dir.dat, and the first two
    // cases need it to find their folder, so the case that deletes it comes last.
    const Case cases[] = {
        {"missing list file", [&] { w.setListName("Nobody"); },
         couldNotRead(d + "Nobody.lst", ENOENT)},
        {"list cut short", [&] { w.setListName("Short.lst"); },
         couldNotRead(d + "Short.lst", FaultKind::EndsEarly)},
        {"no dir.dat", [&] { std::filesystem::remove(dir / "dir.dat"); },
         couldNotRead(dir / "Friends.lst", FaultKind::NoWorkDirFile)},
    };
    for (const Case& c : cases) {
        w = shown;
        c.arrange();
        // Copied after the arrangement, because that may change the list name, which is not the
        // selection's doing.
        MainWindowState before = w;
        selectName(w, ctx);
        before.status = c.line;
        EXPECT_EQ(w, before) << c.what;
    }
}

} // namespace
} // namespace quorlyn
