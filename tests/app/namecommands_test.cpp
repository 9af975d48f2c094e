// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/namecommands.h"

#include "listfixture.h"
#include "support/outcomes.h"

#include <functional>
#include <memory>

namespace quorlyn {
namespace {

using testing::giveAliases;
using testing::Items;
using testing::listOf;
using testing::readBytes;

// The expected status of an Add that finds no free slot: it carries the number of slots as its
// count. The default status in the other rows stands for no failure.
Outcome listFull() {
    Outcome o = Outcome::about(Happened::ListFull);
    o.count = kSlotCount;
    return o;
}

enum class Command { Add, Delete, Rename };

// A list is some 350 KB; the cases build theirs on the heap, one at a time.
using Edit = std::function<void(ListData&)>;

// One row of the table run by Cases. The list on disk before the command is names plus extra. The
// list expected afterwards is a copy of that with change applied, so whatever change leaves alone
// must come back from the file unaltered.
struct NameCase {
    const char* title;
    Items names;      // slots 1.. in order, "" free
    Edit extra;       // aliases and fields, or nothing
    std::string name; // typed into cmbName
    Command command;
    std::string newName; // typed into txtRename
    Edit change;         // what the command does to the file
    Items nameItems;
    std::string nameText;
    Items aliasItems;    // a rename leaves the box as it was: {"shown"}
    Outcome status = {}; // the status line after it
};

// Builds prefix1 to prefixN in slot order: numbered("N", 3) gives N1, N2, N3.
Items numbered(const char* prefix, int count) {
    Items items;
    for (int i = 1; i <= count; ++i)
        items.push_back(prefix + std::to_string(i));
    return items;
}

// A callable that does nothing, not an empty std::function: Cases calls extra and change without
// testing them, and calling an empty one would throw.
const Edit kNothing = [](ListData&) {};

const NameCase kNameCases[] = {
    {"Add takes the lowest free slot",
     {"Ann", "Bob", "", "Dee"},
     kNothing,
     "Cy",
     Command::Add,
     "",
     [](ListData& d) { d.slot(3).name = "Cy"; },
     {"Ann", "Bob", "Cy", "Dee"},
     "",
     {}},
    {"Add lists every alias of the list, free slots included",
     {"Ann", "", "Bob"},
     [](ListData& d) {
         // The middle alias is blank and must not appear among the expected alias items, which go
         // from a1 straight to a3.
         giveAliases(d.slot(1), {"a1", "", "a3"});
         giveAliases(d.slot(3), {"b1"});
         // Slot 5 has no name, yet its alias is expected in the box, last because the items follow
         // slot order.
         d.slot(5).setAlias(7, "left in a free slot");
     },
     "Cy",
     Command::Add,
     "",
     [](ListData& d) { d.slot(2).name = "Cy"; },
     {"Ann", "Cy", "Bob"},
     "",
     {"a1", "a3", "b1", "left in a free slot"}},
    // A rename to "" leaves aliases and fields in the slot until Add takes it.
    {"Add into a slot freed by a rename clears what it held",
     {"", "Bob"},
     [](ListData& d) {
         // Slot 1 has no name but still holds two aliases and a field. Being the lowest free slot,
         // it is the one Add takes.
         giveAliases(d.slot(1), {"old1", "old2"});
         d.slot(1).setField(9, "old field");
     },
     "Cy",
     Command::Add,
     "",
     [](ListData& d) {
         // The slot is cleared before the name is set. In the other order clear() would wipe the
         // new name, and without it old1, old2 and field 9 would be expected to survive under Cy.
         d.slot(1).clear();
         d.slot(1).name = "Cy";
     },
     {"Cy", "Bob"},
     "",
     {}},
    {"Add on a full list takes nothing and still refills",
     {},
     [](ListData& d) {
         // Every slot gets a name, so none is free. The expected boxes are spelled out with 100
         // entries, so this row holds only while kSlotCount is 100.
         for (int n = 1; n <= kSlotCount; ++n) {
             d.slot(n).name = "N" + std::to_string(n);
             d.slot(n).setAlias(100, "a" + std::to_string(n));
         }
     },
     "Cy",
     Command::Add,
     "",
     kNothing,
     numbered("N", 100),
     "",
     numbered("a", 100),
     listFull()},
    {"Delete frees every slot of the name in place",
     {"Ann", "Bob", "Ann", "Cy"},
     [](ListData& d) {
         // Each slot has an alias of its own, so the box shows whose went: a1 and a3 go with the
         // two Anns, b1 and c1 remain.
         giveAliases(d.slot(1), {"a1"});
         giveAliases(d.slot(2), {"b1"});
         giveAliases(d.slot(3), {"a3"});
         giveAliases(d.slot(4), {"c1"});
         d.slot(3).setField(2, "40");
     },
     "Ann",
     Command::Delete,
     "",
     [](ListData& d) {
         // Slots 1 and 3 become empty while Bob stays in 2 and Cy in 4. The name box skips the
         // gaps, the file keeps them.
         d.slot(1).clear();
         d.slot(3).clear();
     },
     {"Bob", "Cy"},
     "",
     {"b1", "c1"}},
    {"Delete keeps later slots where they are",
     {"Ann", "Bob", "Cy"},
     kNothing,
     "Bob",
     Command::Delete,
     "",
     [](ListData& d) { d.slot(2).name = ""; },
     {"Ann", "Cy"},
     "",
     {}},
    {"Delete of a name no slot holds changes no slot",
     {"Ann", "Bob"},
     kNothing,
     "ann",
     Command::Delete,
     "",
     kNothing,
     {"Ann", "Bob"},
     "",
     {}},
    {"Rename keeps aliases and fields with the slot",
     {"Ann", "Bob", "Ann"},
     [](ListData& d) {
         // Both slots named Ann are renamed. The alias sits in one and the field in the other, so
         // the row covers what is kept in each.
         giveAliases(d.slot(1), {"a1"});
         d.slot(3).setField(1, "Annie");
     },
     "Ann",
     Command::Rename,
     "Anne",
     [](ListData& d) { d.slot(1).name = d.slot(3).name = "Anne"; },
     {"Anne", "Bob", "Anne"},
     "Anne",
     {"shown"}},
    {"Rename to a name another slot holds",
     {"Ann", "Bob"},
     kNothing,
     "Ann",
     Command::Rename,
     "Bob",
     [](ListData& d) { d.slot(1).name = "Bob"; },
     {"Bob", "Bob"},
     "Bob",
     {"shown"}},
    {"Rename to \"\" frees the slot and keeps what it held",
     {"Ann", "Bob"},
     [](ListData& d) {
         // Unlike Delete, this expects no clear(): the alias and field 5 must still be in the file
         // under the blank name.
         giveAliases(d.slot(1), {"a1"});
         d.slot(1).setField(5, "ann@example.org");
     },
     "Ann",
     Command::Rename,
     "",
     [](ListData& d) { d.slot(1).name = ""; },
     {"Bob"},
     "",
     {"shown"}},
    {"Rename of a name no slot holds still shows the new name",
     {"Ann"},
     kNothing,
     "Bob",
     Command::Rename,
     "Cy",
     kNothing,
     {"Ann"},
     "Cy",
     {"shown"}},
};

// Inheriting the window lets the tests use w, ctx and file() directly. Tests that loop over rows
// build a local window for each pass instead, so nothing carries over from one row to the next.
class NameCommands : public ::testing::Test, public testing::CommandWindow {};

TEST_F(NameCommands, Cases) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.title);
        testing::CommandWindow t; // a fresh directory and window per case
        auto before = std::make_unique<ListData>();
        // Slots count from 1 and the vector from 0, so names[0] goes to slot 1.
        for (int n = 1; n <= static_cast<int>(c.names.size()); ++n)
            before->slot(n).name = c.names[n - 1];
        c.extra(*before);
        // Copied after extra has run, so that change starts from the aliases and fields the row
        // set up.
        auto after = std::make_unique<ListData>(*before);
        c.change(*after);
        t.show(*before, c.name);
        // A marker that is in no list. If it is still there afterwards the command left the alias
        // box alone; if it is gone the box was refilled from the list.
        t.w.addAliasItem("shown");
        t.w.field(1).text = "typed, not saved";

        switch (c.command) {
        case Command::Add:
            addName(t.w, t.ctx);
            break;
        case Command::Delete:
            deleteName(t.w, t.ctx);
            break;
        case Command::Rename:
            // Renamed is expected for each rename row, also for the one where no slot holds the
            // name and the file stays the same.
            EXPECT_EQ(renameName(t.w, t.ctx, c.newName), RenameOutcome::Renamed);
            break;
        }

        t.expectFile(*after);
        EXPECT_EQ(t.w.nameItems(), c.nameItems);
        EXPECT_EQ(t.w.nameText(), c.nameText);
        EXPECT_EQ(t.w.aliasItems(), c.aliasItems);
        EXPECT_EQ(t.w.aliasText(), "");
        // Add Name empties the field boxes; Delete and Rename leave them.
        EXPECT_EQ(t.w.field(1).text, c.command == Command::Add ? "" : "typed, not saved");
        // The first flag follows the name box, so it is true only after a rename to a name that is
        // not blank. The alias text is empty in each row, hence false.
        t.expectFlags(!c.nameText.empty(), false);
        // An Add that succeeds leaves a status of its own, not a default one, so the rows compare
        // only what failureOf makes of it.
        EXPECT_EQ(failureOf(t.w.status), c.status);
    }
}

TEST_F(NameCommands, ADuplicateTakesASecondSlotAndDeleteFreesBoth) {
    show(listOf({"Ann", "Bob"}), "Ann");
    addName(w, ctx);
    ListData want = listOf({"Ann", "Bob", "Ann"});
    expectFile(want);
    EXPECT_EQ(w.nameItems(), (Items{"Ann", "Bob", "Ann"}));
    EXPECT_EQ(w.status, Outcome::nowTwice(ListStepKind::AddName, "Ann", 2));
    // Add emptied the name box, so the name has to be typed again.
    w.setNameText("Ann");
    addName(w, ctx);
    // The count is the number of slots that hold the name after the Add: Ann is now in slots 1, 3
    // and 4.
    EXPECT_EQ(w.status, Outcome::nowTwice(ListStepKind::AddName, "Ann", 3));

    w.chooseName("Ann");
    w.buttonenable();
    deleteName(w, ctx);
    // All three slots named Ann are freed, and Bob keeps slot 2.
    expectFile(listOf({"", "Bob"}));
    EXPECT_EQ(w.nameItems(), (Items{"Bob"}));
    // A name like another but not the same is no duplicate of it here.
    w.setNameText("ann");
    addName(w, ctx);
    EXPECT_EQ(w.status, Outcome::done(ListStepKind::AddName));
}

TEST_F(NameCommands, TheCommandStatesFollowTheEmptiedNameBox) {
    show(listOf({"Ann"}), "Ann", "ann99");
    // Both flags are checked as set first, so that the later false values can only come from the
    // Add.
    expectFlags(true, true);
    addName(w, ctx);
    expectFlags(false, false); // both texts emptied through their Change
}

TEST_F(NameCommands, RenameFindsTheListShownWithoutItsExtension) {
    listName = "Friends";
    show(listOf({"Ann"}), "Ann");
    EXPECT_EQ(renameName(w, ctx, "Anne"), RenameOutcome::Renamed);
    expectFile(listOf({"Anne"}));
    EXPECT_FALSE(testing::exists(dir / "Friends")); // no second file beside the list
}

// A free slot is one whose name is "", so a search for the blank current name would match slot 2
// and turn it into Everyone. The command must stop before that, leaving file, window and status
// line untouched.
TEST_F(NameCommands, RenameWithNoCurrentNameLeavesTheFreeSlotsAlone) {
    show(listOf({"Ann", ""}), "");
    const std::string bytes = readBytes(file());
    const MainWindowState before = w;
    EXPECT_EQ(renameName(w, ctx, "Everyone"), RenameOutcome::NothingToRename);
    EXPECT_EQ(readBytes(file()), bytes);
    EXPECT_EQ(w, before);
}

// A read that fails changes neither the window nor the file.
TEST_F(NameCommands, AFailedReadChangesOnlyTheStatusLine) {
    struct Failure {
        const char* title;
        // Runs after the list has been written and shown, so each failure starts from a window
        // that was in order.
        std::function<void(testing::CommandWindow&)> spoil;
        Fault fault;                     // why PATH could not be read
        bool inCurrentDirectory = false; // PATH: the list name in the current directory
    };
    const Failure failures[] = {
        {"no dir.dat",
         [](testing::CommandWindow& t) { std::filesystem::remove(t.dir / "dir.dat"); },
         Fault::of(FaultKind::NoWorkDirFile), true},
        {"no list file", [](testing::CommandWindow& t) { t.listName = "Other.lst"; },
         Fault::system(ENOENT)},
        {"a list that ends early",
         [](testing::CommandWindow& t) {
             // Keeping the first half of the bytes leaves a file that opens but ends before the
             // list does.
             const std::string bytes = readBytes(t.file());
             testing::writeBytes(t.file(), bytes.substr(0, bytes.size() / 2));
         },
         Fault::of(FaultKind::EndsEarly)},
    };
    // The three commands share one signature so that each failure can be tried with each of them.
    // Rename's result is checked inside its wrapper, as the wrapper returns nothing.
    const std::function<void(MainWindowState&, const FileContext&)> commands[] = {
        [](MainWindowState& w, const FileContext& ctx) { addName(w, ctx); },
        [](MainWindowState& w, const FileContext& ctx) { deleteName(w, ctx); },
        [](MainWindowState& w, const FileContext& ctx) {
            EXPECT_EQ(renameName(w, ctx, "Anne"), RenameOutcome::ReadFailed);
        }};
    for (const Failure& f : failures) {
        for (const auto& command : commands) {
            SCOPED_TRACE(f.title);
            testing::CommandWindow t;
            t.show(listOf({"Ann"}), "Ann");
            t.w.addNameItem("Ann");
            t.w.field(1).text = "typed";
            // An earlier failure stands in the status line, so the test also shows that the new
            // one replaces it.
            t.w.status = couldNotSave("/earlier.lst", EIO);
            f.spoil(t);
            // Comes after spoil, which may have changed listName, and before the snapshot, so that
            // the new name does not count as a change made by the command.
            t.w.setListName(t.listName);
            // With the list name changed to Other.lst there is no file to compare. The check is
            // then that the failed command did not create one.
            const bool haveFile = testing::exists(t.file());
            const std::string bytes = haveFile ? readBytes(t.file()) : "";
            MainWindowState before = t.w;
            command(t.w, t.ctx);
            const std::string path = f.inCurrentDirectory ? t.dir / t.listName : t.file();
            // Only the status is replaced in the snapshot, so a difference anywhere else in the
            // window state fails the comparison.
            before.status = Outcome::readFailed(path, f.fault);
            EXPECT_EQ(t.w, before);
            if (haveFile)
                EXPECT_EQ(readBytes(t.file()), bytes);
            else
                EXPECT_FALSE(testing::exists(t.file()));
        }
    }
}

// Add and Delete have refreshed the boxes when the write fails; the old file stays whole and
// the status line says why. A later write that succeeds clears it.
TEST_F(NameCommands, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const ListData list = listOf({"Ann", "Bob"});
    show(list, "Cy");
    writeProtect();
    // The window stays as it was, the typed name with it.
    addName(w, ctx);
    expectFile(list);
    // The box held no items before. A refill from the list would have put Ann and Bob in it.
    EXPECT_EQ(w.nameItems(), Items{});
    EXPECT_EQ(w.nameText(), "Cy");
    EXPECT_EQ(w.status, couldNotSave(file(), EACCES));

    w.setNameText("Bob");
    deleteName(w, ctx);
    expectFile(list);
    EXPECT_EQ(w.nameText(), "Bob");
    EXPECT_EQ(w.status, couldNotSave(file(), EACCES));

    ::chmod(file().c_str(), 0644);
    w.setNameText("Bob");
    deleteName(w, ctx);
    // Only Bob's slot is emptied. Cy is not in the file, so nothing of the failed Add was written
    // later.
    expectFile(listOf({"Ann", ""}));
    EXPECT_TRUE(w.status.success());
}

// A rename whose write fails leaves the window as it was, but for the status line.
TEST_F(NameCommands, AFailedRenameWriteLeavesTheWindowAsItWas) {
    const ListData list = listOf({"Ann", "Bob"});
    show(list, "Ann");
    // The box holds the old names, so a refill with Anne would show up in the comparison below.
    w.addNameItem("Ann");
    w.addNameItem("Bob");
    writeProtect();
    MainWindowState want = w;
    want.status = couldNotSave(file(), EACCES);
    want.listSeen = true; // it read the list whole
    EXPECT_EQ(renameName(w, ctx, "Anne"), RenameOutcome::WriteFailed);
    EXPECT_EQ(w, want);
    expectFile(list);
}

} // namespace
} // namespace quorlyn
