// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aliascommands.h"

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

// Picks the call that the switch in Cases makes. Only Rename reads newAlias, so the Add and Delete
// rows leave that field empty.
enum class Command { Add, Delete, Rename };

// A list is some 350 KB; the cases build theirs on the heap, one at a time.
using Edit = std::function<void(ListData&)>;

// Builds the status expected when an Add finds no free alias slot: the typed name goes in detail
// and the number of taken slots in count, as in aliasesFull("Ann", 100).
Outcome aliasesFull(std::string name, int count) {
    Outcome o = Outcome::about(Happened::AliasesFull);
    o.detail = std::move(name);
    o.count = count;
    return o;
}

// One row of kAliasCases. The rows are filled by position, so a field that is moved or inserted
// here shifts the values in all of them. before builds the list the command starts from, and
// change is applied to a copy of that list to get the file expected afterwards.
struct AliasCase {
    const char* title;
    Edit before;
    std::string name, alias; // typed into cmbName and cmbAlias
    Command command;
    std::string newAlias; // typed into txtRename
    Edit change;          // what the command does to the file
    // What the alias box must list after the command, in slot order and without the free slots:
    // {"a1", "", "a3"} would show as a1, a3.
    Items aliasItems;
    // The text left in the alias box. It also decides which flags Cases expects, because the alias
    // commands are on only while this text is not empty.
    std::string aliasText;
    Outcome status = {}; // the status line after it
};

// Both ends are included: numbered("a", 1, 100) gives the hundred items a1 to a100, and a from
// above to gives an empty list.
Items numbered(const char* prefix, int from, int to) {
    Items items;
    for (int i = from; i <= to; ++i)
        items.push_back(prefix + std::to_string(i));
    return items;
}

// Takes a by value and appends to that copy, so the caller's list is left alone. Order and
// duplicates are kept.
Items concat(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For rows whose command must not alter the list: after stays equal to before, so expectFile then
// demands an unchanged file.
const Edit kNothing = [](ListData&) {};

// Takes up every alias slot of one name, counting from 1. The rows compare the result with
// numbered("a", 1, 100), so they hold only while kAliasCount is 100.
void fillAliases(NameSlot& slot, const char* prefix) {
    for (int j = 1; j <= kAliasCount; ++j)
        slot.setAlias(j, prefix + std::to_string(j));
}

const AliasCase kAliasCases[] = {
    {"Add takes the lowest free alias slot",
     [](ListData& d) {
         d.slot(1).name = "Ann";
         // The "" leaves slot 2 free between two taken ones. An Add that appended after the last
         // alias would use slot 4 and fail the row.
         giveAliases(d.slot(1), {"a1", "", "a3"});
     },
     "Ann",
     "new",
     Command::Add,
     "",
     [](ListData& d) { d.slot(1).setAlias(2, "new"); },
     {"a1", "new", "a3"},
     ""},
    {"Add to a name whose 100 alias slots are taken adds nothing",
     [](ListData& d) {
         d.slot(1).name = "Ann";
         fillAliases(d.slot(1), "a");
     },
     "Ann", "new", Command::Add, "", kNothing, numbered("a", 1, 100), "", aliasesFull("Ann", 100)},
    {"Add goes to the next slot of the name when the first is full",
     [](ListData& d) {
         // Ann stands in slots 4 and 9 with Bob between them, and Bob has a free alias slot of his
         // own. With slot 4 full, the new alias must pass over slot 6 and land in slot 9, alias 2.
         d.slot(4).name = d.slot(9).name = "Ann";
         d.slot(6).name = "Bob";
         fillAliases(d.slot(4), "a");
         giveAliases(d.slot(6), {"", "b2"});
         giveAliases(d.slot(9), {"n1", "", "n3"});
     },
     "Ann", "new", Command::Add, "", [](ListData& d) { d.slot(9).setAlias(2, "new"); },
     concat(numbered("a", 1, 100), {"n1", "new", "n3"}), ""},
    {"Add to a name no slot holds adds nothing",
     [](ListData& d) {
         // The list holds Ann and the row types Anne, so matching on the first letters alone would
         // wrongly find this slot.
         d.slot(1).name = "Ann";
         giveAliases(d.slot(1), {"a1"});
     },
     "Anne",
     "new",
     Command::Add,
     "",
     kNothing,
     {},
     ""},
    {"Delete frees every slot of the alias under the name",
     [](ListData& d) {
         d.slot(1).name = d.slot(3).name = "Ann";
         // x stands twice in slot 1 and once in slot 3, so a Delete that stopped at the first
         // match, or at the first slot of the name, would leave a copy behind.
         giveAliases(d.slot(1), {"x", "a2", "x"});
         giveAliases(d.slot(3), {"a1", "x"});
     },
     "Ann",
     "x",
     Command::Delete,
     "",
     [](ListData& d) {
         // Freed slots are emptied where they are and nothing moves up: a2 stays alias 2 of slot
         // 1. The box then lists a2 before a1 because it follows slot order, not the alphabet.
         d.slot(1).setAlias(1, "");
         d.slot(1).setAlias(3, "");
         d.slot(3).setAlias(2, "");
     },
     {"a2", "a1"},
     ""},
    {"Delete leaves the same alias under another name",
     [](ListData& d) {
         d.slot(1).name = "Ann";
         d.slot(2).name = "Bob";
         giveAliases(d.slot(1), {"shared", "a2"});
         giveAliases(d.slot(2), {"shared"});
     },
     "Bob",
     "shared",
     Command::Delete,
     "",
     [](ListData& d) { d.slot(2).setAlias(1, ""); },
     {},
     ""},
    {"Rename leaves the same alias under another name",
     [](ListData& d) {
         d.slot(1).name = "Ann";
         d.slot(2).name = "Bob";
         giveAliases(d.slot(1), {"shared", "a2", "shared"});
         giveAliases(d.slot(2), {"shared"});
     },
     "Ann",
     "shared",
     Command::Rename,
     "mine",
     [](ListData& d) {
         // Both copies under Ann change, while Bob's alias of the same text stays as it is.
         d.slot(1).setAlias(1, "mine");
         d.slot(1).setAlias(3, "mine");
     },
     {"mine", "a2", "mine"},
     "mine"},
    {"Rename to \"\" frees the alias slots",
     [](ListData& d) {
         d.slot(1).name = "Ann";
         giveAliases(d.slot(1), {"a1", "a2", "a3"});
     },
     "Ann",
     "a2",
     Command::Rename,
     "",
     [](ListData& d) { d.slot(1).setAlias(2, ""); },
     {"a1", "a3"},
     ""},
    {"Rename of an alias the name does not have still shows the new alias",
     [](ListData& d) {
         // No alias of Ann matches b1, so the file stays the same, yet the call still returns
         // Renamed and the box text becomes the new alias. Bob's b1 would be changed if the name
         // were ignored.
         d.slot(1).name = "Ann";
         d.slot(2).name = "Bob";
         giveAliases(d.slot(1), {"a1"});
         giveAliases(d.slot(2), {"b1"});
     },
     "Ann",
     "b1",
     Command::Rename,
     "new",
     kNothing,
     {"a1"},
     "new"},
};

class AliasCommands : public ::testing::Test, public testing::CommandWindow {};

TEST_F(AliasCommands, Cases) {
    for (const AliasCase& c : kAliasCases) {
        SCOPED_TRACE(c.title);
        testing::CommandWindow t; // a fresh directory and window per case
        auto before = std::make_unique<ListData>();
        c.before(*before);
        // Copying before and changing only the copy means the file check covers the whole list,
        // including the slots the command has no business with.
        auto after = std::make_unique<ListData>(*before);
        c.change(*after);
        t.show(*before, c.name, c.alias);
        // Neither this item nor the field text below comes from the list, so a command that
        // refilled the name box or the field boxes would lose them.
        t.w.addNameItem("shown");
        t.w.field(1).text = "typed, not saved";

        switch (c.command) {
        case Command::Add:
            addAlias(t.w, t.ctx);
            break;
        case Command::Delete:
            deleteAlias(t.w, t.ctx);
            break;
        case Command::Rename:
            EXPECT_EQ(renameAlias(t.w, t.ctx, c.newAlias), RenameOutcome::Renamed);
            break;
        }

        t.expectFile(*after);
        EXPECT_EQ(t.w.aliasItems(), c.aliasItems);
        EXPECT_EQ(t.w.aliasText(), c.aliasText);
        // The name box and the field boxes are not touched.
        EXPECT_EQ(t.w.nameItems(), Items{"shown"});
        EXPECT_EQ(t.w.nameText(), c.name);
        EXPECT_EQ(t.w.field(1).text, "typed, not saved");
        t.expectFlags(true, !c.aliasText.empty());
        // Passing the status through failureOf lets rows with a successful command keep the
        // default status, although an Add that worked leaves Outcome::done there.
        EXPECT_EQ(failureOf(t.w.status), c.status);
    }
}

TEST_F(AliasCommands, DeleteThenAddReusesTheFreedSlot) {
    auto list = std::make_unique<ListData>(listOf({"Ann"}));
    giveAliases(list->slot(1), {"a1", "a2", "a3"});
    show(*list, "Ann", "a2");
    deleteAlias(w, ctx);
    EXPECT_EQ(w.aliasItems(), (Items{"a1", "a3"}));

    // Delete emptied the alias text, so the next Add needs a new one. The list in memory skips the
    // deleted state, because slot 2 is filled again before the file is compared.
    w.setAliasText("new");
    addAlias(w, ctx);
    list->slot(1).setAlias(2, "new");
    expectFile(*list);
    EXPECT_EQ(w.aliasItems(), (Items{"a1", "new", "a3"}));
}

TEST_F(AliasCommands, ADuplicateIsStoredTwiceAndDeleteFreesBoth) {
    auto list = std::make_unique<ListData>(listOf({"Ann"}));
    giveAliases(list->slot(1), {"a1", "dup"});
    show(*list, "Ann", "dup");
    addAlias(w, ctx);
    EXPECT_EQ(w.aliasItems(), (Items{"a1", "dup", "dup"}));
    // The count is the number of places that now hold the alias: slots 2 and 3, so 2.
    EXPECT_EQ(w.status, Outcome::nowTwice(ListStepKind::AddAlias, "dup", 2));
    list->slot(1).setAlias(3, "dup");
    expectFile(*list);

    w.chooseAlias("dup");
    deleteAlias(w, ctx);
    list->slot(1).setAlias(2, "");
    list->slot(1).setAlias(3, "");
    expectFile(*list);
    EXPECT_EQ(w.aliasItems(), Items{"a1"});
}

// An alias held under another name is a duplicate too; one only a free slot holds is not.
TEST_F(AliasCommands, AnAliasUnderAnotherNameIsToldAsTwice) {
    // Slot 3 has no name, so it is free even though an alias is still stored in it. Adding "as"
    // makes two with Bob's copy, while adding "free" counts only the new one and ends as a plain
    // success.
    auto list = std::make_unique<ListData>(listOf({"Ann", "Bob", ""}));
    giveAliases(list->slot(2), {"as"});
    giveAliases(list->slot(3), {"free"});
    show(*list, "Ann", "as");
    addAlias(w, ctx);
    EXPECT_EQ(w.status, Outcome::nowTwice(ListStepKind::AddAlias, "as", 2));
    w.setAliasText("free");
    addAlias(w, ctx);
    EXPECT_EQ(w.status, Outcome::done(ListStepKind::AddAlias));
}

TEST_F(AliasCommands, RenameFindsTheListShownWithoutItsExtension) {
    listName = "Friends";
    auto list = std::make_unique<ListData>(listOf({"Ann"}));
    giveAliases(list->slot(1), {"a1"});
    show(*list, "Ann", "a1");
    EXPECT_EQ(renameAlias(w, ctx, "b1"), RenameOutcome::Renamed);
    list->slot(1).setAlias(1, "b1");
    expectFile(*list);
}

// An empty name or alias would match every free slot.
TEST_F(AliasCommands, RenameWithAnEmptyNameOrAliasChangesNothing) {
    // Ann has one alias in her 100 slots, so an empty alias taken literally would write "everyone"
    // into the other 99. The unnamed slot 2 would do the same for an empty name.
    auto list = std::make_unique<ListData>(listOf({"Ann", ""}));
    giveAliases(list->slot(1), {"a1"});
    const char* const texts[][2] = {{"", "a1"}, {"Ann", ""}, {"", ""}};
    for (const auto& t : texts) {
        SCOPED_TRACE(std::string(t[0]) + "/" + t[1]);
        show(*list, t[0], t[1]);
        const std::string bytes = readBytes(file());
        // The whole window is compared, status line included: NothingToRename is told by the
        // return value alone.
        const MainWindowState before = w;
        EXPECT_EQ(renameAlias(w, ctx, "everyone"), RenameOutcome::NothingToRename);
        EXPECT_EQ(readBytes(file()), bytes);
        EXPECT_EQ(w, before);
    }
}

TEST_F(AliasCommands, AFailedReadChangesOnlyTheStatusLine) {
    const std::function<void(MainWindowState&, const FileContext&)> commands[] = {
        [](MainWindowState& w, const FileContext& ctx) { addAlias(w, ctx); },
        [](MainWindowState& w, const FileContext& ctx) { deleteAlias(w, ctx); },
        [](MainWindowState& w, const FileContext& ctx) {
            EXPECT_EQ(renameAlias(w, ctx, "b1"), RenameOutcome::ReadFailed);
        }};
    for (bool missingDirDat : {true, false}) {
        for (const auto& command : commands) {
            SCOPED_TRACE(missingDirDat ? "no dir.dat" : "a list that ends early");
            testing::CommandWindow t;
            auto list = std::make_unique<ListData>(listOf({"Ann"}));
            giveAliases(list->slot(1), {"a1"});
            t.show(*list, "Ann", "a1");
            t.w.addAliasItem("a1");
            // An older, different failure is put on the status line so that the test can tell a
            // newly written message from one left standing.
            t.w.status = couldNotSave("/earlier.lst", EIO);
            if (missingDirDat)
                std::filesystem::remove(t.dir / "dir.dat");
            else
                testing::writeBytes(t.file(), readBytes(t.file()).substr(0, 5000));
            // Read after the damage is done, so the comparison shows what the command did to the
            // file and not what the setup did.
            const std::string bytes = readBytes(t.file());
            MainWindowState before = t.w;
            command(t.w, t.ctx);
            // Without dir.dat the folder of the list is unknown, so the message goes by the list
            // name under the program's own directory. With it, the message names the list file
            // itself.
            before.status = missingDirDat
                                ? couldNotRead(t.dir / t.listName, FaultKind::NoWorkDirFile)
                                : couldNotRead(t.file(), FaultKind::EndsEarly);
            EXPECT_EQ(t.w, before);
            EXPECT_EQ(readBytes(t.file()), bytes);
        }
    }
}

TEST_F(AliasCommands, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    auto list = std::make_unique<ListData>(listOf({"Ann"}));
    giveAliases(list->slot(1), {"a1"});
    show(*list, "Ann", "a2");
    // Comes after show, which needs to put the list on disk first. From here on reading works and
    // saving ends in EACCES.
    writeProtect();
    const Outcome why = couldNotSave(file(), EACCES);

    // Add and Delete leave the alias box as it was when the write fails.
    addAlias(w, ctx);
    expectFile(*list);
    EXPECT_EQ(w.aliasItems(), Items{});
    EXPECT_EQ(w.aliasText(), "a2");
    EXPECT_EQ(w.status, why);

    w.addAliasItem("a1");
    w.chooseAlias("a1");
    deleteAlias(w, ctx);
    expectFile(*list);
    EXPECT_EQ(w.aliasItems(), Items{"a1"});
    EXPECT_EQ(w.aliasText(), "a1");
    EXPECT_EQ(w.status, why);

    // Rename writes first: the window stays as it was but for the status line.
    w.chooseAlias("a1");
    // The failed Delete left this same message, so it is cleared first. Otherwise a Rename that
    // reported nothing would pass.
    w.status = {};
    MainWindowState want = w;
    want.status = why;
    EXPECT_EQ(renameAlias(w, ctx, "b1"), RenameOutcome::WriteFailed);
    EXPECT_EQ(w, want);
    expectFile(*list);
}

} // namespace
} // namespace quorlyn
