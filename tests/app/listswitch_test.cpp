// SPDX-License-Identifier: GPL-3.0-or-later
// The window switches lists in one place: every command that makes another list current sets
// afresh what belongs to a list (its folder, read or still to be made, shown whole), and a
// command that leaves the list shown switches nothing.
#include "app/currentlist.h"
#include "app/filecommands.h"

#include "listfixture.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace quorlyn {
namespace {

using testing::listOf;
using testing::readBytes;
using testing::writeBytes;

// A list whose fifth layout record holds a width that is no number: Open stops there.
ListData withUnusableWidth() {
    ListData list = newListData();
    list.slot(1).name = "Ann";
    list.layout(5).labelWidth = StoredValue::ofText("wide");
    return list;
}

TEST(SwitchList, EachCommandThatMakesAnotherListCurrentSetsWhatBelongsToIt) {
    struct Case {
        const char* what;
        std::function<void(testing::CommandWindow&, const std::string& other)> run;
        bool switches;
        std::optional<std::string> folder; // "other": the second folder; "dir.dat": the first
        bool seen;
        bool toBeMade; // a list typed keeps being one New started
        bool shownWhole;
    };
    const std::string kOther = "other", kDirDat = "dir.dat";
    const Case cases[] = {
        {"New", [](auto& t, auto&) { newList(t.w, t.ctx); }, true, "", false, true, true},
        {"Open", [](auto& t, auto& o) { openList(t.w, t.ctx, o, "Work.lst"); }, true, kOther,
         true, false, true},
        {"Open that stops at a record",
         [](auto& t, auto& o) { openList(t.w, t.ctx, o, "Odd.lst"); }, true, kOther, true, false,
         false},
        {"Open of a list that cannot be read",
         [](auto& t, auto& o) { openList(t.w, t.ctx, o, "Missing.lst"); }, false, kDirDat, true,
         false, false},
        {"Save As", [](auto& t, auto& o) { saveListAs(t.w, t.ctx, o, "Copy.lst"); }, true, kOther,
         true, false, true},
        {"a list name typed", [](auto& t, auto&) { typeListName(t.w, t.ctx, "Work.lst"); }, true,
         kDirDat, false, true, true},
        {"Close", [](auto& t, auto&) { closeList(t.w); }, true, std::nullopt, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::CommandWindow t;
        const std::string other = t.dir / "other";
        std::filesystem::create_directory(other);
        ASSERT_TRUE(saveList(t.ctx, other + "/Work.lst", listOf({"Bob"})));
        ASSERT_TRUE(saveList(t.ctx, other + "/Odd.lst", withUnusableWidth()));
        t.show(listOf({"Ann"}), "Ann");
        // A window that opened its list, New's mark and a stopped Open's left over.
        switchList(t.w, ListSwitch::Opened, t.directory);
        t.w.unsavedNewList = true;
        t.w.notShownWhole = Outcome::about(Happened::UnusableLayoutRecord);
        const std::uint64_t before = t.w.listSerial;

        c.run(t, other);
        EXPECT_EQ(t.w.listSerial != before, c.switches);
        if (!c.switches) continue;
        const std::optional<std::string> folder =
            !c.folder ? c.folder
            : *c.folder == kOther   ? std::optional(other + "/")
            : *c.folder == kDirDat  ? std::optional(t.directory)
                                    : c.folder;
        EXPECT_EQ(t.w.listFolder, folder);
        EXPECT_EQ(t.w.listSeen, c.seen);
        EXPECT_EQ(t.w.unsavedNewList, c.toBeMade);
        EXPECT_EQ(t.w.notShownWhole.none(), c.shownWhole);
    }
}

// Save writes the window's look over the list: not over one whose look Open did not show
// whole. Save As copies it as it was read.
TEST(SwitchList, SaveRefusesAListOpenStoppedAtAndSaveAsCopiesIt) {
    testing::CommandWindow t;
    ASSERT_TRUE(saveList(t.ctx, t.file(), withUnusableWidth()));
    const std::string bytes = readBytes(t.file());
    EXPECT_EQ(openList(t.w, t.ctx, t.directory, t.listName), OpenOutcome::Stopped);
    EXPECT_EQ(t.w.status.what, Happened::UnusableLayoutRecord);
    EXPECT_EQ(t.w.status.count, 11005);

    EXPECT_EQ(saveCurrentList(t.w, t.ctx), SaveOutcome::NotSaved);
    EXPECT_EQ(t.w.status.what, Happened::LayoutRecordNotSaved);
    EXPECT_EQ(t.w.status.count, 11005);
    EXPECT_EQ(t.w.status.path, t.file());
    EXPECT_EQ(readBytes(t.file()), bytes);

    EXPECT_TRUE(saveListAs(t.w, t.ctx, t.dir.str(), "Kept"));
    EXPECT_EQ(readBytes(t.directory + "Kept.lst"), bytes);
}

// A list that ends early goes to another file as far as it was read, never over itself, also
// not through another name of the same file.
TEST(SwitchList, SaveAsOfAListThatEndsEarly) {
    testing::CommandWindow t;
    t.show(listOf({"Ann", "Bob"}), "");
    ASSERT_EQ(openList(t.w, t.ctx, t.directory, t.listName), OpenOutcome::Opened);
    const std::string whole = readBytes(t.file());
    const std::string cut = whole.substr(0, whole.size() / 2);
    writeBytes(t.file(), cut);
    std::filesystem::create_hard_link(t.file(), t.directory + "Same.lst");

    for (const char* self : {"Friends.lst", "Same.lst"}) {
        SCOPED_TRACE(self);
        EXPECT_FALSE(saveListAs(t.w, t.ctx, t.dir.str(), self));
        EXPECT_EQ(t.w.status.what, Happened::SaveFailed);
        EXPECT_EQ(t.w.status.fault, Fault::of(FaultKind::EndsEarly));
        EXPECT_EQ(readBytes(t.file()), cut);
    }

    EXPECT_TRUE(saveListAs(t.w, t.ctx, t.dir.str(), "fresh.lst"));
    EXPECT_EQ(t.w.status.what, Happened::SavedWhatWasRead);
    EXPECT_EQ(t.w.status.path, t.directory + "fresh.lst");
    EXPECT_EQ(t.w.status.detail, t.file());
    EXPECT_EQ(t.w.status.count, 2);
    const LoadResult fresh = loadList(t.ctx, t.directory + "fresh.lst");
    ASSERT_TRUE(fresh.complete());
    EXPECT_EQ(fresh.data.slot(2).name, "Bob");
    EXPECT_EQ(readBytes(t.file()), cut);
    EXPECT_EQ(t.w.listName(), "fresh.lst");
    EXPECT_TRUE(t.w.listSeen);
}

} // namespace
} // namespace quorlyn
