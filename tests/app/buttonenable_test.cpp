// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/currentlist.h"
#include "app/mainwindowstate.h"
#include "core/workdir.h"

#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace quorlyn {
namespace {

// One flag for each group of commands is enough because flagsOf fails the test when the controls
// of a group differ.
struct Flags {
    bool list, name, alias;
};

Flags flagsOf(const MainWindowState& w) {
    auto all = [&](const auto& group, bool on) {
        for (Control c : group)
            if (w.enabled(c) != on) return false;
        return true;
    };
    // Takes the first control as the answer for its group, which therefore must not be empty, and
    // checks the others against it. A mixed group fails the test but still yields a value, so the
    // caller can go on.
    auto uniform = [&](const auto& group) {
        const bool first = w.enabled(group[0]);
        EXPECT_TRUE(all(group, first)) << "a group of commands is not all alike";
        return first;
    };
    return {uniform(kListCommands), uniform(kNameCommands), uniform(kAliasCommands)};
}

TEST(ButtonEnable, StartState) {
    const MainWindowState w;
    const Flags f = flagsOf(w);
    EXPECT_FALSE(f.list);
    EXPECT_FALSE(f.name);
    EXPECT_FALSE(f.alias);
    EXPECT_EQ(w.field(1).caption, "Nickname");
    EXPECT_EQ(w.field(9).caption, "Chat Type");
    EXPECT_EQ(w.field(4).textboxWidth, 1214.118f);
    EXPECT_EQ(w.field(1).textboxLeft, 1199.129f);
}

TEST(ButtonEnable, FollowsTheThreeTextsThroughTheirChangeEvents) {
    struct Case {
        const char *list, *name, *alias;
        Flags want;
    };
    // Each level needs the one before it: a name counts only with a list, and an alias only with
    // both. So an alias without a name turns on the list commands alone.
    const Case cases[] = {
        {"", "", "", {false, false, false}},
        {"", "Ann", "ann99", {false, false, false}},
        {"", "", "ann99", {false, false, false}},
        {"List.lst", "", "", {true, false, false}},
        {"List.lst", "", "ann99", {true, false, false}},
        {"List.lst", "Ann", "", {true, true, false}},
        {"List.lst", "Ann", "ann99", {true, true, true}},
    };
    // Each case is reached from every other one, so no flag leaks from an earlier state.
    for (const Case& from : cases) {
        // Seven cases against seven give 49 runs. The new texts are set in reverse order, alias
        // first and list last, so going from all empty to all filled the alias commands can come
        // on only at the final setListName. Flags worked out only for the text being changed would
        // be wrong here.
        for (const Case& to : cases) {
            MainWindowState w;
            w.setListName(from.list);
            w.setNameText(from.name);
            w.setAliasText(from.alias);
            w.setAliasText(to.alias);
            w.setNameText(to.name);
            w.setListName(to.list);
            const Flags f = flagsOf(w);
            SCOPED_TRACE(std::string(to.list) + "|" + to.name + "|" + to.alias);
            EXPECT_EQ(f.list, to.want.list);
            EXPECT_EQ(f.name, to.want.name);
            EXPECT_EQ(f.alias, to.want.alias);
        }
    }
}

TEST(ButtonEnable, ComboBoxEvents) {
    MainWindowState w;
    w.setListName("List.lst");
    w.setNameText("Ann");
    w.setAliasText("ann99");
    // Clearing the items empties the text, which is a Change.
    w.clearAliasItems();
    EXPECT_EQ(w.aliasText(), "");
    EXPECT_FALSE(flagsOf(w).alias);
    // Choosing an alias from the list is a Click, which runs buttonenable too.
    w.addAliasItem("ann99");
    w.chooseAlias("ann99");
    EXPECT_TRUE(flagsOf(w).alias);
    // Choosing a name is a Click without a Change: the flags wait for the selection.
    w.clearNameItems();
    // Clearing the names also empties the name text, so the flags are off before Bob is chosen and
    // any change would show.
    EXPECT_FALSE(flagsOf(w).name);
    w.chooseName("Bob");
    EXPECT_EQ(w.nameText(), "Bob");
    EXPECT_FALSE(flagsOf(w).name);
}

TEST(CurrentList, ReadsDirDatAndTheListNameEachTime) {
    testing::TempDir dir;
    const FileContext ctx(dir.str());
    MainWindowState w;
    w.setListName("Friends");
    // There is no dir.dat yet, so loading finds no directory and storing fails.
    EXPECT_FALSE(loadCurrentList(ctx, w).haveDirectory);
    EXPECT_FALSE(storeCurrentList(ctx, w, ListData{}).ok);

    std::filesystem::create_directory(dir / "lists");
    ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir / "lists")));
    ListData list;
    list.slot(2).name = "Ann";
    ASSERT_TRUE(storeCurrentList(ctx, w, list));
    // The list name was set without an extension, and the file still ends in .lst.
    EXPECT_TRUE(testing::exists(dir / "lists/Friends.lst"));

    const CurrentList c = loadCurrentList(ctx, w);
    EXPECT_TRUE(c.complete());
    EXPECT_EQ(c.path, dir / "lists/Friends.lst");
    EXPECT_EQ(c.load.data, list);
}

TEST(CurrentList, AFailedWriteIsReportedAndTheNextSuccessClearsIt) {
    MainWindowState w;
    reportWrite(w, WriteResult{false, "/home/ann/List.lst", Fault::system(EACCES)});
    EXPECT_EQ(w.status, couldNotSave("/home/ann/List.lst", EACCES));
    // The same window still holds the failure from above, so success must overwrite the status and
    // not just leave it.
    reportWrite(w, WriteResult{true, "/home/ann/List.lst", {}});
    EXPECT_TRUE(w.status.success());
}

} // namespace
} // namespace quorlyn
